/*
 * Tests a point against a triangle: first its reach, then the interior, the grips and last the
 * outline.
 */
#include "site/cTriangle.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"

cTriangle::cTriangle(int viewIn) : cObject2D_TwoPoint(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otTriangle>());
}

bool cTriangle::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    handle = 0;
    inside = false;
    if (!WithinReach(point, tolerance))
        return false;
    // Set before the grip and outline tests, so a point deep inside yields false with inside true.
    inside = cMath2d::PointInTriangle(point.x, point.y, GetP1X(), GetP1Y(), GetP2X(), GetP1Y(),
                                      GetCenterX(), GetP2Y());
    if (cMath2d::HitHandles(point, GetP1(), GetP2(), 0.0, handle, true, tolerance))
        return true;
    if (!cMath2d::PointOnTriangle(point, GetP1(), GetP2(), tolerance))
        return false;
    handle = 1;
    return true;
}
