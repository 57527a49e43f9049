#pragma once
// A lying tank: a cylinder along x with its ends at x1 and x2, turned about
// the vertical.
#include "site/cObject3D_TwoPoint.h"

class cTank : public cObject3D_TwoPoint
{
public:
    cTank();

    // The unseen extent equals the drawn height: the depth in the front and
    // side views, the height in the top view.
    void SetFromView(const cVector2D& a, const cVector2D& b, int view) override;

protected:
    const velmarond::SolidPickShape* PickShape() const override;
};
