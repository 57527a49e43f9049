#pragma once
// The load and rigging dialog as the load's EditRigging drives it: the
// fields, the choices it selects, the dialog's own reactions to a changed
// choice, and a modal run. The window layer implements it; tests use a
// recorder. A dialog is made for one use and destroyed after it.
#include "crane/load/IRiggingFields.h"

#include <functional>
#include <memory>

namespace velmarond {

class IRiggingDialog : public IRiggingFields
{
public:
    // Selects an item of a choice control without running its change
    // handler; the caller runs the matching reaction itself.
    virtual void SetFieldItemIndex(const QString& name, int index) = 0;
    // What the dialog does when the user picks another load type or rigging
    // type: fields shown, rope rows, sketches.
    virtual void LoadTypeChanged() = 0;
    virtual void RiggingTypeChanged() = 0;
    virtual void HideValueEditor() = 0;
    // Fills the rope table from the fields.
    virtual void CalculateRopes() = 0;
    // Shows the dialog modally; true when the user closed it with OK.
    virtual bool ShowModal() = 0;
};

using RiggingDialogFactory = std::function<std::unique_ptr<IRiggingDialog>()>;

} // namespace velmarond
