#include "crane/superstructure/SuperstructureGeometry.h"

#include "core/DegreeMath.h"

#include <algorithm>
#include <cmath>

namespace velmarond {

QPoint TurnAboutCentre(int x, int y, int cx, int cy, double angle)
{
    if (angle == 360.0)
        angle = 0.0;
    const double c = CosDeg(angle);
    const double s = SinDeg(angle);
    return QPoint(TruncToInt(x * c + y * s + cx * (1.0 - c) - cy * s),
                  TruncToInt(y * c - x * s + cy * (1.0 - c) + cx * s));
}

double FarCornerRadius(double back, double sideOffset, double width)
{
    const double side = std::max(std::fabs(sideOffset), std::fabs(width - sideOffset));
    return SafeSqrt(back * back + side * side);
}

} // namespace velmarond
