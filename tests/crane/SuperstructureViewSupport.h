#pragma once
// Shared pieces of the superstructure view tests: the faces a part gives
// the side view's set, as whole numbers, and points compared to a pixel.
#include "crane/superstructure/cPoly3DTree.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <array>
#include <cmath>
#include <vector>

namespace cranetest {

// One corner of a side-view face: screen x, screen y, depth.
using Corner = std::array<int, 3>;
using Face = std::vector<Corner>;

inline Face Corners(const cPolyNode& face)
{
    Face corners;
    for (const cVector3D& p : face.Points)
        corners.push_back({static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y)),
                           static_cast<int>(std::trunc(p.z))});
    return corners;
}

inline std::vector<Face> Faces(const cPoly3DTree& set)
{
    std::vector<Face> faces;
    for (int i = 0; i < set.Count(); ++i)
        faces.push_back(Corners(set.Get(i)));
    return faces;
}

// A turned point may land a pixel short of the exact turn.
inline ::testing::AssertionResult WithinAPixel(QPoint actual, QPoint exact)
{
    if (std::abs(actual.x() - exact.x()) <= 1 && std::abs(actual.y() - exact.y()) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << "," << actual.y() << ") is not within a pixel of ("
                                         << exact.x() << "," << exact.y() << ")";
}

} // namespace cranetest
