#pragma once
// The hourglass for the length of a scope, for work the user waits on.
// Headless runs (tests, benchmarks, no GUI application) show nothing.
namespace velmarond {

class ScopedWaitCursor
{
public:
    ScopedWaitCursor();
    ~ScopedWaitCursor();
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

private:
    bool m_shown = false;
};

} // namespace velmarond
