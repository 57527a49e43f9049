#pragma once
// One axle of an axle set: a hub sphere, the shaft across the crane and a
// wheel (or twin wheels) at each end, drawn with the set's wheel. Its
// values are the keys wheel base + "axle." + name + ".position",
// ".wheeldistance" and ".doublewheel" of the crane's property list.
#include "core/cPropertyList.h"
#include "scene/cBase3DObject.h"

#include <QString>

class cWheel;

class cAxle : public cBase3DObject
{
public:
    // wheel: the set's wheel, not owned. Stores single wheels, wheel
    // distance 0 and position 0.
    cAxle(cBase3DObject* parent, const QString& name, cWheel* wheel);

    // In the axle's frame: the axle centre at the origin, across along z.
    // The wheels' outer faces lie at z = +-wheel distance / 2 and a twin
    // tyre stands inward of the first, 0.2 tyre widths apart.
    void Draw() override;
    QString GetClassName() const override;  // "cAxle"

    // x of the axle along the crane.
    double GetPosition() const;
    void SetPosition(double x);
    // Distance between the outer faces of the axle's two wheels.
    double GetWheelDistance() const;
    void SetWheelDistance(double distance);
    bool GetDoubleWheel() const;
    void SetDoubleWheel(bool twin);

private:
    // The wheel, and its twin for a double wheel, in the current frame.
    void DrawWheels() const;

    cWheel* m_wheel;
    QString m_prefix;
    cPropertyList::Key m_position, m_wheelDistance, m_doubleWheel;
};
