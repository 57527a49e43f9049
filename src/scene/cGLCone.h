#pragma once
#include "scene/cGLRotationObjects.h"

// A cone with its apex at the top centre and an elliptic base.
class cGLCone : public cGLRotationObjects
{
public:
    using cGLRotationObjects::cGLRotationObjects;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
