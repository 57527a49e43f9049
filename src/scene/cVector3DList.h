#pragma once
// An ordered list of 3D points, one caller-owned flag per point and a running
// bounding box. Base of the polygons of the depth-sorted side-view drawing;
// a plain value type, copied deeply.
#include "core/cVector3D.h"

#include <vector>

class cVector3DList
{
public:
    std::vector<cVector3D> Points;
    std::vector<bool> Flags;   // same length as Points; never interpreted here
    // Meaningful once a point was added.
    cVector3D BoxMin;
    cVector3D BoxMax;

    void Add(double x, double y, double z);
    void Add(const cVector3D& point, bool flag);
    int Count() const;
    // A copy of the point; an index outside the list gives the zero vector.
    cVector3D Get(int index) const;
    // Whether the two open polylines cross in the x-z plane (y ignored; the
    // closing edge is not tested). x and z receive the first crossing found
    // and stay untouched otherwise.
    bool Intersects(const cVector3DList& other, double& x, double& z) const;
};
