#pragma once
// An axis-parallel rectangle with the corners P1 and P2 in one view.
#include "site/cObject2D_TwoPoint.h"

class cRectangle : public cObject2D_TwoPoint
{
public:
    explicit cRectangle(int viewIn);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
