#pragma once
// The pixel sizes both 2D views of the outrigger base start from: the beam
// positions along the carrier, half the spread, half the carrier width and
// half a box beam's depth, each truncated toward zero.
#include "core/cColor.h"

#include <optional>

class cKranOutriggerbase;

namespace velmarond {

struct OutriggerViewSizes
{
    OutriggerViewSizes(const cKranOutriggerbase& base, double scale, int databaseUnit);

    int L11 = 0, L12 = 0, L21 = 0, L22 = 0;
    int HL = 0;  // half the spread: the pad centres lie HL off the centre line
    int HW = 0;  // half the carrier width
    int B = 0;   // half the depth of a box beam and of a jack
    TColor Fill = 0;  // the carrier's fill colour
};

// How much further along the carrier a swing-out beam puts its pad than its
// pivot: spread / tan(angle), in the spread's measure (pixels or lengths),
// 0 for the angle 0 (straight across). Within a degree of the carrier's
// axis the tangent vanishes and the pad would lie arbitrarily far away, or
// at infinity: no offset then, and the views leave those beams out.
std::optional<double> SwingOutOffset(double spread, double angle);

} // namespace velmarond
