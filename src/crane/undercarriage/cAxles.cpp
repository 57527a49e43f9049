/*
 * Keeps an ordered set of axles that share one wheel, which the set owns and the axles merely
 * point at. Build appends to the set, and Draw walks it with the hub height applied once outside
 * the loop and each axle's shift undone before the next, so positions do not add up.
 */
#include "crane/undercarriage/cAxles.h"

#include "crane/undercarriage/cAxle.h"
#include "crane/undercarriage/cWheel.h"
#include "scene/OwnedLists.h"
#include "scene/cGLEmitter.h"

cAxles::cAxles(cBase3DObject* parent, const QString& name, cPropertyList* properties)
    : cBase3DObject(parent), m_wheel(std::make_unique<cWheel>(parent, name, QString(), properties))
{
}

cAxles::~cAxles()
{
    // The axles point at the wheel.
    m_axles.clear();
}

void cAxles::Draw()
{
    cGLEmitter& gl = cGLEmitter::Current();
    gl.PushMatrix();
    gl.Translate(0.0, m_wheel->GetDiameter() / 2, 0.0);
    for (const auto& axle : m_axles) {
        gl.PushMatrix();
        gl.Translate(axle->GetPosition(), 0.0, 0.0);
        axle->Draw();
        gl.PopMatrix();
    }
    gl.PopMatrix();
}

QString cAxles::GetClassName() const
{
    return QStringLiteral("cAxles");
}

void cAxles::Build(double position, double wheelDistance, bool doubleWheel)
{
    // Count() is read before the axle is appended, so the names run "0", "1", "2" and equal the
    // index GetAxle takes.
    auto axle = std::make_unique<cAxle>(GetParent(), QString::number(Count()), m_wheel.get());
    axle->SetPosition(position);
    axle->SetWheelDistance(wheelDistance);
    axle->SetDoubleWheel(doubleWheel);
    m_axles.push_back(std::move(axle));
}

cWheel* cAxles::GetWheel() const
{
    return m_wheel.get();
}

int cAxles::Count() const
{
    return velmarond::CountOf(m_axles);
}

cAxle* cAxles::GetAxle(int index) const
{
    return velmarond::ItemAt(m_axles, index);
}
