#pragma once
// A dimension line from P1 to P2 in one view; only its ends are grips.
#include "site/cObject2D_TwoPoint.h"

class cDimensioning : public cObject2D_TwoPoint
{
public:
    explicit cDimensioning(int viewIn);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
