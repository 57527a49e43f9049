#include "core/LineDirection.h"

#include "core/DegreeMath.h"
#include "core/cMath2d.h"

#include <cmath>

double LineAngleDeg(int x1, int y1, int x2, int y2)
{
    // The differences are taken in doubles: int differences could overflow.
    return cMath2d::Angle(false, cVector2D(x1, y1), cVector2D(x2, y2));
}

cVector2D PointTowards(const cVector2D& a, const cVector2D& b, double distance)
{
    // Along the vector rather than through sine and cosine of the direction
    // angle: the same point, but exact wherever it is a whole number, so the
    // canvas form never truncates 2.9999999999999996 to 2.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return {a.x, a.y + distance};   // no direction: straight down the canvas
    return {a.x + distance * dx / length, a.y + distance * dy / length};
}

QPoint PointTowards(int x1, int y1, int x2, int y2, double distance)
{
    const cVector2D p = PointTowards(cVector2D(x1, y1), cVector2D(x2, y2), distance);
    return {velmarond::TruncToInt(p.x), velmarond::TruncToInt(p.y)};
}
