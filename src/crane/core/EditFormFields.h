#pragma once
// Helpers of the crane parts for the crane record editor and its part
// dialogs: numbers shown in the user's format, choices made with the
// handler the window's own fill would run, items found by their text, list
// rows numbered by list position, and the modal run of a part dialog.
#include "crane/core/IFormDialog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velmarond {

// The number format of lengths in the editor's edits.
extern const QString kEditLengthPattern;  // "0.00#"

bool IsCraneRecordEditor(const IFormFields* form);
bool HasRole(const IFormFields* form, IFormFields::Role role);

// The edit shows the value in the user's format.
void SetFieldNumber(IEditableFormFields& form, const QString& name, double value,
                    const QString& pattern = kEditLengthPattern);
// Chooses the item and runs the handler bound to the control's change.
void ChooseFieldItem(IEditableFormFields& form, const QString& name, int index);
// The item whose whole text equals `text`, case ignored as a choice's own
// search does; -1 when there is none.
int FindFieldItem(const IFormFields& form, const QString& name, const QString& text);
// The edit's text read as a number in the user's format; `fallback` when it
// is none.
double FieldNumber(const IFormFields& form, const QString& name, double fallback = 0.0);

// One row per item in list order: the caption is the position from 0, the
// sub-items are what `subItems` gives for the item.
template <class T>
QList<QStringList> PositionRows(const std::vector<T>& items, const std::function<QStringList(const T&)>& subItems)
{
    QList<QStringList> rows;
    for (size_t i = 0; i < items.size(); ++i)
        rows.append(QStringList{QString::number(i)} + subItems(items[i]));
    return rows;
}

// Opens the dialog of `role`, lets `fill` fill it (may be empty), shows it
// modally and, when its Tag is 1, lets `read` read it. False when there is
// no such dialog or it was not confirmed.
bool RunPartDialog(const FormDialogFactory& open, IFormFields::Role role,
                   const std::function<void(IEditableFormFields&)>& fill,
                   const std::function<void(const IFormFields&)>& read);

} // namespace velmarond
