#pragma once
#include "scene/cGLRotationObjects.h"

// An elliptic cylinder lying along x in the box of the two corners.
class cGLTank : public cGLRotationObjects
{
public:
    using cGLRotationObjects::cGLRotationObjects;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
