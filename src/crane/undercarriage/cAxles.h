#pragma once
// The wheel axles of a crane in 3D: an ordered set of axles sharing one
// wheel, drawn directly (no mesh) every time the wheel chain's group is
// drawn, from the keys under the set's name.
#include "scene/cBase3DObject.h"

#include <QString>
#include <memory>
#include <vector>

class cAxle;
class cPropertyList;
class cWheel;

class cAxles : public cBase3DObject
{
public:
    // name: the base of the keys ("Axles"). Makes the shared wheel.
    cAxles(cBase3DObject* parent, const QString& name, cPropertyList* properties);
    ~cAxles() override;

    // Lifts everything by half the wheel diameter, so the wheels stand on
    // the ground, and draws each axle moved along x to its position.
    void Draw() override;
    QString GetClassName() const override;  // "cAxles"

    // Appends axle number Count() with these values.
    void Build(double position, double wheelDistance, bool doubleWheel);

    cWheel* GetWheel() const;
    int Count() const;
    cAxle* GetAxle(int index) const;  // null outside the set

private:
    std::unique_ptr<cWheel> m_wheel;
    std::vector<std::unique_ptr<cAxle>> m_axles;
};
