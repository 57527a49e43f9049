/*
 * Draws itself by handing the cylinder shape to the inherited DrawBody.
 */
#include "scene/cGLCylinder.h"

QString cGLCylinder::GetClassName() const
{
    return QStringLiteral("cGLCylinder");
}

void cGLCylinder::DrawImpl(bool solid) const
{
    DrawBody(velmarond::SolidShape::Cylinder, solid);
}
