#pragma once
#include "scene/cGLPrimitives.h"

// GL_TRIANGLE_FAN over all indices; the first is the centre.
class cGLTriangleFan : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
