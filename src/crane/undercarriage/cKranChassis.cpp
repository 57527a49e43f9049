#include "crane/undercarriage/cKranChassis.h"

#include "app/cOptions.h"
#include "crane/core/CraneRecord.h"

namespace {

constexpr TColor kDefaultFill = 0xC0C0C0;
constexpr double kFullTurn = 360.0;

} // namespace

cKranChassis::cKranChassis(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties), m_keys(properties, QStringLiteral("Chassis."))
{
    SetAngle(0.0);
    Reset();
}

void cKranChassis::Reset()
{
    SetType(-1);
    SetColorFill(kDefaultFill);
    m_keys.SetDoubles({"Length", "Width", "Height", "HeightBetween", "LengthBetween",
                       "DriverCabDepth", "LengthFront", "LengthBack", "GroundClearance",
                       "RotationCenter"},
                      0.0);
}

const QStringList& cKranChassis::DBValueNames(int type)
{
    static const QStringList none;
    static const QStringList stepped = {QStringLiteral("Length"),        QStringLiteral("Width"),
                                        QStringLiteral("Height"),        QStringLiteral("HeightBetween"),
                                        QStringLiteral("LengthBetween"), QStringLiteral("GroundClearance")};
    static const QStringList box = {QStringLiteral("Length"), QStringLiteral("Width"),
                                    QStringLiteral("Height"), QStringLiteral("GroundClearance")};
    static const QStringList driverCab = {
        QStringLiteral("Length"),         QStringLiteral("Width"),       QStringLiteral("Height"),
        QStringLiteral("HeightBetween"),  QStringLiteral("DriverCabDepth"), QStringLiteral("LengthFront"),
        QStringLiteral("LengthBack"),     QStringLiteral("GroundClearance")};
    switch (type) {
    case Stepped:
    case CrawlerStepped:
        return stepped;
    case Box:
    case CrawlerBox:
        return box;
    case DriverCab:
        return driverCab;
    default:
        return none;
    }
}

void cKranChassis::LoadFromDBSection(const QStringList* fields)
{
    if (fields == nullptr)
        return;
    SetType(velmarond::ReadRecordStyle(*fields, -1));
    const int type = GetType();
    velmarond::ReadRecordKeys(*fields, 2, m_keys, DBValueNames(type), velmarond::InvalidNumber::Zero);
    // A box has one top.
    if (type == Box || type == CrawlerBox)
        SetHeightBetween(GetHeight());
}

void cKranChassis::RotateLeft(const cOptions& options)
{
    const double step = options.GetMoveChassisAngle();
    double angle = GetAngle() - step;
    if (angle < 0.0)
        angle = kFullTurn - step;
    SetAngle(angle);
}

void cKranChassis::RotateRight(const cOptions& options)
{
    double angle = GetAngle() + options.GetMoveChassisAngle();
    if (angle >= kFullTurn)
        angle = 0.0;
    SetAngle(angle);
}

int cKranChassis::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranChassis::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double cKranChassis::GetAngle() const { return m_keys.Double(QStringLiteral("Angle")); }
void cKranChassis::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }
double cKranChassis::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cKranChassis::SetLength(double length) { m_keys.SetDouble(QStringLiteral("Length"), length); }
double cKranChassis::GetWidth() const { return m_keys.Double(QStringLiteral("Width")); }
void cKranChassis::SetWidth(double width) { m_keys.SetDouble(QStringLiteral("Width"), width); }
double cKranChassis::GetHeight() const { return m_keys.Double(QStringLiteral("Height")); }
void cKranChassis::SetHeight(double height) { m_keys.SetDouble(QStringLiteral("Height"), height); }
double cKranChassis::GetHeightBetween() const { return m_keys.Double(QStringLiteral("HeightBetween")); }

void cKranChassis::SetHeightBetween(double height)
{
    m_keys.SetDouble(QStringLiteral("HeightBetween"), height);
}

double cKranChassis::GetLengthBetween() const { return m_keys.Double(QStringLiteral("LengthBetween")); }

void cKranChassis::SetLengthBetween(double length)
{
    m_keys.SetDouble(QStringLiteral("LengthBetween"), length);
}

double cKranChassis::GetDriverCabDepth() const { return m_keys.Double(QStringLiteral("DriverCabDepth")); }

void cKranChassis::SetDriverCabDepth(double depth)
{
    m_keys.SetDouble(QStringLiteral("DriverCabDepth"), depth);
}

double cKranChassis::GetLengthFront() const { return m_keys.Double(QStringLiteral("LengthFront")); }
void cKranChassis::SetLengthFront(double length) { m_keys.SetDouble(QStringLiteral("LengthFront"), length); }
double cKranChassis::GetLengthBack() const { return m_keys.Double(QStringLiteral("LengthBack")); }
void cKranChassis::SetLengthBack(double length) { m_keys.SetDouble(QStringLiteral("LengthBack"), length); }

double cKranChassis::GetGroundClearance() const
{
    return m_keys.Double(QStringLiteral("GroundClearance"));
}

void cKranChassis::SetGroundClearance(double clearance)
{
    m_keys.SetDouble(QStringLiteral("GroundClearance"), clearance);
}

double cKranChassis::GetRotationCenter() const
{
    return m_keys.Double(QStringLiteral("RotationCenter"));
}

void cKranChassis::SetRotationCenter(double distance)
{
    m_keys.SetDouble(QStringLiteral("RotationCenter"), distance);
}

TColor cKranChassis::GetColorFill() const { return m_keys.Color(QStringLiteral("Color.Fill")); }
void cKranChassis::SetColorFill(TColor color) { m_keys.SetColor(QStringLiteral("Color.Fill"), color); }

void cKranChassis::BuildGeometry()
{
    // The 3D shape of this part is not modelled yet: a rebuild leaves the
    // group empty.
    Clear();
    Update();
}
