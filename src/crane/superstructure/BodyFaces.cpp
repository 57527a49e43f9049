#include "crane/superstructure/BodyFaces.h"

#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

namespace velmarond {

namespace {

int At(const std::vector<int>& v, int position)
{
    return v[static_cast<std::size_t>(position)];
}

} // namespace

std::vector<int> AddVertices(cGroup& group, const std::vector<cVector3D>& points)
{
    std::vector<int> indices;
    indices.reserve(points.size());
    for (const cVector3D& p : points)
        indices.push_back(group.GetVertexStore()->AddVertex(p));
    return indices;
}

std::vector<int> AddVertices(cGroup& group, std::initializer_list<cVector3D> points)
{
    return AddVertices(group, std::vector<cVector3D>(points));
}

void AddQuadFaces(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 4>> quads)
{
    for (const auto& q : quads)
        part.AddQuads(cPart::FillListCode, At(v, q[0]), At(v, q[1]), At(v, q[2]), At(v, q[3]));
}

void AddTriangleFaces(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 3>> triangles)
{
    for (const auto& t : triangles)
        part.AddTriangles(cPart::FillListCode, At(v, t[0]), At(v, t[1]), At(v, t[2]));
}

void AddOutlineLoops(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 4>> loops)
{
    for (const auto& l : loops)
        part.AddLineLoop(cPart::WireframeListCode, At(v, l[0]), At(v, l[1]), At(v, l[2]), At(v, l[3]));
}

void AddOutlineSegments(cPart& part, const std::vector<int>& v, std::initializer_list<std::array<int, 2>> lines)
{
    for (const auto& l : lines)
        part.AddLines(cPart::WireframeListCode, At(v, l[0]), At(v, l[1]));
}

} // namespace velmarond
