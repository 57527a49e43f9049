/*
 * Draws itself by handing the box shape to the inherited DrawBody.
 */
#include "scene/cGLCuboid.h"

QString cGLCuboid::GetClassName() const
{
    return QStringLiteral("cGLCuboid");
}

void cGLCuboid::DrawImpl(bool solid) const
{
    DrawBody(velmarond::SolidShape::Box, solid);
}
