// The crane collection's refreshes of the plan window's side panel, on the
// sample cranes, under both decimal separators.
#include "PlanTestSupport.h"
#include "support/HookAtRadius.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"
#include "core/RoundedUpNumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneInspectorRefresh.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "platform/PlanWindowModel.h"

#include <vector>

namespace cranetest {
namespace {

using velmarond::FormatFloatRoundedUp;
using velmarond::PlanWindowModel;

// Runs the crane collection's refreshes against a panel model and compares the captions, values,
// buttons and choices left there with the crane's own figures. A test adds a crane, changes it
// through its boom, chart, load or chassis, calls UpdateCraneInspector, UpdateLoadInspector or
// UpdateChartInspector, and reads the panel back. The panel hangs on the window that the base
// class provides and is linked in SetUp, before a test body can add a crane. The test parameter is
// the decimal separator, so expected number texts are built with D() or with the number formatting
// functions and follow the run.
class InspectorRefreshTest : public PlanCranesTest, public ::testing::WithParamInterface<char>
{
protected:
    void SetUp() override
    {
        PlanCranesTest::SetUp();
        window.panel = &panel;
        // Appends the row's name once per reported change, so changes.count(row) tells how often
        // that row changed.
        panel.SetChangeHandler([this](const QString& row) { changes << row; });
    }
    // A number text in the separator of the run: "35.12" under "," is "35,12".
    static QString D(const char* text) { return QString::fromLatin1(text).replace('.', DecimalSeparator()); }
    // Usable only while a crane is active, so the tests assert AddCrane before they call it.
    cKran& Crane() { return *cranes.GetActiveCrane(); }
    // Crane record `craneId` with the configuration of chart record `chartId`.
    void AddConfigured(int craneId, int chartId)
    {
        // A failed ASSERT_TRUE returns from this helper alone; the test that called it goes on
        // with its next line.
        ASSERT_TRUE(cranes.AddCrane(craneId, -1));
        // The configuration goes to the active crane first, then FindLoadChartID searches the
        // database for the chart that matches it. In the other order the search would still use
        // the configuration held before.
        cranes.ApplyLoadChartConfiguration(chartId);
        Crane().FindLoadChartID(db);
    }
    QString Label(const char* name) const { return panel.Caption(QLatin1String(name)); }
    // Initialised from GetParam() while the fixture is built, so the separator of the run is in
    // force before SetUp and the test body format any number.
    testsupport::ScopedDecimalSeparator separator{QLatin1Char(GetParam())};
    PlanWindowModel panel;
    QStringList changes;
};

INSTANTIATE_TEST_SUITE_P(Separators, InspectorRefreshTest, ::testing::Values('.', ','));

TEST_P(InspectorRefreshTest, BoomRowsTakeTheLengthByBoomType)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cKranBoom& boom = *Crane().GetBoom();
    // With false the text is stored without rebuilding the boom.
    boom.SetMainLength(D("35.123"), false);
    struct Case
    {
        int boomType;
        QString chosen;
    };
    // One stored length gives two row texts: boom type 40 shows 35.123 with two decimals as 35.12,
    // type 10 shows it as stored.
    for (const Case& c : {Case{40, D("35.12")}, Case{10, D("35.123")}}) {
        // Emptied for each case, because a refresh adds its value to the lines already there and
        // the second case must not find those of the first.
        panel.ClearLines(QStringLiteral("nxcboMainBoomLength"));
        boom.SetType(c.boomType);
        cranes.UpdateCraneInspector();
        EXPECT_EQ(panel.Value(QStringLiteral("nxcboMainBoomLength")), c.chosen) << c.boomType;
    }
}

TEST_P(InspectorRefreshTest, ARefreshAppendsAValueOnlyWhenNoLineHoldsIt)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    Crane().GetChart()->SetCounterweight(D("12.0"));
    // The value 12.0 is already the second line, so the first refresh has only to select it.
    panel.SetLines(QStringLiteral("nxcboCounterweight"), {D("6.0"), D("12.0")});
    // Drops the changes reported while the crane was added and the lines were set; the count at
    // the end then covers the four refreshes alone.
    changes.clear();
    cranes.UpdateCraneInspector();
    // A repeated refresh with an unchanged value must neither add a line nor report a change.
    cranes.UpdateCraneInspector();
    Crane().GetChart()->SetCounterweight(D("8.5"));
    cranes.UpdateCraneInspector();
    cranes.UpdateCraneInspector();
    EXPECT_EQ(panel.Choices(QStringLiteral("nxcboCounterweight")).lines, (QStringList{D("6.0"), D("12.0"), D("8.5")}));
    // The index counts from 0: 8.5 was missing, went to the end as the third line and is selected
    // there.
    EXPECT_EQ(panel.ItemIndex(QStringLiteral("nxcboCounterweight")), 2);
    EXPECT_EQ(changes.count(QStringLiteral("nxcboCounterweight")), 2);  // 12.0, then 8.5
}

TEST_P(InspectorRefreshTest, TheCraneRefreshWritesCaptionsColoursAndTheOwnHook)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cKran& crane = Crane();
    // Colour numbers carry red in the lowest byte, so 255 is pure red and has a name to show.
    crane.GetChassis()->SetColorFill(255);
    // 1193046 is hexadecimal 123456, a colour without a name, so the row shows it as "$" and eight
    // hexadecimal digits.
    crane.GetSuperstructure()->SetColorFill(1193046);
    cKranHook& hook = *crane.GetBoom()->GetLoad()->GetHook();
    // With ID 0 the hook's weight and style are the crane's own and the refresh writes them to the
    // panel; the next test shows the other branch with ID 2.
    hook.SetID(0);
    hook.SetWeight(1.25);
    hook.SetStyle(1);
    cranes.UpdateCraneInspector();
    EXPECT_EQ(Label("NxFlipPanelObject"), crane.GetManufacturer() + QStringLiteral("  ::  QT 60-4"));
    // The same title must reach two places, the flip panel and the crane inspector's title bar.
    EXPECT_EQ(panel.CraneInspector().Caption(QStringLiteral("nxtbarCrane")), Label("NxFlipPanelObject"));
    EXPECT_EQ(panel.Value(QStringLiteral("nxcolorChassis")), QStringLiteral("clRed"));
    EXPECT_EQ(panel.Value(QStringLiteral("nxcolorSuperstructure")), QStringLiteral("$00123456"));
    EXPECT_EQ(panel.ItemIndex(QStringLiteral("nxcboHookType")), -1);  // no lines yet: index 0 is none
    EXPECT_EQ(panel.Value(QStringLiteral("nxcalcHookWeight")), D("1.25"));
    EXPECT_TRUE(panel.LoadInspector().ButtonDown(QStringLiteral("nxtoolbarHookStyle"), 1));
    // The other button keeps the state the activation's refresh gave it.
    EXPECT_TRUE(panel.LoadInspector().ButtonDown(QStringLiteral("nxtoolbarHookStyle"), 0));
}

TEST_P(InspectorRefreshTest, ADatabaseHookLeavesTheHookRowsAsTheyWere)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cKranHook& hook = *Crane().GetBoom()->GetLoad()->GetHook();
    // An ID other than 0 marks a hook of the database: the refresh then selects its text in the
    // hook type row and does not write the weight row.
    hook.SetID(2);
    hook.SetCBOText(QStringLiteral("2;1;32;5;32;0.4;1.4"));
    // A word that no refresh would write as a weight; finding it again proves that the row was
    // left alone.
    panel.SetValue(QStringLiteral("nxcalcHookWeight"), QStringLiteral("kept"));
    cranes.UpdateCraneInspector();
    EXPECT_EQ(panel.Value(QStringLiteral("nxcboHookType")), QStringLiteral("2;1;32;5;32;0.4;1.4"));
    EXPECT_EQ(panel.Value(QStringLiteral("nxcalcHookWeight")), QStringLiteral("kept"));
}

TEST_P(InspectorRefreshTest, TheCurrentLoadSumsLoadWeightsAndHook)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cKranLoad& load = *Crane().GetBoom()->GetLoad();
    // The parts differ in size, so a sum that leaves one out cannot read 12.00; without the
    // shackle, for instance, it would be 11.75.
    load.SetWeight(10.0);
    load.SetWeightTraverse(0.5);
    load.SetWeightShackle(0.25);
    load.SetWeightOther(0.0);
    // The length keeps its three decimals in the row, while the weight of 10 is filled up to one
    // decimal.
    load.SetLength(6.125);
    load.SetVisible(false);
    load.GetHook()->SetID(0);
    load.GetHook()->SetWeight(1.25);
    cranes.UpdateLoadInspector();
    EXPECT_EQ(Label("lblInfoLoadCurrent"), D("12.00"));  // 10 + 0.5 + 0.25 + 0 + 1.25
    EXPECT_EQ(panel.Value(QStringLiteral("nxcalcLoadWeight")), D("10.0"));
    EXPECT_EQ(panel.Value(QStringLiteral("nxcalcLoadLength")), D("6.125"));
    EXPECT_FALSE(panel.Down(QStringLiteral("tbVisibleLoad")));
    // The button's picture follows its state: a hidden load goes with image 120.
    EXPECT_EQ(panel.ImageIndex(QStringLiteral("tbVisibleLoad")), 120);
}

TEST_P(InspectorRefreshTest, WithoutATelescopingColumnTenFiguresReadNoneAndNoResultOfTheChartStays)
{
    AddConfigured(1, 1);
    cKranChart& chart = *Crane().GetChart();
    chart.SetAutomaticTelescope(false);
    chart.SetTelescopeCellX(1);
    cranes.UpdateChartInspector();
    // Real results have to be there first. Otherwise the -1 and 0 expected further down could be
    // starting values instead of results that the second refresh cleared.
    ASSERT_GT(chart.GetLoad(), 0.0);
    ASSERT_GT(chart.GetChartOutriggerLoad(), 0.0);
    // The sample chart has no column 99, so the refresh finds nothing to read.
    chart.SetTelescopeCellX(99);
    Crane().GetBoom()->SetMainAngle(200.0);
    // Set to zero after the first refresh, so that the count of 1 at the end belongs to the second
    // one.
    window.loadInfoUpdates = 0;
    cranes.UpdateChartInspector();
    for (const char* label : {"lblMainboomLength", "lblMainboomAngle", "lblJibLength", "lblJibAngle", "lblInfoRadius",
                              "lblInfoRadiusHeight", "lblInfoLoadMax", "lblChartLoad", "lblChartRadius",
                              "lblInfoPressureChartLoad"})
        EXPECT_EQ(Label(label), QStringLiteral("-.-")) << label;
    EXPECT_EQ(Crane().GetBoom()->GetMainAngle(), 200.0);  // not kept inside the chart
    // For these results -1 stands for "none"; the outrigger load uses 0 instead and is checked on
    // its own.
    for (const double result : {chart.GetLoad(), chart.GetChartLoad(), chart.GetChartRadius(),
                                chart.GetVarCounterweight(), chart.GetVarSuspendCounterweight()})
        EXPECT_EQ(result, -1.0);
    EXPECT_EQ(chart.GetChartOutriggerLoad(), 0.0);
    EXPECT_TRUE(chart.GetNoChartData());
    EXPECT_TRUE(panel.Visible(QStringLiteral("imgNoChartData")));
    // The load information follows: its utilisation is of no chart.
    EXPECT_EQ(window.loadInfoUpdates, 1);
}

TEST_P(InspectorRefreshTest, TheChartRefreshShowsThePermittedLoadAtTheRadius)
{
    AddConfigured(1, 1);
    cKranChart& chart = *Crane().GetChart();
    // Manual telescoping keeps the column set on the next line as the one the chart is read at.
    chart.SetAutomaticTelescope(false);
    chart.SetTelescopeCellX(1);
    // Column numbers start at 1 and line indexes at 0, so column 1 is expected at index 0.
    panel.SetLines(QStringLiteral("nxcboTelescope"), {"1", "2"});
    // For this crane the refresh writes the angle row, so the marker has to be gone afterwards;
    // luffing jib and self-erecting cranes keep it, as a later test shows.
    panel.SetValue(QStringLiteral("nxspinMainboomAngle"), QStringLiteral("untouched"));
    window.loadInfoUpdates = 0;
    cranes.UpdateChartInspector();
    ASSERT_NE(chart.GetLoad(), -1.0);
    EXPECT_EQ(Label("lblInfoLoadMax"), FormatFloat(QStringLiteral("0.00"), chart.GetLoad()));
    // The radius is rounded up, the load beside it is formatted the ordinary way.
    EXPECT_EQ(Label("lblInfoRadius"), FormatFloatRoundedUp(QStringLiteral("0.0#"), Crane().GetBoom()->GetRadius()));
    EXPECT_EQ(panel.ItemIndex(QStringLiteral("nxcboTelescope")), 0);
    EXPECT_EQ(panel.Value(QStringLiteral("nxspinMainboomAngle")), FloatToStr(Crane().GetBoom()->GetMainAngle()));
    ASSERT_GT(chart.GetChartOutriggerLoad(), 0.0);
    EXPECT_EQ(Label("lblInfoPressureChartLoad"), FormatFloat(QStringLiteral("0.00"), chart.GetChartOutriggerLoad()));
    EXPECT_EQ(window.loadInfoUpdates, 1);

    // A chart without outrigger forces: the maximum load stays, the force reads none.
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlastdaten SET stuetzkraft = 0;")));
    // The table was changed behind the chart's back, so the chart is looked up again; manual mode
    // and column 1 are then set anew, whatever the look-up chose.
    Crane().FindLoadChartID(db);
    chart.SetAutomaticTelescope(false);
    chart.SetTelescopeCellX(1);
    cranes.UpdateChartInspector();
    EXPECT_EQ(Label("lblInfoPressureChartLoad"), QStringLiteral("-.-"));
    EXPECT_EQ(Label("lblInfoLoadMax"), FormatFloat(QStringLiteral("0.00"), chart.GetLoad()));
    EXPECT_NE(Label("lblInfoLoadMax"), QStringLiteral("-.-"));
}

// The radius beside the permitted load is the one the chart was read at:
// rounded up at its last digit, as the look-up rounds it up to a tenth.
struct RadiusCase
{
    // The hook's true radius, before any rounding; the two texts are written with "." and pass
    // through D() before they are compared.
    double radius;
    const char* shown;
    const char* permitted;
};

class RadiusShownTest : public InspectorRefreshTest
{
protected:
    // Column 1 of chart 1 of the first sample crane, the hook at each
    // radius; then at the radius shown, which must give the same load.
    void ExpectShown(const std::vector<RadiusCase>& cases)
    {
        AddConfigured(1, 1);
        cKranChart& chart = *Crane().GetChart();
        chart.SetAutomaticTelescope(false);
        chart.SetTelescopeCellX(1);
        cKranBoom& boom = *Crane().GetBoom();
        // Taken once before the hook moves, so that all cases measure their radius from the same
        // pivot.
        const double pivotX = boom.GetRotationPointX();
        for (const RadiusCase& c : cases) {
            ASSERT_TRUE(testsupport::PutHookAt(boom, c.radius, pivotX)) << c.radius;
            cranes.UpdateChartInspector();
            EXPECT_EQ(Label("lblInfoRadius"), D(c.shown)) << c.radius;
            EXPECT_EQ(Label("lblInfoLoadMax"), D(c.permitted)) << c.radius;
            // Reads the shown text back as a number in the run's separator and hangs the hook
            // there. 3.004 shows 3.01, and both are read at 3.1, so the load stays 59.00.
            ASSERT_TRUE(testsupport::PutHookAt(boom, StrToFloatLocale(Label("lblInfoRadius")), pivotX));
            cranes.UpdateChartInspector();
            // A radius already rounded up must not climb further: 3.01 is shown as 3.01 again.
            EXPECT_EQ(Label("lblInfoRadius"), D(c.shown)) << c.radius;
            EXPECT_EQ(Label("lblInfoLoadMax"), D(c.permitted)) << c.radius;
        }
    }
};

class ImperialRadiusShownTest : public RadiusShownTest
{
protected:
    // Only the database differs from the metric runs; its charts hold feet and pounds, so the case
    // values are in these units.
    QString DatabaseName() const override { return QStringLiteral("Velmarond-us.dat"); }
};

INSTANTIATE_TEST_SUITE_P(Separators, RadiusShownTest, ::testing::Values('.', ','));
INSTANTIATE_TEST_SUITE_P(Separators, ImperialRadiusShownTest, ::testing::Values('.', ','));

// The chart gives 60 t at 3 m and 50 t at 4 m: at 3.004 m it is read at
// 3.1 m, 59 t, which "3.0" would not say.
TEST_P(RadiusShownTest, TheRadiusShownIsTheOneThePermittedLoadBelongsTo)
{
    // Between the rows each tenth costs 1 t. An excess of 1e-10 still counts as 3.0 and gives 60
    // t, while 3.1 + 2e-9 is already over 3.1 and is read at 3.2: 60 - 2 = 58 t.
    ExpectShown({{3.004, "3.01", "59.00"},
                 {3.0, "3.0", "60.00"},
                 {3.0000000001, "3.0", "60.00"},
                 {2.999, "3.0", "60.00"},
                 {3.05, "3.05", "59.00"},
                 {3.1 + 2e-9, "3.11", "58.00"},
                 {3.999, "4.0", "50.00"}});
}

// In feet: 132277 lbs at 9.84 ft, 110231 lbs at 13.12 ft; 9.844 ft is read
// at 9.9 ft, which "9.84" would name the row of.
TEST_P(ImperialRadiusShownTest, TheRadiusShownIsTheOneThePermittedLoadBelongsTo)
{
    // Even 9.84, the row's own radius, is read at 9.9, as the look-up goes in tenths. The load
    // lies between the rows: 132277 - 22046 x 0.06 / 3.28 = 131873.72.
    ExpectShown({{9.844, "9.85", "131873.72"}, {9.84, "9.84", "131873.72"}, {9.9, "9.9", "131873.72"},
                 {9.9000000001, "9.9", "131873.72"}});
}

// A self-erecting crane's trolley radius is shown as the load information's:
// 11.004 m is read at 11.1 m.
TEST_P(InspectorRefreshTest, TheTrolleyRadiusIsShownRoundedUp)
{
    AddConfigured(3, 13);
    ASSERT_EQ(Crane().GetChart()->GetBoomType(), 60);
    Crane().GetBoom()->SetRadius(11.004);
    const QString trolley = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");
    // Both the crane refresh and the chart refresh write the trolley caption, so each is run and
    // checked by itself.
    cranes.UpdateCraneInspector();
    EXPECT_EQ(panel.Caption(trolley), D("11.01"));
    cranes.UpdateChartInspector();
    EXPECT_EQ(panel.Caption(trolley), D("11.01"));
    EXPECT_EQ(Label("lblInfoRadius"), D("11.01"));
}

// The trolley moved twice: each refresh shows the loads of its radius, and
// a label written over in between shows its figure again at the next one.
TEST_P(InspectorRefreshTest, EachTrolleyStepShowsTheLoadsOfItsRadius)
{
    AddConfigured(3, 13);
    cKranChart& chart = *Crane().GetChart();
    ASSERT_EQ(chart.GetBoomType(), 60);
    ASSERT_GT(chart.GetMaxRadius(), chart.GetMinRadius());
    // Captures by reference and reads the chart at each call, so it compares the panel with the
    // loads of the latest refresh.
    const auto showsChart = [&] {
        EXPECT_EQ(Label("lblInfoLoadMax"), FormatFloat(QStringLiteral("0.00"), chart.GetLoad()));
        EXPECT_EQ(Label("lblChartLoad"), FormatFloat(QStringLiteral("0.00"), chart.GetChartLoad()));
        // The figure behind the caption is the load itself, not the value rounded to two decimals.
        EXPECT_EQ(panel.Figure(QStringLiteral("lblInfoLoadMax")), chart.GetLoad());
    };
    Crane().GetBoom()->SetRadius(chart.GetMinRadius());
    cranes.UpdateChartInspector();
    ASSERT_NE(chart.GetLoad(), -1.0);
    const double nearLoad = chart.GetLoad();
    showsChart();
    Crane().GetBoom()->SetRadius(chart.GetMaxRadius());
    cranes.UpdateChartInspector();
    ASSERT_NE(chart.GetLoad(), -1.0);
    // The two ends of the radius range must give different loads, or a caption left from the first
    // step would pass the second check.
    ASSERT_NE(chart.GetLoad(), nearLoad);
    showsChart();
    // The crane does not change here, only the caption. A refresh that skipped the label because
    // its figure is the same would leave "-.-" standing.
    panel.SetCaption(QStringLiteral("lblInfoLoadMax"), QStringLiteral("-.-"));
    cranes.UpdateChartInspector();
    showsChart();
}

TEST_P(InspectorRefreshTest, LuffingJibAndSelfErectingCranesKeepTheAngleRow)
{
    struct Case
    {
        int crane;
        int chart;
    };
    for (const Case& c : {Case{2, 10}, Case{3, 13}}) {
        // Each pass adds one more crane, which becomes the active one that Crane() returns.
        AddConfigured(c.crane, c.chart);
        ASSERT_EQ(Crane().GetChart()->GetBoomType(), c.crane == 2 ? 40 : 60);
        // Set after the crane was added, so that only the chart refresh below could overwrite it.
        panel.SetValue(QStringLiteral("nxspinMainboomAngle"), QStringLiteral("kept"));
        cranes.UpdateChartInspector();
        EXPECT_EQ(panel.Value(QStringLiteral("nxspinMainboomAngle")), QStringLiteral("kept")) << c.crane;
    }
}

} // namespace
} // namespace cranetest
