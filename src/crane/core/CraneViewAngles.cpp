/*
 * Computes rotation angles in degrees as plain sums, not brought into one turn: chassis 10 and
 * view 30 turn the carrier by 380.
 */
#include "crane/core/CraneViewAngles.h"

namespace velmarond {

double SideCarrierAngle(double chassisAngle, double viewAngle)
{
    const double angle = TopCarrierAngle(chassisAngle, viewAngle);
    return angle == 360.0 ? 0.0 : angle;
}

double TopCarrierAngle(double chassisAngle, double viewAngle)
{
    return 360.0 - chassisAngle + viewAngle;
}

double SlewingViewAngle(double chassisAngle, double superstructureAngle, double viewAngle)
{
    return viewAngle - chassisAngle - superstructureAngle;
}

} // namespace velmarond
