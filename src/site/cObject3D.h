#pragma once
// A solid: it lives in space, shows in every view (view index 3) and may be
// turned about each axis (degrees).
#include "core/cVector2D.h"
#include "core/cVector3D.h"
#include "site/cBaseObject.h"

class cObject3D : public cBaseObject
{
public:
    cObject3D();

    bool Is3D() const override { return true; }
    void AssignTo(cBaseObject* target) const override;
    // The pick test in the projection of view 0, 1 or 2 (see cObject2D);
    // other views hit nothing.
    virtual bool HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                         bool& inside) const = 0;
    // The projected box within the selection rectangle, borders included;
    // false in any view but 0, 1 and 2.
    virtual bool IsInside(double x1, double y1, double x2, double y2, int view) const = 0;

    void SetRotation(const cVector3D& rotation) { m_rotation = rotation; }
    void SetRotationX(double angle) { m_rotation.x = angle; }
    void SetRotationY(double angle) { m_rotation.y = angle; }
    void SetRotationZ(double angle) { m_rotation.z = angle; }
    cVector3D GetRotation() const { return m_rotation; }
    double GetRotationX() const { return m_rotation.x; }
    double GetRotationY() const { return m_rotation.y; }
    double GetRotationZ() const { return m_rotation.z; }

private:
    cVector3D m_rotation;
};
