#include "crane/superstructure/cKranSuperstructureSuspension.h"

#include "crane/core/CraneRecord.h"
#include "crane/superstructure/SuperstructureGeometry.h"

namespace {
constexpr int kLengthCount = 7;
constexpr int kHeightCount = 5;

// How many lengths and heights the profile of a type has.
bool ProfileSize(int type, int& lengths, int& heights)
{
    switch (type) {
    case 1:
        lengths = 4;
        heights = 3;
        return true;
    case 2:
        lengths = kLengthCount;
        heights = kHeightCount;
        return true;
    case 3:
        lengths = 4;
        heights = 4;
        return true;
    default:
        return false;
    }
}

QStringList NumberedNames(const QString& name, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << name + QString::number(i);
    return names;
}
} // namespace

QStringList cKranSuperstructureSuspension::ProfileNames(int type, const QString& prefix)
{
    int lengths = 0;
    int heights = 0;
    if (!ProfileSize(type, lengths, heights))
        return {};
    return NumberedNames(prefix + QStringLiteral("Length"), lengths)
        + NumberedNames(prefix + QStringLiteral("Height"), heights);
}

cKranSuperstructureSuspension::cKranSuperstructureSuspension(cPropertyList* properties)
    : SuperstructurePart(properties, QStringLiteral("Superstructure.Suspension."))
{
    Reset();
}

void cKranSuperstructureSuspension::Reset()
{
    SetType(0);
    m_keys.SetDoubles({"PositionX", "PositionY", "Width", "Length1", "Length2", "Length3", "Length4", "Length5",
                       "Length6", "Length7", "Height1", "Height2", "Height3", "Height4", "Height5",
                       "RotationRadius"},
                      0.0);
}

void cKranSuperstructureSuspension::getFromDBFields(const QStringList* items)
{
    int type = 0;
    if (!ReadRecordType(items, QStringLiteral("OWSuspension"), type))
        return;
    // Item 2 stays empty in the written record; the profile's lengths and
    // heights follow the position and width.
    const QStringList profile = ProfileNames(type, QString());
    if (!profile.isEmpty())
        velmarond::ReadRecordKeys(*items, 3, m_keys, QStringList{"PositionX", "PositionY", "Width"} + profile,
                                  velmarond::InvalidNumber::Zero);
}

double cKranSuperstructureSuspension::CalculateRotationRadius()
{
    const double radius = velmarond::FarCornerRadius(GetPositionX(), GetPositionY(), GetWidth());
    SetRotationRadius(radius);
    return radius;
}

double cKranSuperstructureSuspension::GetLength(int index) const
{
    return m_keys.NumberedDouble(QStringLiteral("Length"), index, kLengthCount);
}

void cKranSuperstructureSuspension::SetLength(int index, double value)
{
    m_keys.SetNumberedDouble(QStringLiteral("Length"), index, kLengthCount, value);
}

double cKranSuperstructureSuspension::GetHeight(int index) const
{
    return m_keys.NumberedDouble(QStringLiteral("Height"), index, kHeightCount);
}

void cKranSuperstructureSuspension::SetHeight(int index, double value)
{
    m_keys.SetNumberedDouble(QStringLiteral("Height"), index, kHeightCount, value);
}

double cKranSuperstructureSuspension::GetRotationRadius() const
{
    return m_keys.Double(QStringLiteral("RotationRadius"));
}

void cKranSuperstructureSuspension::SetRotationRadius(double value)
{
    m_keys.SetDouble(QStringLiteral("RotationRadius"), value);
}
