#include "site/cSphere.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"
#include "site/PickTests.h"

using namespace velmarond;

cSphere::cSphere()
{
    SetKind(Kind<otSphere>());
}

bool cSphere::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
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
    inside = cMath2d::PointInEllipse(point, a, b);
    if (cMath2d::HitHandles(point, a, b, 0.0, handle, true, tolerance))
        return true;
    if (!cMath2d::PointOnEllipse(point, a, b, tolerance))
        return false;
    handle = 1;
    return true;
}
