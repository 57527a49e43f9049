/*
 * Moves one suspended counterweight between the object, its record text and its dialog. ReadData
 * and WriteData handle the record, ToForm and FromForm the dialog, and both pairs branch on Type:
 * the three box lengths travel only with type 1. The items have the same order in reading and
 * writing, so the two must change together.
 */
#include "crane/boom/cSuspendCounterweight.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"

namespace {
const QString kKey = QStringLiteral("SuspendCounterweight");
const QString kNumberPattern = QStringLiteral("0.00#");
const char* const kLengthEdits[] = {"edtSCW1_Length1", "edtSCW1_Length2", "edtSCW1_Length3"};

bool IsDialog(const velmarond::IFormFields* form)
{
    return velmarond::HasRole(form, velmarond::IFormFields::Role::SuspendCounterweightDialog);
}
} // namespace

void cSuspendCounterweight::Clear()
{
    *this = cSuspendCounterweight();
}

void cSuspendCounterweight::CopyTo(cSuspendCounterweight& target) const
{
    target = *this;
}

void cSuspendCounterweight::ReadData(const QStringList* items)
{
    if (items == nullptr || items->isEmpty() || items->at(0) != kKey)
        return;
    Type = velmarond::ReadRecordStyle(*items, TypeWeightOnly);
    // For type 0 the weight and lengths keep what they held before the call; Clear first if the
    // object has been used.
    if (Type != TypeWithBox)
        return;
    // A value that is no number reads as 0.
    const auto zero = velmarond::InvalidNumber::Zero;
    velmarond::ReadRecordNumber(*items, 2, Weight, zero);
    velmarond::ReadRecordNumber(*items, 3, Length1, zero);
    velmarond::ReadRecordNumber(*items, 4, Length2, zero);
    velmarond::ReadRecordNumber(*items, 5, Length3, zero);
}

QString cSuspendCounterweight::WriteData() const
{
    if (Type == TypeWeightOnly)
        return kKey + QStringLiteral(":0;");
    if (Type != TypeWithBox)
        return QString();
    // Numbers are written with a dot because the comma separates the items: weight 12.5 and
    // lengths 2, 3 and 1.25 give "SuspendCounterweight:1,12.50,2.00,3.00,1.25;".
    return kKey + QStringLiteral(":1,") + FormatFloatDot(kNumberPattern, Weight) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, Length1) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, Length2) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, Length3) + QLatin1Char(';');
}

void cSuspendCounterweight::ToForm(velmarond::IEditableFormFields* form) const
{
    if (!IsDialog(form))
        return;
    velmarond::ChooseFieldItem(*form, QStringLiteral("cbbType"), Type);
    velmarond::SetFieldNumber(*form, QStringLiteral("edtSuspendCounterweight"), Weight, QStringLiteral("0.0##"));
    if (Type != TypeWithBox)
        return;
    const double lengths[] = {Length1, Length2, Length3};
    for (int k = 0; k < 3; ++k)
        velmarond::SetFieldNumber(*form, QLatin1String(kLengthEdits[k]), lengths[k], kNumberPattern);
}

void cSuspendCounterweight::FromForm(const velmarond::IFormFields* form)
{
    if (!IsDialog(form))
        return;
    // The item index is the type number, so the list must hold weight only at 0 and the box at 1.
    // For another index the lengths stay as they were.
    Type = form->FieldItemIndex(QStringLiteral("cbbType"));
    Weight = velmarond::FieldNumber(*form, QStringLiteral("edtSuspendCounterweight"));
    if (Type != TypeWithBox)
        return;
    double* lengths[] = {&Length1, &Length2, &Length3};
    for (int k = 0; k < 3; ++k)
        *lengths[k] = velmarond::FieldNumber(*form, QLatin1String(kLengthEdits[k]));
}
