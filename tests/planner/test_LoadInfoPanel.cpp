// The load information panel: colour, pictures and utilisation from the
// labels' display text.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "core/NumberText.h"

#include "planner/LoadInfoPanel.h"
#include "platform/PlanWindowModel.h"

namespace {

class LoadInfoPanelTest : public ::testing::TestWithParam<char>
{
protected:
    // A number text in the separator of the run; "-.-" stays.
    static QString D(const char* text)
    {
        const QString t = QString::fromLatin1(text);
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

    Show("5.00", "10.00");
    EXPECT_EQ(Caption("lblPercentCalc"), D("50.0"));
    EXPECT_EQ(panel.FontColor(QStringLiteral("lblPercentCalc")), clBlack);
    EXPECT_TRUE(Shown("imgOK"));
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

    panel.SetVisible(QStringLiteral("imgCaution"), true);
    Show("-.-", "10.00");  // nothing but the OK picture changes
    EXPECT_TRUE(Shown("imgCaution"));
    EXPECT_FALSE(Shown("imgOK"));
    EXPECT_EQ(Caption("lblPercentCalc"), QStringLiteral("-.-"));
}

TEST_P(LoadInfoPanelTest, TheOutriggerLoadPanelFoldsToItsTitleBar)
{
    panel.SetImageIndex(QStringLiteral("tbOutriggerInOut"), 1);
    EXPECT_TRUE(velmarond::FoldOutriggerLoadPanel(panel));
    EXPECT_EQ(panel.Height(QStringLiteral("pnlOutriggerLoad")), 224);
    EXPECT_FALSE(velmarond::FoldOutriggerLoadPanel(panel));
    EXPECT_EQ(panel.Height(QStringLiteral("pnlOutriggerLoad")), 22);
    EXPECT_EQ(panel.ImageIndex(QStringLiteral("tbOutriggerInOut")), 1);
}

} // namespace
