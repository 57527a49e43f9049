#pragma once
// What the hook asks of the hook dialog of the crane database editors: the
// crane a new hook belongs to, the hook record to show and a modal run. The
// window layer implements it; tests use a recorder. A dialog is made for
// one use and destroyed after it.
#include <functional>
#include <memory>

namespace velmarond {

class IHookDialog
{
public:
    virtual ~IHookDialog() = default;

    // The crane record a new hook is written for.
    virtual void SetCraneID(int craneId) = 0;
    // Fills the dialog from the hook row of that id; -1 fills the defaults
    // of a new hook.
    virtual void LoadHook(int hookId) = 0;
    // Shows the dialog modally; true when the user closed it with OK.
    virtual bool ShowModal() = 0;
};

using HookDialogFactory = std::function<std::unique_ptr<IHookDialog>()>;

} // namespace velmarond
