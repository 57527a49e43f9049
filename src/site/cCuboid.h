#pragma once
// A box standing on its lower face, turned about the vertical.
#include "site/cObject3D_TwoPoint.h"

class cCuboid : public cObject3D_TwoPoint
{
public:
    cCuboid();

    bool HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                 bool& inside) const override;
};
