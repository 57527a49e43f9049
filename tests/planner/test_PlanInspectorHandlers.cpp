// The plan window's inspector handlers on a new plan with sample crane 1,
// under both decimal separators: which cascade level a row starts, what
// goes straight into the crane, the load and hook rows, the project rows.
#include "PlanerTestSupport.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/cProject.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"

#include <vector>

namespace planertest {
namespace {

using velmarond::PlanInspectorHandlers;

// Sets up a loaded plan, a panel model and the handlers bound between them, once for each decimal
// separator. Tests either edit rows through the panel, as a user would, or call a handler
// directly, and then read the crane, the panel and the counters for beeps and load info updates.
class InspectorHandlersTest : public PlanerTest, public ::testing::WithParamInterface<char>
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        // The handler is shared by the whole process and captures this fixture, so the previous
        // one is kept and TearDown puts it back before the fixture is gone.
        previousBeep = velmarond::SetBeepHandler([this] { ++beeps; });
        window.panel = &panel;
        plan = NewPlan(&window);  // its cascade fills the panel
        ASSERT_EQ(plan->LoadFromFile(QString(), 1, -1).outcome, velmarond::PlanLoadResult::NewPlan);
        // Made after the load, so the handlers work on a plan that already has its crane. The two
        // callbacks stand in for the window: one counts refreshes, the other counts updates of the
        // load information.
        bound = std::make_unique<PlanInspectorHandlers>(
            *plan, panel,
            PlanInspectorHandlers::Window{[this] { ++window.refreshes; }, [this] { ++loadInfoUpdates; }});
        bound->Bind();
        // Cleared last, so that a flag found set later comes from the test's own edits and not
        // from the setup.
        plan->Modified = false;
    }
    void TearDown() override { velmarond::SetBeepHandler(previousBeep); }

    // Turns a number written with a point into the text a user would type under the current
    // separator: "19.9" stays as it is under '.', and becomes "19,9" under ','.
    static QString D(const char* text) { return QString::fromLatin1(text).replace('.', DecimalSeparator()); }
    cKran& Crane() const { return *plan->Cranes->GetActiveCrane(); }
    cKranLoad& Load() const { return *Crane().GetBoom()->GetLoad(); }
    // The cascade levels started, in place of running them.
    void RecordCascades()
    {
        // With the runner replaced, a handler's choice of level can be checked alone, without the
        // following steps refilling lists or changing the chart.
        bound->SetCascadeRunner([this](int level) { levels << level; });
    }
    velmarond::InspectorModel& LoadRows() { return panel.LoadInspector(); }

    // Comes before the panel, so the separator is already set when the panel is built and when
    // SetUp loads the plan, and stays set until the panel is gone.
    testsupport::ScopedDecimalSeparator separator{QLatin1Char(GetParam())};
    velmarond::PlanWindowModel panel;
    int loadInfoUpdates = 0;
    std::unique_ptr<PlanInspectorHandlers> bound;
    QList<int> levels;
    int beeps = 0;
    velmarond::BeepHandler previousBeep;
};

INSTANTIATE_TEST_SUITE_P(Separators, InspectorHandlersTest, ::testing::Values('.', ','));

TEST_P(InspectorHandlersTest, ACraneRowStartsTheCascadeAtTheLevelOfItsBoomType)
{
    RecordCascades();
    struct Case
    {
        const char* row;
        int boomType;
        QList<int> levels;
    };
    // The same row starts at a different level for each boom type: the main boom length gives 20
    // for type 20, 10 for type 10 and 1000 for type 0. An empty list means that the row starts
    // nothing for that type, as with the main boom length for type 60.
    const Case cases[] = {
        {"nxcboMainBoomLength", 20, {20}},   {"nxcboMainBoomLength", 10, {10}},
        {"nxcboMainBoomLength", 0, {1000}},  {"nxcboMainBoomLength", 60, {}},
        {"nxcboMainboomAddOnLength", 40, {41}}, {"nxcboMainboomAddOnLength", 0, {}},
        {"nxcboJibAngle", 60, {61}},         {"nxcboJibAngle", 20, {22}},
        {"nxcboJibAngle", 10, {100}},        {"nxcboJibLength", 50, {50}},
        {"nxcboCounterweight", 10, {4}},     {"nxcboMinUK", 60, {100}},
    };
    for (const Case& c : cases) {
        levels.clear();
        plan->Modified = false;
        // Set directly on the chart, because the handler picks the level from the boom type it
        // finds there.
        Crane().GetChart()->SetBoomType(c.boomType);
        bound->CraneInspectorChange(QLatin1String(c.row), QStringLiteral("1"));
        // As vectors: Qt's own comparison hands an empty list's null data to memcmp.
        EXPECT_EQ(std::vector<int>(levels.cbegin(), levels.cend()),
                  std::vector<int>(c.levels.cbegin(), c.levels.cend()))
            << c.row << " " << c.boomType;
        // Holds for the cases without a level too: the edit counts as a change of the plan even
        // when no cascade follows.
        EXPECT_TRUE(plan->Modified) << c.row << " " << c.boomType;
    }
}

TEST_P(InspectorHandlersTest, WhileUpdatesAreLockedAChangeDoesNothing)
{
    RecordCascades();
    plan->UpdatesLocked = true;
    const double angle = Crane().GetBoom()->GetMainAngle();
    // One row of each kind: the boom type would start a cascade, the angle would go straight into
    // the crane. The lock has to stop both, and must leave the plan unmodified.
    bound->CraneInspectorChange(QStringLiteral("nxcboBoomType"), QStringLiteral("10"));
    bound->CraneInspectorChange(QStringLiteral("nxspinMainboomAngle"), QStringLiteral("12"));
    EXPECT_TRUE(levels.isEmpty());
    EXPECT_EQ(Crane().GetBoom()->GetMainAngle(), angle);
    EXPECT_FALSE(plan->Modified);
}

TEST_P(InspectorHandlersTest, AMainBoomLengthOfTheMainBoomChoosesItsTelescopingColumn)
{
    RecordCascades();
    // For boom type 0 the handler does more than start level 1000: it also stores the length in
    // the chart and shows it in the caption, written with the current separator.
    Crane().GetChart()->SetBoomType(0);
    bound->CraneInspectorChange(QStringLiteral("nxcboMainBoomLength"), D("19.9"));
    EXPECT_EQ(Crane().GetChart()->GetTelescopeBoomLength(), 19.9);
    EXPECT_EQ(panel.Caption(QStringLiteral("lblMainboomLength")), D("19.9"));
    EXPECT_EQ(levels, QList<int>{1000});
}

TEST_P(InspectorHandlersTest, AHandPickedTelescopeEndsTheAutomaticChoice)
{
    RecordCascades();
    cKranChart& chart = *Crane().GetChart();
    panel.SetChecked(QStringLiteral("nxchkAutomaticBestTelescope"), true);
    chart.SetAutomaticTelescope(true);
    // Forgets whatever ticking the box started, so that the list checked below holds just the
    // level of the hand pick.
    levels.clear();
    const int current = chart.GetTelescopeCellX();
    // Picking the column that is already current still counts as a choice by hand: the box and the
    // chart's flag are both switched off although the column stays the same.
    bound->CraneInspectorChange(QStringLiteral("nxcboTelescope"), QString::number(current));
    EXPECT_FALSE(panel.Checked(QStringLiteral("nxchkAutomaticBestTelescope")));
    EXPECT_FALSE(chart.GetAutomaticTelescope());
    EXPECT_EQ(chart.GetTelescopeCellX(), current);
    EXPECT_EQ(levels, QList<int>{200});  // the same column: only the telescoping step
}

TEST_P(InspectorHandlersTest, StepComboItemStepsThroughTheCascade)
{
    const QString row = QStringLiteral("nxcboMainBoomLength");
    // The cascade is not recorded here but really runs, so the step is followed through to the
    // chart. At least two lines are needed, or there would be no next line to step to.
    const QStringList lines = panel.Choices(row).lines;
    ASSERT_GE(lines.size(), 2);
    panel.Choose(row, 0);
    // Read back after the choice rather than taken to be 0, since the cascade that the choice
    // starts may select a line itself.
    const int before = panel.ItemIndex(row);
    bound->StepComboItem(row, true);
    EXPECT_EQ(panel.ItemIndex(row), before + 1);
    EXPECT_EQ(Crane().GetChart()->GetTelescopeBoomLength(), StrToFloatLocale(lines.at(before + 1)));
    // A step must not leave the updates locked, or every later edit of a crane row would be
    // ignored.
    EXPECT_FALSE(plan->UpdatesLocked);
    panel.Choose(row, lines.size() - 1);
    bound->StepComboItem(row, true);  // no next line
    EXPECT_EQ(panel.ItemIndex(row), lines.size() - 1);
}

TEST_P(InspectorHandlersTest, ThePadHeightLiftsTheOutriggerBaseAboveIt)
{
    struct Case
    {
        const char* height;
        const char* terrain;
    };
    // The base starts at 0.3 each time. Pads of 0.5 are higher, so the base rises to 0.5; pads of
    // 0.2 are lower, so it stays at 0.3. The second round also shows that the rise belongs to the
    // change of the pad height: the base goes back to 0.3 while the pads are still 0.5 high.
    for (const Case& c : {Case{"0.5", "0.5"}, Case{"0.2", "0.3"}}) {
        panel.SetValue(QStringLiteral("nxspinOutriggerbaseToTerrain"), D("0.3"));
        EXPECT_EQ(Crane().GetOutriggerbase()->GetYOffset(), 0.3);
        panel.SetValue(QStringLiteral("NxSpinItemOutriggerPadsHeight"), D(c.height));
        EXPECT_EQ(panel.Value(QStringLiteral("nxspinOutriggerbaseToTerrain")), D(c.terrain)) << c.height;
        EXPECT_EQ(Crane().GetOutriggerbase()->GetYOffset(), StrToFloatLocale(D(c.terrain))) << c.height;
        EXPECT_FALSE(plan->UpdatesLocked);
    }
}

TEST_P(InspectorHandlersTest, ColourAndPadRowsGoStraightIntoTheCrane)
{
    // Red comes first, so that the white found afterwards must come from clearing the row and not
    // from the colour the crane started with.
    panel.SetValue(QStringLiteral("nxcolorChassis"), QStringLiteral("clRed"));
    panel.SetValue(QStringLiteral("nxcolorChassis"), QString());  // cleared: white
    EXPECT_EQ(panel.Value(QStringLiteral("nxcolorChassis")), QStringLiteral("clWhite"));
    // Pad type 1 is measured by its diameter, so that row takes the place of length and width.
    panel.Choose(QStringLiteral("nxcboOutriggerPadsTypes"), 1);
    EXPECT_EQ(Crane().GetOutriggerbase()->GetPadsType(), 1);
    EXPECT_FALSE(panel.RowVisible(QStringLiteral("NxSpinItemOutriggerPadsLength")));
    EXPECT_FALSE(panel.RowVisible(QStringLiteral("NxSpinItemOutriggerPadsWidth")));
    EXPECT_TRUE(panel.RowVisible(QStringLiteral("NxSpinItemOutriggerPadsDiameter")));
}

TEST_P(InspectorHandlersTest, TheLoadShapeShowsItsSizeRowsEvenWhileLocked)
{
    const QString type = QStringLiteral("nxcboLoadType");
    LoadRows().SetItemIndex(type, 1);  // cylinder
    EXPECT_FALSE(LoadRows().Visible(QStringLiteral("nxcalcLoadLength")));
    EXPECT_EQ(Load().GetType(), 1);
    // Under the lock the size rows still follow the chosen shape, while the load keeps type 1.
    // Unlike a locked crane row, this one does mark the plan as modified.
    plan->UpdatesLocked = true;
    plan->Modified = false;
    LoadRows().SetItemIndex(type, 2);  // tank, locked
    EXPECT_TRUE(LoadRows().Visible(QStringLiteral("nxcalcLoadLength")));
    EXPECT_FALSE(LoadRows().Visible(QStringLiteral("nxcalcLoadHeight")));
    EXPECT_EQ(Load().GetType(), 1);
    EXPECT_TRUE(plan->Modified);
}

TEST_P(InspectorHandlersTest, EditedSizesKeepThreeDecimalsAndTheTotalFollows)
{
    // 2.34567 is rounded, not cut off: the load gets 2.346.
    LoadRows().UserEdited(QStringLiteral("nxcalcLoadLength"), D("2.34567"));
    EXPECT_EQ(Load().GetLength(), 2.346);
    LoadRows().SetItemIndex(QStringLiteral("nxcboHookType"), 0);  // the free hook block
    const std::pair<const char*, const char*> values[] = {
        {"nxcalcHookWeight", "0.4"}, {"nxtxtmLoadCapacityLiftingBeam", "0.5"},
        {"nxtxtmLoadCapacityShackle", "0.1"}, {"nxtxtmLoadCapacityOther", "0"}, {"nxcalcLoadWeight", "10"}};
    // Each edit renews the total, and the load weight comes last: 0.4 + 0.5 + 0.1 + 0 + 10 gives
    // 11.00, shown with two decimals. The free hook block has to be chosen first, because its
    // weight row can be edited.
    for (const auto& [row, value] : values)
        LoadRows().UserEdited(QLatin1String(row), D(value));
    EXPECT_EQ(panel.Caption(QStringLiteral("lblInfoLoadCurrent")), D("11.00"));
    EXPECT_EQ(Load().GetHook()->GetWeight(), 0.4);
    EXPECT_GE(loadInfoUpdates, 1);
}

TEST_P(InspectorHandlersTest, ANegativeWeightOrSizeIsRefusedWithABeep)
{
    // A known weight to fall back on: after the refusal the load must still weigh 5, neither -3
    // nor 0.
    LoadRows().UserEdited(QStringLiteral("nxcalcLoadWeight"), D("5"));
    for (const char* row : {"nxcalcLoadWeight", "nxtxtmLoadCapacityShackle", "nxcalcLoadWidth"}) {
        beeps = 0;
        LoadRows().UserEdited(QLatin1String(row), D("-3"));
        EXPECT_GE(beeps, 1) << row;
        EXPECT_FALSE(LoadRows().Value(QLatin1String(row)).startsWith(QLatin1Char('-'))) << row;
    }
    EXPECT_EQ(Load().GetWeight(), 5.0);
    EXPECT_EQ(Load().GetWeightShackle(), 0.0);
    EXPECT_GE(Load().GetWidth(), 0.0);
    EXPECT_EQ(panel.Caption(QStringLiteral("lblInfoLoadCurrent")).startsWith(QLatin1Char('-')), false);
}

// Every row that feeds a lift figure takes numbers only: a word is
// refused as a negative weight is, with a beep and the row's value kept,
// and the figure and the over-limit verdict stay as they were.
TEST_P(InspectorHandlersTest, AWordInANumberRowIsRefusedAndTheVerdictStays)
{
    // The load information panel as the window updates it.
    bound = std::make_unique<PlanInspectorHandlers>(
        *plan, panel,
        PlanInspectorHandlers::Window{[this] { ++window.refreshes; }, [this] { velmarond::UpdateLoadInfoPanel(panel); }});
    // The assignment above destroyed the fixture's handlers, so the rows have to be bound again,
    // this time to the object whose callback redraws the load information.
    bound->Bind();
    using Figure = std::function<double(cKran&)>;
    // Wraps a getter so that it fetches the load from the crane at each call. The table below can
    // then treat figures of the load, the hook, the boom and the outrigger base alike, without
    // keeping a pointer to any of them.
    const auto load = [](double (cKranLoad::*get)() const) -> Figure {
        return [get](cKran& c) { return (c.GetBoom()->GetLoad()->*get)(); };
    };
    const auto base = [](double (cKranOutriggerbase::*get)() const) -> Figure {
        return [get](cKran& c) { return (c.GetOutriggerbase()->*get)(); };
    };
    const std::pair<const char*, Figure> rows[] = {
        {"nxcalcLoadWeight", load(&cKranLoad::GetWeight)},
        {"nxcalcLoadLength", load(&cKranLoad::GetLength)},
        {"nxcalcLoadWidth", load(&cKranLoad::GetWidth)},
        {"nxcalcLoadHeight", load(&cKranLoad::GetHeight)},
        {"nxcalcHookWeight", [](cKran& c) { return c.GetBoom()->GetLoad()->GetHook()->GetWeight(); }},
        {"nxcalcHookHeightD", [](cKran& c) { return c.GetBoom()->GetLoad()->GetHook()->GetHeightDValue(); }},
        {"nxtxtmLoadCapacityLiftingBeam", load(&cKranLoad::GetWeightTraverse)},
        {"nxtxtmLoadCapacityShackle", load(&cKranLoad::GetWeightShackle)},
        {"nxtxtmLoadCapacityOther", load(&cKranLoad::GetWeightOther)},
        {"nxspinMainboomAngle", [](cKran& c) { return c.GetBoom()->GetMainAngle(); }},
        {"nxspinOutriggerbaseToTerrain", base(&cKranOutriggerbase::GetYOffset)},
        {"nxspinOutriggerbaseToWheels", base(&cKranOutriggerbase::GetWheelYOffset)},
        {"NxSpinItemOutriggerPadsLength", base(&cKranOutriggerbase::GetPadsLength)},
        {"NxSpinItemOutriggerPadsWidth", base(&cKranOutriggerbase::GetPadsWidth)},
        {"NxSpinItemOutriggerPadsDiameter", base(&cKranOutriggerbase::GetPadsDiameter)},
        {"NxSpinItemOutriggerPadsHeight", base(&cKranOutriggerbase::GetPadsHeight)},
    };
    // No number at all, an empty row, a number with a letter behind it and a sign alone. "4x" must
    // not pass as 4, nor the empty text as 0.
    const char* const words[] = {"abc", "", "4x", "-"};

    // An overloaded lift: 5 t above what the chart permits.
    LoadRows().SetItemIndex(QStringLiteral("nxcboHookType"), 0);  // the free hook block
    // Read from the caption, which is written with the current separator, hence the locale
    // conversion. It must be above zero, or there is no chart limit to exceed: with 20 permitted,
    // the load below becomes 25.
    const double permitted = StrToFloatLocale(panel.Caption(QStringLiteral("lblInfoLoadMax")));
    ASSERT_GT(permitted, 0.0);
    LoadRows().UserEdited(QStringLiteral("nxcalcLoadWeight"), FormatFloat(QStringLiteral("0.0##"), permitted + 5.0));
    const QString current = panel.Caption(QStringLiteral("lblInfoLoadCurrent"));
    // Starting from an overloaded lift makes a wrongly accepted word show: read as 0, it would
    // take the load's weight out of the total and could turn the caution into an OK.
    ASSERT_TRUE(panel.Visible(QStringLiteral("imgCaution")));
    ASSERT_FALSE(panel.Visible(QStringLiteral("imgOK")));

    for (const auto& [name, figure] : rows) {
        const QString row = QLatin1String(name);
        // The rows belong to different inspectors, so the one that holds the row is looked up
        // first. UserEdited then takes the path of typed input, through the bound handlers.
        velmarond::InspectorModel& inspector = *panel.InspectorOf(row);
        ASSERT_FALSE(inspector.ReadOnly(row)) << name;
        const QString shown = inspector.Value(row);
        const double before = figure(Crane());
        for (const char* word : words) {
            SCOPED_TRACE(testing::Message() << name << " <- \"" << word << "\"");
            beeps = 0;
            inspector.UserEdited(row, QString::fromLatin1(word));
            // Exactly one beep for each refused word: none would hide the refusal, and two would
            // mean that it was handled twice.
            EXPECT_EQ(beeps, 1);
            EXPECT_EQ(inspector.Value(row), shown);
            EXPECT_EQ(figure(Crane()), before);
            EXPECT_EQ(panel.Caption(QStringLiteral("lblInfoLoadCurrent")), current);
            EXPECT_TRUE(panel.Visible(QStringLiteral("imgCaution")));
            EXPECT_FALSE(panel.Visible(QStringLiteral("imgOK")));
        }
    }
}

// A word the window itself left in a weight row is no weight either: the
// next total writes nothing from it and shows the load's weight again.
TEST_P(InspectorHandlersTest, ARowHoldingNoNumberWritesNothingIntoTheLoad)
{
    LoadRows().UserEdited(QStringLiteral("nxcalcLoadWeight"), D("5"));
    {
        // While this object lives, the write below does not reach the handlers, so the word stands
        // in the row without being refused. The block ends before the next edit, which must be
        // heard again.
        velmarond::InspectorModel::Silence silence(LoadRows());
        LoadRows().SetValue(QStringLiteral("nxcalcLoadWeight"), QStringLiteral("abc"));
    }
    beeps = 0;
    // Editing one weight row renews the total from all of them, and so comes upon the "abc" in the
    // load weight row. The load keeps its 5, the row shows it again, and nothing beeps, because
    // the user did not type that word.
    LoadRows().UserEdited(QStringLiteral("nxtxtmLoadCapacityShackle"), D("0.2"));
    EXPECT_EQ(Load().GetWeightShackle(), 0.2);
    EXPECT_EQ(Load().GetWeight(), 5.0);
    EXPECT_EQ(LoadRows().Value(QStringLiteral("nxcalcLoadWeight")), D("5.0"));
    EXPECT_EQ(beeps, 0);
}

TEST_P(InspectorHandlersTest, ADatabaseHookBlockFillsItsRowsReadOnly)
{
    const QStringList hooks = LoadRows().Lines(QStringLiteral("nxcboHookType"));
    ASSERT_GE(hooks.size(), 2);
    LoadRows().UserChose(QStringLiteral("nxcboHookType"), 1);
    // A line of the hook list holds its fields separated by semicolons, and the field at index 5
    // is the weight. The row shows that text unchanged, and the hook gets it as a number.
    const QStringList fields = hooks.at(1).split(QLatin1Char(';'));
    EXPECT_TRUE(LoadRows().ReadOnly(QStringLiteral("nxcalcHookWeight")));
    EXPECT_TRUE(LoadRows().Visible(QStringLiteral("nxtxtHookRopes")));
    EXPECT_FALSE(LoadRows().Visible(QStringLiteral("nxtoolbarHookStyle")));
    EXPECT_EQ(LoadRows().Value(QStringLiteral("nxcalcHookWeight")), fields.at(5));
    EXPECT_EQ(Load().GetHook()->GetID(), 1);
    EXPECT_EQ(Load().GetHook()->GetWeight(), StrToFloatLocale(fields.at(5)));

    // Going back unlocks the weight row but does not empty it, so the free hook block starts with
    // the weight of the block chosen before.
    LoadRows().UserChose(QStringLiteral("nxcboHookType"), 0);  // back to the free hook block
    EXPECT_FALSE(LoadRows().ReadOnly(QStringLiteral("nxcalcHookWeight")));
    EXPECT_EQ(Load().GetHook()->GetWeight(), StrToFloatLocale(fields.at(5)));  // the weight shown is applied
}

TEST_P(InspectorHandlersTest, TheHookStyleButtonsSetTheStyle)
{
    // The first click calls the handler directly, the second goes through the inspector and so
    // proves the binding as well. Two different styles are used, so that each click has something
    // to change.
    bound->LoadInspectorToolbarClick(QStringLiteral("nxtoolbarHookStyle"), 1);
    EXPECT_EQ(Load().GetHook()->GetStyle(), 1);
    LoadRows().UserToolbarClick(QStringLiteral("nxtoolbarHookStyle"), 0);
    EXPECT_EQ(Load().GetHook()->GetStyle(), 0);
}

TEST_P(InspectorHandlersTest, ProjectRowsAreStoredAsTyped)
{
    velmarond::InspectorModel& rows = panel.ProjectInspector();
    rows.UserEdited(QStringLiteral("nxProjectName"), QStringLiteral("  Bridge"));
    rows.UserEdited(QStringLiteral("nxProjectTown"), QStringLiteral("Ulm"));
    // Clearing a row must store the empty text and not keep "Ulm". The key press after it changes
    // nothing by itself: the town is still empty at the end.
    rows.UserEdited(QStringLiteral("nxProjectTown"), QString());
    rows.UserKeyPress(QStringLiteral("nxProjectTown"), QLatin1Char('x'));
    EXPECT_EQ(plan->Project->GetName(), QStringLiteral("  Bridge"));
    EXPECT_EQ(plan->Project->GetTown(), QString());
    EXPECT_TRUE(plan->Modified);
    // Needs no handler object, just the panel. The project's key "Customer" leads to the row
    // "nxProjectCustomer".
    PlanInspectorHandlers::ShowProjectRow(panel, QStringLiteral("Customer"), QStringLiteral("ACME"));
    EXPECT_EQ(rows.Value(QStringLiteral("nxProjectCustomer")), QStringLiteral("ACME"));
}

} // namespace
} // namespace planertest
