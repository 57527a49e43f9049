#include "crane/superstructure/cKranSuperstructureCab.h"

#include "core/DegreeMath.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/SuperstructureGeometry.h"

namespace {
constexpr int kBoxCab = 1;
} // namespace

cKranSuperstructureCab::cKranSuperstructureCab(cPropertyList* properties)
    : SuperstructurePart(properties, QStringLiteral("Superstructure.Cab."))
{
    Reset();
}

void cKranSuperstructureCab::Reset()
{
    SetType(0);
    m_keys.SetDoubles({"PositionX", "PositionY", "Width", "Length1", "Length2", "Height1", "Height2"}, 0.0);
}

void cKranSuperstructureCab::getFromDBFields(const QStringList* items)
{
    int type = 0;
    if (!ReadRecordType(items, QStringLiteral("OWCab"), type))
        return;
    // Item 2 stays empty in the written record.
    if (type == kBoxCab)
        velmarond::ReadRecordKeys(*items, 3, m_keys,
                                  {"PositionX", "PositionY", "Width", "Length1", "Length2", "Height1", "Height2"},
                                  velmarond::InvalidNumber::Zero);
}

void cKranSuperstructureCab::CalculatePoints(double scale, int cx, int cy, double angle)
{
    if (GetType() != kBoxCab)
        return;
    const TRect box = GetTopViewRect(scale, cx, cy);
    const int windscreen = cx + velmarond::TruncToInt(GetPositionX() * scale)
        - velmarond::TruncToInt(GetLength2() * scale);
    const std::array<QPoint, 6> unturned = {
        QPoint(box.Left, box.Top),     QPoint(box.Right, box.Top),      QPoint(box.Right, box.Bottom),
        QPoint(box.Left, box.Bottom),  QPoint(windscreen, box.Top),     QPoint(windscreen, box.Bottom),
    };
    for (std::size_t i = 0; i < unturned.size(); ++i)
        m_points[i] = velmarond::TurnAboutCentre(unturned[i].x(), unturned[i].y(), cx, cy, angle);
}

TRect cKranSuperstructureCab::GetTopViewRect(double scale, int cx, int cy) const
{
    if (GetType() != kBoxCab)
        return TRect(-1, -1, -1, -1);
    const auto pixels = [scale](double value) { return velmarond::TruncToInt(value * scale); };
    const int front = cx + pixels(GetPositionX());
    const int side = cy - pixels(GetPositionY());
    return TRect(front - pixels(GetLength1()), side, front, side + pixels(GetWidth()));
}

double cKranSuperstructureCab::GetLength1() const { return m_keys.Double(QStringLiteral("Length1")); }
void cKranSuperstructureCab::SetLength1(double value) { m_keys.SetDouble(QStringLiteral("Length1"), value); }
double cKranSuperstructureCab::GetLength2() const { return m_keys.Double(QStringLiteral("Length2")); }
void cKranSuperstructureCab::SetLength2(double value) { m_keys.SetDouble(QStringLiteral("Length2"), value); }
double cKranSuperstructureCab::GetHeight1() const { return m_keys.Double(QStringLiteral("Height1")); }
void cKranSuperstructureCab::SetHeight1(double value) { m_keys.SetDouble(QStringLiteral("Height1"), value); }
double cKranSuperstructureCab::GetHeight2() const { return m_keys.Double(QStringLiteral("Height2")); }
void cKranSuperstructureCab::SetHeight2(double value) { m_keys.SetDouble(QStringLiteral("Height2"), value); }
