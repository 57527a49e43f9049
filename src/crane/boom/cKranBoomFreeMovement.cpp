/*
 * Holds one span of boom lengths and one of boom angles with their colour and width, and moves
 * them between the record text, the object and the dialog. Reading the text goes by item position
 * and writes over the values already present, so it counts on the constructor or Clear having set
 * the defaults before. Both dialog directions walk the same table of edits and members, which
 * keeps them in step.
 */
#include "crane/boom/cKranBoomFreeMovement.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"

namespace {
const QString kKey = QStringLiteral("FreeMovement");
// Two decimals at least and three at most, so a value with more is rounded when it is written:
// 12.3456 is stored as 12.346.
const QString kNumberPattern = QStringLiteral("0.00#");
constexpr TColor kDefaultColor = 0xFF0000;  // blue
// The key is item 0 and the four limits are items 1 to 4, so the colour is item 5 and the width
// item 6. WriteData must keep this order.
constexpr int kColorItem = 5;

// The dialog's number edits and the values they carry, in record order.
struct NumberEdit
{
    const char* edit;
    double cKranBoomFreeMovement::*value;
};
// A further number needs a row here for the dialog, and its own item in ReadData and WriteData,
// which do not use this table.
const NumberEdit kNumberEdits[] = {
    {"edtLengthFrom", &cKranBoomFreeMovement::LengthFrom}, {"edtLengthTo", &cKranBoomFreeMovement::LengthTo},
    {"edtAngleFrom", &cKranBoomFreeMovement::AngleFrom},   {"edtAngleTo", &cKranBoomFreeMovement::AngleTo},
    {"edtWidth", &cKranBoomFreeMovement::Width},
};
const QString kColorPanel = QStringLiteral("pnlColor");

bool IsDialog(const velmarond::IFormFields* form)
{
    return velmarond::HasRole(form, velmarond::IFormFields::Role::FreeMovementDialog);
}
} // namespace

cKranBoomFreeMovement::cKranBoomFreeMovement()
{
    Clear();
}

void cKranBoomFreeMovement::Clear()
{
    LengthFrom = 0.0;
    LengthTo = 90.0;
    AngleFrom = 0.0;
    AngleTo = 90.0;
    Color = cColor(kDefaultColor);
    Width = 1.0;
}

void cKranBoomFreeMovement::CopyTo(cKranBoomFreeMovement& target) const
{
    target = *this;
}

void cKranBoomFreeMovement::ReadData(const QStringList* items)
{
    if (items == nullptr || items->isEmpty() || items->at(0) != kKey)
        return;
    // A value that is missing keeps its default; one that is no number reads as 0.
    const auto zero = velmarond::InvalidNumber::Zero;
    velmarond::ReadRecordNumber(*items, 1, LengthFrom, zero);
    velmarond::ReadRecordNumber(*items, 2, LengthTo, zero);
    velmarond::ReadRecordNumber(*items, 3, AngleFrom, zero);
    velmarond::ReadRecordNumber(*items, 4, AngleTo, zero);
    TColor color = 0;
    // A missing or unreadable colour keeps the present one, whereas an unreadable number becomes
    // 0.
    if (kColorItem < items->size() && cColor::TryFromString(items->at(kColorItem).trimmed(), color))
        Color.SetColor(color);
    velmarond::ReadRecordNumber(*items, 6, Width, zero);
}

QString cKranBoomFreeMovement::WriteData() const
{
    // The numbers take a decimal point whatever the user's format, because a decimal comma would
    // split one value into two items. The default lengths come out as 0.00,90.00.
    return kKey + QLatin1Char(':') + FormatFloatDot(kNumberPattern, LengthFrom) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, LengthTo) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, AngleFrom) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, AngleTo) + QLatin1Char(',') + Color.ToString()
        + QLatin1Char(',') + FormatFloatDot(kNumberPattern, Width) + QLatin1Char(';');
}

void cKranBoomFreeMovement::ToForm(velmarond::IEditableFormFields* form) const
{
    if (!IsDialog(form))
        return;
    for (const NumberEdit& number : kNumberEdits)
        velmarond::SetFieldNumber(*form, QLatin1String(number.edit), this->*number.value, kNumberPattern);
    form->SetFieldColor(kColorPanel, Color.GetColor());
}

void cKranBoomFreeMovement::FromForm(const velmarond::IFormFields* form)
{
    if (!IsDialog(form))
        return;
    for (const NumberEdit& number : kNumberEdits)
        this->*number.value = velmarond::FieldNumber(*form, QLatin1String(number.edit));
    Color.SetColor(form->FieldColor(kColorPanel));
}
