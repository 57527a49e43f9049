// Hook positions of chart points by boom type, and the scale of the chart
// diagram they give when a chart is loaded.
#include "ChartTestSupport.h"

#include "crane/boom/ChartHookPosition.h"

#include <cmath>

namespace {

using velmarond::ChartHookInput;
using velmarond::ChartHookPosition;

struct HookCase
{
    const char* what;
    ChartHookInput in;
    double x;
    double y;
};

// Sets what the boom types have in common; lengths, angles and heights that only some types use
// keep their defaults until a case sets them.
ChartHookInput Input(int boomType, double radius, double length, double pivotX, double pivotY)
{
    ChartHookInput in;
    in.boomType = boomType;
    in.radius = radius;
    in.boomLength = length;
    in.pivotX = pivotX;
    in.pivotY = pivotY;
    return in;
}

TEST(ChartHookPositions, FollowTheBoomType)
{
    ChartHookInput extension = Input(10, 40.0, 10.0, 0.0, 0.0);
    extension.mainLength = 30.0;
    // The radius counts from the slewing axis and x from the pivot, so x = 10 + 1 = 11. The hook
    // hangs 2 m below the height of 25, at 23.
    ChartHookInput selfErecting = Input(60, 10.0, 22.0, 1.0, 0.0);
    selfErecting.height = 25.0;
    selfErecting.minHook = 2.0;
    // The upright main boom has its head at 2 + 30 = 32. The 20 m jib reaches 10 m out and so
    // rises sqrt(400 - 100) above it.
    ChartHookInput luffing = Input(40, 10.0, 20.0, 0.0, 2.0);
    luffing.mainLength = 30.0;
    luffing.angle = 90.0;
    // A radius of 1000 marks the reach row: the 30 m boom lies flat and the 6 m jib hangs straight
    // down from it.
    ChartHookInput shortJib = Input(50, 1000.0, 30.0, 0.0, 2.0);
    shortJib.mainLength = 6.0;
    shortJib.jibAngle = 90.0;
    ChartHookInput jib = Input(30, 30.0, 10.0, 0.0, 0.0);
    jib.mainLength = 30.0;
    jib.angle = 90.0;
    jib.angleDistance = 2.0;
    // The first case gives x = 16 + 2 = 18 and y = 3 + sqrt(900 - 324) = 27. Beyond its reach the
    // main boom lies flat at the pivot's height, and (-1, -1) means no hook position.
    const HookCase cases[] = {
        {"main boom", Input(0, 16.0, 30.0, 2.0, 3.0), 18.0, 27.0},
        {"main boom reach row", Input(0, 1000.0, 30.0, 2.0, 3.0), 30.0, 3.0},
        {"main boom out of reach", Input(0, 40.0, 30.0, 2.0, 3.0), 42.0, 3.0},
        {"extension just reaching", extension, 40.0, -1.0},
        {"self-erecting", selfErecting, 11.0, 23.0},
        {"luffing jib over a steep main boom", luffing, 10.0, 32.0 + std::sqrt(300.0)},
        {"short jib reach row", shortJib, std::sqrt(900.0 + 36.0), 2.0 - 6.0},
        // Tip at (32, 8): the height at 30 m off the pivot.
        {"jib bent at its angle distance", jib, 30.0, std::sqrt(32.0 * 32.0 + 64.0 - 900.0)},
        {"free movement", Input(100, 10.0, 30.0, 0.0, 0.0), -1.0, -1.0},
    };
    for (const HookCase& c : cases) {
        const cVector3D hook = ChartHookPosition(c.in);
        EXPECT_NEAR(hook.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(hook.y, c.y, 1e-9) << c.what;
        EXPECT_EQ(hook.z, 0.0) << c.what;
    }
}

class ChartHookScale : public cranetest::SampleCraneTest
{
};

TEST_F(ChartHookScale, OnlyLoadedCellsOfTheColumnsGetAHook)
{
    // The pivot has to be set before the chart is loaded, since loading works out the hook
    // positions.
    Boom().SetRotationPointX(2.0);
    Boom().SetRotationPointY(3.0);
    cranetest::ChartHeader header;
    // Column 0 holds radii and a load of 0.01 counts as empty, so just the third cell gets a hook.
    // It alone sets the diagram's height of 27.
    const int id = cranetest::AddChart(db, header, {{0, 16.0, 0.0}, {1, 14.0, 0.01}, {1, 16.0, 5.0}}, {{1, 30.0}});
    LoadChart(id, 0, 16.0);
    EXPECT_EQ(Chart().GetLoads().at(0).Hook, cVector3D(-1.0, -1.0, 0.0));
    EXPECT_EQ(Chart().GetLoads().at(1).Hook, cVector3D(-1.0, -1.0, 0.0));
    EXPECT_EQ(Chart().GetLoads().at(2).Hook, cVector3D(18.0, 27.0, 0.0));
    EXPECT_EQ(Chart().GetMaxLengthHeight(), 27.0);
}

} // namespace
