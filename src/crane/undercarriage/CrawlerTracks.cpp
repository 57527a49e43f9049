/*
 * Builds both tracks from one set of sizes, mirrored at z = 0 and standing on y = 0.
 * AddCrawlerTracks works out the z values of a side, AddTrack lays the lower and upper straight
 * runs with the flat plate between them, and BuildTrackMesh closes each end with a hollow half
 * circle and its piece of the plate.
 */
#include "crane/undercarriage/CrawlerTracks.h"

#include "core/cVector2D.h"
#include "core/cVector3D.h"
#include "scene/Glfunctions.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <vector>

namespace velmarond {

namespace {

// Shared by the outer and inner arc of an end, whose points FaceStrip pairs one to one.
constexpr int kEndSteps = 10;

// One track's place across the crane: its inner and outer face, the plate's
// plane and the middle.
struct Across
{
    double inner;
    double outer;
    double plate;
    double middle;
};

// The ring of one face of a round end: the outer arc's points, then the
// inner arc's, at height z.
std::vector<int> EndRing(cVertex& vertices, const cVector3D& centre, double z,
                         const std::vector<cVector2D>& outer, const std::vector<cVector2D>& inner)
{
    std::vector<int> ring;
    for (const auto* arc : {&outer, &inner}) {
        for (const cVector2D& p : *arc)
            ring.push_back(vertices.AddVertex(centre.x + p.x, centre.y + p.y, z));
    }
    return ring;
}

// Fk, F(n-1-k) for k = 0 .. n/2 - 1: the face between the two arcs.
std::vector<int> FaceStrip(const std::vector<int>& ring)
{
    // The pairing relies on the inner arc running back against the outer one with as many points.
    // A ring of 6 gives 0, 5, 1, 4, 2, 3.
    std::vector<int> strip;
    const size_t n = ring.size();
    for (size_t k = 0; k < n / 2; ++k) {
        strip.push_back(ring[k]);
        strip.push_back(ring[n - 1 - k]);
    }
    return strip;
}

// One half-circle end about the centre, turned towards angle (180 the front
// end, 0 the rear end).
void BuildTrackMesh(cPart& band, cPart& plate, cVertex& v, const cVector3D& c, const TrackSizes& s,
                    double plateZ, double angle)
{
    const double r = s.height / 2;
    std::vector<cVector2D> outer;
    std::vector<cVector2D> inner;
    BuildArcPoints(outer, r, s.height, angle, false, kEndSteps);
    BuildArcPoints(inner, r - s.thickness, s.height - 2 * s.thickness, angle, true, kEndSteps);
    const std::vector<int> F = EndRing(v, c, c.z + s.width / 2, outer, inner);
    const std::vector<int> G = EndRing(v, c, c.z - s.width / 2, outer, inner);
    // Alternates between the two faces all round the ring; the first pair is repeated at the end
    // to close the strip.
    std::vector<int> tread;
    for (size_t k = 0; k < F.size(); ++k) {
        tread.push_back(F[k]);
        tread.push_back(G[k]);
    }
    tread.push_back(F[0]);
    tread.push_back(G[0]);
    const int edges = cPart::WireframeListCode;
    band.AddTriangleStrip(edges, tread);
    band.AddTriangleStrip(edges, FaceStrip(F));
    band.AddTriangleStrip(edges, FaceStrip(G));

    std::vector<int> fan = {v.AddVertex(c.x, c.y, plateZ)};
    for (const cVector2D& q : inner)
        fan.push_back(v.AddVertex(c.x + q.x, c.y + q.y, plateZ));
    // The sign of plateZ tells the side of the crane, which holds while between / 2 + width
    // exceeds the thickness.
    if (plateZ > 0.0)
        plate.AddTriangleFan(cPart::FillListCode, fan);
    else
        plate.AddTriangleFanReversed(cPart::FillListCode, fan);
}

void AddTrack(cPart& band, cPart& plate, cVertex& v, const TrackSizes& s, const Across& z, double sign)
{
    // x1 and x2 are the centres of the round ends, half a height in from the track's ends. With
    // rearEnd 3, length 6 and height 1 they are -2.5 and 2.5.
    const double x1 = (s.rearEnd - s.length) + s.height / 2;
    const double x2 = x1 + s.length - s.height;
    const double t = s.thickness;
    const double H = s.height;
    const int edges = cPart::WireframeListCode;
    band.AddCuboid(edges, v.AddVertex(x1, 0.0, z.outer), v.AddVertex(x2, t, z.inner));
    band.AddCuboid(edges, v.AddVertex(x1, H - t, z.outer), v.AddVertex(x2, H, z.inner));
    const int a = v.AddVertex(x1, H - t, z.plate);
    const int b = v.AddVertex(x1, t, z.plate);
    const int c = v.AddVertex(x2, t, z.plate);
    const int d = v.AddVertex(x2, H - t, z.plate);
    // Wound to face outward on either side.
    if (sign > 0)
        plate.AddQuads(cPart::FillListCode, a, b, c, d);
    else
        plate.AddQuads(cPart::FillListCode, d, c, b, a);
    BuildTrackMesh(band, plate, v, cVector3D(x1, H / 2, z.middle), s, z.plate, 180.0);
    BuildTrackMesh(band, plate, v, cVector3D(x2, H / 2, z.middle), s, z.plate, 0.0);
}

} // namespace

void AddCrawlerTracks(cPart& band, cPart& plate, cVertex& vertices, const TrackSizes& s)
{
    // Height above twice the thickness keeps the inner arc's radius positive, and length not below
    // height keeps x1 from passing x2. NaN in these sizes fails the comparisons too.
    if (!(s.width > 0.0) || !(s.height > 2 * s.thickness) || !(s.length >= s.height))
        return;
    const double half = s.between / 2;
    for (const double sign : {1.0, -1.0}) {
        const double outer = sign * (half + s.width);
        // With between 2, width 0.5 and thickness 0.05 the +z track has inner 1, outer 1.5, plate
        // 1.45 and middle 1.25.
        const Across z{sign * half, outer, outer - sign * s.thickness, sign * (half + s.width / 2)};
        AddTrack(band, plate, vertices, s, z, sign);
    }
}

} // namespace velmarond
