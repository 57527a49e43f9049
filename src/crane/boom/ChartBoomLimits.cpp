/*
 * Solves the boom triangle backwards, from a horizontal radius to an angle. Bent booms are first
 * reduced to one tip point, whose distance from the pivot acts as the length of a straight boom.
 */
#include "crane/boom/ChartBoomLimits.h"

#include "core/DegreeMath.h"
#include "crane/boom/ChartGeometry.h"

#include <cmath>

namespace velmarond {

namespace {

// Elevation of a boom with its tip at `tip` when the tip is `x` off the
// pivot horizontally.
double ElevationAt(const BoomTip& tip, double x)
{
    const double reach = tip.Reach();
    // The arcsine gives the slope of the line from pivot to tip; the arctangent adds the angle
    // between that line and the boom's axis.
    return ArcSinDeg(SafeSqrt(reach * reach - x * x) / reach) + ArcTanDeg(tip.across / tip.along);
}

bool Finite(double value, double& out)
{
    // On failure the caller's value stays as it was.
    if (!std::isfinite(value))
        return false;
    out = value;
    return true;
}

} // namespace

bool MaxMainAngle(int boomType, const BoomLimitInput& in, double& maxAngle)
{
    const double x = in.pivotX + in.minRadius;
    const double M = in.mainLength;
    switch (boomType) {
    case 0:
        // With M = 50 and x = 30 the height is 40, and the angle is about 53.1 degrees.
        return Finite(ArcTanDeg(SafeSqrt(M * M - x * x) / x), maxAngle);
    case 50:
    case 51:
        if (M == 0.0 || in.jibLength == 0.0)
            return false;
        [[fallthrough]];
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
        return Finite(ElevationAt(BentBoomTip(M, 0.0, in.jibLength, in.jibAngle), x), maxAngle);
    case 20:
    case 30:
    case 31:
        return Finite(
            ElevationAt(BentBoomTip(M + in.addOnLength, in.angleDistance, in.jibLength, in.jibAngle), x),
            maxAngle);
    default:
        return false;
    }
}

bool LuffingJibAngleRange(const BoomLimitInput& in, AngleRange& range)
{
    // The main boom head's radius.
    const double head = (in.mainLength + in.addOnLength) * CosDeg(in.mainAngle) - in.pivotX;
    const double nearest = in.minRadius - head;
    const double farthest = in.maxRadius - head;
    // Truncation makes 0.4 count as no distance. With a jib of 40, a nearest of 20 gives an upper
    // angle of 60 degrees.
    if (TruncToInt(in.angleDistance) == 0) {
        range.upper = ArcCosDeg(nearest / in.jibLength);
        range.lower = ArcCosDeg(farthest / in.jibLength);
    } else {
        const BoomTip tip = BentBoomTip(0.0, in.angleDistance, in.jibLength, in.jibAngle2);
        const double reach = tip.Reach();
        const double offset = ArcTanDeg(tip.across / tip.along);
        range.upper = ArcSinDeg(SafeSqrt(reach * reach - nearest * nearest) / reach) + offset;
        range.lower = ArcSinDeg(SafeSqrt(reach * reach - farthest * farthest) / reach) + offset;
    }
    // The range has been written even when this returns false.
    return std::isfinite(range.lower) && std::isfinite(range.upper);
}

} // namespace velmarond
