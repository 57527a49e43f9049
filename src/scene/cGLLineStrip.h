/*
 * An open line through the stored points, whose indices come in through the inherited SetIndices.
 */
#pragma once
#include "scene/cGLPrimitives.h"

// GL_LINE_STRIP over all indices.
class cGLLineStrip : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
