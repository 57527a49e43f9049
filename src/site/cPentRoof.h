#pragma once
// A pent roof rising from x1 (height y1) to x2 (height y2); turned about the
// vertical.
#include "site/cObject3D_TwoPoint.h"

class cPentRoof : public cObject3D_TwoPoint
{
public:
    cPentRoof();

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
