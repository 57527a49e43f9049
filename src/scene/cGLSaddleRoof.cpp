/*
 * Draws a saddle roof by passing its shape to the base's DrawBody.
 */
#include "scene/cGLSaddleRoof.h"

QString cGLSaddleRoof::GetClassName() const
{
    return QStringLiteral("cGLSaddleRoof");
}

void cGLSaddleRoof::DrawImpl(bool solid) const
{
    DrawBody(velmarond::SolidShape::SaddleRoof, solid);
}
