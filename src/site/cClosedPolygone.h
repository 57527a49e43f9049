#pragma once
// A closed chain of points in one view: the last vertex joins the first.
#include "site/cPolygone.h"

class cClosedPolygone : public cPolygone
{
public:
    explicit cClosedPolygone(int viewIn);

    // The chain first; the closing segment, when hit, gives handle -1.
    bool HitTest(const cVector2D& point, int& handle, double tolerance) const override;
};
