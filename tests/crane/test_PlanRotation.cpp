/*
 * Checks that PlanRotate turns a point about a centre and cuts each coordinate to a whole number.
 */
#include <gtest/gtest.h>

#include "crane/core/PlanRotation.h"

using velmarond::PlanRotate;
using velmarond::TPlanTurn;

TEST(PlanRotation, TurnsAboutTheCentreAndTruncatesEachCoordinate)
{
    struct Case
    {
        double angle;
        double px, py, cx, cy;
        int x, y;
    };
    const Case cases[] = {
        {0, 110.7, 40.9, 100, 50, 110, 40},    // no turn: only truncated
        {90, 110, 50, 100, 50, 100, 40},       // +x turns to −y
        {180, 110, 50, 100, 50, 90, 50},
        {-90, 110, 50, 100, 50, 100, 60},
        {30, 110, 60, 100, 50, 113, 53},       // 113.66…, 53.66…
    };
    for (const Case& c : cases) {
        const QPoint p = PlanRotate(c.px, c.py, c.cx, c.cy, TPlanTurn::ByAngle(c.angle));
        EXPECT_EQ(p, QPoint(c.x, c.y)) << c.angle;
    }
}

TEST(PlanRotation, NegativeCoordinatesTruncateTowardZero)
{
    // This turn leaves the point in place, so only the cut shows: -3.7 gives -3 and -0.2 gives 0,
    // where rounding down would give -4 and -1.
    const QPoint p = PlanRotate(-3.7, -0.2, 0, 0, TPlanTurn{0.0, 1.0});
    EXPECT_EQ(p, QPoint(-3, 0));
}
