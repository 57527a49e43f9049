/*
 * Draws its indices as one closed line; solid and wireframe come out the same, since the flag is
 * ignored.
 */
#include "scene/cGLLineLoop.h"

QString cGLLineLoop::GetClassName() const
{
    return QStringLiteral("cGLLineLoop");
}

void cGLLineLoop::AddIndex(int index)
{
    AppendIndex(index);
}

void cGLLineLoop::DrawImpl(bool) const
{
    DrawIndexed(GL_LINE_LOOP, 1, NormalRule::None);
}
