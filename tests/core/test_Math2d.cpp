/*
 * Checks the hit tests and geometry of shapes given by two opposite corners and, for some, an
 * angle in degrees about the centre. Tables of points run through small helpers that name the
 * failing case. The tests fix what counts as a hit on a border: outline tests take a tolerance,
 * while the "in" tests for box, ellipse and triangle are strict and leave the border out. They
 * also fix what happens to output arguments on a miss and which angle convention each function
 * follows, since these differ.
 */
#include <gtest/gtest.h>

#include "core/cMath2d.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kEps = 1e-9;

// One pointer position against a box with corners p1 and p2, turned by angle about its centre.
// Handle 0 means that nothing was hit, and the function then returns false.
struct HandleCase
{
    const char* what;
    cVector2D p, p1, p2;
    double angle;
    bool noRotationHandle;
    int handle;
};

TEST(Math2d, HitHandles)
{
    const cVector2D o(0, 0), b10(10, 10), b104(10, 4);
    // Handle numbers belong to P1 and P2, not to places on screen: with the corners swapped, (10,
    // 10) is P1 and gives 2. Where handles of a small box overlap, the centre wins over edge
    // middles and those over corners. The rotation handle is placed from the P2.y edge, near y 8.5
    // in a box 10 high; in a box 1 high it falls below P1.y, outside the box.
    const HandleCase cases[] = {
        {"corner P1", {0.2, -0.4}, o, b10, 0, true, 2},
        {"corner P2", {10, 10}, o, b10, 0, true, 3},
        {"corner (P2.x, P1.y)", {10, 0.3}, o, b10, 0, true, 8},
        {"corner (P1.x, P2.y)", {0, 10}, o, b10, 0, true, 5},
        {"middle at P1.y", {5, 0}, o, b10, 0, true, 9},
        {"middle at P2.y", {5, 10}, o, b10, 0, true, 6},
        {"middle at P2.x", {10, 5}, o, b10, 0, true, 7},
        {"middle at P1.x", {0, 5}, o, b10, 0, true, 4},
        {"centre", {5, 5}, o, b10, 0, true, 10},
        {"rotation handle allowed", {5, 8.5}, o, b10, 0, false, 11},
        {"rotation handle not allowed", {5, 8.5}, o, b10, 0, true, 0},
        {"outside", {12, 12}, o, b10, 0, false, 0},
        {"corners swapped", {10, 10}, b10, o, 0, true, 2},
        {"edge middle beats corner", {0, -0.3}, o, {0.8, 10}, 0, true, 9},
        {"centre beats all", {0.1, 0.1}, o, {0.8, 0.8}, 0, true, 10},
        {"rotation handle outside the box", {5, -0.9}, o, {10, 1}, 0, false, 11},
        {"rotated P1", {3, 7}, o, b104, 90, true, 2},
        {"rotated P2", {7, -3}, o, b104, 90, true, 3},
        {"unrotated P1 place", {0, 0}, o, b104, 90, true, 0},
        {"rotated rotation handle", {5.6, 2}, o, b104, 90, false, 11},
    };
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1, so a miss has to write 0 rather than leave the variable alone.
        int handle = -1;
        EXPECT_EQ(cMath2d::HitHandles(c.p, c.p1, c.p2, c.angle, handle, c.noRotationHandle, 0.5),
                  c.handle != 0);
        EXPECT_EQ(handle, c.handle);
    }
}

struct SegmentHitCase
{
    cVector2D p, a, b;
    double tolerance;
    bool hit;
};

TEST(Math2d, PointOnSegment)
{
    // The distance is to the segment, not to the endless line: (5, 1) is 1 from the line y = 0 but
    // about 3.16 from the end (2, 0). The tolerance itself still counts as a hit, which is why a
    // point segment is hit with tolerance 0. The ends differing by 1e-15 catch a calculation that
    // divides by the height difference.
    const SegmentHitCase cases[] = {
        {{5, 1}, {0, 0}, {2, 0}, 1, false},   // nearest is the end (2, 0)
        {{1, 1}, {0, 0}, {2, 0}, 1, true},    // exactly at the tolerance
        {{1, 1.0001}, {0, 0}, {2, 0}, 1, false},
        {{1, 2}, {0, 0}, {0, 4}, 1, true},    // vertical
        {{0, 5.5}, {0, 0}, {0, 4}, 1, false}, // beyond the end of a vertical
        {{0, 2}, {0, 0}, {4, 4}, 1.5, true},  // slanted, distance sqrt(2)
        {{0, 2}, {0, 0}, {4, 4}, 1.4, false},
        {{4.5, 4.5}, {4, 4}, {0, 0}, 1, true},
        {{5, 5}, {0, 0}, {4, 4}, 1, false},
        {{5, 7.3}, {3, 7}, {7, 7 + 1e-15}, 0.4, true},  // nearly horizontal
        {{5, 7.5}, {3, 7}, {7, 7 + 1e-15}, 0.4, false},
        {{0, 0}, {3, 3}, {3, 3}, 0.1, false}, // a point as segment
        {{3, 3}, {3, 3}, {3, 3}, 0, true},
    };
    for (const SegmentHitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ") to (" << c.a.x
                                        << ", " << c.a.y << ")-(" << c.b.x << ", " << c.b.y << ")");
        EXPECT_EQ(cMath2d::PointOnSegment(c.p, c.a, c.b, c.tolerance), c.hit);
    }
    // The tolerance applies to x and y separately: (1.5, 0.5) is 0.71 away in a straight line and
    // still counts as near with 0.5.
    EXPECT_TRUE(cMath2d::PointNearPoint({1.5, 0.5}, {1, 1}, 0.5));
    EXPECT_FALSE(cMath2d::PointNearPoint({1.51, 1}, {1, 1}, 0.5));
}

struct ShapeCase
{
    const char* what;
    cVector2D p;
    bool result;
};

// Test is any callable that takes a point and returns bool, so each caller can bind its own shape
// and tolerance in a lambda.
template <typename Test>
void RunShapeCases(std::initializer_list<ShapeCase> cases, Test test)
{
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test(c.p), c.result);
    }
}

TEST(Math2d, PointInBoxExcludesTheBorder)
{
    // The corners are passed with the larger one first, so the box test may not rely on their
    // order.
    RunShapeCases({{"inside", {5, 2}, true},
                   {"on the border", {10, 2}, false},
                   {"on a corner", {0, 0}, false},
                   {"outside", {11, 2}, false}},
                  [](const cVector2D& p) { return cMath2d::PointInBox(p, {10, 4}, {0, 0}); });
}

TEST(Math2d, PointOnRectangleTestsTheFourEdges)
{
    // The tolerance reaches to both sides of an edge: (5, 0.3) lies inside the box and (5, 4.5)
    // outside it, and both hit.
    RunShapeCases({{"bottom edge", {5, 0.3}, true},
                   {"top edge", {5, 4.5}, true},
                   {"right edge", {10.4, 2}, true},
                   {"left edge", {-0.5, 2}, true},
                   {"inside", {5, 2}, false},
                   {"outside", {11, 2}, false}},
                  [](const cVector2D& p) {
                      return cMath2d::PointOnRectangle(p, {0, 0}, {10, 4}, 0.5);
                  });
}

TEST(Math2d, PointOnRotatedRectangle)
{
    // (0, 0)-(10, 4) turned by 90 about (5, 2) covers x 3..7, y -3..7.
    struct Case
    {
        const char* what;
        cVector2D p;
        double angle;
        bool edge;
        bool inside;
    };
    // (9, 1) lies in the box before turning but not after, so a test that ignores the angle fails.
    // (3.2, 0) is 0.2 inside the turned edge x = 3, and (5, 7.3) is 0.3 outside the edge y = 7;
    // both are within 0.4.
    const Case cases[] = {
        {"inside, turned", {5, 5}, 90, false, true},
        {"inside only unturned", {9, 1}, 90, false, false},
        {"on a turned edge", {3.2, 0}, 90, true, false},
        {"on the far turned edge", {5, 7.3}, 90, true, false},
        {"inside, unturned", {5, 2}, 0, false, true},
        {"outside, unturned", {5, 5}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a single starting value, an untouched inside could pass for a written one.
        for (const bool before : {false, true}) {
            bool inside = before;
            EXPECT_EQ(cMath2d::PointOnRotatedRectangle(c.p, {0, 0}, {10, 4}, c.angle, 0.4, inside),
                      c.edge);
            // An edge hit leaves inside as it was.
            EXPECT_EQ(inside, c.edge ? before : c.inside);
        }
    }
}

TEST(Math2d, RotatedBounds)
{
    struct Case
    {
        double angle, minX, maxX;
    };
    // The box is 4 by 2 about (2, 1). At 45 degrees its half width is (2 + 1) * sqrt(0.5), about
    // 2.12, so it reaches beyond 0 and 4; at 90 it stands upright, 2 wide, from 1 to 3.
    const double half = 3 * std::sqrt(0.5);
    const Case cases[] = {{0, 0, 4}, {90, 1, 3}, {180, 0, 4}, {45, 2 - half, 2 + half}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        double minX = 0, maxX = 0;
        cMath2d::RotatedBounds({0, 0}, {4, 2}, c.angle, minX, maxX);
        EXPECT_NEAR(minX, c.minX, kEps);
        EXPECT_NEAR(maxX, c.maxX, kEps);
    }
}

TEST(Math2d, PointOnTriangleStandsOnTheEdgeAtP1)
{
    // The corners (0, 0) and (10, 10) give a base along y = 0 and the apex at (5, 10), so the left
    // side passes (2.5, 5) and the right side (7.5, 5). The upper box corners belong to no edge.
    RunShapeCases({{"base", {5, 0.3}, true},
                   {"left side", {2.5, 5}, true},
                   {"right side", {7.5, 5.2}, true},
                   {"apex", {5, 10.4}, true},
                   {"inside", {5, 5}, false},
                   {"box corner off the triangle", {0, 10}, false}},
                  [](const cVector2D& p) {
                      return cMath2d::PointOnTriangle(p, {0, 0}, {10, 10}, 0.5);
                  });
}

TEST(Math2d, PointOnEllipseBandLiesInside)
{
    // Unlike the rectangle's edges, the band lies on the inner side alone. The half height is 2
    // and the inner one 1.5: (5, 3.8) is 1.8 from the centre and hits, (5, 4.2) is 2.2 away and
    // misses although it is just 0.2 off the outline.
    const auto onEllipse = [](const cVector2D& p) {
        return cMath2d::PointOnEllipse(p, {0, 0}, {10, 4}, 0.5);
    };
    RunShapeCases({{"inside the band", {5, 3.8}, true},
                   {"outside the outline", {5, 4.2}, false},
                   {"centre", {5, 2}, false},
                   {"left end", {0.3, 2}, true},
                   {"inner area", {2, 2}, false}},
                  onEllipse);
    // Corners given the other way round.
    EXPECT_TRUE(cMath2d::PointOnEllipse({5, 3.8}, {10, 4}, {0, 0}, 0.5));
}

TEST(Math2d, PointOnEllipseNoWiderThanTheBandHasNoHole)
{
    // 0.8 wide with a band of 0.5: the inner box is inverted; every point of
    // the ellipse is on the outline, the centre too.
    RunShapeCases({{"centre", {0.4, 0.4}, true},
                   {"near the centre", {0.45, 0.4}, true},
                   {"outside", {1, 0.4}, false}},
                  [](const cVector2D& p) {
                      // The inner half width is 0.4 - 0.5 = -0.1. Squaring would hide the sign,
                      // and (0.45, 0.4) would then seem to lie in a hole, as (0.05 / 0.1) squared
                      // is below 1.
                      return cMath2d::PointOnEllipse(p, {0, 0}, {0.8, 0.8}, 0.5);
                  });
}

TEST(Math2d, PointInEllipseExcludesTheOutline)
{
    RunShapeCases({{"centre", {5, 2}, true},
                   {"top of the outline", {5, 4}, false},
                   {"left end of the outline", {0, 2}, false},
                   {"just inside", {5, 3.9}, true},
                   {"outside", {10.1, 2}, false}},
                  [](const cVector2D& p) { return cMath2d::PointInEllipse(p, {0, 0}, {10, 4}); });
    // A circle of radius 2 about (2, 2): 1.4 on both axes is 1.98 from the centre, 1.42 is 2.01.
    RunShapeCases({{"circle, inside", {3.4, 3.4}, true}, {"circle, outside", {3.42, 3.42}, false}},
                  [](const cVector2D& p) { return cMath2d::PointInEllipse(p, {4, 4}, {0, 0}); });
}

TEST(Math2d, PointInTriangle)
{
    struct Case
    {
        const char* what;
        double px, py, ax, ay, bx, by, cx, cy;
        bool inside;
    };
    // The result must not depend on whether the corners run clockwise or the other way. Corners on
    // one line enclose nothing, so no point is inside, not even one on that line.
    const Case cases[] = {
        {"inside", 1, 1, 0, 0, 4, 0, 0, 4, true},
        {"inside, other winding", 1, 1, 0, 0, 0, 4, 4, 0, true},
        {"on an edge", 2, 0, 0, 0, 4, 0, 0, 4, false},
        {"on the long edge", 2, 2, 0, 0, 4, 0, 0, 4, false},
        {"on a corner", 0, 0, 0, 0, 4, 0, 0, 4, false},
        {"outside", 3, 3, 0, 0, 4, 0, 0, 4, false},
        {"corners on one line", 1, 1, 0, 0, 1, 1, 2, 2, false},
        {"corners on one line, off it", 1, 0, 0, 0, 1, 1, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cMath2d::PointInTriangle(c.px, c.py, c.ax, c.ay, c.bx, c.by, c.cx, c.cy),
                  c.inside);
    }
}

TEST(Math2d, SegmentsIntersect)
{
    struct Case
    {
        const char* what;
        double ax, ay, bx, by, cx, cy, dx, dy;
        bool crosses;
        double x, y;
    };
    // A crossing counts when it lies strictly within both segments; a shared end, an overlap and a
    // zero-length segment do not count. In the last case both lines pass (11, 25), the middle of
    // each segment.
    const Case cases[] = {
        {"diagonals", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {"shared end point", 0, 0, 2, 2, 2, 2, 3, 0, false, 0, 0},
        {"parallel", 0, 0, 2, 0, 0, 1, 2, 1, false, 0, 0},
        {"collinear overlap", 0, 0, 4, 0, 1, 0, 3, 0, false, 0, 0},
        {"zero-length first", 1, 1, 1, 1, 0, 2, 2, 0, false, 0, 0},
        {"zero-length second", 0, 0, 2, 2, 1, 1, 1, 1, false, 0, 0},
        {"crossing beyond B", 0, 0, 1, 0, 2, -1, 2, 1, false, 0, 0},
        {"crossing before A", 0, 0, 1, 0, -1, -1, -1, 1, false, 0, 0},
        {"steep and far from the origin", 10, 20, 12, 30, 9, 26, 13, 24, true, 11, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 99 is a marker: without a crossing, x and y must keep what the caller had in them.
        double x = 99, y = 99;
        EXPECT_EQ(cMath2d::SegmentsIntersect(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy, x, y),
                  c.crosses);
        EXPECT_NEAR(x, c.crosses ? c.x : 99, kEps);
        EXPECT_NEAR(y, c.crosses ? c.y : 99, kEps);
    }
}

TEST(Math2d, RotatedEllipseHalfWidth)
{
    EXPECT_NEAR(cMath2d::RotatedEllipseHalfWidth(0, 3, 1), 3, kEps);
    // Sampled every 4 degrees: at 90 the widest sample is at 88 degrees.
    EXPECT_NEAR(cMath2d::RotatedEllipseHalfWidth(90, 3, 2), 2 * std::sin(88 * std::numbers::pi / 180), kEps);
    // The exact half width is sqrt((2 * 2 + 1 * 1) / 2), about 1.58. Sampling can miss the widest
    // point, so the tolerance is far wider than kEps.
    EXPECT_NEAR(cMath2d::RotatedEllipseHalfWidth(45, 2, 1), std::sqrt(2.5), 0.01);
    EXPECT_EQ(cMath2d::RotatedEllipseHalfWidth(30, 0, 0), 0);
}

struct AngleCase
{
    cVector2D a, b;
    double angle;
};

// Takes a plain function pointer, so a lambda passed here may not capture anything.
void ExpectAngles(std::initializer_list<AngleCase> cases,
                  double (*angle)(const cVector2D&, const cVector2D&))
{
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x
                                        << ", " << c.b.y << ")");
        EXPECT_NEAR(angle(c.a, c.b), c.angle, kEps);
    }
}

TEST(Math2d, LineDirectionAngleIsClockwiseFromPlusY)
{
    // Direction of A - B; the three boundaries are continuous.
    const cVector2D o(0, 0);
    // The angle is that of the first point seen from the second: (1, 0) from the origin is 90.
    // Equal points give 0 here, but 270 in cMath2d::Angle.
    ExpectAngles({{{0, 1}, o, 0},
                  {{1, 1}, o, 45},
                  {{1, 0}, o, 90},
                  {{1, -1}, o, 135},
                  {{0, -1}, o, 180},
                  {{-1, -1}, o, 225},
                  {{-1, 0}, o, 270},
                  {{-1, 1}, o, 315},
                  {{7, 3}, {7, 3}, 0}},
                 &cMath2d::LineDirectionAngle);
}

TEST(Math2d, AngleWithYUp)
{
    const cVector2D o(0, 0);
    // Here the direction runs from the first point to the second. Straight along +x is 360, not 0,
    // so a caller testing for 0 would miss it.
    ExpectAngles({{o, {1, 0}, 360},
                  {o, {1, 1}, 45},
                  {o, {0, 1}, 90},
                  {o, {-1, 1}, 135},
                  {o, {-1, 0}, 180},
                  {o, {-1, -1}, 225},
                  {o, {0, -1}, 270},
                  {o, {1, -1}, 315},
                  {o, o, 270}},
                 [](const cVector2D& a, const cVector2D& b) { return cMath2d::Angle(false, a, b); });
}

TEST(Math2d, AngleWithYDown)
{
    const cVector2D o(0, 0);
    // With y down, +x gives 0 instead of 360, and (1, 1) gives -45 rather than 315. Callers can't
    // count on a result from 0 to 360.
    ExpectAngles({{o, {1, 0}, 0},
                  {o, {1, -1}, 45},
                  {o, {0, -1}, 90},
                  {o, {-1, -1}, 135},
                  {o, {-1, 0}, 180},
                  {o, {-1, 1}, 225},
                  {o, {0, 1}, 270},
                  {o, {1, 1}, -45},
                  {o, o, 270}},
                 [](const cVector2D& a, const cVector2D& b) { return cMath2d::Angle(true, a, b); });
}

TEST(Math2d, RotatePoint2DTurnsClockwiseWithYUp)
{
    struct Case
    {
        cVector3D centre, point;
        double angle;
        cVector3D result;
    };
    // Turning by 90 takes an offset (dx, dy) to (dy, -dx): from the centre (5, 2), the point (0,
    // 0) has offset (-5, -2), which becomes (-2, 5) and so (3, 7). The z of the result is 0
    // whatever the inputs hold, even when the angle is 0.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 90, {0, -1, 0}},
        {{5, 2, 9}, {0, 0, 7}, 90, {3, 7, 0}},
        {{5, 2, 9}, {0, 0, 7}, 0, {0, 0, 0}},
        {{1, 1, 0}, {2, 1, 0}, 180, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const cVector3D r = RotatePoint2D(c.centre, c.point, c.angle);
        EXPECT_NEAR(r.x, c.result.x, kEps);
        EXPECT_NEAR(r.y, c.result.y, kEps);
        EXPECT_EQ(r.z, 0.0);
    }
}

} // namespace
