#pragma once
// The load and rigging dialog as the model sees it: edit texts and label
// captions by control name, and choice indices. The dialog implements it;
// the model never includes a widget header.
#include <QString>

namespace velmarond {

class IRiggingFields
{
public:
    virtual ~IRiggingFields() = default;

    // The edit text or label caption; empty for a control the form lacks.
    virtual QString FieldText(const QString& name) const = 0;
    virtual void SetFieldText(const QString& name, const QString& text) = 0;
    // The chosen item of a choice control; -1 when none is chosen.
    virtual int FieldItemIndex(const QString& name) const = 0;
};

} // namespace velmarond
