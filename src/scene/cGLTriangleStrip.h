/*
 * Declares a primitive whose neighbouring triangles share an edge, drawn from the inherited
 * indices.
 */
#pragma once
#include "scene/cGLPrimitives.h"

// GL_TRIANGLE_STRIP over all indices.
class cGLTriangleStrip : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
