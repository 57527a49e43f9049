#pragma once
// The ellipse inscribed in the box of P1 and P2 in one view.
#include "site/cObject2D_TwoPoint.h"

class cEllipse : public cObject2D_TwoPoint
{
public:
    explicit cEllipse(int viewIn);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
