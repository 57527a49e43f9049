#pragma once
// The frame and jib stays of a self-erecting crane, in the boom plane of
// BoomGeometry.h. Points marked "turned" turn with the jib about the tower
// top; the stays' apex does not: it lies on the ray at the jib angle plus the
// stay angle, at its height above the tower top.
#include "core/cVector3D.h"
#include "crane/boom/BoomGeometry.h"

#include <optional>
#include <vector>

namespace velmarond {

struct TSelfErectingFrame
{
    int style = 0;  // 0 none, 1, 2, 3
    cVector3D towerTop;
    cVector3D foot;       // the frame's foot behind the tower at pivot height
    // Styles 1 and 2: the frame's corners below and above the tower top,
    // behind it. Style 3: lowerBack is the head of the back stay (turned).
    cVector3D lowerBack;
    cVector3D upperBack;
    // None where the ray of the stays runs flat (its tangent is 0 or all but
    // 0): the apex would lie at no finite place, and so would the strut
    // head of style 2, which is set off from it.
    std::optional<cVector3D> apex;
    // The stay strut's head (turned): V of style 1, the outer head of
    // style 2, U of style 3. Style 3's depends on the stay angle's tangent.
    std::optional<cVector3D> strutHead;
    // Style 2: the inner strut head (turned); none for a flat stay angle or
    // when the strut lengths add up to 0.
    std::optional<cVector3D> innerStrutHead;
    // Where the stays end along the jib (turned), from the tower outward:
    // three for styles 1 and 3, five for style 2.
    std::vector<cVector3D> jibPoints;
};

// Style 0 (no frame) unless the boom is a self-erecting crane with frame
// style 1, 2 or 3.
TSelfErectingFrame SelfErectingFrame(const TBoomValues& values);

} // namespace velmarond
