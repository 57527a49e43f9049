#pragma once
// The look-up of a web server's host name, made on a thread of its own that
// nothing waits for. The system's resolver cannot be interrupted: a name
// server that never answers holds its caller for as long as the resolver
// tries. Here it holds only that thread, which ends by itself once the
// resolver gives up; a caller that stops waiting (cancelled, timed out, the
// program quitting) goes on at once, and the program's end waits for no
// look-up. A request is handed to the network manager only after its host
// name was found, so the manager's own look-up of it answers at once.
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace velmarond {

class HostLookup
{
public:
    enum class State { Pending, Found, Failed };
    // True when the name has an address. Runs on the look-up's thread.
    using Resolver = std::function<bool(const QByteArray& asciiHost)>;

    // Starts the look-up at once. An address needs none and
    // is found at once; an empty or unencodable name fails at once.
    explicit HostLookup(const QString& host);

    State GetState() const;
    // Waits until the look-up has ended, `cancel` (when given) is set or
    // timeoutMs have passed; true only when the name was found.
    bool Wait(const std::atomic<bool>* cancel, int timeoutMs) const;

    // The system's resolver unless replaced (tests); empty restores it.
    static void SetResolver(Resolver resolver);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace velmarond
