/*
 * Fills and reads editor windows by control name, and runs a part dialog from opening to reading
 * back.
 */
#include "crane/core/EditFormFields.h"

#include "core/NumberText.h"

namespace velmarond {

const QString kEditLengthPattern = QStringLiteral("0.00#");

bool IsCraneRecordEditor(const IFormFields* form)
{
    return HasRole(form, IFormFields::Role::CraneRecordEditor);
}

bool HasRole(const IFormFields* form, IFormFields::Role role)
{
    // A null form has no role, so callers may ask without checking first.
    return form != nullptr && form->FormRole() == role;
}

void SetFieldNumber(IEditableFormFields& form, const QString& name, double value, const QString& pattern)
{
    form.SetFieldText(name, FormatFloat(pattern, value));
}

void ChooseFieldItem(IEditableFormFields& form, const QString& name, int index)
{
    // Setting the index runs no handler, so it comes first and the handler then finds the new
    // choice in place.
    form.SetFieldItemIndex(name, index);
    form.RunChangeHandler(name);
}

int FindFieldItem(const IFormFields& form, const QString& name, const QString& text)
{
    const QStringList items = form.FieldItems(name);
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

double FieldNumber(const IFormFields& form, const QString& name, double fallback)
{
    return StrToFloatDef(form.FieldText(name), fallback);
}

bool RunPartDialog(const FormDialogFactory& open, IFormFields::Role role,
                   const std::function<void(IEditableFormFields&)>& fill,
                   const std::function<void(const IFormFields&)>& read)
{
    std::unique_ptr<IFormDialog> dialog = open ? open(role) : nullptr;
    // A dialog of another role counts as none and is destroyed unshown.
    if (!dialog || dialog->FormRole() != role)
        return false;
    if (fill)
        fill(*dialog);
    if (dialog->ShowModal() != 1)
        return false;
    // The dialog is destroyed on return, so read must copy out what it needs.
    read(*dialog);
    return true;
}

} // namespace velmarond
