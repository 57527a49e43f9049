#pragma once
// Base of the solid bodies: a shape filling the box spanned by two corner
// vertices, turned about its centre by a rotation in degrees.
#include "scene/Glfunctions.h"
#include "scene/cGLPrimitives.h"

class cGLRotationObjects : public cGLPrimitives
{
public:
    explicit cGLRotationObjects(cVertex* vertices);

    // Appends the two corner indices; any two opposite corners, either order.
    virtual void Build(int from, int to);

    void SetRotation(const cVector3D& rotation);
    void SetRotationX(double degrees);
    void SetRotationY(double degrees);
    void SetRotationZ(double degrees);
    cVector3D GetRotation() const;
    double GetRotationX() const;
    double GetRotationY() const;
    double GetRotationZ() const;

    // Midpoint and extent (never negative) of the two corners; the zero
    // vector when the corners are not both in the store.
    cVector3D GetCenter() const;
    cVector3D GetSize() const;

protected:
    // Draws the shape's fill part (solid) or wire part about the centre.
    void DrawBody(velmarond::SolidShape shape, bool solid) const;

private:
    bool HasCorners() const;

    cVector3D m_rotation;
};
