#pragma once
#include "scene/cGLRotationObjects.h"

// An upright elliptic cylinder (axis y) in the box of the two corners.
class cGLCylinder : public cGLRotationObjects
{
public:
    using cGLRotationObjects::cGLRotationObjects;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
