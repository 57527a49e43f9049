/*
 * Answers hit tests and direction questions for shapes given mostly by two corner points, using
 * plain arithmetic on the arguments. Outline tests of straight-edged shapes build the corners and
 * hand each edge to PointOnSegment, which measures the distance to the nearest point of that edge.
 * Turned shapes go through the one Rotate helper, either by RotatedCorners or directly in
 * HitHandles and RotatePoint2D, so they share one formula and one sense of rotation. Some results
 * come back through reference arguments that are written for one outcome only. The only data kept
 * between calls is a table of ellipse samples, filled at first use and then just read.
 */
#include "core/cMath2d.h"

#include "core/DegreeMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The degree step of the ellipse sampling, the system's own pi/180.
constexpr double kDegToRad = 0.0174532925199433;

// Written out term by term as the drawing code has always turned points, so
// hit tests and drawing agree to the last bit.
cVector2D Rotate(const cVector2D& q, const cVector2D& c, double k, double s)
{
    // k is the cosine and s the sine of the angle. About the origin with 90 degrees, k = 0 and s =
    // 1 take (1, 0) to (0, -1), which is clockwise with y up.
    return {k * q.x + s * q.y + (1.0 - k) * c.x - s * c.y,
            k * q.y - s * q.x + (1.0 - k) * c.y + s * c.x};
}

cVector2D Centre(const cVector2D& p1, const cVector2D& p2)
{
    return {(p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0};
}

double Dot(const cVector2D& a, const cVector2D& b) { return a.x * b.x + a.y * b.y; }
cVector2D Minus(const cVector2D& a, const cVector2D& b) { return {a.x - b.x, a.y - b.y}; }

// The box corners P1, P2, Q = (P2.x, P1.y), R = (P1.x, P2.y), turned about
// the centre.
struct Corners
{
    // p1 and p2 are diagonal, as are q and r, so the edges run p1-r, r-p2, p2-q and q-p1. Pairing
    // p1 with p2 would test a diagonal.
    cVector2D p1, p2, q, r;
};

Corners RotatedCorners(const cVector2D& p1, const cVector2D& p2, double angle)
{
    const cVector2D c = Centre(p1, p2);
    const double k = CosDeg(angle);
    const double s = SinDeg(angle);
    return {Rotate(p1, c, k, s), Rotate(p2, c, k, s), Rotate({p2.x, p1.y}, c, k, s),
            Rotate({p1.x, p2.y}, c, k, s)};
}

// Moves the foot onto the end point nearer in one axis when it lies beyond
// both end points in that axis.
void ClampFoot(cVector2D& foot, const cVector2D& a, const cVector2D& b, double cVector2D::*axis)
{
    const double f = foot.*axis;
    if (f < a.*axis && f < b.*axis)
        foot = a.*axis < b.*axis ? a : b;
    else if (f > a.*axis && f > b.*axis)
        foot = a.*axis > b.*axis ? a : b;
}

} // namespace

bool cMath2d::PointNearPoint(const cVector2D& p, const cVector2D& c, double tolerance)
{
    return p.IsNear(c, tolerance);
}

bool cMath2d::PointOnSegment(const cVector2D& p, const cVector2D& a, const cVector2D& b,
                             double tolerance)
{
    cVector2D foot;
    // Axis-parallel edges get their foot directly. This also keeps a zero-length segment away from
    // the division below: it takes this branch, and the clamping then turns the test into the
    // distance to that single point.
    if (a.y == b.y) {
        foot = {p.x, a.y};
    } else if (a.x == b.x) {
        foot = {a.x, p.y};
    } else {
        // Projection onto AB. Writing the line as x = m y + n instead loses
        // every digit on nearly horizontal edges, as turned rectangles have.
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
        foot = {a.x + t * dx, a.y + t * dy};
    }
    // The foot so far lies on the endless line; clamping brings it back to the segment. Both axes
    // are needed, since x says nothing on a vertical edge and y nothing on a horizontal one. For
    // (0, 0)-(10, 0) and p = (13, 4) the foot (13, 0) moves to (10, 0), and the distance is 5.
    ClampFoot(foot, a, b, &cVector2D::x);
    ClampFoot(foot, a, b, &cVector2D::y);
    const double dx = p.x - foot.x;
    const double dy = p.y - foot.y;
    return SafeSqrt(dx * dx + dy * dy) <= tolerance;
}

bool cMath2d::PointInBox(const cVector2D& p, const cVector2D& p1, const cVector2D& p2)
{
    return std::min(p1.x, p2.x) < p.x && p.x < std::max(p1.x, p2.x)
        && std::min(p1.y, p2.y) < p.y && p.y < std::max(p1.y, p2.y);
}

bool cMath2d::PointOnRectangle(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                               double tolerance)
{
    const cVector2D q(p2.x, p1.y);
    const cVector2D r(p1.x, p2.y);
    return PointOnSegment(p, p1, q, tolerance) || PointOnSegment(p, r, p2, tolerance)
        || PointOnSegment(p, p1, r, tolerance) || PointOnSegment(p, q, p2, tolerance);
}

bool cMath2d::PointOnRotatedRectangle(const cVector2D& p, const cVector2D& p1,
                                      const cVector2D& p2, double angle, double tolerance,
                                      bool& inside)
{
    const Corners k = RotatedCorners(p1, p2, angle);
    if (PointOnSegment(p, k.p1, k.r, tolerance) || PointOnSegment(p, k.r, k.p2, tolerance)
        || PointOnSegment(p, k.p2, k.q, tolerance) || PointOnSegment(p, k.q, k.p1, tolerance))
        return true;
    // u and v are the two edges leaving p1. The point is inside when its projection on u falls
    // between p1 and q and its projection on v between p1 and r, which needs no turning back of
    // the point.
    const cVector2D u = Minus(k.q, k.p1);
    const cVector2D v = Minus(k.r, k.p1);
    inside = Dot(Minus(p, k.p1), u) >= 0.0 && Dot(Minus(p, k.q), u) <= 0.0
          && Dot(Minus(p, k.p1), v) >= 0.0 && Dot(Minus(p, k.r), v) <= 0.0;
    return false;
}

void cMath2d::RotatedBounds(const cVector2D& p1, const cVector2D& p2, double angle,
                            double& minX, double& maxX)
{
    const Corners k = RotatedCorners(p1, p2, angle);
    // After a turn any of the four corners can be the outermost. The box (0, 0)-(4, 2) turned by
    // 90 degrees about (2, 1) spans x from 1 to 3.
    minX = std::min({k.p1.x, k.p2.x, k.q.x, k.r.x});
    maxX = std::max({k.p1.x, k.p2.x, k.q.x, k.r.x});
}

bool cMath2d::PointOnTriangle(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                              double tolerance)
{
    const cVector2D apex((p1.x + p2.x) / 2.0, p2.y);
    const cVector2D baseEnd(p2.x, p1.y);
    return PointOnSegment(p, p1, apex, tolerance) || PointOnSegment(p, apex, baseEnd, tolerance)
        || PointOnSegment(p, baseEnd, p1, tolerance);
}

bool cMath2d::PointInEllipse(const cVector2D& p, const cVector2D& p1, const cVector2D& p2)
{
    const cVector2D c = Centre(p1, p2);
    // The centre counts as inside even for a box without size, where the strict comparison at the
    // end would say no.
    if (p == c)
        return true;
    // Negative when P1 is the larger corner. That does no harm, because only the distance of e
    // from the centre is used.
    const double rx = (p1.x - p2.x) / 2.0;
    const double ry = (p1.y - p2.y) / 2.0;
    const double t = std::atan2(p.x - c.x, p.y - c.y);
    const cVector2D e(c.x + rx * std::sin(t), c.y + ry * std::cos(t));
    return c.Distance(p) < c.Distance(e);
}

bool cMath2d::PointOnEllipse(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                             double tolerance)
{
    // The corners are sorted so that adding the tolerance to one and taking it from the other
    // shrinks the box whichever way it was drawn. A box 0..10 in both axes with tolerance 2 gets
    // the inner box 2..8: (9, 5) is on the band, (7, 5) is in the hole.
    const cVector2D low(std::min(p1.x, p2.x), std::min(p1.y, p2.y));
    const cVector2D high(std::max(p1.x, p2.x), std::max(p1.y, p2.y));
    if (!PointInEllipse(p, low, high))
        return false;
    const cVector2D innerLow(low.x + tolerance, low.y + tolerance);
    const cVector2D innerHigh(high.x - tolerance, high.y - tolerance);
    // An ellipse no wider than the band is band all through; an inverted
    // inner box would otherwise bring back an inner ellipse and a hole.
    if (innerLow.x >= innerHigh.x || innerLow.y >= innerHigh.y)
        return true;
    return !PointInEllipse(p, innerLow, innerHigh);
}

bool cMath2d::PointInTriangle(double px, double py, double ax, double ay, double bx, double by,
                              double cx, double cy)
{
    // Twice the signed area, 0 when the corners lie on one line. Dividing by it with its sign
    // makes u, v and w independent of whether the corners run clockwise or anticlockwise.
    const double det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (det == 0.0)
        return false;
    // u, v and w are the weights of A, B and C that add up to 1, each 1/3 at the centroid. A
    // weight of 0 puts the point on the line through an edge, which the strict test leaves out.
    const double u = ((bx - px) * (cy - py) - (cx - px) * (by - py)) / det;
    const double v = ((cx - px) * (ay - py) - (ax - px) * (cy - py)) / det;
    const double w = 1.0 - u - v;
    return u > 0.0 && v > 0.0 && w > 0.0;
}

bool cMath2d::SegmentsIntersect(double ax, double ay, double bx, double by, double cx,
                                double cy, double dx, double dy, double& x, double& y)
{
    const auto same = [](double x1, double y1, double x2, double y2) {
        return x1 == x2 && y1 == y2;
    };
    if (same(ax, ay, bx, by) || same(cx, cy, dx, dy))
        return false;
    if (same(ax, ay, cx, cy) || same(bx, by, cx, cy) || same(ax, ay, dx, dy)
        || same(bx, by, dx, dy))
        return false;

    // A at the origin, AB along +x.
    const cVector2D b(bx - ax, by - ay);
    const double length = std::sqrt(b.x * b.x + b.y * b.y);
    // Two different points can still give 0 when the squares underflow, and the divisions below
    // need a length.
    if (length == 0.0)
        return false;
    const double cosA = b.x / length;
    const double sinA = b.y / length;
    const auto turn = [&](double px, double py) {
        const double tx = px - ax;
        const double ty = py - ay;
        return cVector2D(tx * cosA + ty * sinA, ty * cosA - tx * sinA);
    };
    const cVector2D c = turn(cx, cy);
    const cVector2D d = turn(dx, dy);
    // A point exactly on the line of AB counts with the upper side, so segments lying along one
    // line never cross. Passing this test also means c.y and d.y differ, which the next division
    // relies on.
    if ((c.y < 0.0 && d.y < 0.0) || (c.y >= 0.0 && d.y >= 0.0))
        return false;
    // Where CD meets the line of AB, measured from A. With A = (0, 0), B = (10, 0), C = (4, -2)
    // and D = (6, 2) it is 6 + (4 - 6) * 2 / 4 = 5. The ends 0 and length still count as
    // crossings.
    const double pos = d.x + (c.x - d.x) * d.y / (d.y - c.y);
    if (pos < 0.0 || pos > length)
        return false;
    x = ax + pos * cosA;
    y = ay + pos * sinA;
    return true;
}

namespace {

// The 89 directions the half width is sampled at, every 4 degrees from the
// half turn on: the same points the drawn outline goes through.
struct EllipseSamples
{
    std::array<double, 89> cosines{};
    std::array<double, 89> sines{};

    EllipseSamples()
    {
        // Runs downwards from 180 degrees at i = 0 to -172 at i = 88.
        for (int i = 0; i <= 88; ++i) {
            const double t = std::numbers::pi - 4 * i * kDegToRad;
            cosines[i] = std::cos(t);
            sines[i] = std::sin(t);
        }
    }
};

} // namespace

double cMath2d::RotatedEllipseHalfWidth(double angle, double a, double b)
{
    // Built once, at the first call, so later calls need only the sine and cosine of the angle
    // itself.
    static const EllipseSamples samples;
    const double r = angle * kDegToRad;
    const double ca = a * std::cos(r);
    const double sb = b * std::sin(r);
    double widest = 0.0;
    // The result is the largest sampled value, not the exact extreme. For positive a, angle 0
    // gives a itself from the first sample; at 90 degrees the nearest samples are 2 degrees off
    // and give about 0.9994 of b.
    for (int i = 0; i <= 88; ++i)
        widest = std::max(widest, -samples.cosines[i] * ca + samples.sines[i] * sb);
    return widest;
}

double cMath2d::LineDirectionAngle(const cVector2D& a, const cVector2D& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    if (dy > 0.0) {
        // The arc tangent of dx / dy measures from +y: a difference of (1, 1) gives 45, and (-1,
        // 1) gives -45, which becomes 315.
        const double r = ArcTanDeg(dx / dy);
        return r < 0.0 ? r + 360.0 : r;
    }
    // Straight down and the equal points are answered directly: the formula
    // would jump to 360 there, or give no number at all.
    if (dx == 0.0)
        return dy < 0.0 ? 180.0 : 0.0;
    if (dx < 0.0)
        return 270.0 - ArcTanDeg(dy / dx);
    // Here dy <= 0, so the arc tangent is 0 or below: straight +x is 90.
    return 90.0 - ArcTanDeg(dy / dx);
}

double cMath2d::Angle(bool yDown, const cVector2D& a, const cVector2D& b)
{
    // A vertical line has no slope to divide by, so it is answered here; equal points come out as
    // 270.
    if (a.x == b.x) {
        const bool first = yDown ? a.y > b.y : a.y < b.y;
        return first ? 90.0 : 270.0;
    }
    // The slope alone cannot tell a direction from its opposite, so the order of the x values
    // picks the half. From (0, 0) to (1, 1) r is 45: the result is 45 with y up and -45 with y
    // down. Straight to the right with y up gives 360, not 0.
    const double r = ArcTanDeg((a.y - b.y) / (a.x - b.x));
    if (yDown)
        return a.x > b.x ? 180.0 - r : -r;
    if (a.x > b.x)
        return r + 180.0;
    return r <= 0.0 ? r + 360.0 : r;
}

bool cMath2d::HitHandles(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                         double angle, int& handle, bool noRotationHandle, double tolerance)
{
    handle = 0;
    const cVector2D c = Centre(p1, p2);
    struct Handle
    {
        int code;
        cVector2D at;
    };
    // In test order: the last hit wins.
    std::array<Handle, 10> handles{{{2, p1},
                                    {3, p2},
                                    {8, {p2.x, p1.y}},
                                    {5, {p1.x, p2.y}},
                                    {9, {c.x, p1.y}},
                                    {6, {c.x, p2.y}},
                                    {7, {p2.x, c.y}},
                                    {4, {p1.x, c.y}},
                                    {10, c},
                                    {11, {c.x, p2.y - 3.0 * tolerance}}}};
    if (angle != 0.0) {
        const double k = CosDeg(angle);
        const double s = SinDeg(angle);
        for (Handle& h : handles)
            h.at = Rotate(h.at, c, k, s);
    }

    const std::array<const cVector2D*, 4> corners{&handles[0].at, &handles[1].at,
                                                  &handles[2].at, &handles[3].at};
    double minX = corners[0]->x, maxX = minX, minY = corners[0]->y, maxY = minY;
    for (const cVector2D* k : corners) {
        minX = std::min(minX, k->x);
        maxX = std::max(maxX, k->x);
        minY = std::min(minY, k->y);
        maxY = std::max(maxY, k->y);
    }
    // A cheap rejection for points far from the shape. Edge middles and centre lie within the
    // bounds of the corners, so widening these by the tolerance is enough for all nine.
    if (minX - tolerance <= p.x && p.x <= maxX + tolerance && minY - tolerance <= p.y
        && p.y <= maxY + tolerance) {
        for (int i = 0; i < 9; ++i)
            if (p.IsNear(handles[i].at, tolerance))
                handle = handles[i].code;
    }
    // Tested apart from the bounds, since this handle can lie outside them. A hit replaces any
    // code found above, the centre included.
    if (!noRotationHandle && p.IsNear(handles[9].at, tolerance))
        handle = 11;
    return handle != 0;
}

cVector3D RotatePoint2D(const cVector3D& centre, const cVector3D& point, double angle)
{
    // Uses the same helper as the hit tests, so a point turned here and a corner turned there
    // follow the same formula.
    const cVector2D r = Rotate({point.x, point.y}, {centre.x, centre.y}, CosDeg(angle),
                               SinDeg(angle));
    return {r.x, r.y, 0.0};
}
