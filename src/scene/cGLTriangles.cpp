/*
 * Collects triangles as runs of three indices and draws them with one normal per triangle.
 */
#include "scene/cGLTriangles.h"

QString cGLTriangles::GetClassName() const
{
    return QStringLiteral("cGLTriangles");
}

void cGLTriangles::AddTriangle(int a, int b, int c)
{
    for (int index : {a, b, c})
        AppendIndex(index);
}

void cGLTriangles::DrawImpl(bool) const
{
    DrawIndexed(GL_TRIANGLES, 3, NormalRule::EachStep);
}
