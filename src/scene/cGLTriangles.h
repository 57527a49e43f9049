#pragma once
#include "scene/cGLPrimitives.h"

// GL_TRIANGLES, one triangle per index triple, each with its own normal.
class cGLTriangles : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;
    void AddTriangle(int a, int b, int c);

protected:
    void DrawImpl(bool solid) const override;
};
