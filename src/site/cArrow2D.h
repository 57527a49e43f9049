#pragma once
// An arrow from P1 to P2 in one view; only its ends are grips.
#include "site/cObject2D_TwoPoint.h"

class cArrow2D : public cObject2D_TwoPoint
{
public:
    explicit cArrow2D(int viewIn);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
