/*
 * Gives the arrow its kind and tests points against the segment from P1 to P2, never reporting one
 * as inside.
 */
#include "site/cArrow2D.h"

#include "site/ObjectKinds.h"
#include "site/PickTests.h"

cArrow2D::cArrow2D(int viewIn) : cObject2D_TwoPoint(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otArrow2D>());
}

bool cArrow2D::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    inside = false;
    return velmarond::PickSegment(point, GetP1(), GetP2(), tolerance, handle);
}
