#pragma once
// A name server that never answers, while one lives: every host-name
// look-up is held until the object goes (and then fails), as the system's
// resolver holds its caller when the network has no name server that
// answers. It records the names asked for.
#include "app/HostLookup.h"

#include <QByteArray>
#include <QList>

#include <condition_variable>
#include <memory>
#include <mutex>

class SilentNameServer
{
public:
    SilentNameServer()
    {
        velmarond::HostLookup::SetResolver([state = m_state](const QByteArray& host) {
            std::unique_lock lock(state->mutex);
            state->asked << host;
            ++state->holding;
            state->changed.notify_all();
            state->changed.wait(lock, [&state] { return state->released; });
            --state->holding;
            return false;
        });
    }
    ~SilentNameServer()
    {
        velmarond::HostLookup::SetResolver({});
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->released = true;
        }
        m_state->changed.notify_all();
    }
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;

    // The look-ups being held now.
    int Holding() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->holding;
    }
    // Waits, at most guardMs (a guard), until a look-up is held.
    bool WaitUntilAsked(int guardMs) const
    {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::milliseconds(guardMs),
                                         [this] { return m_state->holding > 0; });
    }
    QList<QByteArray> Asked() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->asked;
    }

private:
    // Shared with the look-ups' threads, which may end after this object.
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        QList<QByteArray> asked;
        int holding = 0;
        bool released = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
