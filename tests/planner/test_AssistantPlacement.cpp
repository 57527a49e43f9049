// The angle that hangs a boom's hook at the assistant's radius: the main
// boom's for a straight boom and an extension, the jib's own for a luffing
// jib, in tenths of a degree on the crane's side of the radius.
#include <gtest/gtest.h>

#include "crane/boom/BoomGeometry.h"
#include "planner/AssistantPlacement.h"

#include <cmath>

namespace {

using velmarond::TBoomValues;

TBoomValues Boom(int type)
{
    TBoomValues v;
    v.type = type;
    v.pivotX = 1.0;
    v.pivotY = 2.0;
    v.mainAngle = 60.0;
    v.mainLength = 20.0;
    return v;
}

double HookX(TBoomValues v, double angle)
{
    (v.type == 40 ? v.jibAngle : v.mainAngle) = angle;
    return velmarond::BoomHeads(v).hookPoint.x;
}

TEST(AssistantPlacement, TheHookHangsWithinATenthOfADegreeOnTheCranesSideOfTheRadius)
{
    TBoomValues extension = Boom(10);
    extension.mainLength = 30.0;
    extension.jibLength = 10.0;
    extension.jibAngle = 20.0;
    TBoomValues luffing = Boom(40);
    luffing.mainLength = 40.0;
    luffing.mainAngle = 80.0;
    luffing.jibLength = 30.0;
    struct Case
    {
        const char* name;
        TBoomValues boom;
        double radius;
        double angle;  // 0: only the rule is checked
    };
    const Case cases[] = {
        {"main boom", Boom(0), 12.0, 49.5},  // cos a = 13 / 20: 49.46 degrees
        {"main boom, a chart row", Boom(0), 10.0, 56.7},
        {"extension", extension, 25.0, 0.0},
        {"luffing jib", luffing, 20.0, 62.1},  // cos j = (21 - 40 cos 80) / 30
    };
    for (const Case& c : cases) {
        const std::optional<double> angle = velmarond::HookAngleForRadius(c.boom, c.radius);
        ASSERT_TRUE(angle) << c.name;
        if (c.angle != 0.0)
            EXPECT_DOUBLE_EQ(*angle, c.angle) << c.name;
        EXPECT_DOUBLE_EQ(std::round(*angle * 10.0) / 10.0, *angle) << c.name;
        EXPECT_LE(HookX(c.boom, *angle), c.radius) << c.name;
        EXPECT_GT(HookX(c.boom, *angle - 0.1), c.radius) << c.name;
    }
}

TEST(AssistantPlacement, ABoomThatReachesTheRadiusAtNoAngleIsLeftAlone)
{
    EXPECT_FALSE(velmarond::HookAngleForRadius(Boom(0), 25.0));
    // A boom kind without members fixes no hook point.
    EXPECT_FALSE(velmarond::HookAngleForRadius(Boom(100), 5.0));
}

} // namespace
