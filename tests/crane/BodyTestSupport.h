#pragma once
// Reading back what a part group built: its points, its primitives by kind,
// and whether a part's faces, as drawn, close a body facing outwards.
#include "MeshTestSupport.h"

#include "core/cVector3D.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGLRecorder.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>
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

// The triangles the part's faces are drawn as, recorded in scene
// coordinates.
inline std::vector<meshtest::Triangle> RecordedFaces(const cPart& part)
{
    cGLRecorder gl;
    const cGLEmitterScope scope(gl);
    for (const cGLPrimitives* p : part.GetFillList())
        p->DrawSolid();
    return meshtest::Triangles(gl);
}

// Closed: the faces' area vectors add up to nothing. Outward: in front of
// every face lies the outside, behind it the body.
inline ::testing::AssertionResult IsClosedOutwardBody(const cPart& part)
{
    const std::vector<meshtest::Triangle> triangles = RecordedFaces(part);
    if (triangles.empty())
        return ::testing::AssertionFailure() << "no faces";
    const double open = meshtest::Length(meshtest::TotalArea(triangles));
    if (open > 1e-6)
        return ::testing::AssertionFailure() << "not closed: the faces leave an area of " << open;
    const std::vector<int> inward = meshtest::InwardFacing(triangles);
    if (!inward.empty())
        return ::testing::AssertionFailure() << inward.size() << " of " << triangles.size()
                                             << " triangles face inwards, the first " << inward.front();
    return ::testing::AssertionSuccess();
}

} // namespace cranetest
