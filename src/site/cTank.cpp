#include "site/cTank.h"

#include "core/cMath2d.h"
#include "site/Extents.h"
#include "site/ObjectKinds.h"
#include "site/TurnedSolids.h"

using namespace velmarond;

cTank::cTank()
{
    SetKind(Kind<otTank>());
}

bool cTank::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                            bool& inside) const
{
    handle = 0;
    if (view == 1) {
        if (!TurnedSolidInReach(*this, point, tolerance, view)) {
            inside = false;
            return false;
        }
        return PickTurnedTop(*this, point, handle, tolerance, inside);
    }
    if (view != 0 && view != 2)
        return false;
    if (!TurnedSolidInReach(*this, point, tolerance, view)) {
        return false;
    }
    const SolidProfile profile = ProfileOf(*this, view);
    const double* h = profile.h;
    const double y1 = profile.y1;
    const double y2 = profile.y2;
    // Only ever set here: the caller clears the flag.
    if (cMath2d::PointInEllipse(point, {h[3], y1}, {h[0], y2})
        || cMath2d::PointInEllipse(point, {h[1], y1}, {h[2], y2})
        || cMath2d::PointInBox(point, {h[7], y1}, {h[6], y2}))
        inside = true;
    return PickProfile(profile, point, GetRotationY(), handle, tolerance, false);
}

void cTank::SetFromView(const cVector2D& a, const cVector2D& b, int view)
{
    const double xmin = SmallerOf(a.x, b.x);
    const double xmax = LargerOf(a.x, b.x);
    const double ymin = SmallerOf(a.y, b.y);
    const double ymax = LargerOf(a.y, b.y);
    const double d = ymax - ymin;
    switch (view) {
    case 0:
        SetP1(xmin, ymin, d / 2.0);
        SetP2(xmax, ymax, -d / 2.0);
        break;
    case 1:
        SetP1(xmin, 0.0, ymax);
        SetP2(xmax, d, ymin);
        break;
    case 2:
        SetP1(d / 2.0, ymin, xmin);
        SetP2(-d / 2.0, ymax, xmax);
        break;
    default:
        break;
    }
}
