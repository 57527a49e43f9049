// Pick tests of the flat shapes: grips, outlines and insides.
#include "site/SiteTestSupport.h"

#include "site/cArrow2D.h"
#include "site/cDimensioning.h"
#include "site/cEllipse.h"
#include "site/cLine2D.h"
#include "site/cRectangle.h"
#include "site/cTriangle.h"

#include <gtest/gtest.h>

namespace {

// The hit and inside answers are independent: a point well within a shape can be inside without
// hitting anything, and a grip can be hit from outside.
struct Pick
{
    cVector2D point;
    bool hit;
    int handle;
    bool inside;
};

// Builds one shape from its two stored points and checks all picks against it. In these tables
// handle 0 goes with a miss, 1 with the outline away from any grip, and 2 and 3 with P1 and P2.
template <class Shape>
void ExpectPicks(const cVector2D& p1, const cVector2D& p2, double tolerance,
                 std::initializer_list<Pick> picks)
{
    Shape shape(1);
    shape.SetP1(p1);
    shape.SetP2(p2);
    for (const Pick& pick : picks) {
        SCOPED_TRACE(testing::Message() << shape.GetName().toStdString() << " at ("
                                        << pick.point.x << ", " << pick.point.y << ")");
        // Both outputs start with wrong values, -7 and the opposite of the expected flag, so
        // HitTest has to write them on a miss as well.
        int handle = -7;
        bool inside = !pick.inside;
        EXPECT_EQ(shape.HitTest(pick.point, handle, tolerance, inside), pick.hit);
        EXPECT_EQ(handle, pick.handle);
        EXPECT_EQ(inside, pick.inside);
    }
}

// Grip 8 is the corner at P2's x and P1's y, and 5 the one at P1's x and P2's y, so they change
// places when the points are swapped. The pick (10.4, 0.4) is about 0.57 from its corner but only
// 0.4 along each axis, and still counts at tolerance 0.5.
TEST(ShapeHits, RectangleGripsFollowTheStoredPoints)
{
    ExpectPicks<cRectangle>({0, 0}, {10, 5}, 0.5,
                            {{{0, 0}, true, 2, false},
                             {{10, 5}, true, 3, false},
                             {{10.4, 0.4}, true, 8, false},
                             {{0, 5}, true, 5, false},
                             {{5, 0}, true, 9, false},
                             {{5, 5}, true, 6, false},
                             {{10, 2.5}, true, 7, false},
                             {{0, 2.5}, true, 4, false},
                             {{5, 2.5}, true, 10, true},
                             {{3, 5.3}, true, 1, false},
                             {{3, 0}, true, 1, false},     // on the side: not inside
                             {{3, 2}, false, 0, true},
                             {{11, 2.5}, false, 0, false}});
    // Stored the other way round, the corner at (10, 5) is P1.
    ExpectPicks<cRectangle>({10, 5}, {0, 0}, 0.5,
                            {{{10, 5}, true, 2, false},
                             {{0, 0}, true, 3, false},
                             {{0, 5}, true, 8, false},
                             {{10, 0}, true, 5, false}});
}

TEST(ShapeHits, LineWithoutHeightHasItsBoxGripsOnItself)
{
    // Corner and side grips coincide at each end here, and the side grips 7 and 4 are the ones
    // reported, not P2 or P1.
    ExpectPicks<cLine2D>({0, 0}, {10, 0}, 0.5,
                         {{{10.3, 0.3}, true, 7, false},
                          {{-0.3, 0.3}, true, 4, false},
                          {{5, 0.4}, true, 10, false},
                          {{2.5, 0.4}, true, 1, false},
                          {{2.5, 0.6}, false, 0, false}});
    ExpectPicks<cLine2D>({0, 0}, {10, 10}, 0.5,
                         {{{3, 3.2}, true, 1, false},
                          {{0, 10}, true, 5, false},   // a box corner off the line
                          {{2, 8}, false, 0, false}});
}

TEST(ShapeHits, ArrowsAndDimensionLinesOfferTheirEndsOnly)
{
    // The point is 0.3 from both ends of this short arrow, and P1 wins the tie.
    ExpectPicks<cArrow2D>({0, 0}, {0.6, 0}, 0.5, {{{0.3, 0}, true, 2, false}});
    for (bool dimensioning : {false, true}) {
        const std::initializer_list<Pick> picks = {{{0.2, 0.2}, true, 2, false},
                                                   {{10, 5.3}, true, 3, false},
                                                   {{5, 2.5}, true, 1, false},   // not 10
                                                   {{10, 0}, false, 0, false},   // box corner
                                                   {{0, 5}, false, 0, false}};
        if (dimensioning)
            ExpectPicks<cDimensioning>({0, 0}, {10, 5}, 0.5, picks);
        else
            ExpectPicks<cArrow2D>({0, 0}, {10, 5}, 0.5, picks);
    }
}

// The circle has centre (5, 5) and radius 5. (8.75, 8.75) is 5.30 from the centre and misses,
// while (8.32, 8.32) is 4.70 away and hits. P2 at (10, 10) is a grip although it lies well off the
// outline.
TEST(ShapeHits, EllipseOutlineIsABandOnTheInnerSide)
{
    ExpectPicks<cEllipse>({0, 0}, {10, 10}, 0.5,
                          {{{8.75, 8.75}, false, 0, false},   // 0.3 outside
                           {{8.32, 8.32}, true, 1, true},     // 0.3 inside
                           {{5, 5}, true, 10, true},
                           {{7, 7}, false, 0, true},
                           {{10, 10}, true, 3, false}});
}

TEST(ShapeHits, TriangleStandsOnP1WithItsApexAtP2sHeight)
{
    // The base runs from (0, 0) to (10, 0) and the apex is (5, 10). At height 5.1 the right side
    // is at x = 7.45, so (7.5, 5.1) is just outside yet on the outline.
    ExpectPicks<cTriangle>({0, 0}, {10, 10}, 0.5,
                           {{{5, 5}, true, 10, true},
                            {{5, 3}, false, 0, true},
                            {{1, 9}, false, 0, false},
                            {{5, 10.2}, true, 6, false},   // the apex is the grip 6
                            {{7.5, 5.1}, true, 1, false},  // on the right side
                            {{5, 0.2}, true, 9, true}});
}

TEST(ShapeHits, CoincidentPointsMakeEveryGripTheCentre)
{
    // All grips lie at (2, 2), so this fixes their precedence: 10 wins over P1 and P2. A box
    // without area has no inside.
    ExpectPicks<cRectangle>({2, 2}, {2, 2}, 0.5, {{{2.1, 2.1}, true, 10, false}});
}

} // namespace
