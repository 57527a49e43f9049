/*
 * Turns points into vertex indices, then hands those indices to a part as filled faces or
 * wireframe lines. AddVertices has to run first, because the vector it returns is the v that the
 * face and outline functions take. Their small numbers are positions in v, not indices in the
 * store. TriangulateOutline touches neither group nor part: it works on plane points and returns
 * positions, which also fit v if the points were added in outline order.
 */
#include "crane/superstructure/BodyFaces.h"

#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

namespace velmarond {

namespace {

int At(const std::vector<int>& v, int position)
{
    // Not range-checked: position must be at least 0 and below v.size().
    return v[static_cast<std::size_t>(position)];
}

// Twice the signed area of the triangle a, b, c.
double Cross(const cVector2D& a, const cVector2D& b, const cVector2D& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Inside(const cVector2D& p, const cVector2D& a, const cVector2D& b, const cVector2D& c, double sense)
{
    // The tests are strict, so a point on an edge gives a zero product and does not count as
    // inside.
    return Cross(a, b, p) * sense > 0.0 && Cross(b, c, p) * sense > 0.0 && Cross(c, a, p) * sense > 0.0;
}

} // namespace

// Ear clipping: a corner that turns the way the outline runs and holds no
// other point is cut off, until one triangle is left.
std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<cVector2D>& outline)
{
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> left;
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        left.push_back(static_cast<int>(i));
        const cVector2D& a = outline[i];
        const cVector2D& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the summed area tells the winding: the square (0,0), (1,0), (1,1), (0,1) sums to
    // 2 and gives 1, its reverse -2 and -1. Multiplying by it lets one test serve both directions.
    const double sense = area < 0.0 ? -1.0 : 1.0;
    const auto at = [&](int i) -> const cVector2D& { return outline[static_cast<std::size_t>(i)]; };
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool cut = false;
        for (std::size_t k = 0; k < n && !cut; ++k) {
            const int a = left[(k + n - 1) % n];
            const int b = left[k];
            const int c = left[(k + 1) % n];
            // Skips inward corners and also straight ones, whose triangle would have no area.
            if (Cross(at(a), at(b), at(c)) * sense <= 0.0)
                continue;
            bool empty = true;
            for (int other : left)
                empty = empty && (other == a || other == b || other == c || !Inside(at(other), at(a), at(b), at(c), sense));
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            // Only the tip b goes; a and c become neighbours, and the search restarts on the
            // shorter outline.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            cut = true;
        }
        if (!cut)
            break;  // not a simple outline: what is left is not covered
    }
    // Outlines of fewer than three points yield no triangles.
    if (left.size() == 3)
        triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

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
    // The explicit vector selects the other overload; passing points on directly would call this
    // function again.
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
