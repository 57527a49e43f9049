#pragma once
// A line in space between its two ends, seen as a segment in every view.
#include "site/cObject3D_TwoPoint.h"

class cLine3D : public cObject3D_TwoPoint
{
public:
    cLine3D();

    bool HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                 bool& inside) const override;
    // The drawn ends in their order; the coordinate the view does not show
    // becomes 10.
    void SetFromView(const cVector2D& a, const cVector2D& b, int view) override;
};
