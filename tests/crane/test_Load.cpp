// The load on the hook: hook centring, the depth of the body's surface, the
// rigging height, the body's extents under the rope and the shortest rope
// distance a drawing keeps.
#include <gtest/gtest.h>

#include "LoadTestSupport.h"
#include "support/TestSupport.h"

#include "core/cVector3D.h"

#include <vector>

namespace {

using cranetest::LoadOnList;
using testsupport::ScopedDecimalSeparator;

// Inheriting LoadOnList lets the tests use load, Rigging(), Hook() and SetBody() unqualified.
// GoogleTest builds a new fixture for each test, so settings carry over between the cases of one
// loop but not from test to test.
class Load : public ::testing::Test, public LoadOnList
{
};

struct CenterCase
{
    const char* name;
    int type;
    double length;
    double width;
    double centerX;
    double centerZ;
};

// The hook goes to half the body's length and width, rounded to three decimals: 1.2345 / 2 =
// 0.61725 becomes 0.617 and 0.0015 / 2 = 0.00075 becomes 0.001. Standing cylinder and cone use the
// width on both axes, so 8 by 3 gives 1.5 and 1.5, not 4.
TEST_F(Load, CenterHookOverTheBody)
{
    const std::vector<CenterCase> cases = {
        {"box", 0, 6.25, 2.5, 3.125, 1.25},
        {"standing cylinder: its width both ways", 1, 8, 3, 1.5, 1.5},
        {"lying cylinder", 2, 5, 2, 2.5, 1},
        {"pyramid", 3, 4, 3, 2, 1.5},
        {"saddle roof", 4, 7, 2.2, 3.5, 1.1},
        {"cone", 5, 8, 3, 1.5, 1.5},
        {"three decimals as the user sees them", 0, 1.2345, 0.0015, 0.617, 0.001},
        {"zero size", 0, 0, 0, 0, 0},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const ScopedDecimalSeparator scoped(separator);
        for (const CenterCase& c : cases) {
            SetBody(c.type, c.length, c.width, 1.0);
            // No case expects 9, so a hook left unmoved fails, also for the body of size zero.
            load.SetCenterX(9);
            load.SetCenterZ(9);
            load.CenterHook();
            EXPECT_EQ(load.GetCenterX(), c.centerX) << c.name;
            EXPECT_EQ(load.GetCenterZ(), c.centerZ) << c.name;
        }
    }
}

// Rigging types 1 and 2 get Z1 to Z3 on the middle of the width, 3 / 2 = 1.5, while types 3 and 6
// keep the 0.2 set before. Load type 7 has no body, so neither hook nor distances move, even with
// rigging type 1.
TEST_F(Load, CenterHookFitsTheRigging)
{
    struct Case
    {
        int loadType;
        int riggingType;
        double z;  // Z1 to Z3 afterwards
    };
    for (const Case& c : std::vector<Case>{{0, 1, 1.5}, {0, 2, 1.5}, {0, 3, 0.2}, {0, 6, 0.2}, {7, 1, 0.2}}) {
        SetBody(c.loadType, 6, 3, 1);
        load.SetCenterX(9);
        Rigging().SetType(c.riggingType);
        Rigging().SetZ1(0.2);
        Rigging().SetZ2(0.2);
        Rigging().SetZ3(0.2);
        load.CenterHook();
        EXPECT_EQ(Rigging().GetZ1(), c.z) << c.loadType << "/" << c.riggingType;
        EXPECT_EQ(Rigging().GetZ2(), c.z) << c.loadType << "/" << c.riggingType;
        EXPECT_EQ(Rigging().GetZ3(), c.z) << c.loadType << "/" << c.riggingType;
        if (c.loadType == 7)
            EXPECT_EQ(load.GetCenterX(), 9) << "a load without a body keeps its hook";
    }
}

// The point (u, v) counts from the body's reference corner along length and width; depth is
// measured down from the body's highest level.
struct DepthCase
{
    const char* name;
    int type;
    double u;
    double v;
    double depth;
};

// The box includes its edges: u = 4 still gives 0, 4.001 gives the full height 1. The lying
// cylinder is as high as it is wide, so v = 0.5 lies at depth 1 - sqrt(1 - 0.25), and points
// beside it get 2. The roof's ridge crosses the middle of the length, so u = 1 is halfway up.
TEST_F(Load, SurfaceDepth)
{
    // Every body is 4 long, 2 wide and 1 high (the lying cylinder 2 high).
    const std::vector<DepthCase> cases = {
        {"box corner", 0, 0, 0, 0},
        {"box far corner", 0, 4, 2, 0},
        {"beyond the box's end", 0, 4.001, 2, 1},
        {"beyond its side", 0, 1, 2.001, 1},
        {"before its end", 0, -0.001, 0, 1},
        {"cylinder centre", 1, 1, 1, 0},
        {"cylinder rim", 1, 1, 0, 0},
        {"outside the cylinder", 1, 0, 0, 1},
        {"tank side v = 0", 2, 1, 0, 1},
        {"tank side v = W", 2, 1, 2, 1},
        {"tank top", 2, 1, 1, 0},
        {"tank between", 2, 1, 0.5, 1 - std::sqrt(0.75)},
        {"beyond the tank's end", 2, 4.5, 1, 2},
        {"beside the tank", 2, 1, 2.5, 2},
        {"pyramid apex", 3, 2, 1, 0},
        {"pyramid diagonal", 3, 1, 0.5, 1},
        {"pyramid face at the reference end", 3, 0.5, 1, 0.75},
        {"pyramid face at the far side", 3, 2, 1.5, 0.5},
        {"pyramid face at the far end", 3, 3, 1, 0.5},
        {"pyramid face at the reference side", 3, 2, 0.5, 0.5},
        {"roof rising", 4, 1, 1, 0.5},
        {"roof ridge", 4, 2, 1, 0},
        {"roof falling", 4, 3, 1, 0.5},
        {"roof eave", 4, 4, 1, 1},
        {"beyond the roof", 4, 4.5, 1, 1},
        {"beside the roof", 4, 1, 2.5, 1},
        {"cone apex", 5, 1, 1, 0},
        {"cone flank", 5, 1, 0.5, 0.5},
        {"outside the cone", 5, 0, 0, 1},
        {"no body", 9, 1, 1, 0},
    };
    for (const DepthCase& c : cases) {
        SetBody(c.type, 4, 2, 1);
        EXPECT_DOUBLE_EQ(load.GetSurfaceDepth(c.u, c.v), c.depth) << c.name;
    }
}

// Type 0 yields the negative surface depth under the hook: 0.5 off the axis of a cone with radius
// 1 and height 3 is 1.5 deep. Types 1 and 4 yield Y1 = 2, types 5 and 6 yield Y1 + Y2 = 2.5.
TEST_F(Load, RiggingHeight)
{
    SetBody(5, 0, 2, 3);
    Rigging().SetY1(2);
    Rigging().SetY2(0.5);
    struct Case
    {
        int riggingType;
        double centerZ;
        double height;
    };
    // Without rigging the hook rests on the cone: 0 on its apex, lower off it.
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {0, 0.5, -1.5}, {1, 1, 2}, {4, 1, 2},
                                            {5, 1, 2.5}, {6, 1, 2.5}, {7, 1, 0}, {-1, 1, 0}}) {
        Rigging().SetType(c.riggingType);
        load.SetCenterX(1);
        load.SetCenterZ(c.centerZ);
        EXPECT_DOUBLE_EQ(load.GetRiggingHeight(), c.height) << c.riggingType;
    }
}

struct ExtentsCase
{
    const char* name;
    int type;
    double length;
    double width;
    double height;
    bool result;
    int objectType;
    cVector3D corner1;
    cVector3D corner2;
};

// The rope's top at y = 30 and a distance of 8.5 put the body's top at 21.5. Corner 1 is x = 20 -
// 3 = 17, y = 21.5 - 1.2 = 20.3, z = 5 + 1.25 = 6.25; corner 2 adds the length to x but subtracts
// the width from z.
TEST_F(Load, ExtentsUnderTheRope)
{
    const cVector3D unset(99, 99, 99);
    const std::vector<ExtentsCase> cases = {
        {"box", 0, 6, 2.5, 1.2, true, 10, {17, 20.3, 6.25}, {23, 21.5, 3.75}},
        {"standing cylinder: width both ways", 1, 9, 2.5, 1.2, true, 12, {17, 20.3, 6.25}, {19.5, 21.5, 3.75}},
        {"lying cylinder: its width is its height", 2, 6, 2.5, 0, true, 18, {17, 19, 6.25}, {23, 21.5, 3.75}},
        {"pyramid", 3, 6, 2.5, 1.2, true, 11, {17, 20.3, 6.25}, {23, 21.5, 3.75}},
        {"saddle roof", 4, 6, 2.5, 1.2, true, 17, {17, 20.3, 6.25}, {23, 21.5, 3.75}},
        {"cone", 5, 0, 2.5, 1.2, true, 20, {17, 20.3, 6.25}, {19.5, 21.5, 3.75}},
        {"cylinder without height", 1, 9, 2.5, 0, false, -5, unset, unset},
        {"box without width", 0, 6, 0, 1.2, false, -5, unset, unset},
        {"no body", 7, 6, 2.5, 1.2, false, -5, unset, unset},
    };
    for (const ExtentsCase& c : cases) {
        SetBody(c.type, c.length, c.width, c.height);
        load.SetCenterX(3);
        load.SetCenterZ(1.25);
        load.SetRopeToLoad(8.5);
        // Values no successful case produces show that a failed call leaves all three outputs as
        // they were.
        int objectType = -5;
        cVector3D corner1 = unset;
        cVector3D corner2 = unset;
        EXPECT_EQ(load.GetExtents({20, 30, 5}, objectType, corner1, corner2), c.result) << c.name;
        EXPECT_EQ(objectType, c.objectType) << c.name;
        for (const auto& [got, want] : {std::pair{corner1, c.corner1}, std::pair{corner2, c.corner2}}) {
            EXPECT_DOUBLE_EQ(got.x, want.x) << c.name;
            EXPECT_DOUBLE_EQ(got.y, want.y) << c.name;
            EXPECT_DOUBLE_EQ(got.z, want.z) << c.name;
        }
    }
}

// The body is valid, so only the -1 in the top's x or y makes the call fail.
TEST_F(Load, ExtentsWithoutRopePositionFailUntouched)
{
    SetBody(0, 6, 2.5, 1.2);
    for (const cVector3D& top : {cVector3D(-1, 30, 5), cVector3D(20, -1, 5)}) {
        int objectType = -5;
        cVector3D corner1(99, 99, 99);
        cVector3D corner2(99, 99, 99);
        EXPECT_FALSE(load.GetExtents(top, objectType, corner1, corner2));
        EXPECT_EQ(objectType, -5);
        EXPECT_EQ(corner1, cVector3D(99, 99, 99));
        EXPECT_EQ(corner2, cVector3D(99, 99, 99));
    }
}

struct RopeCase
{
    const char* name;
    double ropeToLoad;
    double antiTwoBlock;
    double heightD;
    double hookBlock;
    double after;
};

// The minimum is the larger of switch distance and height D, plus hook block and rigging height:
// max(1.0, 1.2) + 0.8 + 3 = 5.0. At 4.995 the shortfall is below 0.01, so the distance is kept and
// nothing is reported.
TEST_F(Load, MinimumRopeDistance)
{
    const std::vector<RopeCase> cases = {
        {"3D: the height D and the hook block", 0, 1.0, 1.2, 0.8, 5.0},
        {"2D: without the hook block", 2, 1.0, 1.2, 0, 4.2},
        {"the switch distance when it is larger", 0, 1.5, 1.2, 0, 4.5},
        {"within 0.01 of the minimum", 4.995, 1.0, 1.2, 0.8, 4.995},
        {"long enough", 7, 1.0, 1.2, 0.8, 7},
    };
    Rigging().SetType(1);
    Rigging().SetY1(3);
    for (const RopeCase& c : cases) {
        cranetest::LoadObserver observer;
        load.SetObserver(&observer);
        load.SetRopeToLoad(c.ropeToLoad);
        Hook().SetHeightD(c.heightD);
        const bool raised = load.KeepMinimumRopeToLoad(c.antiTwoBlock, c.hookBlock);
        EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), c.after) << c.name;
        EXPECT_EQ(raised, c.after != c.ropeToLoad) << c.name;
        EXPECT_EQ(observer.modified, raised ? 1 : 0) << c.name << ": the plan hears of the change";
    }
    // The last observer ended with the loop, and the call below makes a change to report, so the
    // pointer must be dropped first.
    load.SetObserver(nullptr);
    load.SetRopeToLoad(0);
    EXPECT_TRUE(load.KeepMinimumRopeToLoad(1.0, 0.8));
}

// With the ID set, height D is the last field of the text, 1.7, which exceeds the switch distance
// of 1.0 and therefore decides the minimum.
TEST_F(Load, MinimumRopeDistanceTakesTheDatabaseHooksHeightD)
{
    Hook().SetID(12);
    Hook().SetHeightD(9);  // the own hook's value no longer applies
    Hook().SetCBOText("12;3;2.5;4;50;0.8;1.7");
    EXPECT_DOUBLE_EQ(load.GetMinimumRopeToLoad(1.0, 0.0), 1.7 + load.GetRiggingHeight());
}

} // namespace
