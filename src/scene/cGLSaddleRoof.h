#pragma once
#include "scene/cGLRotationObjects.h"

// A saddle roof with its ridge along z at the top of the box.
class cGLSaddleRoof : public cGLRotationObjects
{
public:
    using cGLRotationObjects::cGLRotationObjects;
    QString GetClassName() const override;

protected:
    void DrawImpl(bool solid) const override;
};
