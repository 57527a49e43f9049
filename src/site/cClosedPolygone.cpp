/*
 * Tests a point against the open chain first and, only when that misses, against the segment from
 * the last vertex back to the first; an empty chain cannot be hit.
 */
#include "site/cClosedPolygone.h"

#include "core/cMath2d.h"
#include "site/ObjectKinds.h"
#include "site/PickTests.h"

cClosedPolygone::cClosedPolygone(int viewIn) : cPolygone(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otClosedPolygone>());
}

bool cClosedPolygone::HitTest(const cVector2D& point, int& handle, double tolerance) const
{
    handle = -1;
    const int count = GetPointCount();
    if (count == 0)
        return false;
    // A segment of 0 means that the open chain was missed.
    if (const int segment = HitSegment(point, tolerance); segment != 0) {
        handle = VertexHandle(point, segment, tolerance);
        return true;
    }
    const cVector2D last = GetPoint(count - 1);
    const cVector2D first = GetPoint(0);
    return velmarond::WithinBox(point, last, first, tolerance)
        && cMath2d::PointOnSegment(point, last, first, tolerance);
}
