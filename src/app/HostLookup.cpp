/*
 * Resolves a host name on a detached thread and lets callers poll or wait for the result. The
 * constructor settles addresses and unencodable names itself and starts a thread for the rest.
 * That thread reports through Shared, whose mutex guards the state and whose condition variable
 * wakes the waiters. It holds its own reference to Shared and copies of the name and the resolver,
 * so the HostLookup may go away while it runs.
 */
#include "app/HostLookup.h"

#include <QHostAddress>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

namespace velmarond {

namespace {

// Setting a cancel flag notifies nobody, so a waiter wakes at least this often to look at it.
constexpr int kCancelPollMs = 50;

bool SystemResolve(const QByteArray& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const bool ok = ::getaddrinfo(host.constData(), nullptr, &hints, &found) == 0 && found;
    if (found)
        ::freeaddrinfo(found);
    return ok;
}

// The resolver in use, replaced by tests while look-ups may be running.
struct ResolverSlot
{
    std::mutex mutex;
    HostLookup::Resolver resolver;
};

ResolverSlot& Slot()
{
    static ResolverSlot slot;
    return slot;
}

HostLookup::Resolver TakeResolver()
{
    const std::lock_guard lock(Slot().mutex);
    // Returned as a copy, so the resolver runs without the lock and a later SetResolver leaves a
    // started look-up alone.
    return Slot().resolver ? Slot().resolver : HostLookup::Resolver(SystemResolve);
}

bool NeedsNoLookup(const QString& host)
{
    QHostAddress address;
    return address.setAddress(host);
}

} // namespace

// Shared by the caller and the look-up's thread: whichever ends last frees it.
struct HostLookup::Shared
{
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    State state = State::Pending;

    void End(bool found)
    {
        {
            const std::lock_guard lock(mutex);
            state = found ? State::Found : State::Failed;
        }
        ended.notify_all();
    }
};

HostLookup::HostLookup(const QString& host) : m_shared(std::make_shared<Shared>())
{
    if (NeedsNoLookup(host)) {
        m_shared->End(true);
        return;
    }
    const QByteArray ascii = QUrl::toAce(host);
    if (ascii.isEmpty()) {
        m_shared->End(false);
        return;
    }
    std::thread([shared = m_shared, ascii, resolve = TakeResolver()]() { shared->End(resolve(ascii)); }).detach();
}

HostLookup::State HostLookup::GetState() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->state;
}

bool HostLookup::Wait(const std::atomic<bool>* cancel, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock lock(m_shared->mutex);
    while (m_shared->state == State::Pending) {
        if ((cancel && cancel->load()) || std::chrono::steady_clock::now() >= deadline)
            return false;
        // With 120 ms left the slices last about 50, 50 and 20 ms; the loop checks the state again
        // after each, which also covers spurious wakes.
        const auto slice = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(kCancelPollMs));
        m_shared->ended.wait_until(lock, slice);
    }
    return m_shared->state == State::Found;
}

void HostLookup::SetResolver(Resolver resolver)
{
    const std::lock_guard lock(Slot().mutex);
    Slot().resolver = std::move(resolver);
}

} // namespace velmarond
