// The ground profile's numbers: elevations, origin sections, profile
// lengths, level elevations and the grid values.
#include <gtest/gtest.h>

#include "scene/TerrainProfile.h"

#include <cmath>

using velmarond::TerrainProfile;

namespace {

// B = 2, H1 = 3, H2 = 1; breaks at 5, 10, 15, 20.
TerrainProfile Profile(int type)
{
    // The levels stay apart with these numbers, so an expected height tells which one was chosen:
    // 2 is the base, 5 the base plus height1 (2 + 3), 3 the base plus height2 (2 + 1) and 4 the
    // base plus height1 minus height2 (2 + 3 - 1).
    TerrainProfile p;
    p.type = type;
    p.baseHeight = 2.0;
    p.height1 = 3.0;
    p.height2 = 1.0;
    p.length1 = 5.0;
    p.length2 = 5.0;
    p.length3 = 5.0;
    p.length4 = 5.0;
    return p;
}

TEST(TerrainProfile, HeightsAlongEveryType)
{
    struct Case { int type; double x; double height; };
    // Points on a break and 0.001 beside it pin down which side owns the break itself. A
    // comparison changed between strict and inclusive shows up here: type 2 is still 5 at 5.0 and
    // already 2 at 5.001.
    const Case cases[] = {
        {0, -100, 2}, {0, 100, 2}, {1, 0, 2}, {1, 1e6, 2},
        // slope down: the slope belongs to the lower level
        {2, 5.0, 5}, {2, 5.001, 2}, {2, 7.5, 2}, {2, 50, 2}, {2, -50, 5},
        {3, 5.0, 5}, {3, 5.001, 2},
        // slope up: the upper level begins after b2
        {4, 5.0, 2}, {4, 7.5, 2}, {4, 10.0, 2}, {4, 10.001, 5},
        {5, 5.0, 2}, {5, 5.001, 5},
        // dam: x exactly at b2 falls to the last level
        {6, 0, 2}, {6, 7.5, 2}, {6, 9.999, 2}, {6, 10.0, 4}, {6, 10.001, 5}, {6, 14.999, 5},
        {6, 15.0, 4}, {6, 17.5, 4}, {6, 100, 4},
        // hollow: x exactly at b1 falls to the last level, slopes give the bottom
        {7, 4.999, 5}, {7, 5.0, 3}, {7, 5.001, 2}, {7, 12, 2}, {7, 19.999, 2}, {7, 20.0, 3},
        {7, 100, 3},
        // unknown types
        {8, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " x " << c.x);
        EXPECT_DOUBLE_EQ(Profile(c.type).HeightAt(c.x), c.height);
    }
}

TEST(TerrainProfile, OriginSections)
{
    struct Case { int type; double length1; double length2; double length3; int section; };
    const Case cases[] = {
        {0, 5, 5, 5, 0}, {1, 5, 5, 5, 0}, {9, 5, 5, 5, 0},
        {2, 0, 5, 5, 1}, {2, -1, 5, 5, 3}, {3, 5, 5, 5, 1}, {5, -0.5, 5, 5, 3},
        {4, -3, 5, 5, 1}, {4, -6, 5, 5, 3},
        {6, -4, 5, 5, 1}, {6, -5, 5, 5, 3}, {6, -7, 5, 5, 2}, {6, -12, 5, 5, 3},
        {7, 1, 5, 5, 1}, {7, 0, 5, 5, 3}, {7, -12, 5, 5, 2}, {7, -20, 5, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " length1 " << c.length1);
        TerrainProfile p = Profile(c.type);
        // Changing length1 shifts the breaks past the origin. For type 6, -4 gives b2 = 1 and
        // section 1; -5 puts b2 exactly on 0 and gives 3; -7 gives b2 = -2 and b3 = 3, so section
        // 2; -12 leaves b3 at -2 and gives 3 again.
        p.length1 = c.length1;
        p.length2 = c.length2;
        p.length3 = c.length3;
        EXPECT_EQ(p.OriginSection(), c.section);
    }
}

TEST(TerrainProfile, ProfileLengths)
{
    struct Case { int type; double angle; double length; };
    TerrainProfile base = Profile(1);
    // Powers of two make each sum unique, so a result names the lengths in it: 3 is 1 + 2, 7 is 1
    // + 2 + 4 and 15 takes in all four. Type 7 drops from 15 to 3 just above 180 degrees, with 180
    // itself still on the long side.
    base.length1 = 1;
    base.length2 = 2;
    base.length3 = 4;
    base.length4 = 8;
    const Case cases[] = {
        {0, 90, 0}, {1, 90, 0}, {2, 90, 3}, {4, 90, 3}, {3, 90, 1}, {5, 90, 1}, {6, 90, 7},
        {7, 180.0, 15}, {7, 180.1, 3}, {7, 90, 15}, {8, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " angle " << c.angle);
        TerrainProfile p = base;
        p.type = c.type;
        EXPECT_DOUBLE_EQ(p.ProfileLength(c.angle), c.length);
    }
}

TEST(TerrainProfile, LevelElevationsAboveTheBase)
{
    using namespace velmarond;
    struct Case { int type; double first; double middle; double last; };
    // Type 6 ends at 2 because its last level lies at height1 minus height2, 3 - 1.
    const Case cases[] = {
        {2, 3, 0, 0}, {3, 3, 0, 0}, {4, 0, 0, 3}, {5, 0, 0, 3}, {6, 0, 3, 2}, {7, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TerrainProfile p = Profile(c.type);
        EXPECT_EQ(p.LevelElevation(LevelFirst), c.first);
        EXPECT_EQ(p.LevelElevation(LevelLast), c.last);
        if (p.HasMiddleLevel())
            EXPECT_EQ(p.LevelElevation(LevelMiddle), c.middle);
        // Each level agrees with the elevation query on its flat part.
        EXPECT_DOUBLE_EQ(p.HeightAt(-100) - p.baseHeight, c.first);
        EXPECT_DOUBLE_EQ(p.HeightAt(100) - p.baseHeight, c.last);
    }
}

TEST(TerrainProfile, GridValuesAreIndexedAndLeaveOutTheCentre)
{
    // From -200 to 200 in steps of 10 there are 41 positions; without the two ends and the centre
    // 38 remain.
    const auto metric = velmarond::GridValues(200.0, 10.0);
    ASSERT_EQ(metric.size(), 38u);
    EXPECT_EQ(metric.front(), -190.0);
    EXPECT_EQ(metric.back(), 190.0);

    const double feet = 3.28084;
    const auto imperial = velmarond::GridValues(200.0 * feet, 10.0 * feet);
    ASSERT_EQ(imperial.size(), 38u);
    for (size_t i = 0; i < imperial.size(); ++i) {
        // Entry 18 is position 19, one step below zero, and entry 19 is position 21, one step
        // above it.
        const int index = int(i) + (i < 19 ? 1 : 2);  // 20 is the centre
        EXPECT_DOUBLE_EQ(imperial[i], -200.0 * feet + index * 10.0 * feet);
    }
    EXPECT_NEAR(imperial.front(), -623.3596, 1e-9);
    EXPECT_TRUE(velmarond::GridValues(200.0, 0.0).empty());
}

} // namespace
