#pragma once
// Holds the plan's one updates-locked flag for a scope: set on entry,
// cleared on every way out. The flag is no counter: the clear releases it
// for all.
class cUpdatesLock
{
public:
    explicit cUpdatesLock(bool& flag) : m_flag(flag) { m_flag = true; }
    ~cUpdatesLock() { m_flag = false; }
    cUpdatesLock(const cUpdatesLock&) = delete;
    cUpdatesLock& operator=(const cUpdatesLock&) = delete;

private:
    bool& m_flag;
};
