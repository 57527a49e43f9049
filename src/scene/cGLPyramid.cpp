/*
 * Draws a pyramid by passing its shape to the base's DrawBody.
 */
#include "scene/cGLPyramid.h"

QString cGLPyramid::GetClassName() const
{
    return QStringLiteral("cGLPyramid");
}

void cGLPyramid::DrawImpl(bool solid) const
{
    DrawBody(velmarond::SolidShape::Pyramid, solid);
}
