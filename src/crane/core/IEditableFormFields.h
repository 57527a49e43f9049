#pragma once
// An editor window the model also fills: besides reading its fields it sets
// edit texts and choice indices by control name. Choosing an item does what
// the user's choice would (a style choice shows its page). The window
// implements it; the model never includes a widget header.
#include "crane/core/IFormFields.h"

namespace velmarond {

class IEditableFormFields : public IFormFields
{
public:
    // A control the form lacks is left alone.
    virtual void SetFieldText(const QString& name, const QString& text) = 0;
    virtual void SetFieldItemIndex(const QString& name, int index) = 0;
};

} // namespace velmarond
