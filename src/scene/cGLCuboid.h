#pragma once
#include "scene/cGLRotationObjects.h"

// A box between the two corners.
class cGLCuboid : public cGLRotationObjects
{
public:
    using cGLRotationObjects::cGLRotationObjects;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
