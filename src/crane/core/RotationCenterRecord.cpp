#include "crane/core/RotationCenterRecord.h"

#include "core/cProperty.h"
#include "crane/core/CraneRecord.h"

namespace velmarond {

namespace {

std::optional<double> Item(const QStringList& items, int index)
{
    double value = 0.0;
    if (!ReadRecordNumber(items, index, value))
        return std::nullopt;
    return value;
}

// The number as a crane's key holds it: to the digits of its stored text.
double AsKeyHoldsIt(double value)
{
    cProperty held;
    held.SetDouble(value);
    return held.AsDouble();
}

} // namespace

RotationCenterRecord RotationCenterRecord::Read(const QStringList& items)
{
    return {Item(items, 1), Item(items, 2), Item(items, 3)};
}

BoomPivot BoomPivotOfDimensions(const QString& dimensions)
{
    // Only the records that start with the key are split into items; the
    // text is cut as SplitDimensionText cuts it.
    BoomPivot pivot;
    for (const QStringView record : QStringView(dimensions).tokenize(u';')) {
        if (!record.startsWith(u"MN"))
            continue;
        const QStringList items = SplitRecord(record.toString());
        if (!RotationCenterRecord::IsKey(items.at(0)))
            continue;
        const RotationCenterRecord values = RotationCenterRecord::Read(items);
        pivot.distance = values.pivotDistance.value_or(pivot.distance);
        pivot.height = values.pivotHeight.value_or(pivot.height);
    }
    return {AsKeyHoldsIt(pivot.distance), AsKeyHoldsIt(pivot.height)};
}

} // namespace velmarond
