#pragma once
// An isosceles triangle in the box of P1 and P2: the base from P1 to
// (P2.x, P1.y), the apex in the middle at P2's height.
#include "site/cObject2D_TwoPoint.h"

class cTriangle : public cObject2D_TwoPoint
{
public:
    explicit cTriangle(int viewIn);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
