#include "site/cCone.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"
#include "site/PickTests.h"

using namespace velmarond;

cCone::cCone()
{
    SetKind(Kind<otCone>());
}

bool cCone::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                            bool& inside) const
{
    handle = 0;
    if (view < 0 || view > 2)
        return false;
    cVector2D a;
    cVector2D b;
    ProjectRound(view, a, b);
    if (!WithinEllipseReach(point, a, b, tolerance)) {
        inside = false;
        return false;
    }
    // A grip hit leaves the inside flag as it was.
    if (cMath2d::HitHandles(point, a, b, 0.0, handle, true, tolerance))
        return true;
    bool onOutline = false;
    if (view == 1) {
        inside = cMath2d::PointInEllipse(point, a, b);
        onOutline = cMath2d::PointOnEllipse(point, a, b, tolerance);
    } else {
        inside = cMath2d::PointInTriangle(point.x, point.y, a.x, a.y, b.x, a.y, (a.x + b.x) / 2.0,
                                          b.y);
        onOutline = cMath2d::PointOnTriangle(point, a, b, tolerance);
    }
    if (!onOutline)
        return false;
    handle = 1;
    return true;
}
