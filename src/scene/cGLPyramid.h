#pragma once
#include "scene/cGLRotationObjects.h"

// A pyramid with its apex at the top centre of the box.
class cGLPyramid : public cGLRotationObjects
{
public:
    using cGLRotationObjects::cGLRotationObjects;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
