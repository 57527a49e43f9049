// The crane configuration cascade over the sample databases (both unit
// files) and a fixture made from the project's schema, under both decimal
// separators where numbers are shown.
#include "crane/load/LoadViewStyle.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "CascadeTestSupport.h"

#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "planner/LoadInfoPanel.h"

#include <functional>

namespace cascadetest {
namespace {

// Drives the cascade that leads from a choice in one row, through the lists below it, to a load
// chart. A test opens a sample database or the fixture, adds a crane, which fills the lists, and
// then makes choices through UserChooses or directly on the model. It checks the lines offered,
// the line chosen, the chart reached and the lock, which must be released at the end. The counters
// for refreshes, beeps and started cascades add up over a whole test unless it sets them back.
// Loops over the separators close the database before the next round opens it.
const QChar kSeparators[] = {QLatin1Char('.'), QLatin1Char(',')};

// Turns texts written with dots into the form shown under the current separator, "12.0" into
// "12,0" under a comma. Call it while the scoped separator is in force; a list built earlier would
// keep the wrong sign.
QStringList Shown(const QStringList& dotted)
{
    QStringList shown;
    for (const QString& text : dotted)
        shown << DotToDecimalSeparator(text);
    return shown;
}

TEST_F(CascadeTest, SampleCraneListsEachLevelAndItsDefaults)
{
    for (const QChar separator : kSeparators) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        ASSERT_TRUE(OpenSample(QStringLiteral("Velmarond.dat")));
        AddCrane(1);
        // The first line of each list is also the expected default, so the descending lists start
        // on the heaviest counterweight and the widest outrigger base. The table is built inside
        // the loop because Shown depends on the separator.
        const std::pair<const char*, QStringList> lists[] = {
            {"nxcboBoomType", {"0", "10"}},
            {"nxcboAddOn", {"0"}},
            {"nxcboOperationMode", {"5", "6"}},
            {"nxcboCounterweight", Shown({"12.0", "0.0"})},  // descending
            {"nxcboCentralCounterweight", Shown({"0.0"})},
            {"nxcboSuspendCounterweight", Shown({"0.0"})},
            {"nxcboOutriggerBase", Shown({"7.20", "5.00"})},  // descending
            {"nxcboTippingLoad", {"85%"}},
            {"nxcboWorkingArea", {"0"}},
        };
        for (const auto& [row, lines] : lists) {
            EXPECT_EQ(Lines(row), lines) << row << " with " << separator.toLatin1();
            EXPECT_EQ(Chosen(row), lines.first()) << row;
        }
        EXPECT_EQ(Crane().GetChart()->GetID(), 1);
        // The crane holds the stored counterweight, not the text its line shows.
        EXPECT_EQ(Crane().GetChart()->GetCounterweight(), QStringLiteral("12"));
        // Boom type 0: the lengths are the chart's, the current one chosen.
        const QStringList lengths = Lines("nxcboMainBoomLength");
        ASSERT_FALSE(lengths.isEmpty());
        // Compared as numbers: the row holds text in the current separator, the chart a double.
        EXPECT_EQ(StrToFloatLocale(Chosen("nxcboMainBoomLength")), Crane().GetChart()->GetTelescopeBoomLength());

        const QStringList hooks = Lines("nxcboHookType");
        // One free line and three hooks. The test stops here on another count, since the lines
        // below read up to index 3.
        ASSERT_EQ(hooks.size(), 4);
        EXPECT_EQ(hooks.at(0), QStringLiteral("FreeInsert"));
        for (int i = 1; i < hooks.size(); ++i)
            EXPECT_EQ(hooks.at(i).split(QLatin1Char(';')).size(), 7) << hooks.at(i).toStdString();
        // Sections count from 0, so section 2 onwards skips the first two fields and compares the
        // last five. The next check takes section 4 alone, the fifth field.
        EXPECT_EQ(hooks.at(1).section(QLatin1Char(';'), 2), Shown({"6.0;1;6.0;0.15;0.8"}).first());
        EXPECT_EQ(hooks.at(3).section(QLatin1Char(';'), 4, 4), Shown({"60.0"}).first());

        EXPECT_TRUE(model.RowVisible(QStringLiteral("NxToolbarItemOutriggerPads")));
        EXPECT_EQ(model.Caption(QStringLiteral("lblPressureToken")), QStringLiteral("kN"));
        // Words appear as their keys in angle brackets, so what is checked is how a caption is put
        // together: its words, then the unit in round brackets.
        EXPECT_EQ(model.Caption(QStringLiteral("rbPressureLoad")), QStringLiteral("<word.pressurechart> (kN)"));
        EXPECT_EQ(model.Caption(QStringLiteral("ToolButtonViewTraglast")), QStringLiteral("<word.loadchart> (t)"));
        EXPECT_EQ(model.Caption(QStringLiteral("ToolButtonViewVariableCW")),
                  QStringLiteral("<word.variabel> <word.counterweight> (t)"));
        EXPECT_FALSE(locked);
        // Filling all these lists costs a single refresh.
        EXPECT_EQ(refreshes, 1);
        // The choices the cascade made itself started nothing.
        EXPECT_GT(changesWhileLocked, 0);
        EXPECT_EQ(cascadesStarted, 0);
        db.Close();
        // The counter outlives the round, so without this the second separator would end on 2
        // refreshes.
        refreshes = 0;
    }
}

TEST_F(CascadeTest, AChoiceNarrowsTheListsBelowIt)
{
    ASSERT_TRUE(OpenSample(QStringLiteral("Velmarond.dat")));
    AddCrane(1);
    // The narrower base leads from chart 1 to chart 2.
    UserChooses("nxcboOutriggerBase", QStringLiteral("5.00"));
    EXPECT_EQ(Crane().GetChart()->GetID(), 2);
    UserChooses("nxcboCounterweight", QStringLiteral("0.0"));
    // Without counterweight the base of 5.00 chosen before is no longer offered. The list shrinks
    // to the one line -1.00, and tipping load and working area change with it.
    EXPECT_EQ(Lines("nxcboOutriggerBase"), QStringList{"-1.00"});
    EXPECT_EQ(Lines("nxcboTippingLoad"), QStringList{"75%"});
    EXPECT_EQ(Lines("nxcboWorkingArea"), QStringList{"1"});
    EXPECT_EQ(Crane().GetChart()->GetID(), 4);
    // Working over the rear only: the slewing control is locked.
    EXPECT_FALSE(model.Enabled(QStringLiteral("UpDownSuperstructure")));
    UserChooses("nxcboCounterweight", QStringLiteral("12.0"));
    EXPECT_TRUE(model.Enabled(QStringLiteral("UpDownSuperstructure")));
    // With the counterweight back, the base is the default 7.20 again; the 5.00 chosen earlier
    // does not return.
    EXPECT_EQ(Chosen("nxcboOutriggerBase"), QStringLiteral("7.20"));
    UserChooses("nxcboBoomType", QStringLiteral("10"));
    EXPECT_EQ(Lines("nxcboMainBoomLength"), QStringList{"48.0"});
    // Both angles belong to the same length of 48.0 but lead to different charts: 5 before the
    // user picks an angle, 6 once 20.0 is chosen.
    EXPECT_EQ(Lines("nxcboJibAngle"), (QStringList{"0.0", "20.0"}));
    EXPECT_EQ(Crane().GetChart()->GetID(), 5);
    UserChooses("nxcboJibAngle", QStringLiteral("20.0"));
    EXPECT_EQ(Crane().GetChart()->GetID(), 6);
    EXPECT_EQ(cascadesStarted, 5);
    // Five choices by the user give five cascades and five refreshes; the sixth refresh comes from
    // adding the crane.
    EXPECT_EQ(refreshes, 6);
    EXPECT_FALSE(locked);
}

TEST_F(CascadeTest, EveryBoomTypeOfBothUnitFilesFindsItsChart)
{
    for (const QString file : {QStringLiteral("Velmarond.dat"), QStringLiteral("Velmarond-us.dat")}) {
        for (const QChar separator : kSeparators) {
            testsupport::ScopedDecimalSeparator scoped(separator);
            ASSERT_TRUE(OpenSample(file));
            for (const int craneId : {1, 2, 3}) {
                AddCrane(craneId);
                for (const QString& boomType : Lines("nxcboBoomType")) {
                    UserChooses("nxcboBoomType", boomType);
                    // An ID of -1 means that the cascade found no chart for the choices.
                    EXPECT_NE(Crane().GetChart()->GetID(), -1)
                        << file.toStdString() << " crane " << craneId << " boom type " << boomType.toStdString();
                    EXPECT_FALSE(locked);
                }
            }
            EXPECT_EQ(beeps, 0);
            // The next round opens a database through the same object, so this one has to be
            // closed first.
            db.Close();
        }
    }
}

TEST_F(CascadeTest, StepNineGoesOnByBoomType)
{
    ASSERT_TRUE(OpenFixture());
    struct Case
    {
        QString boomType;
        const char* lengthRow;  // the list step 9 fills, or none
        QStringList lengths;
        // Where two charts are listed, either is accepted, because the choices fit both.
        QList<int> charts;      // the chart rows the cascade may end on
    };
    // The line "10.13" is the stored length 10.125 as the list rounds it.
    const Case cases[] = {
        {"0", nullptr, {}, {101}},
        {"10", "nxcboMainBoomLength", {"10.13", "12.5"}, {110}},
        {"20", "nxcboMainBoomLength", {"30.0"}, {120}},
        {"30", "nxcboMainBoomLength", {"40.0"}, {130}},
        {"40", "nxcboMainBoomLength", {"42.0"}, {140}},
        {"50", "nxcboJibLength", {"11.0"}, {150}},
        {"51", "nxcboJibLength", {"11.0"}, {151, 152}},
        {"60", nullptr, {}, {160, 161}},
        {"100", nullptr, {}, {-1}},  // no chain: no chart
    };
    for (const Case& c : cases) {
        AddCrane(10);
        UserChooses("nxcboBoomType", c.boomType);
        // Types without a list of lengths have a null row name, which must not be looked up.
        if (c.lengthRow)
            EXPECT_EQ(Lines(c.lengthRow), c.lengths) << c.boomType.toStdString();
        EXPECT_TRUE(c.charts.contains(Crane().GetChart()->GetID()))
            << c.boomType.toStdString() << " ended on chart " << Crane().GetChart()->GetID();
        EXPECT_FALSE(locked);
    }
    // Type 100 ends without a chart and still does not beep; a missing chart alone is no reason
    // for one.
    EXPECT_EQ(beeps, 0);
}

TEST_F(CascadeTest, AChangeOfConfigurationLeavesNothingOfTheChartBefore)
{
    // The insert below joins its two inner selects without a condition: four columns times two
    // radii make eight rows. Chart 101 gets columns 1 to 3 and chart 110 column 1, each at radius
    // 3 and 30.
    ASSERT_TRUE(OpenFixture());
    // The main boom's chart and the first extension chart lift 30 t with an
    // outrigger load of 120 kN wherever the boom stands; the extension
    // chart of the 12.5 m main boom has no telescoping column.
    ASSERT_TRUE(db.Exec(QStringLiteral(
        "INSERT INTO kranlastdaten(idkranlast, cellx, celly, auslegerlaenge, ausladung, traglast, stuetzkraft)"
        " SELECT chart, cellx, celly, length, radius, 30, 120 FROM"
        " (SELECT 101 AS chart, 1 AS cellx, 10.5 AS length UNION SELECT 101, 2, 20 UNION SELECT 101, 3, 20"
        "  UNION SELECT 110, 1, 10.125),"
        " (SELECT 1 AS celly, 3 AS radius UNION SELECT 2, 30);")));
    // With the panel and this callback set, the load captions are brought up to date during the
    // cascade, and the test can read them from the model.
    window.panel = &model;
    window.loadInfoPanel = [this] { velmarond::UpdateLoadInfoPanel(model); };
    const auto caption = [this](const char* label) { return model.Caption(QLatin1String(label)); };
    const QString none = QStringLiteral("-.-");
    struct Case
    {
        const char* change;
        std::function<void()> run;
    };
    // Three ways to lose the chart's values. An ASSERT in one of these functions leaves only that
    // function, so the checks after run() are still made.
    const Case cases[] = {
        {"free movement, boom type 100", [&] { UserChooses("nxcboBoomType", QStringLiteral("100")); }},
        {"an extension chart without a column",
         [&] {
             UserChooses("nxcboBoomType", QStringLiteral("10"));
             ASSERT_EQ(Crane().GetChart()->GetID(), 110);
             ASSERT_EQ(caption("lblInfoPressureChartLoad"), QStringLiteral("120.00"));
             // The longer boom moves from chart 110, which has a column, to chart 111, which has
             // none. A chart is found, yet there are no loads to show.
             UserChooses("nxcboMainBoomLength", QStringLiteral("12.5"));
             ASSERT_EQ(Crane().GetChart()->GetID(), 111);
         }},
        {"no main boom length for the choices (a beep)",
         [&] {
             UserChooses("nxcboBoomType", QStringLiteral("10"));
             ASSERT_EQ(caption("lblInfoPressureChartLoad"), QStringLiteral("120.00"));
             // Area 7 is put into the row directly, past the lists the cascade filled. No main
             // boom length belongs to it, so the cascade beeps once and drops the chart.
             model.SetChoices(QStringLiteral("nxcboWorkingArea"), velmarond::ComboChoices{{"7"}, 0, "7"});
             ASSERT_EQ(beeps, 1);
             EXPECT_EQ(Crane().GetChart()->GetID(), -1);
         }},
    };
    AddCrane(10);
    // A weight of 20 against a chart load of 30 gives the percent captions a value to lose.
    Crane().GetBoom()->GetLoad()->SetWeight(20.0);
    cranes.UpdateLoadInspector();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UserChooses("nxcboBoomType", QStringLiteral("0"));
        cascade.UpdateCraneConfiguration(-1);  // the first time, 0 was chosen already
        // Each round has to start with filled captions, otherwise "-.-" afterwards would not show
        // that the change cleared them. Hence ASSERT and not EXPECT.
        ASSERT_EQ(Crane().GetChart()->GetID(), 101);
        ASSERT_EQ(caption("lblInfoLoadMax"), QStringLiteral("30.00"));
        ASSERT_EQ(caption("lblInfoPressureChartLoad"), QStringLiteral("120.00"));
        ASSERT_NE(caption("lblPercentCalc"), none);
        c.run();
        for (const char* label :
             {"lblInfoLoadMax", "lblChartLoad", "lblChartRadius", "lblInfoPressureChartLoad", "lblPercentCalc",
              "lblPercentChart"})
            EXPECT_EQ(caption(label), none) << label;
        const cKranChart& chart = *Crane().GetChart();
        // A cleared chart holds 0 as its outrigger load but -1 as its loads and radius, so code
        // that tests for "no value" has to know which one it reads.
        EXPECT_EQ(chart.GetChartOutriggerLoad(), 0.0);
        EXPECT_EQ(chart.GetLoad(), -1.0);
        EXPECT_EQ(chart.GetChartLoad(), -1.0);
        EXPECT_EQ(chart.GetChartRadius(), -1.0);
        EXPECT_FALSE(locked);
    }
}

TEST_F(CascadeTest, AStoredLengthFindsItsChartThoughItsLineRoundsIt)
{
    for (const QChar separator : kSeparators) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        ASSERT_TRUE(OpenFixture());
        AddCrane(10);
        UserChooses("nxcboBoomType", QStringLiteral("10"));
        // The line reads 10.13 but the database holds 10.125. A search by the shown text would
        // miss the row; reaching chart 110 with a main length of 10.125 shows that the stored
        // number is used.
        EXPECT_EQ(Chosen("nxcboMainBoomLength"), DotToDecimalSeparator(QStringLiteral("10.13")));
        EXPECT_EQ(Lines("nxcboMainboomAddOnLength"), Shown({"8.0"}));
        EXPECT_EQ(Lines("nxcboJibAngle"), Shown({"20.0"}));
        EXPECT_DOUBLE_EQ(Crane().GetBoom()->GetMainLength(), 10.125);
        EXPECT_EQ(Crane().GetChart()->GetID(), 110);
        db.Close();
        // The next round builds the fixture again under the same name. The database is closed
        // first, as an open file cannot be deleted on every platform.
        QFile::remove(dir.filePath(QStringLiteral("fixture.dat")));
    }
}

TEST_F(CascadeTest, AJibAngleRangeListsWholeDegreesUpToItsEnd)
{
    for (const QChar separator : kSeparators) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        ASSERT_TRUE(OpenFixture());
        AddCrane(10);
        UserChooses("nxcboBoomType", QStringLiteral("20"));
        EXPECT_EQ(Lines("nxcboHydraulicAngle"), Shown({"10.0 - 12.5"}));
        // Angles step by one degree from the start of the range: 10, 11 and 12 fit, 13 would pass
        // 12.5, and the end itself is not added.
        EXPECT_EQ(Lines("nxcboJibAngle"), Shown({"10.0", "11.0", "12.0"}));
        EXPECT_EQ(Chosen("nxcboJibAngle"), DotToDecimalSeparator(QStringLiteral("12.0")));  // the largest
        db.Close();
        QFile::remove(dir.filePath(QStringLiteral("fixture.dat")));
    }

    // Ranges as a window may show them: backwards, open, absurd, no range.
    ASSERT_TRUE(OpenFixture());
    AddCrane(10);
    UserChooses("nxcboBoomType", QStringLiteral("20"));
    // Steps count from the start, so 3.5 gives 4.5 and stops before 5.5. The other four give an
    // empty list: a backwards range, a negative start, an end far too large to step through and a
    // text that is no range.
    const std::pair<QString, QStringList> ranges[] = {
        {"3.5 - 5", {"3.5", "4.5"}},
        {"12.5 - 10.0", {}},
        {"-1 - 5", {}},
        {"0 - 1E300", {}},
        {"7", {}},
    };
    for (const auto& [range, angles] : ranges) {
        model.SetChoices(QStringLiteral("nxcboHydraulicAngle"), velmarond::ComboChoices{{range}, 0, range});
        EXPECT_EQ(Lines("nxcboJibAngle"), angles) << range.toStdString();
        EXPECT_FALSE(locked);
    }
    // An empty list keeps the angle chosen before.
    EXPECT_EQ(Chosen("nxcboJibAngle"), QStringLiteral("4.5"));
}

TEST_F(CascadeTest, ShortJibAnglesAreListedOnceInTheOrderMet)
{
    ASSERT_TRUE(OpenFixture());
    AddCrane(10);
    UserChooses("nxcboBoomType", QStringLiteral("51"));
    EXPECT_EQ(Lines("nxcboJibAngle"), (QStringList{"10", "20", "30"}));
    // Here the first angle is the default, whereas a list made from a range picks its last. The
    // chart is exactly 151, one of the two that the step 9 test accepts for this boom type.
    EXPECT_EQ(Chosen("nxcboJibAngle"), QStringLiteral("10"));
    EXPECT_EQ(Crane().GetChart()->GetID(), 151);
}

TEST_F(CascadeTest, SelfErectingBoomStandsUprightAtItsHeightWithTheLargestHookHeight)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    ASSERT_TRUE(OpenFixture());
    AddCrane(10);
    cKranLoad& load = *Crane().GetBoom()->GetLoad();
    // The rope is set shorter than the hook height of 0.8 before the boom type is chosen, so the
    // cascade has something to lengthen.
    load.SetRopeToLoad(0.1);
    UserChooses("nxcboBoomType", QStringLiteral("60"));
    EXPECT_EQ(Lines("nxcboMinUK"), QStringList{"20,00"});
    EXPECT_DOUBLE_EQ(load.GetHook()->GetHeightDValue(), 0.8);
    EXPECT_EQ(model.Value(QStringLiteral("nxcalcHookHeightD")), load.GetHook()->GetHeightD());
    // The rope reaches the hook height D, or the boom's rebuild lengthens
    // it further to keep the anti-two-block distance above the hook block.
    const double minimum = load.GetMinimumRopeToLoad(
        velmarond::LoadViewStyle::FromOptions(defaults.options, 0).AntiTwoBlockDistance, load.GetHook()->GetHeight(0));
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), std::max(0.8, minimum));
    // The one line of nxcboMinUK, "20,00", becomes the boom's length. With the boom fixed at 90
    // degrees, the row for its angle is hidden.
    EXPECT_DOUBLE_EQ(Crane().GetBoom()->GetMainLength(), 20.0);
    EXPECT_EQ(Crane().GetBoom()->GetHeightText(), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(Crane().GetBoom()->GetMainAngle(), 90.0);
    EXPECT_FALSE(model.RowVisible(QStringLiteral("nxspinMainboomAngle")));
    EXPECT_TRUE(model.Visible(QStringLiteral("pnlMobilkran")));

    // A rope already long enough is left alone.
    load.SetRopeToLoad(2.0);
    cascade.UpdateCraneConfiguration(61);
    EXPECT_DOUBLE_EQ(load.GetRopeToLoad(), 2.0);
}

TEST_F(CascadeTest, OperationModeSixIsPassedOverWhenAnotherIsOffered)
{
    ASSERT_TRUE(OpenFixture());
    AddCrane(13);
    EXPECT_EQ(Lines("nxcboOperationMode"), (QStringList{"6", "7"}));
    // The default is otherwise the first line, as with modes 5 and 6 on the sample crane. Here 6
    // comes first and is skipped in favour of 7.
    EXPECT_EQ(Chosen("nxcboOperationMode"), QStringLiteral("7"));
    EXPECT_EQ(Crane().GetChart()->GetID(), 130002);
}

TEST_F(CascadeTest, HookListKeepsItsChoiceWhileTheHookIsThere)
{
    ASSERT_TRUE(OpenFixture());
    AddCrane(10);
    const QStringList hooks = Lines("nxcboHookType");
    ASSERT_EQ(hooks.size(), 3);
    // This record's second field is empty, which is why the text from section 1 onwards begins
    // with a semicolon.
    EXPECT_EQ(hooks.at(1).section(QLatin1Char(';'), 1), QStringLiteral(";10.0;1;10.0;0.2;0.9"));
    EXPECT_EQ(hooks.at(2).section(QLatin1Char(';'), 2), QStringLiteral("40.0;4;40.0;0.5;1.2"));
    model.Choose(QStringLiteral("nxcboHookType"), 2);
    // Level 0 runs the whole cascade and builds the hook list again; the choice survives because
    // the hook is still in it.
    cascade.UpdateCraneConfiguration(0);
    EXPECT_EQ(model.ItemIndex(QStringLiteral("nxcboHookType")), 2);
    AddCrane(13);  // no hooks
    EXPECT_EQ(Lines("nxcboHookType"), QStringList{"FreeInsert"});
    // Index 2 has no line any more, so the choice falls back to the free one.
    EXPECT_EQ(model.ItemIndex(QStringLiteral("nxcboHookType")), 0);
}

TEST_F(CascadeTest, VariableCounterweightButtonsFollowTheChoice)
{
    ASSERT_TRUE(OpenSample(QStringLiteral("Velmarond.dat")));
    AddCrane(2);
    const QString button = QStringLiteral("ToolButtonViewVariableSCW");
    EXPECT_FALSE(model.Visible(button));
    UserChooses("nxcboAddOn", QStringLiteral("1"));
    // The suspended counterweight of -1.0 goes with the variable view, and the button appears
    // along with it.
    EXPECT_EQ(Lines("nxcboSuspendCounterweight"), QStringList{"-1.0"});
    EXPECT_TRUE(model.Visible(button));
    // Pressed before it disappears: a hidden button must not stay down, so the cascade releases it
    // and presses the load chart's button, which keeps one view selected.
    model.SetDown(button, true);
    UserChooses("nxcboAddOn", QStringLiteral("0"));
    EXPECT_FALSE(model.Visible(button));
    EXPECT_FALSE(model.Down(button));
    EXPECT_TRUE(model.Down(QStringLiteral("ToolButtonViewTraglast")));
}

TEST_F(CascadeTest, ACraneWithoutChartRowsHidesTheChartViews)
{
    ASSERT_TRUE(OpenFixture());
    AddCrane(10);
    // Crane 10 fills the lists first, so the empty ones below were emptied by crane 12 and were
    // not just never filled.
    const int hooks = int(Lines("nxcboHookType").size());
    AddCrane(12);
    EXPECT_TRUE(Lines("nxcboBoomType").isEmpty());
    for (const char* row : {"nxcboCounterweight", "nxcboOutriggerBase", "nxcboOperationMode", "nxcboMainBoomLength"})
        EXPECT_TRUE(Lines(row).isEmpty()) << row;
    // Emptied lists keep their choice.
    EXPECT_EQ(Chosen("nxcboOperationMode"), QStringLiteral("5"));
    for (const char* control : {"TabSheetTable", "TabSheetMeasurements", "pnlMiniView", "pnlMainBoom", "pnlMobilkran"})
        EXPECT_FALSE(model.Visible(QLatin1String(control))) << control;
    EXPECT_FALSE(model.RowVisible(QStringLiteral("nxcboMainBoomLength")));
    EXPECT_EQ(Lines("nxcboHookType").size(), hooks);
    // One refresh for each crane added, even though the second run finds no chart rows.
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(locked);
}

TEST_F(CascadeTest, ALorryGetsNoConfigurationRows)
{
    ASSERT_TRUE(OpenFixture());
    AddCrane(11);
    // Every configuration and pad row; the headings and the options group
    // (heights and colours) stay.
    velmarond::InspectorModel& inspector = model.CraneInspector();
    const QString options = QStringLiteral("nxtbarOptions");
    // Goes through the inspector's own rows, so a row added later must be hidden for a lorry too,
    // unless it belongs to the options group.
    for (const QString& row : inspector.Rows()) {
        if (row == QLatin1String("nxtbarCrane") || row == options || inspector.Parent(row) == options)
            continue;
        EXPECT_FALSE(model.RowVisible(row)) << row.toStdString();
    }
    for (const char* control : {"pnlLoadToolBar", "pnlOutriggerLoad", "NextInspectorLoadOther", "pnlMainBoom",
                                "pnlExtension", "pnlLoad", "pnlMobilkran"})
        EXPECT_FALSE(model.Visible(QLatin1String(control))) << control;
    EXPECT_TRUE(Lines("nxcboBoomType").isEmpty());
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(locked);
}

TEST_F(CascadeTest, TheLockIsClearOnEveryWayOut)
{
    ASSERT_TRUE(OpenFixture());
    struct Case
    {
        const char* way;
        std::function<void()> run;
        // The expected count tells the ways apart: a run that gets to its finish refreshes once,
        // while one stopped by a guard refreshes nothing but still has to release the lock.
        int refreshes;
    };
    const Case cases[] = {
        {"finish only", [&] { cascade.UpdateCraneConfiguration(-1); }, 1},
        {"stop level", [&] { cascade.UpdateCraneConfiguration(velmarond::kCascadeStopLevel); }, 1},
        {"full run", [&] { cascade.UpdateCraneConfiguration(0); }, 1},
        {"guard: a row never chosen",
         [&] {
             AddCrane(13);
             // Adding the crane has already caused a refresh; the count starts again so that only
             // the guarded run is measured.
             refreshes = 0;
             // Empty choices leave the row without a chosen line, and a run from level 5 stops
             // there.
             model.SetChoices(QStringLiteral("nxcboCentralCounterweight"), {});
             cascade.UpdateCraneConfiguration(5);
         },
         0},
        {"guard: no crane record",
         [&] {
             // This spoils the active crane for good, so the case after it adds a new crane 10
             // before going on.
             Crane().SetCraneID(-1);
             cascade.UpdateCraneConfiguration(1);
         },
         0},
        {"beep: no main boom length",
         [&] {
             AddCrane(10);
             UserChooses("nxcboBoomType", QStringLiteral("10"));
             refreshes = 0;
             model.SetChoices(QStringLiteral("nxcboWorkingArea"), velmarond::ComboChoices{{"7"}, 0, "7"});
         },
         1},
    };
    AddCrane(10);
    for (const Case& c : cases) {
        refreshes = 0;
        c.run();
        EXPECT_FALSE(locked) << c.way;
        EXPECT_EQ(refreshes, c.refreshes) << c.way;
    }
    // Of the six ways only the last one beeps.
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(Lines("nxcboMainBoomLength").isEmpty());

    // Without an active crane the cascade leaves the lock as it found it.
    cranes.DeleteCrane(cranes.GetActiveIndex());
    // The lock is set by hand because a clear one could not show whether the cascade had touched
    // it.
    locked = true;
    cascade.UpdateCraneConfiguration(0);
    EXPECT_TRUE(locked);
}

TEST_F(CascadeTest, InspectorsAreAsTallAsTheirVisibleRows)
{
    using Model = velmarond::PlanWindowModel;
    const QStringList rows = model.InspectorRows(Model::kCraneInspector);
    ASSERT_GE(rows.size(), 12);
    // Leaves exactly the first 12 rows visible, whatever the inspector showed before.
    for (int i = 0; i < rows.size(); ++i)
        model.SetRowVisible(rows.at(i), i < 12);
    model.SetRowHeight(Model::kCraneInspector, 17);
    model.SetRowHeight(Model::kLoadInspector, 17);
    const std::pair<const char*, int> heights[] = {
        {"ToolBarCranedata", 30}, {"pbInfo", 40}, {"pnlCraneMovments", 50}, {"pnlLoadToolBar", 25}};
    for (const auto& [control, height] : heights)
        model.SetHeight(QLatin1String(control), height);
    model.SetHeaderHeight(QStringLiteral("NxFlipPanelObject"), 20);

    model.SetRowVisible(QStringLiteral("nxcalcLoadLength"), false);
    // One load row was just hidden, so the expected number is one below the full list.
    const int loadRows = model.InspectorRows(Model::kLoadInspector).size() - 1;
    cascade.LayoutInspectors();
    // A row of 17 takes up 18 pixels, so 12 rows make 216.
    EXPECT_EQ(model.Height(Model::kCraneInspector), 216);
    EXPECT_EQ(model.Height(Model::kLoadInspector), loadRows * 18);
    // The panel is its header, the bars and both inspectors stacked up, plus a fixed 4.
    EXPECT_EQ(model.Height(QStringLiteral("NxFlipPanelObject")), 20 + 30 + 40 + 50 + 216 + 25 + loadRows * 18 + 4);

    model.SetVisible(QStringLiteral("pnlLoadToolBar"), false);
    model.SetVisible(Model::kLoadInspector, false);
    cascade.LayoutInspectors();
    // Hidden controls no longer count: the tool bar's 25 and all the load rows drop out of the
    // sum, while the 4 stays.
    EXPECT_EQ(model.Height(QStringLiteral("NxFlipPanelObject")), 20 + 30 + 40 + 50 + 216 + 4);
}

} // namespace
} // namespace cascadetest
