// The cranes of a plan: adding and selecting sample cranes, duplicating,
// a configuration from the load-chart table, the load left on the site and
// the outrigger-force unit.
#include "PlanCranesTestSupport.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/load/cKranLoad.h"
#include "planner/CraneOtlu.h"
#include "platform/Beep.h"
#include "site/DrawingOptions.h"
#include "site/cDraw.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"

namespace planertest {

namespace {

// Indexed by crane id. The ids used start at 1, so the empty first entry only keeps kTitles[id]
// aligned.
const char* const kTitles[] = {"", "QT 60-4", "VK 300", "OB 28"};

} // namespace

TEST_F(PlanCranesTest, EveryAddedSampleCraneBecomesTheActiveCraneOfThePlanAndTheDrawingLayer)
{
    // The cranes pile up in one plan, so after adding id n there are n of them and the newest, at
    // index n - 1, is active. Modified and refreshes are reset in each pass so that each addition
    // is judged alone.
    for (const int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        plan->Modified = false;
        cranesWindow.refreshes = 0;
        plan->UpdatesLocked = true;  // as the window holds it
        plan->AddCrane(id, -1);
        ASSERT_EQ(Cranes().Count(), id);
        EXPECT_EQ(Cranes().GetActiveIndex(), id - 1);
        EXPECT_EQ(Cranes().GetActiveCrane()->GetCraneTitle(), QLatin1String(kTitles[id]));
        EXPECT_EQ(plan->DrawLayer->GetCrane(), Cranes().GetActiveCrane());
        EXPECT_FALSE(panel.Choices(QStringLiteral("nxcboBoomType")).lines.isEmpty());
        EXPECT_EQ(cranesWindow.refreshes, 1);
        EXPECT_TRUE(plan->Modified);
        EXPECT_FALSE(plan->UpdatesLocked);
    }
    EXPECT_TRUE(cranesWindow.messages.isEmpty());
}

TEST_F(PlanCranesTest, ANewPlansCraneIsTheDrawingLayersCrane)
{
    // An empty file name starts a new plan, here with the crane of id 2 already in it.
    ASSERT_EQ(plan->LoadFromFile(QString(), 2, -1).outcome, velmarond::PlanLoadResult::NewPlan);
    ASSERT_EQ(Cranes().Count(), 1);
    EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(0));
    EXPECT_FALSE(plan->UpdatesLocked);
}

TEST_F(PlanCranesTest, ACraneFromTheFleetBringsItsFleetRecord)
{
    // The second argument picks the fleet record; the other additions in these tests pass -1 and
    // so take a crane without one.
    plan->AddCrane(3, 2);
    EXPECT_EQ(Crane(0).GetFleetID(), 2);
    EXPECT_EQ(Crane(0).GetCraneRegistrationNumber(), QStringLiteral("QX 456"));
}

// A failed addition leaves the plan as it was, releases the lock, even with
// no crane for the cascade to run on, and tells why.
TEST_F(PlanCranesTest, AFailedAdditionLeavesThePlanAsItWasReleasesTheLockAndTellsTheUser)
{
    struct Case
    {
        const char* what;
        int cranesBefore;
        bool gridFails;
        const char* key;
    };
    const Case cases[] = {
        {"unknown record, empty plan", 0, false, "msg.notfound"},
        {"unknown record, one crane", 1, false, "msg.notfound"},
        {"broken off, empty plan", 0, true, "msg.crane.addfail"},
        {"broken off, one crane", 1, true, "msg.crane.addfail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraneWindow shown;
        velmarond::PlanWindowModel model;
        shown.panel = &model;
        // plan is a fixture member and outlives this loop body, while the window and its model are
        // locals. That is why each pass has to end by resetting plan; otherwise it would keep a
        // pointer to a destroyed window.
        plan = NewPlan(&shown);
        if (c.cranesBefore == 1)
            plan->AddCrane(1, -1);
        plan->Modified = false;
        plan->UpdatesLocked = true;
        shown.messages.clear();
        // gridFailsIn names the grid call that fails, counted from 1; 0 lets all of them succeed.
        shown.gridFailsIn = c.gridFails ? 1 : 0;
        // Id 999 has no record, so the addition stops at the lookup. Id 2 exists, so it gets as
        // far as the grid call that fails.
        plan->AddCrane(c.gridFails ? 2 : 999, -1);
        EXPECT_EQ(plan->Cranes->Count(), c.cranesBefore);
        // Gives -1 for the empty plan and 0 for the plan with one crane, so the earlier active
        // crane must be active again after the failure.
        EXPECT_EQ(plan->Cranes->GetActiveIndex(), c.cranesBefore - 1);
        EXPECT_EQ(plan->DrawLayer->GetCrane(), plan->Cranes->GetActiveCrane());
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_EQ(shown.messages.at(0).first, QLatin1String(c.key));
        // The second part of the message carries the id that was asked for.
        EXPECT_EQ(shown.messages.at(0).second, c.gridFails ? QStringLiteral("2") : QStringLiteral("999"));
        EXPECT_FALSE(plan->UpdatesLocked);
        EXPECT_FALSE(plan->Modified);
        plan.reset();  // before its window
    }
}

TEST_F(PlanCranesTest, ASelectedModelReplacesTheCraneAndAnUnknownOneChangesNothing)
{
    AddCranes({1, 2});
    plan->UpdatesLocked = true;
    // The arguments are the index of the crane to replace, the new model's id and the fleet
    // record. AddCranes left the last crane active, so the active index of 0 below shows that the
    // selection also activates the crane it replaces.
    plan->SelectCrane(0, 3, 2);
    EXPECT_EQ(Crane(0).GetCraneTitle(), QStringLiteral("OB 28"));
    EXPECT_EQ(Crane(0).GetCraneRegistrationNumber(), QStringLiteral("QX 456"));
    EXPECT_EQ(Cranes().GetActiveIndex(), 0);
    EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(0));
    EXPECT_EQ(cranesWindow.refreshes, 1);
    EXPECT_TRUE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);

    plan->Modified = false;
    plan->UpdatesLocked = true;
    // Aimed at the crane that is not active: a failed lookup must neither replace it nor move the
    // active index away from 0.
    plan->SelectCrane(1, 999, -1);
    EXPECT_EQ(Crane(1).GetCraneTitle(), QStringLiteral("VK 300"));
    EXPECT_EQ(Cranes().GetActiveIndex(), 0);
    ASSERT_EQ(cranesWindow.messages.size(), 1);
    EXPECT_EQ(cranesWindow.messages.at(0).first, QStringLiteral("msg.notfound"));
    EXPECT_FALSE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
}

TEST_F(PlanCranesTest, WithoutAPlanWindowNoCraneIsAddedSelectedOrActivated)
{
    plan = NewPlan(nullptr);
    plan->AddCrane(1, -1);
    EXPECT_EQ(plan->Cranes->Count(), 0);
    // The addition above did nothing, so these calls also run on a plan without cranes and must
    // cope with index 0 not existing.
    plan->SelectCrane(0, 1, -1);
    plan->ActivateCrane(0);
    plan->DropDownLoad();
    EXPECT_EQ(plan->Cranes->Count(), 0);
    EXPECT_EQ(plan->DrawLayer->GetObjectList()->Count(), 0);
    EXPECT_FALSE(plan->Modified);
}

// The copy stands where its source stood: a copy of the active crane moves
// nothing, a copy of another crane brings the site along to the origin.
TEST_F(PlanCranesTest, ADuplicateIsMadeActiveWhereItsSourceStood)
{
    AddCranes({1, 2});
    Crane(0).SetOriginX(10.0);
    // Crane 1 is active and stands at the origin, so its copy needs no shift: crane 0 stays at 10
    // and the plan's origin at 0.
    plan->DuplicateCrane(1);
    ASSERT_EQ(Cranes().Count(), 3);
    EXPECT_EQ(Cranes().GetActiveIndex(), 2);
    EXPECT_EQ(Crane(2).GetCraneTitle(), QStringLiteral("VK 300"));
    EXPECT_EQ(Crane(0).GetOrigin().x, 10.0);
    EXPECT_EQ(plan->OriginCoordinate.x, 0.0);

    // Crane 0 stands at 10, and its copy becomes active at 0, so everything moves by -10: crane 0
    // goes from 10 to 0, crane 1 from 0 to -10, and the plan's origin coordinate follows to -10.
    plan->DuplicateCrane(0);
    ASSERT_EQ(Cranes().Count(), 4);
    EXPECT_EQ(Cranes().GetActiveIndex(), 3);
    EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(3));
    EXPECT_EQ(Crane(3).GetCraneTitle(), QStringLiteral("QT 60-4"));
    EXPECT_EQ(Crane(3).GetOrigin().x, 0.0);
    EXPECT_EQ(Crane(0).GetOrigin().x, 0.0);
    EXPECT_EQ(Crane(1).GetOrigin().x, -10.0);
    EXPECT_EQ(plan->OriginCoordinate.x, -10.0);
    EXPECT_TRUE(plan->Modified);
}

// The copy fails while it is made (first grid call) or while it is made
// active (second): it is taken out again and the user told.
TEST_F(PlanCranesTest, ACopyThatCannotBeMadeOrMadeActiveIsRemovedAgain)
{
    AddCranes({1, 2});
    Crane(0).SetOriginX(10.0);
    // Both passes use the same plan, so the second one also relies on the first having put
    // everything back.
    for (const int call : {1, 2}) {
        SCOPED_TRACE(call);
        cranesWindow.messages.clear();
        cranesWindow.gridFailsIn = call;
        plan->UpdatesLocked = true;
        plan->DuplicateCrane(0);
        EXPECT_EQ(Cranes().Count(), 2);
        EXPECT_EQ(Cranes().GetActiveIndex(), 1);
        EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(1));
        // Activating a copy of this crane would shift the site by -10, as in the duplicate test
        // above. The 10 shows that no part of such a shift is left after the failure.
        EXPECT_EQ(Crane(0).GetOrigin().x, 10.0);
        ASSERT_EQ(cranesWindow.messages.size(), 1);
        EXPECT_EQ(cranesWindow.messages.at(0).first,
                  call == 1 ? QStringLiteral("msg.crane.addfail") : QStringLiteral("msg.crane.activatefail"));
        EXPECT_FALSE(plan->Modified);
        EXPECT_FALSE(plan->UpdatesLocked);
    }
}

TEST_F(PlanCranesTest, TheLoadChartTableOpensOnTheActiveCranesRowAndRunsTheCascadeOnTheChoice)
{
    AddCranes({2, 1});
    const int before = Crane(1).GetChart()->GetID();
    ASSERT_NE(before, -1);
    // answer is the chart row the recorded dialog returns as the user's choice.
    cranesWindow.dialog.answer = 2;
    plan->ShowLoadChartTable();
    const ChartDialogRecord& dialog = cranesWindow.dialog;
    EXPECT_EQ(dialog.created, 1);
    EXPECT_EQ(dialog.preselectedId, before);
    // The row to preselect has to be known before the table is filled; setting it later would fail
    // here even with the right id.
    EXPECT_TRUE(dialog.preselectedBeforeFill);
    EXPECT_EQ(dialog.craneId, 1);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(dialog.deleted);
    EXPECT_EQ(cranesWindow.refreshes, 1);
    EXPECT_TRUE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
}

// Row 2 is crane 1's chart on the 5.00 m spread.
TEST_F(PlanCranesTest, TheChosenLoadChartRowConfiguresTheActiveCrane)
{
    // No panel model is attached to this window, so the configuration is checked without one.
    CraneWindow bare;
    plan = NewPlan(&bare);
    plan->AddCrane(1, -1);
    plan->Modified = false;
    bare.dialog.answer = 2;
    plan->ShowLoadChartTable();
    EXPECT_EQ(Crane(0).GetChart()->GetOutriggerBase(), QStringLiteral("5.00"));
    EXPECT_TRUE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
    plan.reset();  // before its window
}

// With the crane panel shown, each crane keeps its own configuration when
// another is made active and it is made active again: the panel is filled
// from the crane before the cascade runs on it.
TEST_F(PlanCranesTest, EachCraneKeepsItsChartRowWhenTheActiveCraneChanges)
{
    // Two cranes of the same model, so the same chart rows suit both and a mix-up between them
    // would go through unnoticed by any check on the model.
    AddCranes({1, 1});
    cranesWindow.dialog.answer = 2;
    plan->ShowLoadChartTable();
    ASSERT_EQ(Crane(1).GetChart()->GetID(), 2);
    const int other = Crane(0).GetChart()->GetID();
    // If both cranes had the same row, the loop below could not tell a kept configuration from one
    // copied over from the other crane.
    ASSERT_NE(other, 2);
    // Crane 1 is active at the start, so each step is a real change, and each crane is left and
    // returned to.
    for (const int index : {0, 1, 0, 1}) {
        SCOPED_TRACE(index);
        plan->ActivateCrane(index);
            EXPECT_EQ(Crane(1).GetChart()->GetID(), 2);
        // Compared as a number, so that the text may be written with a different count of
        // decimals.
        EXPECT_DOUBLE_EQ(Crane(1).GetChart()->GetOutriggerBase().toDouble(), 5.0);
        EXPECT_EQ(Crane(0).GetChart()->GetID(), other);
    }
}

// Cancelled, or a row of another crane: nothing changes.
TEST_F(PlanCranesTest, ACancelledLoadChartTableOrAnotherCranesRowChangesNothing)
{
    AddCranes({1});
    const int before = Crane(0).GetChart()->GetID();
    // -1 is the cancelled dialog; 7 and 12345 are answers that name no row of crane 1.
    for (const int answer : {-1, 7, 12345}) {
        SCOPED_TRACE(answer);
        // A fresh record for each pass, since shown counts up and deleted would otherwise still be
        // true from the pass before.
        cranesWindow.dialog = ChartDialogRecord();
        cranesWindow.dialog.answer = answer;
        plan->ShowLoadChartTable();
        EXPECT_EQ(cranesWindow.dialog.shown, 1);
        EXPECT_TRUE(cranesWindow.dialog.deleted);
        EXPECT_EQ(Crane(0).GetChart()->GetID(), before);
        EXPECT_EQ(cranesWindow.refreshes, 0);
        EXPECT_FALSE(plan->Modified);
    }
}

TEST_F(PlanCranesTest, WithoutAnActiveCraneNoLoadChartTableIsShown)
{
    // No crane has been added, so the plan must stop before it even creates the dialog.
    plan->ShowLoadChartTable();
    EXPECT_EQ(cranesWindow.dialog.created, 0);
}

// Adds one crane with a load of 4 x 2 x 1, so that it has a body, and counts beeps instead of
// sounding them. The handler captures this and is installed outside the fixture, so TearDown must
// restore the previous one or a later beep would call into a destroyed test.
class DroppedLoadTest : public PlanCranesTest
{
protected:
    void SetUp() override
    {
        PlanCranesTest::SetUp();
        previousBeep = velmarond::SetBeepHandler([this] { ++beeps; });
        AddCranes({1});
        Load().SetLength(4.0);
        Load().SetWidth(2.0);
        Load().SetHeight(1.0);
    }
    void TearDown() override { velmarond::SetBeepHandler(previousBeep); }

    // Looked up through the crane at each call, so no pointer to the load is kept between steps.
    cKranLoad& Load() { return *Crane(0).GetBoom()->GetLoad(); }
    cObjectList& Objects() { return *plan->DrawLayer->GetObjectList(); }

    velmarond::BeepHandler previousBeep;
    int beeps = 0;
};

// Each load shape becomes the solid of its kind, in every view, in the
// load's colours and turned as the load-angle label says.
TEST_F(DroppedLoadTest, EachLoadShapeIsLeftOnTheSiteAsItsSolid)
{
    // The object type expected for each load shape, indexed by the shape number 0 to 5.
    const int kinds[] = {10, 12, 18, 11, 17, 20};
    const cOptions& options = velmarond::DrawingOptions();
    cranesWindow.loadAngle = FormatFloat(QStringLiteral("0.0"), 12.5);
    for (int shape = 0; shape < 6; ++shape) {
        SCOPED_TRACE(shape);
        Load().SetType(shape);
        int type = -1;
        cVector3D corner1;
        cVector3D corner2;
        // The expected corners are taken from the crane before the load is dropped, for the shape
        // just set.
        ASSERT_TRUE(Crane(0).GetPlanGeometry(type, corner1, corner2));
        plan->Modified = false;
        plan->DropDownLoad();
        // The solids stay in the list, so the one dropped for a shape has that shape's number as
        // its index.
        ASSERT_EQ(Objects().Count(), shape + 1);
        const auto* solid = dynamic_cast<const cObject3D_TwoPoint*>(Objects().GetObject(shape));
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(solid->GetType(), kinds[shape]);
        EXPECT_EQ(solid->GetViewIn(), 3);
        EXPECT_EQ(solid->GetP1(), corner1);
        EXPECT_EQ(solid->GetP2(), corner2);
        EXPECT_EQ(solid->GetRotationY(), 12.5);
        EXPECT_EQ(solid->GetPenColor(), options.GetLoadLineColor());
        EXPECT_EQ(solid->GetFillColor(), cColor::Lighten(options.GetLoadLineColor(), 20.0));
        EXPECT_TRUE(plan->Modified);
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(DroppedLoadTest, ALoadWithoutABodyBeepsAndAddsNothing)
{
    for (const char* size : {"length", "width", "height"}) {
        SCOPED_TRACE(size);
        // One dimension at a time is zero while the other two get their normal size back, so each
        // must be enough on its own to refuse the load. The std::string makes this a comparison of
        // text, not of pointers.
        Load().SetLength(size == std::string("length") ? 0.0 : 4.0);
        Load().SetWidth(size == std::string("width") ? 0.0 : 2.0);
        Load().SetHeight(size == std::string("height") ? 0.0 : 1.0);
        plan->DropDownLoad();
    }
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_FALSE(plan->Modified);
}

TEST_F(DroppedLoadTest, AnAngleLabelThatHoldsNoNumberLeavesTheLoadUnturned)
{
    // A label that cannot be read as a number counts as an angle of 0; the load is still dropped.
    cranesWindow.loadAngle = QStringLiteral("n/a");
    plan->DropDownLoad();
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(dynamic_cast<const cObject3D*>(Objects().GetObject(0))->GetRotationY(), 0.0);
}

TEST_F(PlanCranesTest, TheOutriggerForceUnitComesFromTheCranesChartRow)
{
    AddCranes({1});
    cKran& crane = Crane(0);
    ASSERT_NE(crane.GetChart()->GetID(), -1);
    // The row as delivered gives kN. An otlu entry in the sonstiges column replaces it, and a row
    // with other entries only, such as wind=9, falls back to kN. The crane is not reloaded between
    // the updates, so the unit has to be read from the table at each call.
    EXPECT_EQ(velmarond::GetCraneOtlu(&crane, db), QStringLiteral("kN"));
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlast SET sonstiges='otlu=t;' WHERE id=?;"),
                        {crane.GetChart()->GetID()}));
    EXPECT_EQ(velmarond::GetCraneOtlu(&crane, db), QStringLiteral("t"));
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlast SET sonstiges='wind=9;' WHERE id=?;"),
                        {crane.GetChart()->GetID()}));
    EXPECT_EQ(velmarond::GetCraneOtlu(&crane, db), QStringLiteral("kN"));
    // Without a crane the result is empty, not the kN default.
    EXPECT_EQ(velmarond::GetCraneOtlu(nullptr, db), QString());
}

} // namespace planertest
