#pragma once
// What sets one solid's pick test apart from the other solids': whether it
// turns with its footprint, the figure it shows from the front and the
// side, and what makes its inside there. The two-point solid runs the
// steps they share (cObject3D_TwoPoint::HitTest).
#include "site/PickTests.h"
#include "site/TurnedSolids.h"

#include <span>

namespace velmarond {

struct SolidPickShape
{
    static constexpr SolidPickShape Turned(Figure outline, std::span<const ProfileFace> faces = {})
    {
        return {true, outline, faces, false};
    }
    static constexpr SolidPickShape Upright(Figure outline, bool insideOnGrip = false)
    {
        return {false, outline, {}, insideOnGrip};
    }

    // A turned solid shows its turned footprint from above and its profile
    // over the turned footprint from the front and the side; an upright
    // round one an ellipse from above and the figure between its projected
    // corners, whatever its rotation.
    bool turns = false;
    // From the front and the side.
    Figure outline = Figure::Box;
    // Turned solids: the faces that hold the inside from the front and the
    // side; they only ever set the inside flag, out of reach too. Without
    // faces the outline's area is the inside, a miss clears it.
    std::span<const ProfileFace> faces;
    // Upright solids: a grip hit tells the inside as well; else it leaves
    // the flag as it was.
    bool insideOnGrip = false;
};

} // namespace velmarond
