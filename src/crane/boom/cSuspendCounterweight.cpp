#include "crane/boom/cSuspendCounterweight.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"

namespace {
const QString kKey = QStringLiteral("SuspendCounterweight");
const QString kNumberPattern = QStringLiteral("0.00#");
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
    return kKey + QStringLiteral(":1,") + FormatFloatDot(kNumberPattern, Weight) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, Length1) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, Length2) + QLatin1Char(',')
        + FormatFloatDot(kNumberPattern, Length3) + QLatin1Char(';');
}
