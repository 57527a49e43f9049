/*
 * Draws separate segments from index pairs; a leftover single index is dropped by DrawIndexed.
 */
#include "scene/cGLLines.h"

QString cGLLines::GetClassName() const
{
    return QStringLiteral("cGLLines");
}

void cGLLines::AddLine(int a, int b)
{
    AppendIndex(a);
    AppendIndex(b);
}

void cGLLines::DrawImpl(bool) const
{
    DrawIndexed(GL_LINES, 2, NormalRule::None);
}
