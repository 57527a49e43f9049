/*
 * Draws the stored indices as one strip under the StripPairs rule.
 */
#include "scene/cGLTriangleStrip.h"

QString cGLTriangleStrip::GetClassName() const
{
    return QStringLiteral("cGLTriangleStrip");
}

void cGLTriangleStrip::DrawImpl(bool) const
{
    DrawIndexed(GL_TRIANGLE_STRIP, 2, NormalRule::StripPairs);
}
