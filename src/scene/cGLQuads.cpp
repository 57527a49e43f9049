/*
 * Collects quads as runs of four indices and draws them with one normal per quad.
 */
#include "scene/cGLQuads.h"

QString cGLQuads::GetClassName() const
{
    return QStringLiteral("cGLQuads");
}

void cGLQuads::AddQuad(int a, int b, int c, int d)
{
    for (int index : {a, b, c, d})
        AppendIndex(index);
}

void cGLQuads::DrawImpl(bool) const
{
    DrawIndexed(GL_QUADS, 4, NormalRule::EachStep);
}
