/*
 * Turns an outrigger into its record text and back, and into the dialog's fields and back. All
 * four paths walk one table of member pointers, so the ten sizes keep a single order, and the
 * dialog paths pair it with the parallel list of edit names. The base value links a record to an
 * outrigger base by a tolerance match, which also picks the dialog's list item.
 */
#include "crane/undercarriage/cOutrigger.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"

#include <cmath>

namespace {

// The sizes of a record in their text order after the two styles.
constexpr double cOutrigger::*kSizes[] = {
    &cOutrigger::Thickness,    &cOutrigger::WidthFront,   &cOutrigger::WidthBack,
    &cOutrigger::LengthLeft1,  &cOutrigger::LengthLeft2,  &cOutrigger::LengthRight1,
    &cOutrigger::LengthRight2, &cOutrigger::Height1,      &cOutrigger::Height2,
    &cOutrigger::Middle,
};
// Items 1 to 3 hold the base value and the two styles, so the ten sizes fill items 4 to 13.
constexpr int kFirstSize = 4;
// The dialog's edits of the sizes, in the same order.
const char* const kSizeEdits[] = {
    "edtOutriggerThickness", "edtWidthFront",   "edtWidthBack", "edtLengthLeft1", "edtLengthLeft2",
    "edtLengthRight1",       "edtLengthRight2", "edtHeight1",   "edtHeight2",     "edtMiddle",
};
const QString kBaseChoice = QStringLiteral("cboOutriggerbase");
const QString kLengthFormat = QStringLiteral("0.00#");
// Half the last written decimal, with room for the binary rounding of the
// stored number.
constexpr double kBaseTolerance = 0.0005 + 1e-9;

} // namespace

void cOutrigger::LoadFromDBSection(const QStringList* items)
{
    if (items == nullptr)
        return;
    using velmarond::InvalidNumber;
    velmarond::ReadRecordNumber(*items, 1, BaseLength, InvalidNumber::Zero);
    velmarond::ReadRecordWholeNumber(*items, 2, Style);
    velmarond::ReadRecordWholeNumber(*items, 3, Style2);
    int index = kFirstSize;
    for (double cOutrigger::*size : kSizes)
        velmarond::ReadRecordNumber(*items, index++, this->*size, InvalidNumber::Zero);
}

QString cOutrigger::GetDBText() const
{
    QStringList values = {FormatFloatDot(kLengthFormat, BaseLength), QString::number(Style),
                          QString::number(Style2)};
    for (double cOutrigger::*size : kSizes)
        values << FormatFloatDot(kLengthFormat, this->*size);
    return velmarond::JoinRecord(QStringLiteral("OTG"), values);
}

void cOutrigger::ToForm(velmarond::IEditableFormFields* form) const
{
    if (!velmarond::HasRole(form, velmarond::IFormFields::Role::OutriggerDialog))
        return;
    // The item of this very base value: one that only rounds to the same
    // two decimals is another outrigger base.
    const QStringList bases = form->FieldItems(kBaseChoice);
    // Stays -1 when no item matches, and the first match ends the loop. For a base of 7.125 the
    // item 7.12 is 0.005 off and is passed over.
    int chosen = -1;
    for (int i = 0; i < bases.size() && chosen < 0; ++i) {
        double base = 0.0;
        if (velmarond::TryStrToFloatLocale(bases[i], base) && BelongsTo(base))
            chosen = i;
    }
    form->SetFieldItemIndex(kBaseChoice, chosen);
    form->SetFieldItemIndex(QStringLiteral("cboStyle"), Style);
    form->SetFieldItemIndex(QStringLiteral("cboStyle2"), Style2);
    int k = 0;
    for (double cOutrigger::*size : kSizes)
        velmarond::SetFieldNumber(*form, QLatin1String(kSizeEdits[k++]), this->*size, kLengthFormat);
}

void cOutrigger::FromForm(const velmarond::IFormFields* form)
{
    if (!velmarond::HasRole(form, velmarond::IFormFields::Role::OutriggerDialog))
        return;
    const int chosen = form->FieldItemIndex(kBaseChoice);
    // An index outside the list, such as -1, makes value() give an empty text instead of reading
    // out of range.
    BaseLength = velmarond::StrToFloatDef(form->FieldItems(kBaseChoice).value(chosen), -1.0);
    Style = form->FieldItemIndex(QStringLiteral("cboStyle"));
    Style2 = form->FieldItemIndex(QStringLiteral("cboStyle2"));
    int k = 0;
    for (double cOutrigger::*size : kSizes) {
        // Only the thickness falls back to its member default, taken from a fresh record so that
        // the 0.2 stands in one place.
        const double fallback = size == &cOutrigger::Thickness ? cOutrigger{}.Thickness : 0.0;
        this->*size = velmarond::FieldNumber(*form, QLatin1String(kSizeEdits[k++]), fallback);
    }
}

bool cOutrigger::BelongsTo(double length) const
{
    // The sign test is needed because a fresh record also holds -1 and would match a length of -1.
    // A base of 7.1254 differs from 7.125 by 0.0004 and belongs to it, while 7.126 is 0.001 away
    // and does not.
    return length >= 0.0 && std::abs(BaseLength - length) <= kBaseTolerance;
}
