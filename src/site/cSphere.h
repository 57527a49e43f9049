#pragma once
// A sphere or ellipsoid in the box of its corners: an ellipse in every view.
#include "site/cObject3D_TwoPoint.h"

class cSphere : public cObject3D_TwoPoint
{
public:
    cSphere();

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
