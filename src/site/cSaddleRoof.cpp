#include "site/cSaddleRoof.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"
#include "site/TurnedSolids.h"

using namespace velmarond;

cSaddleRoof::cSaddleRoof()
{
    SetKind(Kind<otSaddleRoof>());
}

bool cSaddleRoof::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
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
    if (cMath2d::PointInTriangle(point.x, point.y, h[0], y1, h[2], y1, (h[0] + h[2]) / 2.0, y2)
        || cMath2d::PointInTriangle(point.x, point.y, h[3], y1, h[1], y1, (h[3] + h[1]) / 2.0, y2)
        || cMath2d::PointInBox(point, {h[4], y1}, {h[5], y2}))
        inside = true;
    return PickProfile(profile, point, GetRotationY(), handle, tolerance, false);
}
