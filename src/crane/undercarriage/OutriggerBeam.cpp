#include "crane/undercarriage/OutriggerBeam.h"

#include "core/cMath2d.h"
#include "core/cVector2D.h"
#include "scene/Glfunctions.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <vector>

namespace velmarond {

namespace {

// Each rounded end is a half circle of this many steps.
constexpr int kEndSteps = 8;

// The centre, then the end's arc points, at the height y.
std::vector<int> EndRing(cVertex& vertices, const cVector3D& centre, double y,
                         const std::vector<cVector2D>& arc)
{
    std::vector<int> ring = {vertices.AddVertex(centre.x, y, centre.z)};
    for (const cVector2D& p : arc)
        ring.push_back(vertices.AddVertex(centre.x + p.x, y, centre.z + p.y));
    return ring;
}

std::vector<int> WithoutCentre(const std::vector<int>& ring)
{
    return std::vector<int>(ring.begin() + 1, ring.end());
}

} // namespace

void AddOutriggerBeam(cPart& part, cVertex& vertices, const cVector3D& a, const cVector3D& b, double h)
{
    if (!(h > 0.0))
        return;
    // Plan direction from a to b, from +x towards +z; each end bulges
    // outward, from the side at +90 degrees of its centre direction to -90.
    const double angle = cMath2d::Angle(false, cVector2D(a.x, a.z), cVector2D(b.x, b.z));
    std::vector<cVector2D> arcA;
    std::vector<cVector2D> arcB;
    BuildArcPoints(arcA, h, 2 * h, angle - 180.0, false, kEndSteps);
    BuildArcPoints(arcB, h, 2 * h, angle, false, kEndSteps);
    constexpr size_t kArcPoints = kEndSteps + 1;
    if (arcA.size() != kArcPoints || arcB.size() != kArcPoints)
        return;
    const std::vector<int> topA = EndRing(vertices, a, a.y, arcA);
    const std::vector<int> bottomA = EndRing(vertices, a, a.y - 2 * h, arcA);
    const std::vector<int> topB = EndRing(vertices, b, b.y, arcB);
    const std::vector<int> bottomB = EndRing(vertices, b, b.y - 2 * h, arcB);
    const int first = 1;
    const int last = kEndSteps + 1;

    const int fill = cPart::FillListCode;
    part.AddTriangleFan(fill, topA);
    part.AddTriangleFan(fill, topB);
    part.AddQuads(fill, topA[first], topA[last], topB[first], topB[last]);
    part.AddTriangleFanReversed(fill, bottomA);
    part.AddTriangleFanReversed(fill, bottomB);
    part.AddQuads(fill, bottomA[last], bottomA[first], bottomB[last], bottomB[first]);
    // The side walls: round the end at a, along one side, round the end at
    // b, back along the other side.
    std::vector<int> walls;
    for (const auto* end : {&topA, &topB}) {
        const std::vector<int>& top = *end;
        const std::vector<int>& bottom = end == &topA ? bottomA : bottomB;
        for (int i = first; i <= last; ++i) {
            walls.push_back(top[static_cast<size_t>(i)]);
            walls.push_back(bottom[static_cast<size_t>(i)]);
        }
    }
    walls.push_back(topA[first]);
    walls.push_back(bottomA[first]);
    part.AddTriangleStrip(fill, walls);

    const int edges = cPart::WireframeListCode;
    part.AddLines(edges, std::vector<int>(walls.begin(), walls.end() - 2));
    for (const std::vector<int>* ring : {&topA, &bottomA, &topB, &bottomB})
        part.AddLineStrip(edges, WithoutCentre(*ring));
    part.AddLines(edges, topA[first], topB[last]);
    part.AddLines(edges, topA[last], topB[first]);
    part.AddLines(edges, bottomA[first], bottomB[last]);
    part.AddLines(edges, bottomA[last], bottomB[first]);
}

} // namespace velmarond
