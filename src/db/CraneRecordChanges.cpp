/*
 * Keeps listeners in a map under rising numbers and passes the crane id to them in Changed. The
 * notifier owns the map through a shared pointer, while a subscription holds a weak pointer and
 * its number, so one that outlives the notifier finds nothing to remove.
 */
#include "db/CraneRecordChanges.h"

#include <vector>

namespace velmarond {

struct CraneRecordChanges::Listeners
{
    std::map<int, Listener> byId;
    int next = 0;
};

CraneRecordChanges::CraneRecordChanges() : m_listeners(std::make_shared<Listeners>()) {}

CraneRecordChanges::~CraneRecordChanges() = default;

CraneRecordChanges::Subscription CraneRecordChanges::Listen(Listener listener)
{
    const int id = m_listeners->next++;
    m_listeners->byId.emplace(id, std::move(listener));
    return Subscription(m_listeners, id);
}

void CraneRecordChanges::Changed(int craneId) const
{
    // A listener may leave, or make others leave, while it is told.
    const std::shared_ptr<Listeners> listeners = m_listeners;
    // The ids are copied first, because a listener that leaves would otherwise erase entries under
    // the running loop. One that joins meanwhile is not in the copy and first hears the next
    // change.
    std::vector<int> ids;
    for (const auto& entry : listeners->byId)
        ids.push_back(entry.first);
    for (const int id : ids) {
        const auto found = listeners->byId.find(id);
        if (found == listeners->byId.end())
            continue;
        // Called through a copy: a listener that drops its own subscription erases the stored
        // function while it runs.
        const Listener listener = found->second;
        if (listener)
            listener(craneId);
    }
}

CraneRecordChanges::Subscription::Subscription(std::weak_ptr<Listeners> listeners, int id)
    : m_listeners(std::move(listeners)), m_id(id)
{
}

CraneRecordChanges::Subscription::~Subscription() { Leave(); }

CraneRecordChanges::Subscription::Subscription(Subscription&& other) noexcept
    : m_listeners(std::move(other.m_listeners)), m_id(other.m_id)
{
    other.m_id = -1;
}

CraneRecordChanges::Subscription& CraneRecordChanges::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Without leaving first, the old listener would stay in the map with nobody holding its
        // number.
        Leave();
        m_listeners = std::move(other.m_listeners);
        m_id = other.m_id;
        other.m_id = -1;
    }
    return *this;
}

void CraneRecordChanges::Subscription::Leave()
{
    if (const std::shared_ptr<Listeners> listeners = m_listeners.lock())
        listeners->byId.erase(m_id);
    m_listeners.reset();
    m_id = -1;
}

} // namespace velmarond
