#include "crane/load/RiggingGeometry.h"

namespace velmarond {

namespace {

// The point at load coordinates (u, v) on the body's surface. Its x and z
// are given apart, each measured from the end and side its distances run
// from.
cVector3D OnSurface(const SurfaceDepthAt& depth, double x, double z, double u, double v)
{
    return cVector3D(x, -depth(u, v), z);
}

std::array<cVector3D, 4> AttachmentPoints(const RiggingLayout& r, const SurfaceDepthAt& depth)
{
    const double l = r.LoadLength;
    const double w = r.LoadWidth;
    const double cx = r.HookU;
    const double cz = r.HookV;
    const double farEnd = l - cx;
    const double farSide = cz - w;
    const cVector3D p1 = OnSurface(depth, r.X[0] - cx, cz - r.Z[0], r.X[0], r.Z[0]);
    const cVector3D p2 = OnSurface(depth, farEnd - r.X[1], cz - r.Z[1], l - r.X[1], r.Z[1]);
    const cVector3D p4 = OnSurface(depth, farEnd - r.X[3], farSide + r.Z[3], l - r.X[3], w - r.Z[3]);
    // The three-leg sling measures its third point from the reference side,
    // the four-point types from the far side.
    const cVector3D p3 = r.Type == 2 ? OnSurface(depth, r.X[2] - cx, cz - r.Z[2], r.X[2], r.Z[2])
                                     : OnSurface(depth, r.X[2] - cx, farSide + r.Z[2], r.X[2], w - r.Z[2]);
    return {p1, p2, p3, p4};
}

void AddLegs(std::vector<RiggingLine>& lines, const cVector3D& from, const std::array<cVector3D, 4>& points,
             int count)
{
    for (int i = 0; i < count; ++i)
        lines.push_back({from, points[size_t(i)], RiggingLine::Leg});
}

// The drop from a traverse end straight down to the body under it, at u
// along the load.
RiggingLine Drop(const RiggingLayout& r, const SurfaceDepthAt& depth, const cVector3D& end, double u)
{
    return {end, cVector3D(end.x, -depth(u, r.HookV), 0.0), RiggingLine::Drop};
}

} // namespace

std::vector<RiggingLine> RiggingLines(const RiggingLayout& r, const SurfaceDepthAt& depth)
{
    std::vector<RiggingLine> lines;
    const cVector3D hook(0.0, r.HookHeight, 0.0);
    if (r.Type >= 1 && r.Type <= 3) {
        AddLegs(lines, hook, AttachmentPoints(r, depth), r.Type + 1);
        return lines;
    }
    if (r.Type < 4 || r.Type > 6)
        return lines;

    // On the hook itself (type 4) the beam hangs at the hook point; under a
    // sling at its own height Y1.
    const double beamHeight = r.Type == 4 ? r.HookHeight : r.Y1;
    const cVector3D left(-r.L2, beamHeight, 0.0);
    const cVector3D right(r.L1 - r.L2, beamHeight, 0.0);
    lines.push_back({left, right, RiggingLine::Traverse});
    if (r.Type != 4) {
        lines.push_back({left, hook, RiggingLine::Leg});
        lines.push_back({right, hook, RiggingLine::Leg});
    }
    if (r.Type == 6) {
        const std::array<cVector3D, 4> p = AttachmentPoints(r, depth);
        lines.push_back({left, p[0], RiggingLine::Leg});
        lines.push_back({right, p[1], RiggingLine::Leg});
        lines.push_back({left, p[2], RiggingLine::Leg});
        lines.push_back({right, p[3], RiggingLine::Leg});
        return lines;
    }
    const double leftU = r.HookU - r.L2;
    lines.push_back(Drop(r, depth, left, leftU));
    lines.push_back(Drop(r, depth, right, leftU + r.L1));
    return lines;
}

} // namespace velmarond
