#pragma once
// A dimension line from P1 to P2 in one view; only its ends are grips. Its
// label is the length with two decimals and the length unit, as the
// crane's own dimensions are labelled.
#include "site/cObject2D_TwoPoint.h"

#include <QString>

class cDimensioning : public cObject2D_TwoPoint
{
public:
    explicit cDimensioning(int viewIn);

    // The label of a dimension line of that length.
    static QString LengthText(double length);

    bool HitTest(const cVector2D& point, int& handle, double tolerance,
                 bool& inside) const override;
};
