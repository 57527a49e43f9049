#pragma once
// A dialog the model fills, shows modally and reads back: the part dialogs of
// the crane record editor and the editor's own dialogs. Its role tells which
// one it is. A dialog is made for one use and destroyed after it unless its
// opener says otherwise.
#include "crane/core/IEditableFormFields.h"

#include <functional>
#include <memory>

namespace velmarond {

class IFormDialog : public IEditableFormFields
{
public:
    // Shows the dialog modally and returns its Tag when it closes (the
    // meaning of the values is the dialog's: a part dialog gives 1 for OK).
    virtual int ShowModal() = 0;
};

// Makes the dialog of a role; null when the window layer has none for it.
using FormDialogFactory = std::function<std::unique_ptr<IFormDialog>(IFormFields::Role)>;

} // namespace velmarond
