#pragma once
// The "MN" record of a crane's dimension text: item 1 the chassis's
// rotation centre, item 2 the height of the boom pivot and item 3 its
// distance behind the slewing axis. An empty item reads 0; a missing one,
// or one that is no number, gives nothing, so the value stays as it was.
#include <QString>
#include <QStringList>

#include <optional>

namespace velmarond {

struct RotationCenterRecord
{
    std::optional<double> rotationCenter;
    std::optional<double> pivotHeight;
    std::optional<double> pivotDistance;

    static bool IsKey(const QString& key) { return key == QLatin1String("MN"); }
    // The values of the record's items (item 0 being its key).
    static RotationCenterRecord Read(const QStringList& items);
};

// The boom pivot that a crane record's dimension text gives, as a crane
// loaded from the record holds it: its distance behind the slewing axis
// and its height, each 0 unless an "MN" record gives it; of several such
// records each later item overwrites the earlier.
struct BoomPivot
{
    double distance = 0.0;
    double height = 0.0;
};
BoomPivot BoomPivotOfDimensions(const QString& dimensions);

} // namespace velmarond
