/*
 * Collects points with their flags, widening the bounding box with each one, and tests two such
 * polylines for a crossing. Only Add keeps points, flags and box in step; code that edits the
 * public vectors directly must do so itself.
 */
#include "scene/cVector3DList.h"

#include "core/cMath2d.h"

#include <cstddef>

void cVector3DList::Add(double x, double y, double z)
{
    Add(cVector3D(x, y, z), true);
}

void cVector3DList::Add(const cVector3D& point, bool flag)
{
    // The first point sets both corners. Starting from zero would pull the origin in: a lone point
    // at 5 would give a box from 0 to 5.
    if (Points.empty()) {
        BoxMin = point;
        BoxMax = point;
    } else {
        BoxMin = cVector3D::Min(point, BoxMin);
        BoxMax = cVector3D::Max(point, BoxMax);
    }
    Points.push_back(point);
    Flags.push_back(flag);
}

int cVector3DList::Count() const
{
    return static_cast<int>(Points.size());
}

cVector3D cVector3DList::Get(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return Points[static_cast<std::size_t>(index)];
}

bool cVector3DList::Intersects(const cVector3DList& other, double& x, double& z) const
{
    // Starting at 1 pairs each point with its predecessor, so a list of fewer than two points has
    // no segment and cannot cross.
    for (std::size_t j = 1; j < other.Points.size(); ++j) {
        const cVector3D& c = other.Points[j - 1];
        const cVector3D& d = other.Points[j];
        for (std::size_t i = 1; i < Points.size(); ++i) {
            const cVector3D& a = Points[i - 1];
            const cVector3D& b = Points[i];
            if (cMath2d::SegmentsIntersect(a.x, a.z, b.x, b.z, c.x, c.z, d.x, d.z, x, z))
                return true;
        }
    }
    return false;
}
