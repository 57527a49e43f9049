/*
 * Draws an open line through its indices, ignoring the solid flag.
 */
#include "scene/cGLLineStrip.h"

QString cGLLineStrip::GetClassName() const
{
    return QStringLiteral("cGLLineStrip");
}

void cGLLineStrip::DrawImpl(bool) const
{
    DrawIndexed(GL_LINE_STRIP, 1, NormalRule::None);
}
