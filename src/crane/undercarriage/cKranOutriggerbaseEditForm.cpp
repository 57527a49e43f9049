// The outrigger base in the crane record editor: its fields, its record list
// and the outrigger dialog, and the display texts of outrigger base values.
#include "crane/undercarriage/cKranOutriggerbase.h"

#include "core/NumberText.h"
#include "crane/core/EditFormFields.h"
#include "crane/undercarriage/OutriggerBaseText.h"

namespace {

using velmarond::IEditableFormFields;
using velmarond::IFormFields;

const QString kTypeChoice = QStringLiteral("cboOutriggerBaseType");
const QString kRecordList = QStringLiteral("lvOutrigger");

// FillOutriggerBaseCombo appends these after a base's own values, in this order; the outrigger
// dialog is filled without them.
const char* const kSpecialValues[] = {"-1",  "-11", "-12", "-13", "-14", "-15",
                                      "-2",  "-21", "-22", "-23", "-24", "-25"};

// One item per value, as a choice takes lines: an empty list has no item
// and a closing separator adds none.
QStringList SplitBaseValues(const QString& baseValues)
{
    // split returns at least one element even for empty text, so last() is valid here.
    QStringList values = baseValues.split(QLatin1Char(';'));
    // Just one closing empty value goes: "5;6;" gives two items, while "5;;6" keeps its blank
    // middle item.
    if (values.last().isEmpty())
        values.removeLast();
    return values;
}

void FillBaseChoice(IEditableFormFields& dialog, const QString& baseValues)
{
    dialog.SetFieldItems(QStringLiteral("cboOutriggerbase"), SplitBaseValues(baseValues));
}

} // namespace

// The order is a contract: entry k shows value k of ASValueNames(type), and FromEditForm passes
// the texts to WriteDBSection in the same order. Types without single fields, BuildingSet among
// them, get an empty list.
QStringList cKranOutriggerbase::EditFieldNames(int type)
{
    switch (type) {
    case Straight:
    case Sloped:
        return {QStringLiteral("edtOutrigger1_1"), QStringLiteral("edtOutrigger1_2"),
                QStringLiteral("edtOutrigger1_3"), QStringLiteral("edtOutrigger1_4")};
    case SwingOut:
        return {QStringLiteral("edtOutrigger2Angle"), QStringLiteral("edtOutrigger2_1"),
                QStringLiteral("edtOutrigger2_2")};
    case SwingOutFront:
        return {QStringLiteral("edtOutrigger3Angle"), QStringLiteral("edtOutrigger3_1"),
                QStringLiteral("edtOutrigger3_2"), QStringLiteral("edtOutrigger3_3")};
    default:
        return {};
    }
}

void cKranOutriggerbase::ToEditForm(IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    const int type = GetType();
    velmarond::ChooseFieldItem(*form, kTypeChoice, type);
    // A building set is shown as its list of records, so the single value fields are left
    // untouched.
    if (type == BuildingSet) {
        FillOutriggerList(form);
        return;
    }
    const QStringList values = ASValueNames(type);
    const QStringList edits = EditFieldNames(type);
    // The bound comes from the value names, so EditFieldNames must return at least as many entries
    // for this type.
    for (int k = 0; k < values.size(); ++k) {
        const bool angle = values[k] == QLatin1String("Angle");
        velmarond::SetFieldNumber(*form, edits[k], m_keys.Double(values[k]),
                                  angle ? QStringLiteral("0.0#") : velmarond::kEditLengthPattern);
    }
}

QString cKranOutriggerbase::FromEditForm(const IFormFields* form, bool* ok) const
{
    // Set before the form check, so another form gives empty text with *ok still true.
    if (ok != nullptr)
        *ok = true;
    if (!velmarond::IsCraneRecordEditor(form))
        return QString();
    // The type comes from the form, not from GetType(), and the object stays unchanged. The item
    // index is used as the type number, so the choice's lines must follow the order of the type
    // values.
    const int type = form->FieldItemIndex(kTypeChoice);
    QStringList texts;
    for (const QString& edit : EditFieldNames(type))
        texts << form->FieldText(edit);
    return WriteDBSection(type, texts, ok);
}

void cKranOutriggerbase::FillOutriggerList(IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    form->SetFieldRows(kRecordList, velmarond::PositionRows<cOutrigger>(Outriggers, [](const cOutrigger& record) {
                           return QStringList{FormatFloat(QStringLiteral("0.00"), record.BaseLength)};
                       }));
}

// The record is built and appended inside the second callback; if RunPartDialog doesn't run it,
// Outriggers stays as it was.
void cKranOutriggerbase::NewOutrigger(const QString& baseValues, const velmarond::FormDialogFactory& openDialog)
{
    velmarond::RunPartDialog(
        openDialog, IFormFields::Role::OutriggerDialog,
        [&](IEditableFormFields& dialog) { FillBaseChoice(dialog, baseValues); },
        [&](const IFormFields& dialog) {
            cOutrigger record;
            record.FromForm(&dialog);
            Outriggers.push_back(record);
        });
}

void cKranOutriggerbase::EditOutrigger(unsigned index, const QString& baseValues,
                                       const velmarond::FormDialogFactory& openDialog)
{
    if (index >= Outriggers.size())
        return;
    // This reference is held while the dialog runs, so Outriggers must not grow or shrink until
    // RunPartDialog returns.
    cOutrigger& record = Outriggers[index];
    velmarond::RunPartDialog(
        openDialog, IFormFields::Role::OutriggerDialog,
        [&](IEditableFormFields& dialog) {
            // The choice gets its lines before the record's values are put into the dialog.
            FillBaseChoice(dialog, baseValues);
            record.ToForm(&dialog);
        },
        [&](const IFormFields& dialog) {
            // Starting from a fresh record keeps old values from surviving in members that
            // FromForm leaves alone.
            record = cOutrigger{};
            record.FromForm(&dialog);
        });
}

// The copy goes to the end, not beside its source: copying index 0 of three records creates index
// 3. An index out of range is ignored.
void cKranOutriggerbase::CopyOutrigger(unsigned index)
{
    if (index < Outriggers.size())
        Outriggers.push_back(cOutrigger(Outriggers[index]));
}

// Later records move down by one, so indexes held by a caller are stale afterwards.
void cKranOutriggerbase::DeleteOutrigger(unsigned index)
{
    if (index < Outriggers.size())
        Outriggers.erase(Outriggers.begin() + index);
}

QString cKranOutriggerbase::OutriggerBaseValueText(double value, const cLanguage& language)
{
    // The namespace qualifier is needed: the bare name would find this member and call it again
    // without end.
    return velmarond::OutriggerBaseValueText(value, language);
}

QString cKranOutriggerbase::OutriggerBaseText(const QString& text, const cLanguage& language)
{
    return velmarond::OutriggerBaseText(text, language);
}

// Own values come first, then the twelve special ones: "5;6;" gives 14 items, empty text 12.
// Duplicates are not removed.
void cKranOutriggerbase::FillOutriggerBaseCombo(IEditableFormFields& form, const QString& name,
                                                const QString& baseValues)
{
    QStringList items = SplitBaseValues(baseValues);
    for (const char* special : kSpecialValues)
        items << QLatin1String(special);
    form.SetFieldItems(name, items);
}
