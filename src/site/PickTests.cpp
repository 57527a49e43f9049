/*
 * Tests whether a point hits a figure given by two opposite corners or a segment given by its
 * ends. The Within functions are simple range checks, PointInFigure tests the interior and
 * PointOnFigure the outline, both through cMath2d. PickSegment also tells which part of the
 * segment was hit.
 */
#include "site/PickTests.h"

#include "core/cMath2d.h"

#include <algorithm>
#include <cmath>

namespace velmarond {

bool WithinBox(const cVector2D& p, const cVector2D& a, const cVector2D& b, double margin)
{
    // The corners may come in any order and the edges count as inside: x values 10 and 4 with
    // margin 2 accept 2 to 12.
    return std::min(a.x, b.x) - margin <= p.x && p.x <= std::max(a.x, b.x) + margin
        && std::min(a.y, b.y) - margin <= p.y && p.y <= std::max(a.y, b.y) + margin;
}

bool WithinSquare(const cVector2D& p, const cVector2D& centre, double half)
{
    return std::abs(p.x - centre.x) <= half && std::abs(p.y - centre.y) <= half;
}

bool WithinEllipseReach(const cVector2D& p, const cVector2D& a, const cVector2D& b,
                        double margin)
{
    const cVector2D centre((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    // The longer side sets the reach in both directions. Corners (0, 0) and (100, 20) with margin
    // 5 give 55 around (50, 10), so y from -45 to 65 passes.
    const double half = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) / 2.0;
    return WithinSquare(p, centre, half + margin);
}

bool PointInFigure(Figure figure, const cVector2D& p, const cVector2D& a, const cVector2D& b)
{
    switch (figure) {
    case Figure::Box:
        return cMath2d::PointInBox(p, a, b);
    case Figure::Triangle:
        // The base lies at a.y and the apex halfway along it at b.y: (0, 0) and (10, 8) put the
        // apex at (5, 8).
        return cMath2d::PointInTriangle(p.x, p.y, a.x, a.y, b.x, a.y, (a.x + b.x) / 2.0, b.y);
    case Figure::Ramp:
        // The right angle is at (b.x, a.y), with the upright side at b.x.
        return cMath2d::PointInTriangle(p.x, p.y, a.x, a.y, b.x, a.y, b.x, b.y);
    case Figure::Ellipse:
        return cMath2d::PointInEllipse(p, a, b);
    }
    return false;
}

bool PointOnFigure(Figure figure, const cVector2D& p, const cVector2D& a, const cVector2D& b,
                   double tolerance)
{
    switch (figure) {
    case Figure::Box:
        return cMath2d::PointOnRectangle(p, a, b, tolerance);
    case Figure::Triangle:
        return cMath2d::PointOnTriangle(p, a, b, tolerance);
    case Figure::Ellipse:
        return cMath2d::PointOnEllipse(p, a, b, tolerance);
    case Figure::Ramp:
        break;
    }
    return false;
}

bool PickSegment(const cVector2D& p, const cVector2D& a, const cVector2D& b, double tolerance,
                 int& handle)
{
    // A miss leaves 0 in the handle.
    handle = 0;
    if (!WithinBox(p, a, b, tolerance) || !cMath2d::PointOnSegment(p, a, b, tolerance))
        return false;
    // The ends go first, since points near them lie on the segment too. From (0, 0) to (10, 0)
    // with tolerance 2, x = 1 gives 2, x = 9 gives 3 and x = 5 gives 1. If both ends are in reach,
    // a wins.
    if (p.IsNear(a, tolerance))
        handle = 2;
    else if (p.IsNear(b, tolerance))
        handle = 3;
    else
        handle = 1;
    return true;
}

} // namespace velmarond
