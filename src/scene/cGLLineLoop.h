/*
 * A closed outline built point by point with AddIndex, or from a whole list through SetIndices.
 */
#pragma once
#include "scene/cGLPrimitives.h"

// GL_LINE_LOOP over all indices.
class cGLLineLoop : public cGLPrimitives
{
public:
    using cGLPrimitives::cGLPrimitives;
    QString GetClassName() const override;
    void AddIndex(int index);

protected:
    void DrawImpl(bool solid) const override;
};
