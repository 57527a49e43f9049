// The plan window's model: rows by name and the changes they raise.
#include <gtest/gtest.h>

#include "platform/PlanWindowModel.h"

#include <QStringList>

namespace {

using velmarond::ComboChoices;
using velmarond::PlanWindowModel;

// gtest builds a new fixture for each test, so the model starts fresh and the list empty. The list
// keeps the row names in the order raised, which also shows when a repeated or refused write
// raised nothing.
class PlanWindowModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetChangeHandler([this](const QString& row) { changes << row; });
    }
    PlanWindowModel model;
    QStringList changes;
};

TEST_F(PlanWindowModelTest, ARowRaisesOneChangePerChangeOfChoiceValueOrCheck)
{
    const QString combo = QStringLiteral("nxcboCounterweight");
    // The second list holds the values behind the lines at the same index: choosing 1 gives "0,0"
    // as Value and "0" as Choices().value.
    model.SetLines(combo, {"12,0", "0,0"}, {"12", "0"});
    EXPECT_TRUE(changes.isEmpty());  // lines alone change no choice
    model.Choose(combo, 1);
    EXPECT_EQ(model.Value(combo), QStringLiteral("0,0"));
    EXPECT_EQ(model.Choices(combo).value, QStringLiteral("0"));
    model.Choose(combo, 1);  // the same again
    model.Choose(combo, 5);  // outside the lines
    model.SetValue(QStringLiteral("nxcalcHookHeightD"), QStringLiteral("0,8"));
    model.SetValue(QStringLiteral("nxcalcHookHeightD"), QStringLiteral("0,8"));
    model.SetChecked(QStringLiteral("nxchkAutomaticBestTelescope"), true);
    model.SetChecked(QStringLiteral("nxchkAutomaticBestTelescope"), true);
    // Index and text both move, from 1 and "0,0" to 0 and "12,0", yet count as one change. The
    // eight calls since SetLines leave four names.
    model.SetChoices(combo, ComboChoices{{"12,0"}, 0, "12,0"});
    EXPECT_EQ(changes, (QStringList{combo, "nxcalcHookHeightD", "nxchkAutomaticBestTelescope", combo}));
}

TEST_F(PlanWindowModelTest, ClearingLinesKeepsTheChoice)
{
    const QString combo = QStringLiteral("nxcboTelescope");
    model.SetChoices(combo, ComboChoices{{"1", "2"}, 1, "2", {"1", "2"}, "2"});
    // Only the lines go; index 1 and text "2" outlive the list they came from. The single change
    // counted below is that of SetChoices.
    model.ClearLines(combo);
    EXPECT_TRUE(model.Choices(combo).lines.isEmpty());
    EXPECT_EQ(model.ItemIndex(combo), 1);
    EXPECT_EQ(model.Value(combo), QStringLiteral("2"));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(PlanWindowModelTest, RowsBelongToTheirInspectorAndCountWhenVisible)
{
    // Taken before AddRow below, so its size is the old row count. The final check therefore also
    // needs every row listed here to be visible, and the added one to be visible at once.
    const QStringList load = model.InspectorRows(PlanWindowModel::kLoadInspector);
    EXPECT_EQ(load.mid(0, 3), (QStringList{"nxtbarLoad", "nxcboLoadType", "nxcalcLoadWeight"}));
    EXPECT_EQ(load.mid(7, 6), (QStringList{"nxcboHookType", "nxcalcHookWeight", "nxtxtHookRopes",
                                           "nxtxtHookMaxCapacity", "nxcalcHookHeightD", "nxtoolbarHookStyle"}));
    EXPECT_EQ(model.LoadInspector().Level(QStringLiteral("nxcalcHookHeightD")), 2);
    EXPECT_EQ(model.CraneInspector().Level(QStringLiteral("nxcboMinUK")), 2);
    EXPECT_EQ(model.InspectorOf(QStringLiteral("nxProjectTown")), &model.ProjectInspector());
    // Counted first, so the check holds however many crane rows there are.
    const int crane = model.VisibleRowCount(PlanWindowModel::kCraneInspector);
    model.SetRowVisible(QStringLiteral("nxcboMinUK"), false);
    EXPECT_EQ(model.VisibleRowCount(PlanWindowModel::kCraneInspector), crane - 1);
    model.AddRow(QStringLiteral("nxLoadExtra"), velmarond::InspectorItemKind::Calc, PlanWindowModel::kLoadInspector);
    EXPECT_EQ(model.VisibleRowCount(PlanWindowModel::kLoadInspector), load.size() + 1);
}

TEST_F(PlanWindowModelTest, CaptionsComeFromTheirKeys)
{
    // The translator puts the key in angle brackets, so a caption shows which key was looked up
    // and what was added outside it, as the ("D") after word.height. The other two arguments come
    // back as row suffixes.
    model.TranslateRows([](const QString& key) { return QStringLiteral("<%1>").arg(key); }, QStringLiteral("m"),
                        QStringLiteral("t"));
    EXPECT_EQ(model.CraneInspector().Caption(QStringLiteral("nxspinMainboomAngle")),
              QStringLiteral("<word.mainboomangle>"));
    EXPECT_EQ(model.LoadInspector().Caption(QStringLiteral("nxcalcHookHeightD")),
              QStringLiteral("<word.height> (\"D\")"));
    EXPECT_EQ(model.ProjectInspector().Caption(QStringLiteral("nxProjectContact")),
              QStringLiteral("<word.contactpartner>"));
    EXPECT_EQ(model.LoadInspector().Suffix(QStringLiteral("nxtxtmLoadCapacityShackle")), QStringLiteral("t"));
    EXPECT_EQ(model.CraneInspector().Suffix(QStringLiteral("NxSpinItemOutriggerPadsHeight")), QStringLiteral("m"));
    EXPECT_EQ(model.CraneInspector().Suffix(QStringLiteral("nxcolorChassis")), QString());
}

TEST_F(PlanWindowModelTest, ControlsTellTheirObserverOfEachChange)
{
    QStringList told;
    // Four writes give three names, as the repeated caption is not told. Font colour and
    // visibility go through the same observer.
    model.SetControlObserver([&](const QString& control) { told << control; });
    model.SetCaption(QStringLiteral("lblInfoLoadMax"), QStringLiteral("10,00"));
    model.SetCaption(QStringLiteral("lblInfoLoadMax"), QStringLiteral("10,00"));
    model.SetFontColor(QStringLiteral("lblInfoLoadCurrent"), clRed);
    model.SetVisible(QStringLiteral("imgCaution"), true);
    EXPECT_EQ(told, (QStringList{"lblInfoLoadMax", "lblInfoLoadCurrent", "imgCaution"}));
    EXPECT_FALSE(model.Visible(QStringLiteral("imgNoChartData")));  // warnings start hidden
}

// A figure label keeps the number behind its caption until a caption is
// written alone; the observer is told of a changed caption only.
TEST_F(PlanWindowModelTest, AFigureIsShownUntilACaptionIsWrittenAlone)
{
    const QString label = QStringLiteral("lblInfoLoadMax");
    QStringList told;
    // The check runs inside SetFigure, so the number must be stored before the observer is told;
    // otherwise an observer reading it back would miss it.
    model.SetControlObserver([&](const QString& control) {
        told << control;
        EXPECT_TRUE(model.ShowsFigure(control, 10.004));  // the number is there when told
    });
    model.SetFigure(label, QStringLiteral("10.00"), 10.004);
    EXPECT_TRUE(model.ShowsFigure(label, 10.004));
    // The exact number counts, not its rounded text: 10.0 is not 10.004, though both fit the
    // caption 10.00.
    EXPECT_FALSE(model.ShowsFigure(label, 10.0));
    // The first observer expects 10.004 and would fail at the caption change below, so one without
    // that check replaces it.
    model.SetControlObserver([&](const QString& control) { told << control; });
    // The caption stays 10.00 and nothing is told, yet the number behind it must still move to
    // 10.001.
    model.SetFigure(label, QStringLiteral("10.00"), 10.001);
    EXPECT_EQ(model.Figure(label), 10.001);
    model.SetCaption(label, QStringLiteral("-.-"));
    EXPECT_FALSE(model.ShowsFigure(label, 10.001));
    EXPECT_FALSE(model.ShowsFigure(QStringLiteral("lblNoSuchLabel"), 0.0));
    EXPECT_EQ(told, (QStringList{label, label}));
}

// A control reached again by the same name, by a name made at run time,
// and after more controls were added, is the same control.
TEST_F(PlanWindowModelTest, AControlIsTheSameByEveryNameThatSpellsIt)
{
    const QString label = QStringLiteral("lblChartRadius");
    model.SetCaption(label, QStringLiteral("12.0"));
    EXPECT_EQ(model.Caption(label), QStringLiteral("12.0"));
    // Joined at run time, so the same text lies in other storage than the literal; lookup must go
    // by characters, not by address.
    const QString made = QStringLiteral("lblChart") + QStringLiteral("Radius");
    model.SetCaption(made, QStringLiteral("13.0"));
    EXPECT_EQ(model.Caption(label), QStringLiteral("13.0"));
    // So many additions can make a growing container move its entries; a place remembered for a
    // name must still lead to the right control.
    for (int i = 0; i < 200; ++i)
        model.AddControl(QStringLiteral("lblAdded%1").arg(i));
    model.SetCaption(QStringLiteral("lblAdded7"), QStringLiteral("7"));
    EXPECT_EQ(model.Caption(label), QStringLiteral("13.0"));
    EXPECT_EQ(model.Caption(made), QStringLiteral("13.0"));
    EXPECT_EQ(model.Caption(QStringLiteral("lblAdded") + QString::number(7)), QStringLiteral("7"));
    EXPECT_TRUE(model.Caption(QStringLiteral("lblAdded8")).isEmpty());
    // Rows the same: found in their inspector before and after rows are added.
    const QString row = QStringLiteral("nxcalcLoadWeight");
    ASSERT_EQ(model.InspectorOf(row), &model.LoadInspector());
    // Asked before the row exists: this miss must not be remembered, as the same name has to be
    // found after AddRow.
    EXPECT_EQ(model.InspectorOf(QStringLiteral("nxLoadAdded")), nullptr);
    model.AddRow(QStringLiteral("nxLoadAdded"), velmarond::InspectorItemKind::Calc, PlanWindowModel::kCraneInspector);
    EXPECT_EQ(model.InspectorOf(QStringLiteral("nxLoad") + QStringLiteral("Added")), &model.CraneInspector());
    EXPECT_EQ(model.InspectorOf(row), &model.LoadInspector());
}

TEST_F(PlanWindowModelTest, UnknownNamesReadEmptyAndDropWrites)
{
    model.Choose(QStringLiteral("nxNoSuchRow"), 0);
    model.SetValue(QStringLiteral("nxNoSuchRow"), QStringLiteral("1"));
    // Reading false after writing true shows that the write was dropped and no panel was created
    // for it.
    model.SetVisible(QStringLiteral("pnlNoSuchPanel"), true);
    EXPECT_FALSE(model.RowVisible(QStringLiteral("nxNoSuchRow")));
    EXPECT_FALSE(model.Visible(QStringLiteral("pnlNoSuchPanel")));
    EXPECT_EQ(model.ItemIndex(QStringLiteral("nxNoSuchRow")), -1);
    EXPECT_TRUE(changes.isEmpty());
}

} // namespace
