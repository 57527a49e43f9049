/*
 * Draws an axle as a hub ball, a shaft and one or two wheels at each end, all through a single
 * shared cWheel. The axle keeps its position, wheel distance and twin flag in that wheel's
 * property store, under keys built from the wheel's base and the axle's name, so the wheel must
 * exist before the axle and outlive it.
 */
#include "crane/undercarriage/cAxle.h"

#include "crane/undercarriage/cWheel.h"
#include "scene/IQuadric.h"
#include "scene/cGLEmitter.h"

namespace {
constexpr int kAxleSlices = 8;
// A twin tyre stands this many tyre widths further in.
constexpr double kTwinStep = 1.2;

// The wheel's key base + "axle", then "." + name when there is one.
QString AxlePrefix(const QString& base, const QString& name)
{
    // Base "x." with name "2" gives "x.axle.2"; an empty name gives "x.axle".
    QString prefix = base + QStringLiteral("axle");
    if (!name.isEmpty())
        prefix += QLatin1Char('.') + name;
    return prefix;
}
} // namespace

cAxle::cAxle(cBase3DObject* parent, const QString& name, cWheel* wheel)
    : cBase3DObject(parent),
      m_wheel(wheel),
      m_prefix(AxlePrefix(wheel->GetBase(), name)),
      m_position(m_prefix + QStringLiteral(".position")),
      m_wheelDistance(m_prefix + QStringLiteral(".wheeldistance")),
      m_doubleWheel(m_prefix + QStringLiteral(".doublewheel"))
{
    // The setters write to the shared store, so constructing an axle overwrites values already
    // held under its keys.
    SetDoubleWheel(false);
    SetWheelDistance(0.0);
    SetPosition(0.0);
}

void cAxle::Draw()
{
    cGLEmitter& gl = cGLEmitter::Current();
    IQuadric& q = IQuadric::Current();
    const double D = m_wheel->GetDiameter();
    const double W = m_wheel->GetWidth();
    const double distance = GetWheelDistance();
    const double r = 0.25 * 0.3 * D;
    const double hub = 0.3 * W;

    m_wheel->ApplyColor(m_wheel->GetRimHubColor());
    q.Sphere(2 * r, kAxleSlices, kAxleSlices);
    // The shaft stops one hub depth short of each wheel's position. Distance 2 and width 0.4 give
    // a hub of 0.12 and a shaft of 1.76; wheels too close together get none.
    const double shaft = distance - 2 * hub;
    if (shaft > 0.0) {
        gl.PushMatrix();
        gl.Translate(0.0, 0.0, -distance / 2 + hub);
        m_wheel->ApplyColor(m_wheel->GetRimHubColor());
        q.Cylinder(r, r, shaft, kAxleSlices, 1, IQuadric::Facing::Outside);
        gl.PopMatrix();
    }
    gl.PushMatrix();
    gl.Translate(0.0, 0.0, -distance / 2);
    DrawWheels();
    gl.PopMatrix();
    gl.PushMatrix();
    gl.Translate(0.0, 0.0, distance / 2);
    // The half turn makes local +z point towards the axle's middle at this end too, so DrawWheels
    // puts the twin further in on both sides.
    gl.Rotate(180.0, 0.0, 1.0, 0.0);
    DrawWheels();
    gl.PopMatrix();
}

void cAxle::DrawWheels() const
{
    m_wheel->Draw();
    if (!GetDoubleWheel())
        return;
    cGLEmitter& gl = cGLEmitter::Current();
    gl.PushMatrix();
    gl.Translate(0.0, 0.0, kTwinStep * m_wheel->GetWidth());
    m_wheel->Draw();
    gl.PopMatrix();
}

QString cAxle::GetClassName() const
{
    return QStringLiteral("cAxle");
}

double cAxle::GetPosition() const { return m_wheel->GetProperties()->GetDouble(m_position); }
void cAxle::SetPosition(double x) { m_wheel->GetProperties()->SetDouble(m_position, x); }
double cAxle::GetWheelDistance() const { return m_wheel->GetProperties()->GetDouble(m_wheelDistance); }

void cAxle::SetWheelDistance(double distance)
{
    m_wheel->GetProperties()->SetDouble(m_wheelDistance, distance);
}

bool cAxle::GetDoubleWheel() const { return m_wheel->GetProperties()->GetInteger(m_doubleWheel) != 0; }
void cAxle::SetDoubleWheel(bool twin) { m_wheel->GetProperties()->SetInteger(m_doubleWheel, twin ? 1 : 0); }
