/*
 * Picks an ellipse by its handles or its outline; a point merely inside it sets a flag but is no
 * hit.
 */
#include "site/cEllipse.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"
#include "site/PickTests.h"

cEllipse::cEllipse(int viewIn) : cObject2D_TwoPoint(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otEllipse>());
}

bool cEllipse::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    handle = 0;
    inside = false;
    if (!velmarond::WithinEllipseReach(point, GetP1(), GetP2(), tolerance))
        return false;
    // Set before the handle and outline tests, so it can be true although the result is false.
    inside = cMath2d::PointInEllipse(point, GetP1(), GetP2());
    if (cMath2d::HitHandles(point, GetP1(), GetP2(), 0.0, handle, true, tolerance))
        return true;
    if (!cMath2d::PointOnEllipse(point, GetP1(), GetP2(), tolerance))
        return false;
    handle = 1;
    return true;
}
