// Making another crane active: the site moves so that it stands at the
// origin, the views pan along, a failure puts everything back.
#include "PlanCranesTestSupport.h"

#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cDraw.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"

#include <algorithm>

namespace planertest {

namespace {

constexpr double kTolerance = 1e-9;

void ExpectAt(const cVector3D& actual, const cVector3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// The box's lowest and highest corner, whichever corners the object keeps.
void ExpectBox(const cObject3D_TwoPoint& box, const cVector3D& low, const cVector3D& high)
{
    const cVector3D p1 = box.GetP1();
    const cVector3D p2 = box.GetP2();
    ExpectAt(cVector3D(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::min(p1.z, p2.z)), low);
    ExpectAt(cVector3D(std::max(p1.x, p2.x), std::max(p1.y, p2.y), std::max(p1.z, p2.z)), high);
}

} // namespace

// Three sample cranes: QT 60-4 at (10, 0, 4), VK 300 at (-5, 0, -2), and
// OB 28, the active one, at the origin; a box on the site at (1, 0, 2) to
// (3, 1, 4) and the ground a step of 2 higher beyond x = 5.
class ActivationTest : public PlanCranesTest
{
protected:
    void SetUp() override
    {
        PlanCranesTest::SetUp();
        AddCranes({1, 2, 3});
        Crane(0).SetOriginX(10.0);
        Crane(0).SetOriginZ(4.0);
        Crane(1).SetOriginX(-5.0);
        Crane(1).SetOriginZ(-2.0);
        box = dynamic_cast<cObject3D_TwoPoint*>(plan->DrawLayer->AddLoadObject(10, {1, 0, 2}, {3, 1, 4}, 0.0));
        ASSERT_NE(box, nullptr);
    }

    cTerrain& Terrain() const { return *plan->OpenGL->GetScene()->GetTerrain(); }

    void StepTheGround()
    {
        Terrain().SetType(5);
        Terrain().SetLength1(5.0);
        Terrain().SetHeight1(2.0);
    }

    // What must not move when an activation does nothing.
    void ExpectNothingMoved()
    {
        ExpectAt(Crane(0).GetOrigin(), {10, 0, 4});
        ExpectAt(Crane(1).GetOrigin(), {-5, 0, -2});
        ExpectAt(Crane(2).GetOrigin(), {0, 0, 0});
        ExpectBox(*box, {1, 0, 2}, {3, 1, 4});
        ExpectAt(plan->OriginCoordinate, {0, 0, 0});
        ExpectAt(plan->ViewOffset, {0, 0, 0});
    }

    cObject3D_TwoPoint* box = nullptr;
};

TEST_F(ActivationTest, TheNewActiveCraneStandsAtTheOriginAndTheSiteMovesWithIt)
{
    plan->UpdatesLocked = true;
    plan->ActivateCrane(0);
    EXPECT_EQ(Cranes().GetActiveIndex(), 0);
    EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(0));
    ExpectAt(Crane(0).GetOrigin(), {0, 0, 0});
    ExpectAt(Crane(1).GetOrigin(), {-15, 0, -6});
    ExpectAt(Crane(2).GetOrigin(), {-10, 0, -4});
    ExpectBox(*box, {-9, 0, -2}, {-7, 1, 0});
    // The second component holds the move along z.
    ExpectAt(plan->OriginCoordinate, {-10, -4, 0});
    EXPECT_EQ(cranesWindow.refreshes, 1);
    EXPECT_TRUE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
}

// Grid dimension 30: a view is 60 m (or 60 × 3.28084 ft) wide; the front
// view of 800 × 600 pixels takes the z pan by 3 / 4.
TEST_F(ActivationTest, TheViewsPanByTheMoveInPercentOfTheirWidth)
{
    struct Case
    {
        int unit;
        QSize front;
        double x, z;
    };
    const double feetWide = 30 * 3.28084 * 2;
    const Case cases[] = {
        {0, {800, 600}, 10.0 / 60 * 100, 4.0 / 60 * 0.75 * 100},
        {1, {800, 600}, 10.0 / feetWide * 100, 4.0 / feetWide * 0.75 * 100},
        // A hidden front view takes no z pan.
        {0, {0, 0}, 10.0 / 60 * 100, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.front.width());
        applicationUnit = c.unit;
        CraneWindow shown;
        shown.frontView = c.front;
        plan = NewPlan(&shown);
        AddCranes({1, 2});
        Crane(0).SetOriginX(10.0);
        Crane(0).SetOriginZ(4.0);
        plan->ViewOffset = cVector3D(1.0, 2.0, 3.0);
        plan->ActivateCrane(0);
        ExpectAt(plan->ViewOffset, {1.0 + c.x, 2.0, 3.0 + c.z});
        plan.reset();  // before its window
    }
}

TEST_F(ActivationTest, AGridOfNoWidthLeavesTheViewsWhereTheyAre)
{
    cranesWindow.gridDimension = 0;
    plan->ActivateCrane(0);
    ExpectAt(Crane(0).GetOrigin(), {0, 0, 0});
    ExpectAt(plan->ViewOffset, {0, 0, 0});
}

// The ground under the new crane lies 2 higher than at the origin: the site
// goes down by 2 and the other cranes stand on the ground where they end up.
TEST_F(ActivationTest, TheSiteFollowsTheGroundUnderTheNewCrane)
{
    StepTheGround();
    plan->ActivateCrane(0);
    EXPECT_NEAR(Terrain().GetLength1(), -5.0, kTolerance);
    ExpectBox(*box, {-9, -2, -2}, {-7, -1, 0});
    ExpectAt(Crane(1).GetOrigin(), {-15, -2, -6});
    ExpectAt(Crane(2).GetOrigin(), {-10, -2, -4});
}

TEST_F(ActivationTest, ActivatingTheActiveCraneMovesNothingButStillRunsTheCascade)
{
    plan->ActivateCrane(2);
    ExpectNothingMoved();
    EXPECT_EQ(cranesWindow.refreshes, 1);
    EXPECT_TRUE(plan->Modified);
}

// With no crane active the offset is measured from the origin.
TEST_F(ActivationTest, WithoutAnActiveCraneTheMoveIsMeasuredFromTheOrigin)
{
    Crane(2).SetOriginX(7.0);
    Cranes().DeleteCrane(2);
    ASSERT_EQ(Cranes().GetActiveIndex(), -1);
    plan->ActivateCrane(0);
    EXPECT_EQ(Cranes().GetActiveIndex(), 0);
    ExpectAt(Crane(1).GetOrigin(), {-15, 0, -6});
    ExpectAt(plan->OriginCoordinate, {-10, -4, 0});
    EXPECT_NEAR(plan->ViewOffset.x, 10.0 / 60 * 100, kTolerance);
}

TEST_F(ActivationTest, MinusOneOnlyTakesTheCraneFromTheDrawingLayer)
{
    plan->ActivateCrane(-1);
    EXPECT_EQ(plan->DrawLayer->GetCrane(), nullptr);
    EXPECT_EQ(Cranes().GetActiveIndex(), 2);
    ExpectNothingMoved();
    EXPECT_EQ(cranesWindow.refreshes, 0);
    EXPECT_FALSE(plan->Modified);
}

// A crane number outside the list, or a window that fails on the way: the
// cranes, the site and the active crane stay, the lock is released and the
// user is told.
TEST_F(ActivationTest, AFailedActivationPutsEverythingBackAndTellsTheUser)
{
    struct Case
    {
        int index;
        bool gridFails;
        const char* number;
    };
    const Case cases[] = {{5, false, "6"}, {-2, false, "-1"}, {0, true, "1"}};
    StepTheGround();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        cranesWindow.messages.clear();
        cranesWindow.gridFailsIn = c.gridFails ? 1 : 0;
        plan->UpdatesLocked = true;
        plan->ActivateCrane(c.index);
        ExpectNothingMoved();
        EXPECT_NEAR(Terrain().GetLength1(), 5.0, kTolerance);
        EXPECT_EQ(Cranes().GetActiveIndex(), 2);
        EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(2));
        ASSERT_EQ(cranesWindow.messages.size(), 1);
        EXPECT_EQ(cranesWindow.messages.at(0).first, QStringLiteral("msg.crane.activatefail"));
        EXPECT_EQ(cranesWindow.messages.at(0).second, QLatin1String(c.number));
        EXPECT_FALSE(plan->UpdatesLocked);
        EXPECT_FALSE(plan->Modified);
        EXPECT_EQ(cranesWindow.refreshes, 0);
    }
}

} // namespace planertest
