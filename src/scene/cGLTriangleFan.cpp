/*
 * Draws the stored indices as one fan under the FanOnce rule.
 */
#include "scene/cGLTriangleFan.h"

QString cGLTriangleFan::GetClassName() const
{
    return QStringLiteral("cGLTriangleFan");
}

void cGLTriangleFan::DrawImpl(bool) const
{
    DrawIndexed(GL_TRIANGLE_FAN, 1, NormalRule::FanOnce);
}
