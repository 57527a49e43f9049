#pragma once
#include "scene/cGLPrimitives.h"

// GL_QUADS, one quad per four indices, each with the normal of its first three points.
class cGLQuads : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;
    void AddQuad(int a, int b, int c, int d);

protected:
    void DrawImpl(bool solid) const override;
};
