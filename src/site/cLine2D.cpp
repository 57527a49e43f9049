#include "site/cLine2D.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"

cLine2D::cLine2D(int viewIn) : cObject2D_TwoPoint(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otLine2D>());
}

bool cLine2D::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    handle = 0;
    inside = false;
    if (!WithinReach(point, tolerance))
        return false;
    // Without height the line's box corners and side middles lie on it too.
    if (cMath2d::HitHandles(point, GetP1(), GetP2(), 0.0, handle, true, tolerance))
        return true;
    if (!cMath2d::PointOnSegment(point, GetP1(), GetP2(), tolerance))
        return false;
    handle = 1;
    return true;
}
