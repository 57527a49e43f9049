// The load information panel: colour, pictures and utilisation from the
// labels' display text.
#include <gtest/gtest.h>

#include "PlanerTestSupport.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"

#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "platform/PlanWindowModel.h"

namespace {

// Writes load figures into the labels of a PlanWindowModel, runs UpdateLoadInfoPanel and reads
// back colours, picture visibility and percentages. The parameterised tests fill the labels
// themselves and run once with a point and once with a comma as decimal separator. The later
// fixture types weights into the load rows of a real plan instead, so the figures come through the
// inspector handlers and the crane's chart. The panel keeps its state between updates, which lets
// a second call show what is taken back.
class LoadInfoPanelTest : public ::testing::TestWithParam<char>
{
protected:
    // A number text in the separator of the run; "-.-" stays.
    static QString D(const char* text)
    {
        const QString t = QString::fromLatin1(text);
        // With a comma as separator the mark for no value would otherwise turn into "-,-" and no
        // longer be that mark.
        return t == QLatin1String("-.-") ? t : QString(t).replace('.', DecimalSeparator());
    }
    void Show(const char* current, const char* maximum, const char* chart = "10.00")
    {
        panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), D(current));
        panel.SetCaption(QStringLiteral("lblInfoLoadMax"), D(maximum));
        panel.SetCaption(QStringLiteral("lblChartLoad"), D(chart));
        velmarond::UpdateLoadInfoPanel(panel);
    }
    QString Caption(const char* label) const { return panel.Caption(QLatin1String(label)); }
    bool Shown(const char* picture) const { return panel.Visible(QLatin1String(picture)); }

    testsupport::ScopedDecimalSeparator separator{QLatin1Char(GetParam())};
    velmarond::PlanWindowModel panel;
};

INSTANTIATE_TEST_SUITE_P(Separators, LoadInfoPanelTest, ::testing::Values('.', ','));

TEST_P(LoadInfoPanelTest, AnOverloadShowsRedWithTheCautionPicture)
{
    Show("12.50", "10.00");
    EXPECT_EQ(panel.FontColor(QStringLiteral("lblInfoLoadCurrent")), clRed);
    EXPECT_TRUE(Shown("imgCaution"));
    EXPECT_TRUE(Shown("imgLoad2"));
    EXPECT_FALSE(Shown("imgLoad"));
    EXPECT_FALSE(Shown("imgOK"));
    EXPECT_EQ(Caption("lblPercentCalc"), D("125.0"));
    EXPECT_EQ(panel.FontColor(QStringLiteral("lblPercentCalc")), clRed);

    // The same panel again, now at 5 / 10 = 50 %: the red and the caution picture of the overload
    // have to be taken back.
    Show("5.00", "10.00");
    EXPECT_EQ(Caption("lblPercentCalc"), D("50.0"));
    EXPECT_EQ(panel.FontColor(QStringLiteral("lblPercentCalc")), clBlack);
    EXPECT_TRUE(Shown("imgOK"));
    EXPECT_FALSE(Shown("imgCaution"));
}

TEST_P(LoadInfoPanelTest, AnyExcessIsFlaggedThoughLoadAndLimitReadAlike)
{
    // Every figure reads 30.00; the verdict is the exact numbers'.
    struct Case
    {
        double current;
        bool over;
    };
    // SetFigure gives a label its text and its exact number. 30.004 and 29.996 both round to
    // 30.00, and their shares of 30, 100.013 % and 99.987 %, both round to 100.0, so the text
    // cannot tell them apart. The case 1e-9 above the limit shows that no tolerance is applied.
    for (const Case& c : {Case{30.004, true}, Case{30.0 + 1e-9, true}, Case{30.0, false}, Case{29.996, false}}) {
        panel.SetFigure(QStringLiteral("lblInfoLoadCurrent"), D("30.00"), c.current);
        panel.SetFigure(QStringLiteral("lblInfoLoadMax"), D("30.00"), 30.0);
        panel.SetFigure(QStringLiteral("lblChartLoad"), D("30.00"), 30.0);
        velmarond::UpdateLoadInfoPanel(panel);
        const TColor verdict = c.over ? clRed : clBlack;
        EXPECT_EQ(panel.FontColor(QStringLiteral("lblInfoLoadCurrent")) == clRed, c.over) << c.current;
        EXPECT_EQ(Shown("imgCaution"), c.over) << c.current;
        EXPECT_EQ(Shown("imgOK"), !c.over) << c.current;
        for (const char* percent : {"lblPercentCalc", "lblPercentChart"}) {
            EXPECT_EQ(Caption(percent), D("100.0")) << percent << " " << c.current;  // the display keeps its rounding
            EXPECT_EQ(panel.FontColor(QLatin1String(percent)), verdict) << percent << " " << c.current;
        }
    }
    // A caption written alone has its text only.
    panel.SetCaption(QStringLiteral("lblInfoLoadCurrent"), D("30.00"));
    // Writing the caption drops the exact number stored with the label, so the next update has
    // only the text 30.00 to compare, which is not above 30.
    EXPECT_FALSE(panel.Figure(QStringLiteral("lblInfoLoadCurrent")));
    velmarond::UpdateLoadInfoPanel(panel);
    EXPECT_FALSE(Shown("imgCaution"));
}

TEST_P(LoadInfoPanelTest, ALimitThatIsNoneOrNotAboveZeroGivesNoUtilisation)
{
    struct Case
    {
        const char* maximum;
        const char* chart;
    };
    for (const Case& c : {Case{"0", "10.00"}, Case{"-.-", "-.-"}, Case{"-2.00", "0.00"}}) {
        Show("5.00", c.maximum, c.chart);
        EXPECT_EQ(Caption("lblPercentCalc"), QStringLiteral("-.-")) << c.maximum;
        // Each percentage depends on its own limit: with a maximum of 0 the chart limit of 10
        // still gives 50.0. The std::string makes this a comparison of characters; two const char
        // pointers would compare addresses.
        EXPECT_EQ(Caption("lblPercentChart"), c.chart == std::string("10.00") ? D("50.0") : QStringLiteral("-.-"))
            << c.chart;
    }
}

TEST_P(LoadInfoPanelTest, NoCurrentLoadGivesNoUtilisationButTheColourStepRuns)
{
    Show("5.00", "10.00");
    Show("0.00", "10.00");
    EXPECT_EQ(Caption("lblPercentCalc"), QStringLiteral("-.-"));
    EXPECT_EQ(Caption("lblPercentChart"), QStringLiteral("-.-"));
    EXPECT_TRUE(Shown("imgLoad"));

    // Set by hand against what the figures would give, so that its staying visible proves the
    // update left this picture alone.
    panel.SetVisible(QStringLiteral("imgCaution"), true);
    Show("-.-", "10.00");  // nothing but the OK picture changes
    EXPECT_TRUE(Shown("imgCaution"));
    EXPECT_FALSE(Shown("imgOK"));
    EXPECT_EQ(Caption("lblPercentCalc"), QStringLiteral("-.-"));

    // No current load (a weight unknown) is no load within the limit.
    Show("5.00", "10.00");
    ASSERT_TRUE(Shown("imgOK"));
    Show("-.-", "10.00");
    EXPECT_FALSE(Shown("imgOK"));
}

TEST_P(LoadInfoPanelTest, TheOutriggerLoadPanelFoldsToItsTitleBar)
{
    // Image 1 stands for the folded state: the first call opens the panel to 224 and returns true,
    // the second folds it to 22, returns false and brings image 1 back.
    panel.SetImageIndex(QStringLiteral("tbOutriggerInOut"), 1);
    EXPECT_TRUE(velmarond::FoldOutriggerLoadPanel(panel));
    EXPECT_EQ(panel.Height(QStringLiteral("pnlOutriggerLoad")), 224);
    EXPECT_FALSE(velmarond::FoldOutriggerLoadPanel(panel));
    EXPECT_EQ(panel.Height(QStringLiteral("pnlOutriggerLoad")), 22);
    EXPECT_EQ(panel.ImageIndex(QStringLiteral("tbOutriggerInOut")), 1);
}

// A new plan with sample crane 1, whose chart lifts 30 t wherever the boom
// stands, and the load rows handled as the plan window handles them.
class LoadVerdictTest : public planertest::PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        // Changed before the plan and its crane are built, so the chart they read already has the
        // 30 t.
        ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast = 30 WHERE idkranlast = 1 AND cellx > 0;")));
        window.panel = &panel;
        plan = NewPlan(&window);
        ASSERT_EQ(plan->LoadFromFile(QString(), 1, -1).outcome, velmarond::PlanLoadResult::NewPlan);
        // The callback refreshes the panel after an edit, so typing a weight is enough to bring
        // the verdict up to date.
        handlers = std::make_unique<velmarond::PlanInspectorHandlers>(
            *plan, panel, velmarond::PlanInspectorHandlers::Window{{}, [this] { velmarond::UpdateLoadInfoPanel(panel); }});
        handlers->Bind();
        // The update above touched chart 1 only; with another chart the 30 t limit would not
        // apply.
        ASSERT_EQ(plan->Cranes->GetActiveCrane()->GetChart()->GetID(), 1);
        // The free hook block of no weight: the load is the weight typed.
        velmarond::InspectorModel& rows = panel.LoadInspector();
        rows.SetItemIndex(QStringLiteral("nxcboHookType"), 0);
        rows.UserEdited(QStringLiteral("nxcalcHookWeight"), QStringLiteral("0"));
    }
    void Type(const char* weight)
    {
        panel.LoadInspector().UserEdited(QStringLiteral("nxcalcLoadWeight"),
                                         QString::fromLatin1(weight).replace('.', DecimalSeparator()));
    }
    // True only when all three signs agree, so a false result means that at least one is missing,
    // not that all are off.
    bool Flagged() const
    {
        return panel.Visible(QStringLiteral("imgCaution"))
            && panel.FontColor(QStringLiteral("lblInfoLoadCurrent")) == clRed && !panel.Visible(QStringLiteral("imgOK"));
    }

    velmarond::PlanWindowModel panel;
    std::unique_ptr<velmarond::PlanInspectorHandlers> handlers;
};

TEST_F(LoadVerdictTest, ALoadFourKilogramsAboveThePermittedLoadIsFlagged)
{
    Type("30");
    ASSERT_EQ(panel.Caption(QStringLiteral("lblInfoLoadMax")), FormatFloat(QStringLiteral("0.00"), 30.0));
    ASSERT_FALSE(panel.Visible(QStringLiteral("imgNoChartData")));
    EXPECT_FALSE(Flagged());
    Type("30.004");
    EXPECT_EQ(panel.Caption(QStringLiteral("lblInfoLoadCurrent")), panel.Caption(QStringLiteral("lblInfoLoadMax")));
    EXPECT_TRUE(Flagged());
    // The crane collection's refresh keeps the verdict.
    plan->Cranes->UpdateLoadInspector();
    // The refresh must keep the exact 30.004 beside the caption. With the text alone both labels
    // read 30.00 and the overload would no longer show.
    plan->Cranes->UpdateChartInspector();
    velmarond::UpdateLoadInfoPanel(panel);
    EXPECT_TRUE(Flagged());
    Type("29.996");
    EXPECT_FALSE(Flagged());
}

} // namespace
