#include "crane/undercarriage/cOutrigger.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"

#include <cmath>

namespace {

// The sizes of a record in their text order after the two styles.
constexpr double cOutrigger::*kSizes[] = {
    &cOutrigger::Thickness,    &cOutrigger::WidthFront,   &cOutrigger::WidthBack,
    &cOutrigger::LengthLeft1,  &cOutrigger::LengthLeft2,  &cOutrigger::LengthRight1,
    &cOutrigger::LengthRight2, &cOutrigger::Height1,      &cOutrigger::Height2,
    &cOutrigger::Middle,
};
constexpr int kFirstSize = 4;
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

bool cOutrigger::BelongsTo(double length) const
{
    return length >= 0.0 && std::abs(BaseLength - length) <= kBaseTolerance;
}
