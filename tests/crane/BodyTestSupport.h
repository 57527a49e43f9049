#pragma once
// Reading back what a part group built: its points, its primitives by kind,
// and whether a part's faces close a body with its normals outwards.
#include "core/cVector3D.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace cranetest {

// The points of the group's vertex store, without its placeholder.
inline std::vector<cVector3D> GroupPoints(const cGroup& group)
{
    const auto& all = group.GetVertexStore()->GetVertices();
    return std::vector<cVector3D>(all.begin() + 1, all.end());
}

inline int CountOf(const std::vector<cGLPrimitives*>& list, const char* className)
{
    int count = 0;
    for (const cGLPrimitives* p : list)
        count += p->GetClassName() == QLatin1String(className) ? 1 : 0;
    return count;
}

inline std::vector<const cGLPrimitives*> OfKind(const std::vector<cGLPrimitives*>& list, const char* className)
{
    std::vector<const cGLPrimitives*> found;
    for (const cGLPrimitives* p : list)
        if (p->GetClassName() == QLatin1String(className))
            found.push_back(p);
    return found;
}

using Triangle = std::array<int, 3>;

// The triangles OpenGL makes of the part's flat faces, wound as it winds
// them (every second triangle of a strip turned back).
inline std::vector<Triangle> FaceTriangles(const cPart& part)
{
    std::vector<Triangle> triangles;
    for (const cGLPrimitives* p : part.GetFillList()) {
        const std::vector<int>& v = p->GetIndices();
        const QString kind = p->GetClassName();
        const std::size_t n = v.size();
        if (kind == QLatin1String("cGLQuads")) {
            for (std::size_t i = 0; i + 3 < n; i += 4) {
                triangles.push_back({v[i], v[i + 1], v[i + 2]});
                triangles.push_back({v[i], v[i + 2], v[i + 3]});
            }
        } else if (kind == QLatin1String("cGLTriangles")) {
            for (std::size_t i = 0; i + 2 < n; i += 3)
                triangles.push_back({v[i], v[i + 1], v[i + 2]});
        } else if (kind == QLatin1String("cGLTriangleFan")) {
            for (std::size_t i = 1; i + 1 < n; ++i)
                triangles.push_back({v[0], v[i], v[i + 1]});
        } else if (kind == QLatin1String("cGLTriangleStrip")) {
            for (std::size_t i = 0; i + 2 < n; ++i) {
                if (i % 2 == 0)
                    triangles.push_back({v[i], v[i + 1], v[i + 2]});
                else
                    triangles.push_back({v[i + 1], v[i], v[i + 2]});
            }
        }
    }
    return triangles;
}

// Closed: every edge is used once in each direction, so neighbouring faces
// agree on their winding and no face is missing. Outward: the enclosed
// volume, summed from the triangles' windings, is positive.
inline ::testing::AssertionResult IsClosedOutwardBody(const cPart& part)
{
    const std::vector<Triangle> triangles = FaceTriangles(part);
    if (triangles.empty())
        return ::testing::AssertionFailure() << "no faces";
    const auto& points = part.GetVertexStore()->GetVertices();
    std::map<std::pair<int, int>, int> edges;
    double volume = 0.0;
    for (const Triangle& t : triangles) {
        for (int k = 0; k < 3; ++k)
            ++edges[{t[k], t[(k + 1) % 3]}];
        const cVector3D& a = points[std::size_t(t[0])];
        const cVector3D& b = points[std::size_t(t[1])];
        const cVector3D& c = points[std::size_t(t[2])];
        volume += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            return ::testing::AssertionFailure()
                   << "edge " << edge.first << "-" << edge.second << " used " << count << " times, back "
                   << (back == edges.end() ? 0 : back->second);
    }
    if (!(volume > 0.0))
        return ::testing::AssertionFailure() << "faces turned inwards, volume " << volume / 6.0;
    return ::testing::AssertionSuccess();
}

} // namespace cranetest
