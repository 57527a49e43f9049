#pragma once
// A saddle roof: eaves at x1 and x2, the ridge along z at the middle of x
// at the top height; turned about the vertical.
#include "site/cObject3D_TwoPoint.h"

class cSaddleRoof : public cObject3D_TwoPoint
{
public:
    cSaddleRoof();

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
