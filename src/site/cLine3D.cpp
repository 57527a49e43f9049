/*
 * Picks the line as the segment it projects to in views 0 to 2, and sets its ends back from points
 * drawn in one of them.
 */
#include "site/cLine3D.h"

#include "site/ObjectKinds.h"
#include "site/PickTests.h"

using namespace velmarond;

cLine3D::cLine3D()
{
    SetKind(Kind<otLine3D>());
}

bool cLine3D::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                      bool& inside) const
{
    handle = 0;
    inside = false;
    if (view < 0 || view > 2)
        return false;
    cVector2D a;
    cVector2D b;
    Project(view, a, b);
    return PickSegment(point, a, b, tolerance, handle);
}

void cLine3D::SetFromView(const cVector2D& a, const cVector2D& b, int view)
{
    constexpr double kUnseen = 10.0;
    switch (view) {
    case 0:
        SetP1(a.x, a.y, kUnseen);
        SetP2(b.x, b.y, kUnseen);
        break;
    case 1:
        SetP1(a.x, kUnseen, a.y);
        SetP2(b.x, kUnseen, b.y);
        break;
    case 2:
        // The drawn x is z in this view: a drawn (3, 7) is stored as (10, 7, 3).
        SetP1(kUnseen, a.y, a.x);
        SetP2(kUnseen, b.y, b.x);
        break;
    default:
        break;
    }
}
