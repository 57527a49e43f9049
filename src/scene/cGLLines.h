#pragma once
#include "scene/cGLPrimitives.h"

// GL_LINES, one segment per index pair.
class cGLLines : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;
    void AddLine(int a, int b);

protected:
    void DrawImpl(bool solid) const override;
};
