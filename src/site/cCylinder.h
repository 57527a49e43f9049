#pragma once
// A standing cylinder: an ellipse seen from above, a box from the front and
// the side. It does not turn.
#include "site/cObject3D_TwoPoint.h"

class cCylinder : public cObject3D_TwoPoint
{
public:
    cCylinder();

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
