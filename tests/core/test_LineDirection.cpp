/*
 * Checks the angle of a line between two integer points and the point a given distance along a
 * line. PointTowards comes in two forms, one for double vectors and one for canvas integers, and
 * both run over the same table so that they stay in step.
 */
#include <gtest/gtest.h>

#include "core/LineDirection.h"

#include <climits>

namespace {

TEST(LineDirection, LineAngleDeg)
{
    struct Case
    {
        int x2, y2;
        double angle;
    };
    // Angles grow from +x towards +y.
    const Case cases[] = {
        {10, 0, 360},    // +x gives 360, not 0
        {10, 10, 45},   {0, 10, 90},    {-10, 10, 135}, {-10, 0, 180},
        {-10, -10, 225}, {0, -10, 270}, {10, -10, 315},
        {0, 0, 270},     // equal points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(0, 0) to (" << c.x2 << ", " << c.y2 << ")");
        EXPECT_NEAR(LineAngleDeg(0, 0, c.x2, c.y2), c.angle, 1e-9);
    }
    // Differences beyond the int range.
    EXPECT_NEAR(LineAngleDeg(INT_MIN, 0, INT_MAX, 0), 360, 1e-9);
    // One unit of y over about 4.29e9 of x turns the angle some 1.3e-8 degrees from 180, hence the
    // wider tolerance.
    EXPECT_NEAR(LineAngleDeg(INT_MAX, 0, INT_MIN, 1), 180, 1e-6);
}

struct TowardsCase
{
    int x1, y1, x2, y2;
    double distance;
    double x, y;     // the point
    int ix, iy;      // the canvas form
};

TEST(LineDirection, PointTowards)
{
    const double h = 5 * 0.70710678118654752;   // 3.54
    // For (2, 3) to (5, 7) the direction is (0.6, 0.8), so 10 units lead to (8, 11). The canvas
    // form cuts the fraction, so a result a hair below 8 would show as 7; these whole-number cases
    // guard against that.
    const TowardsCase cases[] = {
        {0, 0, 10, 0, 5, 5, 0, 5, 0},
        {0, 0, 0, -10, 5, 0, -5, 0, -5},
        {0, 0, 10, 10, 5, h, h, 3, 3},
        {0, 0, -10, 10, 5, -h, h, -3, 3},     // truncated toward zero
        {0, 0, -10, -10, 5, -h, -h, -3, -3},
        {0, 0, 10, -10, 5, h, -h, 3, -3},
        {0, 3, 10, 3, 5, 5, 3, 5, 3},         // along an axis away from 0
        {-3, 0, -3, 10, 5, -3, 5, -3, 5},
        {2, 3, 5, 7, 10, 8, 11, 8, 11},       // a whole-number point off the axes
        {1, 1, 4, 5, 20, 13, 17, 13, 17},     // beyond B on the ray
        {4, 7, 4, 7, 5, 4, 12, 4, 12},        // equal points: straight down
        {4, 7, 9, 7, 0, 4, 7, 4, 7},
    };
    for (const TowardsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", "
                                        << c.y2 << ") by " << c.distance);
        const cVector2D p = PointTowards(cVector2D(c.x1, c.y1), cVector2D(c.x2, c.y2), c.distance);
        EXPECT_NEAR(p.x, c.x, 1e-9);
        EXPECT_NEAR(p.y, c.y, 1e-9);
        const QPoint q = PointTowards(c.x1, c.y1, c.x2, c.y2, c.distance);
        EXPECT_EQ(q.x(), c.ix);
        EXPECT_EQ(q.y(), c.iy);
    }
}

} // namespace
