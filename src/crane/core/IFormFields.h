#pragma once
// An editor window as the model sees it when it builds record text from the
// window's fields: which editor it is and its edit texts and choice indices
// by control name. The window implements it; the model never includes a
// widget header.
#include <QString>

namespace velmarond {

class IFormFields
{
public:
    // The editors whose fields the crane model reads.
    enum class Role {
        CraneRecordEditor,
        LatticeDialog,
        SuspendCounterweightDialog,
        FreeMovementDialog,
        Other,
    };

    virtual ~IFormFields() = default;

    virtual Role FormRole() const = 0;
    // The text as the user typed it; empty for a control the form lacks.
    virtual QString FieldText(const QString& name) const = 0;
    // The chosen item of a choice control; -1 when none is chosen.
    virtual int FieldItemIndex(const QString& name) const = 0;
};

} // namespace velmarond
