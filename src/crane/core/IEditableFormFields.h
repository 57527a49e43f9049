#pragma once
// An editor window the model also fills: besides reading its fields it sets
// texts, choices, colours, check boxes and list rows by control name. Setting
// a field never runs the handler the window binds to its change (a user's
// edit would); the model asks for a handler explicitly where the window's
// own fill would have run it. The window implements it; the model never
// includes a widget header.
#include "crane/core/IFormFields.h"

namespace velmarond {

class IEditableFormFields : public IFormFields
{
public:
    // A control the form lacks is left alone by every setter.

    // An edit's text, a label's caption, a choice's edit text, or a list
    // box's lines (split at line feeds).
    virtual void SetFieldText(const QString& name, const QString& text) = 0;
    // Chooses an item of a choice control; -1 or an index past the items
    // chooses none.
    virtual void SetFieldItemIndex(const QString& name, int index) = 0;
    // Replaces the items of a choice control; none is chosen afterwards.
    virtual void SetFieldItems(const QString& name, const QStringList& items) = 0;
    virtual void SetFieldColor(const QString& name, TColor color) = 0;
    virtual void SetFieldChecked(const QString& name, bool checked) = 0;
    // Replaces the rows of a list, each the caption followed by the sub-item
    // texts; a list with its own sort order shows them in that order. A
    // grid takes the texts as its cells, row by row from the left, and keeps
    // its row and column counts: texts past them are dropped.
    virtual void SetFieldRows(const QString& name, const QList<QStringList>& rows) = 0;
    // Runs the handler the window binds to the change of that control, with
    // the control as its sender, as a user's change would.
    virtual void RunChangeHandler(const QString& name) = 0;
};

} // namespace velmarond
