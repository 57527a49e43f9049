// The project assistant's borderline choice and the sketch's frame.
#include <gtest/gtest.h>

#include "planner/AssistantGeometry.h"

namespace {

using velmarond::AssistantBorderline;

// The angle follows from height over distance: 2 at 2 and 4 at 4 are both 45 degrees, so the first
// row wins, while 8 at 4 is about 63 degrees and beats them. The result is a row index, or -1 when
// no row qualifies.
TEST(AssistantGeometry, TheSteepestBorderlineWithinTheRadiusIsCritical)
{
    struct Case
    {
        const char* what;
        std::vector<AssistantBorderline> rows;
        double radius;
        int critical;
    };
    const Case cases[] = {
        {"no borderline", {}, 10.0, -1},
        {"equal angles: the first", {{2, 1, 2}, {4, 1, 4}}, 10.0, 0},
        {"a later, steeper one", {{2, 1, 2}, {4, 1, 8}}, 10.0, 1},
        {"beyond the radius never", {{11, 1, 50}}, 10.0, -1},
        {"at the radius counts", {{10, 1, 1}}, 10.0, 0},
        {"no height never", {{3, 1, 0}}, 10.0, -1},
        {"on the slewing axis: 90 degrees", {{3, 1, 30}, {0, 1, 0.5}}, 10.0, 1},
        {"behind the axis never", {{-2, 1, 5}}, 10.0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmarond::CriticalBorderline(c.rows, c.radius), c.critical) << c.what;
}

TEST(AssistantGeometry, TheSketchFitsTheLiftIntoItsView)
{
    struct Case
    {
        const char* what;
        double radius;
        double chassisLength;
        std::vector<AssistantBorderline> rows;
        double scale;
        double axisX;
    };
    // 33 is the reach 6 + 7 = 13 plus 20, and 32 is the height 20 plus 12. The fresh wizard's 8.6
    // is likewise 258 / (10 + 20).
    const double wide = 258.0 / 33.0;
    const double tall = 290.0 / 32.0;
    const double withChassis = 258.0 / (4.0 + 10.0 + 10.0);
    const Case cases[] = {
        {"a fresh wizard", 10.0, 0.0, {}, 8.6, 86.0},
        {"a borderline 6, 7, 8", 10.0, 0.0, {{6, 7, 8}}, wide, 129.0 - 13.0 * 0.5 * wide},
        {"a borderline 20 high", 10.0, 0.0, {{2, 1, 20}}, tall, 129.0 - 10.0 * 0.5 * tall},
        {"a crane's chassis of 4", 10.0, 4.0, {}, withChassis, 4.0 * withChassis},
    };
    for (const Case& c : cases) {
        // Starts from the radius alone; each borderline is then included before the frame is
        // fitted.
        velmarond::SketchExtents extents(c.radius);
        for (const AssistantBorderline& b : c.rows)
            extents.Include(b);
        const velmarond::SketchFrame frame = velmarond::FitSketch(258, 290, c.radius, c.chassisLength, extents);
        EXPECT_DOUBLE_EQ(frame.scale, c.scale) << c.what;
        EXPECT_DOUBLE_EQ(frame.axisX, c.axisX) << c.what;
        EXPECT_DOUBLE_EQ(frame.loadX, c.axisX + c.radius * c.scale) << c.what;
        // The ground line is 232 in every case, four fifths of the height 290, whatever the scale.
        EXPECT_EQ(frame.groundY, 232) << c.what;
    }
    const velmarond::SketchFrame fresh = velmarond::FitSketch(258, 290, 10.0, 0.0, velmarond::SketchExtents(10.0));
    // The axis at 86 plus 10 times 8.6 gives 172, so axis and load divide the width of 258 into
    // thirds.
    EXPECT_DOUBLE_EQ(fresh.loadX, 172.0);
}

} // namespace
