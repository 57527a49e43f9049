/*
 * Picks a rectangle by its handles first and then by its outline; a point in the interior alone
 * sets inside but is no hit.
 */
#include "site/cRectangle.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"

cRectangle::cRectangle(int viewIn) : cObject2D_TwoPoint(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otRectangle>());
}

bool cRectangle::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    handle = 0;
    inside = false;
    if (!WithinReach(point, tolerance))
        return false;
    inside = cMath2d::PointInBox(point, GetP1(), GetP2());
    if (cMath2d::HitHandles(point, GetP1(), GetP2(), 0.0, handle, true, tolerance))
        return true;
    if (!cMath2d::PointOnRectangle(point, GetP1(), GetP2(), tolerance))
        return false;
    // Replaces whatever the handle test left, so an outline hit reports 1.
    handle = 1;
    return true;
}
