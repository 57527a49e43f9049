#pragma once
// Where the legs, drops and traverse of a rigging run, in the load's frame:
// origin under the hook on the body's top plane, x along the load, y up, z
// across (z = CenterZ - v for the load coordinate v). The 2D views draw these
// lines and the 3D model puts its tubes and beam on them, so both show one
// rigging.
//
// Attachment points, in load coordinates: P1 (X1, Z1), P2 (L - X2, Z2), P3
// (X3, Z3) for the three-leg sling and (X3, W - Z3) for types 3 and 6, P4
// (L - X4, W - Z4); each sits on the body's surface there. The traverse of
// types 4 to 6 runs along x at the hook from -L2 to L1 - L2.
#include "core/cVector3D.h"

#include <array>
#include <functional>
#include <vector>

namespace velmarond {

struct RiggingLayout
{
    int Type = 0;  // 0 none, 1 to 3 two to four legs, 4 to 6 with a traverse
    std::array<double, 4> X{};
    std::array<double, 4> Z{};
    double Y1 = 0.0;
    double Y2 = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double LoadLength = 0.0;  // the plan's length: the width for round plans
    double LoadWidth = 0.0;
    double HookU = 0.0;       // the hook's load coordinates
    double HookV = 0.0;
    double HookHeight = 0.0;  // where the legs meet, above the top plane
};

struct RiggingLine
{
    enum Piece { Leg, Traverse, Drop };

    cVector3D From;
    cVector3D To;
    Piece Kind = Leg;
};

// Depth of the body's upper surface below the top plane at (u, v).
using SurfaceDepthAt = std::function<double(double u, double v)>;

// Every line of the rigging in building order: per type the legs from the
// hook point to P1, P2, P3, P4; with a traverse first the beam, then the
// legs from its ends up to the hook (types 5, 6), then the drops (4, 5) or
// the legs down to P1 to P4 (6). None for type 0 or an unknown type.
std::vector<RiggingLine> RiggingLines(const RiggingLayout& rigging, const SurfaceDepthAt& depth);

} // namespace velmarond
