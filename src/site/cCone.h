#pragma once
// A standing cone: an ellipse seen from above, a triangle from the front and
// the side. It does not turn.
#include "site/cObject3D_TwoPoint.h"

class cCone : public cObject3D_TwoPoint
{
public:
    cCone();

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
