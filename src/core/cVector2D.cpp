/*
 * Gives the plane vector its in-place arithmetic, an exact and a tolerant comparison, and the
 * straight-line distance.
 */
#include "core/cVector2D.h"

#include <cmath>

cVector2D& cVector2D::Set(double ax, double ay)
{
    x = ax;
    y = ay;
    return *this;
}

cVector2D cVector2D::operator+=(const cVector2D& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

bool cVector2D::operator==(const cVector2D& other) const
{
    return x == other.x && y == other.y;
}

bool cVector2D::IsNear(const cVector2D& other, double tolerance) const
{
    // The box reaches further at its corners than a circle would: tolerance 1 around (0, 0) takes
    // in (1, 1), although its Distance is about 1.41.
    return other.x - tolerance <= x && x <= other.x + tolerance
        && other.y - tolerance <= y && y <= other.y + tolerance;
}

double cVector2D::Distance(const cVector2D& other) const
{
    const double dx = std::fabs(x - other.x);
    const double dy = std::fabs(y - other.y);
    return std::sqrt(dx * dx + dy * dy);
}
