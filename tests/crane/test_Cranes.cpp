// The plan's crane collection: the active crane follows its crane through
// deletes and moves, copies pick apart from their source, a crane model the
// database lacks adds nothing, the crane list the window shows, the active
// crane at the origin, and the choice of the active crane after a plan is
// read.
#include "PlanTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneRecord.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLRecorder.h"
#include "scene/cTerrain.h"

#include <vector>

namespace {

// Runs the plan's crane list against the database, view and window that the fixture supplies, and
// reads the results back from the cranes and from what the window recorded. Many cases begin with
// AddThree, which leaves the crane at position 2 active, then change the list and compare the
// active position, the active pointer and the cranes' own flags, which have to agree. The tests
// recognise a crane by its pointer, since its position shifts with deletes and moves. Cases that
// need fresh plans build their own cCranes on the same database and attach the window only where
// it matters.
class Cranes : public cranetest::PlanCranesTest
{
protected:
    // Cranes of records 1, 2, 3 (the last added is active).
    std::vector<cKran*> AddThree()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
        // compile in a function that returns a vector.
        for (int id : {1, 2, 3})
            EXPECT_TRUE(cranes.AddCrane(id, -1));
        // Taken once all three are in. Tests keep these pointers across moves and deletes, so the
        // list may reorder its cranes but must not recreate them.
        return {cranes.GetCrane(0), cranes.GetCrane(1), cranes.GetCrane(2)};
    }

    // Which crane carries the "Active" flag, by position; -1 for none, -2
    // for more than one.
    int FlaggedIndex() const
    {
        int flagged = -1;
        for (int i = 0; i < cranes.Count(); ++i) {
            // The first flag stores its position, a second turns it into -2, and further flags
            // leave -2 as it is. Flags at 0 and 2 give -1, 0, -2.
            if (cranes.GetCrane(i)->GetActive())
                flagged = flagged == -1 ? i : -2;
        }
        return flagged;
    }
};

TEST_F(Cranes, DeletingTheFirstOfThreeKeepsTheThirdActiveAtPositionOne)
{
    const std::vector<cKran*> three = AddThree();
    ASSERT_EQ(cranes.GetActiveIndex(), 2);
    cranes.DeleteCrane(0);
    // Removing position 0 shifts the active crane from 2 to 1: the index has to drop by one while
    // the pointer stays the same.
    EXPECT_EQ(cranes.GetActiveIndex(), 1);
    EXPECT_EQ(cranes.GetActiveCrane(), three[2]);
    // The test never calls UpdateCraneList, so DeleteCrane has to refresh the window's grid
    // itself.
    EXPECT_EQ(window.grid.rows.size(), 2);
    EXPECT_EQ(window.grid.rows[1][0], QStringLiteral("1"));
    EXPECT_EQ(window.grid.rows[1][1], QStringLiteral("1"));
}

TEST_F(Cranes, MovesAndDeletesKeepTheActiveCrane)
{
    struct Step
    {
        enum Kind { Move, Delete } kind;
        int a;
        // Target position of a move; a delete does not use it.
        int b;
        int expectedActive;  // position of the active crane afterwards; -1 none
    };
    // The steps run one after another on the same list, so each expected position builds on the
    // steps before it. Reordering or inserting a step changes what the later ones must give.
    const std::vector<Step> steps = {
        {Step::Move, 1, 2, 0},  // crane 2 (active at 0 after setup) stays put
        {Step::Move, 0, 2, 2},  // the active crane moves down to the end
        {Step::Move, 2, 0, 0},  // and up again
        {Step::Move, 0, 5, 0},  // positions outside the list do nothing
        {Step::Delete, -1, 0, 0},
        {Step::Delete, 3, 0, 0},
        {Step::Delete, 2, 0, 0},  // behind the active crane
        {Step::Delete, 0, 0, -1}, // the active crane itself: none is active
    };
    const std::vector<cKran*> three = AddThree();
    // AddThree leaves position 2 active, while the steps are written for an active crane that
    // starts at 0.
    cranes.SetActiveCrane(0);
    for (const Step& step : steps) {
        if (step.kind == Step::Move)
            cranes.MoveCrane(step.a, step.b);
        else
            cranes.DeleteCrane(step.a);
        // Fatal, since later steps make no sense once the position is off. The kind prints as 0
        // for a move and 1 for a delete.
        ASSERT_EQ(cranes.GetActiveIndex(), step.expectedActive) << step.kind << " " << step.a << " " << step.b;
        if (step.expectedActive != -1)
            EXPECT_EQ(cranes.GetActiveCrane(), three[0]);
    }
    // Of the four deletes, -1 and 3 lie outside the list of three; only 2 and 0 remove a crane,
    // which leaves one.
    EXPECT_EQ(cranes.Count(), 1);
    cranes.DeleteCrane(0);
    EXPECT_EQ(cranes.Count(), 0);
    EXPECT_EQ(cranes.GetActiveIndex(), -1);
    // An emptied list clears the column widths as well as the rows.
    EXPECT_TRUE(window.grid.columnWidths.isEmpty());
    EXPECT_TRUE(window.grid.rows.isEmpty());
}

TEST_F(Cranes, ACopyPicksApartFromItsSource)
{
    const std::vector<cKran*> three = AddThree();
    cranes.SetActiveCrane(1);
    // The call names no crane: the chart goes to the active one, so position 1 has to be selected
    // first.
    cranes.ApplyLoadChartConfiguration(7);
    three[1]->FindLoadChartID(db);
    ASSERT_EQ(three[1]->GetChart()->GetID(), 7);
    ASSERT_TRUE(cranes.DuplicateCrane(1));
    // The copy goes to the end, here position 3.
    ASSERT_EQ(cranes.Count(), 4);
    const cKran& copy = *cranes.GetCrane(3);
    EXPECT_EQ(copy.GetCraneTitle(), three[1]->GetCraneTitle());
    EXPECT_EQ(copy.GetChart()->GetID(), 7);
    EXPECT_EQ(copy.GetChart()->GetLoads().size(), three[1]->GetChart()->GetLoads().size());
    // Without this, two empty load lists would pass the size comparison above.
    EXPECT_FALSE(copy.GetChart()->GetLoads().empty());
    EXPECT_NE(copy.GetSelectionColor().GetColor(), three[1]->GetSelectionColor().GetColor());
    // The new colour has to differ from all three earlier cranes, not just from the source.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(copy.GetSelectionColor().GetColor(), cranes.GetCrane(i)->GetSelectionColor().GetColor());
    EXPECT_EQ(cranes.GetActiveIndex(), 1);
    // The source was active when it was copied. Had the copy kept that flag, two cranes would
    // carry it and this would be -2.
    EXPECT_EQ(FlaggedIndex(), 1);
    // With four cranes the last position is 3, so 4 is the first one outside.
    EXPECT_FALSE(cranes.DuplicateCrane(4));
    EXPECT_EQ(cranes.Count(), 4);
}

TEST_F(Cranes, ACraneModelTheDatabaseLacksAddsNothing)
{
    const std::vector<cKran*> three = AddThree();
    cranes.SetActiveCrane(1);
    // Drops whatever adding the three cranes reported, so that the count below covers the failed
    // add alone.
    window.messages.clear();
    EXPECT_FALSE(cranes.AddCrane(999, -1));
    EXPECT_EQ(cranes.Count(), 3);
    EXPECT_EQ(cranes.GetActiveCrane(), three[1]);
    EXPECT_EQ(FlaggedIndex(), 1);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0], qMakePair(QStringLiteral("msg.notfound"), QStringLiteral("999")));
}

// A model the database holds with dimensions past a limit is not added, and
// the message names that limit.
TEST_F(Cranes, AModelWhoseDimensionsPassALimitAddsNothingAndSaysWhichLimit)
{
    // The first text is 5 characters times 20,000, which makes 100,000; the second holds one
    // record more than its limit allows. Each case refers to the limit itself, so the expected key
    // and number follow the constant.
    const struct { const char* name; QString dimensions; const velmarond::DimensionTextLimit& limit; } cases[] = {
        {"100,000 characters", QStringLiteral("BM:0;").repeated(20000), velmarond::kDimensionTextCharacters},
        {"records", QStringLiteral("X;").repeated(velmarond::kDimensionTextRecords.most + 1),
         velmarond::kDimensionTextRecords},
    };
    // Has to come before the update: record 1 is one of the three, and once its dimensions are
    // overwritten it can no longer be added.
    AddThree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kran SET abmessungen=? WHERE id=1;"), {c.dimensions}));
        window.messages.clear();
        EXPECT_FALSE(cranes.AddCrane(1, -1));
        EXPECT_EQ(cranes.Count(), 3);
        ASSERT_EQ(window.messages.size(), 1);
        EXPECT_EQ(window.messages[0],
                  qMakePair(QString::fromLatin1(c.limit.messageKey), QString::number(c.limit.most)));
    }
}

TEST_F(Cranes, AnotherModelThatIsMissingLeavesTheCraneAsItWas)
{
    AddThree();
    const QString title = cranes.GetCrane(0)->GetCraneTitle();
    EXPECT_FALSE(cranes.LoadCraneData(0, 999, -1));
    EXPECT_EQ(cranes.GetCrane(0)->GetCraneID(), 1);
    EXPECT_EQ(cranes.GetCrane(0)->GetCraneTitle(), title);
    EXPECT_EQ(cranes.GetActiveIndex(), 2);
    // Record 1 exists, so it is the position, one past the last crane, that makes this fail.
    EXPECT_FALSE(cranes.LoadCraneData(3, 1, -1));
}

TEST_F(Cranes, TheCraneListShowsEveryCraneInItsColumns)
{
    struct Case
    {
        int gridWidth;
        int wide;  // columns 3 and 4
    };
    AddThree();
    cranes.SetCraneVisible(1, false);
    // The expected widths fit (gridWidth - 74) / 2 without the fraction and never below 0: 100
    // gives 26 / 2 = 13, 301 gives 227 / 2 = 113, and 73 and 20 give 0. Of the 74, the three fixed
    // columns take 54.
    for (const Case& c : {Case{100, 13}, Case{73, 0}, Case{301, 113}, Case{20, 0}}) {
        window.gridWidth = c.gridWidth;
        cranes.UpdateCraneList();
        EXPECT_EQ(window.grid.columnWidths, (QList<int>{0, 18, 18, c.wide, c.wide, 18})) << c.gridWidth;
    }
    ASSERT_EQ(window.grid.rows.size(), 3);
    const cKran& second = *cranes.GetCrane(1);
    EXPECT_EQ(window.grid.rows[1], (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                                second.GetCraneTitle(), second.GetManufacturer(),
                                                QString::number(second.GetSourceType())}));
    EXPECT_EQ(window.grid.rows[2][1], QStringLiteral("1"));
    EXPECT_EQ(window.grid.rows[2][2], QStringLiteral("1"));

    // A window without a crane grid is left alone.
    window.gridWidth = -1;
    const int updates = window.gridUpdates;
    cranes.UpdateCraneList();
    EXPECT_EQ(window.gridUpdates, updates);
}

TEST_F(Cranes, OnlyTheVisibleCranesAreDrawnInThreeDimensions)
{
    const std::vector<cKran*> three = AddThree();
    // Origins at 10, 20 and 30 let the x of a recorded translation tell which crane was drawn.
    for (int i = 0; i < 3; ++i)
        three[i]->SetOriginX(10.0 * (i + 1));
    cranes.SetCraneVisible(1, false);
    cGLRecorder recorder;
    const cGLEmitterScope scope(recorder);
    cranes.Draw();
    // Each crane drawn opens its own matrix and moves to its origin first;
    // its parts push matrices of their own inside it.
    std::vector<double> origins;
    bool opened = false;
    int depth = 0;
    for (const cGLRecorder::Call& call : recorder.Calls()) {
        if (call.kind == cGLRecorder::CallPushMatrix) {
            // Compares the depth before the push, so only an outermost matrix sets the flag; a
            // nested push clears it again.
            opened = depth++ == 0;
        } else if (call.kind == cGLRecorder::CallPopMatrix) {
            --depth;
        } else if (call.kind == cGLRecorder::CallTranslate && opened) {
            origins.push_back(call.args[0]);
            // Only the first translation after the outermost push counts as the origin; later ones
            // in the same matrix are skipped.
            opened = false;
        }
    }
    EXPECT_EQ(origins, (std::vector<double>{10.0, 30.0}));
}

TEST_F(Cranes, PositionsOutsideTheListDoNothing)
{
    cranes.SetActiveCrane(0);
    cranes.DeleteCrane(0);
    cranes.SetCraneVisible(0, false);
    EXPECT_EQ(cranes.GetActiveIndex(), -1);
    AddThree();
    for (int index : {-1, 3}) {
        cranes.SetActiveCrane(index);
        cranes.SetCraneVisible(index, false);
        // A position outside the list leaves the selection alone; it does not clear it.
        EXPECT_EQ(cranes.GetActiveIndex(), 2);
        EXPECT_EQ(cranes.GetCrane(index), nullptr);
    }
}

TEST_F(Cranes, TheActiveCraneStandsAtTheOriginAndTheOthersOnTheTerrain)
{
    struct Case
    {
        int mode;
        double a;
        double b;
        double x;  // the other crane afterwards
        double z;
    };
    // The other crane starts at x 10, z 2. Mode 0 adds a to x, mode 1 adds a to x and b to z (2 +
    // 4 = 6), mode 2 adds a to z (2 + 6 = 8), and mode 3 leaves both.
    const Case cases[] = {
        {0, 6.0, 4.0, 16.0, 2.0},
        {1, 6.0, 4.0, 16.0, 6.0},
        {2, 6.0, 4.0, 10.0, 8.0},
        {3, 6.0, 4.0, 10.0, 2.0},
    };
    cTerrain terrain(nullptr);
    terrain.SetType(3);  // a step at 12 from the first level to the last
    terrain.SetLength1(12.0);
    terrain.SetHeight1(1.5);
    terrain.SetHeight2(-2.0);
    for (const Case& c : cases) {
        // A new plan for each case, as the shifts would otherwise add up from one mode to the
        // next.
        cCranes plan(&view, nullptr, db, defaults.options);
        plan.SetOwnerForm(&window);
        ASSERT_TRUE(plan.AddCrane(1, -1));
        ASSERT_TRUE(plan.AddCrane(2, -1));
        cKran& other = *plan.GetCrane(0);
        other.SetOriginX(10.0);
        other.SetOriginZ(2.0);
        // The active crane goes from 3 to 0, yet the other one moves by a and b alone, not by this
        // 3.
        plan.GetCrane(1)->SetOriginX(3.0);
        plan.MoveCranesToActiveOrigin(&terrain, c.a, c.b, c.mode);
        EXPECT_EQ(plan.GetCrane(1)->GetOrigin().x, 0.0);
        EXPECT_EQ(other.GetOrigin().x, c.x) << c.mode;
        EXPECT_EQ(other.GetOrigin().z, c.z) << c.mode;
        // Height is measured from the ground under the active crane at x 0, so a crane on the same
        // level gets 0.
        EXPECT_EQ(other.GetOrigin().y, terrain.GetHeightAt(0, c.x) - terrain.GetHeightAt(0, 0.0)) << c.mode;
    }
    // Makes sure the step counts: at x 16 the expected height is not 0, so a height left unset
    // would fail above.
    EXPECT_NE(terrain.GetHeightAt(0, 16.0), terrain.GetHeightAt(0, 0.0));

    // Without a window nothing moves.
    cCranes alone(&view, nullptr, db, defaults.options);
    ASSERT_TRUE(alone.AddCrane(1, -1));
    alone.GetCrane(0)->SetOriginX(3.0);
    alone.MoveCranesToActiveOrigin(&terrain, 1.0, 1.0, 1);
    EXPECT_EQ(alone.GetCrane(0)->GetOrigin().x, 3.0);
}

TEST_F(Cranes, AfterReadingThePlanTheFirstFlaggedCraneIsActive)
{
    struct Case
    {
        std::vector<bool> flags;
        int expected;
    };
    const Case cases[] = {
        {{false, false, false}, 0},
        {{false, true, true}, 1},
        {{false, false, true}, 2},
    };
    for (const Case& c : cases) {
        cCranes plan(&view, nullptr, db, defaults.options);
        for (int id : {1, 2, 3})
            ASSERT_TRUE(plan.AddCrane(id, -1));
        // Sets the flags on the cranes directly, past SetActiveCrane, to get plans with no flag or
        // with two.
        for (int i = 0; i < 3; ++i)
            plan.GetCrane(i)->SetActive(c.flags[i]);
        const std::string saved = SavedPlan(plan);
        cCranes read(&view, nullptr, db, defaults.options);
        OpenPlan(read, saved);
        ASSERT_EQ(read.Count(), 3);
        EXPECT_EQ(read.GetActiveIndex(), c.expected);
        // Reading also has to tidy the flags: with cranes 1 and 2 flagged, only 1 keeps its flag.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(read.GetCrane(i)->GetActive(), i == c.expected);
    }
    cCranes empty(&view, nullptr, db, defaults.options);
    // With no crane to fall back on, the choice must stay at -1 and not become 0.
    empty.SelectActiveAfterLoad();
    EXPECT_EQ(empty.GetActiveIndex(), -1);
}

} // namespace
