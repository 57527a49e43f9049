// Where a crane's load lies on the site: the boom head turned by chassis and
// superstructure, the body's box about the load's true centre, its heights
// from the ground.
#include "CraneTestSupport.h"

#include "core/cVector3D.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <gtest/gtest.h>

namespace {

class PlanGeometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        crane.SetOriginX(10.0);
        crane.SetOriginZ(20.0);
        crane.GetBoom()->SetRadius(12.0);
        crane.GetBoom()->SetRadiusHeight(30.0);
        crane.GetOutriggerbase()->SetYOffset(0.5);
        crane.GetOutriggerbase()->SetWheelYOffset(0.25);
        // A box 4 long, 2 wide and 1 high, 3 below the hook, hung from its
        // corner: the box is found about its middle all the same.
        Load().SetType(0);
        Load().SetLength(4.0);
        Load().SetWidth(2.0);
        Load().SetHeight(1.0);
        Load().SetRopeToLoad(3.0);
        Load().SetCenterX(0.0);
        Load().SetCenterZ(0.0);
    }

    cKranLoad& Load() { return *crane.GetBoom()->GetLoad(); }

    cranetest::DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
};

void ExpectNear(const cVector3D& actual, const cVector3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST_F(PlanGeometry, TheBodyHangsUnderTheTurnedBoomHead)
{
    struct Case
    {
        double chassis, superstructure, load;
        cVector3D corner1, corner2;
    };
    // Bottom 0.75 + 30 − 3 − 1, top 0.75 + 30 − 3.
    const Case cases[] = {
        // Head at (22, 20); the box from the hook 4 along x and 2 across.
        {0, 0, 0, {22, 26.75, 20}, {26, 27.75, 18}},
        // The two angles add up to 90: the head at (10, 32).
        {30, 60, 0, {10, 26.75, 32}, {14, 27.75, 30}},
        // A load turned by 90 about the hook: its middle (24, 19) goes to
        // (21, 18); the box stays upright about it.
        {0, 0, 90, {19, 26.75, 19}, {23, 27.75, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chassis << " " << c.superstructure << " " << c.load);
        crane.GetChassis()->SetAngle(c.chassis);
        crane.GetSuperstructure()->SetAngle(c.superstructure);
        Load().SetAngle(c.load);
        int type = -1;
        cVector3D corner1;
        cVector3D corner2;
        ASSERT_TRUE(crane.GetPlanGeometry(type, corner1, corner2));
        EXPECT_EQ(type, 10);  // a cuboid
        ExpectNear(corner1, c.corner1);
        ExpectNear(corner2, c.corner2);
    }
    // The crane's own load keeps its hook where it was.
    EXPECT_EQ(Load().GetCenterX(), 0.0);
    EXPECT_EQ(Load().GetCenterZ(), 0.0);
}

TEST_F(PlanGeometry, ALoadWithoutABodyGivesNothing)
{
    struct Case
    {
        const char* what;
        void (*spoil)(cKranLoad&);
    };
    const Case cases[] = {
        {"no length", [](cKranLoad& l) { l.SetLength(0.0); }},
        {"no height", [](cKranLoad& l) { l.SetHeight(0.0); }},
        {"no shape", [](cKranLoad& l) { l.SetType(6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil(Load());
        int type = 99;
        cVector3D corner1(1, 2, 3);
        cVector3D corner2(4, 5, 6);
        EXPECT_FALSE(crane.GetPlanGeometry(type, corner1, corner2));
        EXPECT_EQ(type, 99);
        ExpectNear(corner1, {1, 2, 3});
        ExpectNear(corner2, {4, 5, 6});
    }
}

} // namespace
