/*
 * Draws itself by handing the cone shape to the inherited DrawBody.
 */
#include "scene/cGLCone.h"

QString cGLCone::GetClassName() const
{
    return QStringLiteral("cGLCone");
}

void cGLCone::DrawImpl(bool solid) const
{
    DrawBody(velmarond::SolidShape::Cone, solid);
}
