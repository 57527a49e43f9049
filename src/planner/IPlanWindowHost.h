#pragma once
// What a plan window asks of the window that holds it: its tab brought
// forward when it is activated, its tab gone when it closes, and the
// program options dialog. The main window implements it and hands itself
// over when it makes a plan window; a plan window without a host (in tests)
// asks nothing.

namespace velmarond {

class IPlanWindowHost
{
public:
    virtual ~IPlanWindowHost() = default;

    // The tab of the window numbered tag becomes the current one.
    virtual void ActivatePageOfForm(int tag) = 0;
    // The window numbered tag goes, with its tab.
    virtual void ClosePageOfForm(int tag) = 0;
    // The program options dialog on that page (0 first).
    virtual void ShowOptions(int page) = 0;
};

} // namespace velmarond
