#pragma once
// A straight line from P1 to P2 in one view.
#include "site/cObject2D_TwoPoint.h"

class cLine2D : public cObject2D_TwoPoint
{
public:
    explicit cLine2D(int viewIn);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
