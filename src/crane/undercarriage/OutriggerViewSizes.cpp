/*
 * Computes the pixel sizes that the side and top views share, and the offset of a swing-out pad
 * along the carrier, so that both place beams by the same rules.
 */
#include "crane/undercarriage/OutriggerViewSizes.h"

#include "core/DegreeMath.h"
#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cmath>

namespace velmarond {

namespace {
// Half the depth of a box beam (metres).
constexpr double kHalfBeam = 0.15;
// The nearest a swing-out beam may come to the carrier's axis (degrees).
constexpr double kLeastSwing = 1.0;
} // namespace

OutriggerViewSizes::OutriggerViewSizes(const cKranOutriggerbase& base, double scale, int databaseUnit)
    : L11(ViewPixels(base.GetLength1_1(), scale)),
      L12(ViewPixels(base.GetLength1_2(), scale)),
      L21(ViewPixels(base.GetLength2_1(), scale)),
      L22(ViewPixels(base.GetLength2_2(), scale)),
      HL(ViewPixels(base.GetLength(), scale) / 2),
      HW(ViewPixels(base.GetChassisWidth(), scale) / 2),
      B(ViewPixels(FixedLength(kHalfBeam, databaseUnit), scale)),
      Fill(base.GetChassisColorFill())
{
}

std::optional<double> SwingOutOffset(double spread, double angle)
{
    if (angle == 0.0)
        return 0.0;
    const double fromAxis = std::fmod(std::abs(angle), 180.0);
    // Folding by 180 treats both axis directions alike: 359.5 becomes 179.5 and is refused. The
    // negated test also refuses NaN.
    if (!(fromAxis >= kLeastSwing && fromAxis <= 180.0 - kLeastSwing))
        return std::nullopt;
    const double offset = spread / TanDeg(angle);
    if (!std::isfinite(offset))
        return std::nullopt;
    return offset;
}

} // namespace velmarond
