#pragma once
// Tells whoever listens that the records of one crane were written: its
// `kran` row, its load charts or its hook blocks. The crane database
// editors tell it after every save; each open plan listens and reads a
// crane it uses again, so that no plan shows a chart the database no
// longer holds.
//
// A listener is called on the thread that tells, in the order the
// listeners came. It stays until its subscription goes, which may happen
// while a change is being told (the listener is then not called any more)
// and may happen after the notifier went.
#include <functional>
#include <map>
#include <memory>

namespace velmarond {

class CraneRecordChanges
{
    struct Listeners;

public:
    using Listener = std::function<void(int craneId)>;

    class Subscription
    {
    public:
        Subscription() = default;
        ~Subscription();
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        friend class CraneRecordChanges;
        Subscription(std::weak_ptr<Listeners> listeners, int id);
        void Leave();

        std::weak_ptr<Listeners> m_listeners;
        int m_id = -1;
    };

    CraneRecordChanges();
    ~CraneRecordChanges();
    CraneRecordChanges(const CraneRecordChanges&) = delete;
    CraneRecordChanges& operator=(const CraneRecordChanges&) = delete;

    [[nodiscard]] Subscription Listen(Listener listener);
    // The records of crane `craneId` were written.
    void Changed(int craneId) const;

private:
    std::shared_ptr<Listeners> m_listeners;
};

} // namespace velmarond
