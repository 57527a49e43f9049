/*
 * Finds the tip of a bent boom by splitting the bent part into its cosine and sine shares.
 */
#include "crane/boom/ChartGeometry.h"

#include "core/DegreeMath.h"

#include <cmath>

namespace velmarond {

double BoomTip::Reach() const
{
    return std::sqrt(along * along + across * across);
}

BoomTip BentBoomTip(double straight, double angleDistance, double jib, double angle)
{
    // Straight 10, distance 2, jib 7 and angle 90 leave 5 to bend: along 12, across 5, reach 13.
    const double bent = jib - angleDistance;
    return {bent * CosDeg(angle) + straight + angleDistance, bent * SinDeg(angle)};
}

double BentBoomReach(double straight, double angleDistance, double jib, double angle)
{
    return BentBoomTip(straight, angleDistance, jib, angle).Reach();
}

} // namespace velmarond
