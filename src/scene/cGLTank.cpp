/*
 * Draws a tank by passing its shape to the base's DrawBody.
 */
#include "scene/cGLTank.h"

QString cGLTank::GetClassName() const
{
    return QStringLiteral("cGLTank");
}

void cGLTank::DrawImpl(bool solid) const
{
    DrawBody(velmarond::SolidShape::Tank, solid);
}
