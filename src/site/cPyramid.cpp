#include "site/cPyramid.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"
#include "site/TurnedSolids.h"

using namespace velmarond;

cPyramid::cPyramid()
{
    SetKind(Kind<otPyramid>());
}

bool cPyramid::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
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
        inside = false;
        return false;
    }
    const SolidProfile profile = ProfileOf(*this, view);
    inside = cMath2d::PointInTriangle(point.x, point.y, profile.A.x, profile.y1, profile.B.x,
                                      profile.y1, (profile.A.x + profile.B.x) / 2.0, profile.y2);
    return PickProfile(profile, point, GetRotationY(), handle, tolerance, true);
}
