// Loading a chart into the editor: header choices from the stored codes,
// the page edits of the boom kind, the grids from the chart's rows, and
// crafted indices that must not reach outside the grids.
#include "ChartEditorTestSupport.h"

namespace {

using velmarond::ChartEditorModel;
using charttest::ChartEditorModelTest;

// Chart 1 is loaded first so that the failed load has something to clear. The grids fall back to
// their empty shape, a heading row and an entry row, and the row labels of the telescope grid
// stay, while chartId still names the last chart that was found.
TEST_F(ChartEditorModelTest, AMissingChartLeavesEmptyGridsAndAnswersFalse)
{
    editor.LoadChart(1);
    EXPECT_FALSE(editor.LoadChart(9999));
    EXPECT_EQ(editor.chartId, QStringLiteral("1"));
    EXPECT_EQ(editor.loads.rowCount(), 2);
    EXPECT_EQ(editor.loads.Text(1, 0), QString());
    // Text takes the column first and then the row: this is the label in column 0 of row 1.
    EXPECT_EQ(editor.telescopes.Text(0, 1), QStringLiteral("I"));
    EXPECT_FALSE(editor.dataChanged);
}

TEST_F(ChartEditorModelTest, TheSampleChartFillsItsGrids)
{
    ASSERT_TRUE(editor.LoadChart(1));
    EXPECT_EQ(editor.chartId, QStringLiteral("1"));
    EXPECT_EQ(editor.boomType.SelectedItem(), QStringLiteral("0"));
    EXPECT_EQ(editor.page, 0);
    // Column 0 holds headings, columns 1 to 6 the lengths, and column 7 is the empty entry column
    // that the other grids lack, hence 8 against 7.
    EXPECT_EQ(editor.boomLengths.columnCount(), 8);
    EXPECT_EQ(editor.loads.columnCount(), 7);
    // Row 0 holds the boom lengths, rows 1 to 17 the radii, and row 18 is the entry row. The
    // pressures have no entry row and so one row less.
    EXPECT_EQ(editor.loads.rowCount(), 19);
    EXPECT_EQ(editor.pressures.rowCount(), 18);
    EXPECT_EQ(editor.boomLengths.Text(1, 0), QStringLiteral("10.5"));
    // Below the sections of the telescope grid, row 8 holds the code and row 9 the chart number;
    // row 10 is the last one.
    EXPECT_EQ(editor.telescopes.Text(1, 8), QStringLiteral("T0"));
    EXPECT_EQ(editor.telescopes.Text(1, 9), QStringLiteral("1"));
    EXPECT_EQ(editor.telescopes.Text(1, 4), QStringLiteral("0"));
    EXPECT_EQ(editor.telescopes.Text(6, 10), QStringLiteral("7.0"));
    EXPECT_EQ(editor.outriggerLoadUnit.SelectedItem(), QStringLiteral("kN"));
    EXPECT_FALSE(editor.dataChanged);
}

// One stored header value and what the editor shows for it. The mark "~" skips the check in the
// angle field as well as in the front field, whereas an empty string demands an empty edit.
struct CodeCase
{
    const char* column;
    const char* stored;
    const char* code;       // the selected item afterwards
    const char* angle;      // add-on angle or rear angle
    const char* front;      // front angle ("~" where not checked)
};

TEST_F(ChartEditorModelTest, CodesWithAnglesSplitIntoTheCodeAndItsAngleEdits)
{
    // A code is followed by groups of three digits for its angles. -50045 splits into -50 and 45,
    // -30045090 into -30, 45 and 90, and -10005 into -10 and 5 without the leading zeros. The
    // single group of -20090 belongs to the front angle, that of -10045 to the rear one.
    const CodeCase cases[] = {
        {"auslegerzusatz", "-50045", "-50", "45", "~"},
        {"auslegerzusatz", "-10", "-10", "", "~"},
        {"arbeitsbereich", "-10045", "-10", "45", "~"},
        {"arbeitsbereich", "-20090", "-20", "~", "90"},
        {"arbeitsbereich", "-30045090", "-30", "45", "90"},
        {"arbeitsbereich", "-30", "-30", "", ""},
        {"arbeitsbereich", "-10005", "-10", "5", "~"},
    };
    for (const CodeCase& c : cases) {
        // The stored values add up over the loop: a row changes one column and leaves the other as
        // an earlier row set it.
        SetHeader(c.column, QString::fromLatin1(c.stored));
        ASSERT_TRUE(editor.LoadChart(1));
        const bool addOn = QLatin1String(c.column) == QLatin1String("auslegerzusatz");
        EXPECT_EQ((addOn ? editor.addOn : editor.workingArea).SelectedItem(), QString::fromLatin1(c.code)) << c.stored;
        if (QLatin1String(c.angle) != QLatin1String("~"))
            EXPECT_EQ(addOn ? editor.addOnAngle : editor.workingAngleRear, QString::fromLatin1(c.angle)) << c.stored;
        if (QLatin1String(c.front) != QLatin1String("~"))
            EXPECT_EQ(editor.workingAngleFront, QString::fromLatin1(c.front)) << c.stored;
        EXPECT_TRUE(editor.Messages().isEmpty()) << c.stored;
    }
    // These two hold for the last row of the table, -10005, whose code has a rear angle and no
    // front angle. Reordering the rows can change them.
    EXPECT_TRUE(editor.workingAngleRearVisible);
    EXPECT_FALSE(editor.workingAngleFrontVisible);
}

// The first load fills both angle edits with 45 and 90. The next value has just one of the two
// groups that -30 takes, and the front edit keeps its 90 from before, unlike a bare -30, which
// empties both edits.
TEST_F(ChartEditorModelTest, APartialOrBrokenWorkingAreaLeavesTheEdits)
{
    SetHeader("arbeitsbereich", QStringLiteral("-30045090"));
    editor.LoadChart(1);
    SetHeader("arbeitsbereich", QStringLiteral("-30045"));
    editor.LoadChart(1);
    EXPECT_EQ(editor.workingArea.SelectedItem(), QStringLiteral("-30"));
    EXPECT_EQ(editor.workingAngleRear, QStringLiteral("45"));
    EXPECT_EQ(editor.workingAngleFront, QStringLiteral("90"));
    // Text that is no number yields a single message and leaves the choice where the previous load
    // put it.
    SetHeader("arbeitsbereich", QStringLiteral("3x"));
    editor.LoadChart(1);
    EXPECT_EQ(editor.Messages(), QStringList{ChartEditorModel::kWorkingAreaSyntaxError});
    EXPECT_EQ(editor.workingArea.SelectedItem(), QStringLiteral("-30"));
}

TEST_F(ChartEditorModelTest, OutriggerBaseAndForceUnitSelectTheirItems)
{
    // The items are set by hand to fix their indices, and they must survive LoadChart for this to
    // work. The stored "12.5" finds "12.50", so the match goes by value and not by text; an empty
    // base selects nothing.
    editor.outriggerBase.items = QStringList{QStringLiteral("7.20"), QStringLiteral("12.50"), QStringLiteral("-1")};
    const struct { const char* base; int selected; } bases[] = {{"12.5", 1}, {"-1", 2}, {"", -1}};
    for (const auto& c : bases) {
        SetHeader("abstuetzbasis", QString::fromLatin1(c.base));
        editor.LoadChart(1);
        EXPECT_EQ(editor.outriggerBase.selected, c.selected) << c.base;
    }
    // A unit that is not yet among the five items is appended and selected, which makes six. An
    // empty field falls back to kN. The appended unit comes last in the table, after the rows that
    // count five.
    const struct { const char* other; const char* unit; int count; } units[] = {
        {"otlu=10\u00B3 lbf;", "10\u00B3 lbf", 5}, {"", "kN", 5}, {"otlu=lbf;", "lbf", 6}};
    for (const auto& c : units) {
        // The superscript three takes two bytes in UTF-8, so fromLatin1 would turn it into two
        // characters and the comparison would fail.
        SetHeader("sonstiges", QString::fromUtf8(c.other));
        editor.LoadChart(1);
        EXPECT_EQ(editor.outriggerLoadUnit.SelectedItem(), QString::fromUtf8(c.unit));
        EXPECT_EQ(editor.outriggerLoadUnit.items.size(), c.count);
    }
}

TEST_F(ChartEditorModelTest, VariableCounterweightCellsOnlyForAVariableCounterweight)
{
    // The stored cell stays the same through both loads. The header's ballast alone decides: at
    // 12.5 the value 3.5 is not shown, at -1 the grid becomes visible and holds it.
    AddCell(4, 1, 1, "cw=3.5;");
    SetHeader("ballast", QStringLiteral("12.5"), 4);
    editor.LoadChart(4);
    EXPECT_FALSE(editor.variableCounterweightVisible);
    EXPECT_EQ(editor.counterweights.Text(1, 1), QString());
    SetHeader("ballast", QStringLiteral("-1"), 4);
    editor.LoadChart(4);
    EXPECT_TRUE(editor.variableCounterweightVisible);
    EXPECT_EQ(editor.counterweights.Text(1, 1), QStringLiteral("3.5"));
}

TEST_F(ChartEditorModelTest, CraftedIndicesAreSkippedCappedAndLogged)
{
    // Column numbers below, at and far beyond the valid range. Column 0 holds the row labels, so
    // an unchecked write there would overwrite them.
    AddTelescope(4, -3, "1;2");
    AddTelescope(4, 0, "1;2");
    AddTelescope(4, 100000, "1;2");
    // Nine states for seven section rows. The first seven go to rows 1 to 7, which puts 0 in row 5
    // and 2 in row 7; the last two, 3 and 4, would land in the code and chart number rows and are
    // dropped.
    AddTelescope(4, 3, "100;100;50;0;0;1;2;3;4");
    AddCell(4, -1, 2);
    AddCell(4, 1, 0);
    AddCell(4, 1, -5);
    AddCell(4, 1, 2000000);
    ASSERT_TRUE(editor.LoadChart(4));
    // The 2 stands for the heading and the entry line that come on top of the chart's own columns
    // and rows.
    EXPECT_LE(editor.boomLengths.columnCount(), ChartEditorModel::kMaxChartColumns + 2);
    EXPECT_LE(editor.loads.rowCount(), ChartEditorModel::kMaxChartRows + 2);
    EXPECT_EQ(editor.telescopes.rowCount(), 11);
    EXPECT_EQ(editor.telescopes.Text(3, 5), QStringLiteral("0"));
    EXPECT_EQ(editor.telescopes.Text(3, 7), QStringLiteral("2"));
    // The label still standing shows that neither column 0 nor the surplus states wrote into this
    // cell.
    EXPECT_EQ(editor.telescopes.Text(0, 8), language.GetText(QStringLiteral("word.code")));
    EXPECT_EQ(editor.loads.Text(0, 0), QString());
    // The load itself succeeds in spite of the bad rows, so the log is where the skipped data can
    // be noticed. Each kind of excess has its own wording.
    const QString logged = log.Lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(logged.contains(QStringLiteral("boom length columns"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("cells outside"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("telescoping states"))) << logged.toStdString();
}

// A state list shorter than the seven section rows fills from the top, and the rest stay empty
// instead of becoming 0.
TEST_F(ChartEditorModelTest, AFiveEntryStateFillsFiveRows)
{
    AddTelescope(4, 1, "100;100;50;0;0");
    editor.LoadChart(4);
    EXPECT_EQ(editor.telescopes.Text(1, 3), QStringLiteral("50"));
    EXPECT_EQ(editor.telescopes.Text(1, 5), QStringLiteral("0"));
    EXPECT_EQ(editor.telescopes.Text(1, 6), QString());
}

TEST_F(ChartEditorModelTest, ReachFollowsTheBoomConfiguration)
{
    // This distance adds to the radius: 9 plus 1 is 10, which a length of 10 does not reach
    // because the comparison is strict, while 10.01 does.
    editor.rotationCenterToBoomSlewingPoint = 1.0;
    EXPECT_FALSE(editor.IsRadiusReachable(0, 9.0, 10.0));
    EXPECT_TRUE(editor.IsRadiusReachable(0, 9.0, 10.01));
    // With a length of 1, kinds 50, 60 and 100 accept radii of 500 and more, so the plain length
    // does not bound them. Kind 40 refuses 1000.
    EXPECT_TRUE(editor.IsRadiusReachable(50, 1000.5, 1.0));
    EXPECT_FALSE(editor.IsRadiusReachable(40, 1000.0, 1.0));
    EXPECT_TRUE(editor.IsRadiusReachable(60, 500.0, 1.0));
    EXPECT_TRUE(editor.IsRadiusReachable(100, 500.0, 1.0));
    // Kind 10 also counts the main boom length from its page. Empty edits add nothing, so 9 at
    // length 10 fails as it does for kind 0; with 40 entered, even 45 is within reach.
    editor.pageEdits[QStringLiteral("edtExtensionMainBoomLength")] = QString();
    editor.pageEdits[QStringLiteral("edtExtensionDegree")] = QString();
    EXPECT_FALSE(editor.IsRadiusReachable(10, 9.0, 10.0));
    editor.pageEdits[QStringLiteral("edtExtensionMainBoomLength")] = QStringLiteral("40");
    EXPECT_TRUE(editor.IsRadiusReachable(10, 45.0, 10.0));
}

} // namespace

namespace {

using charttest::ChartEditorModelTest;
using velmarond::ChartEditorModel;
using ListEntry = velmarond::ChartEditorModel::ListEntry;

TEST_F(ChartEditorModelTest, APairIsAddedFormattedOnceAndRefusedAgain)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    const QString list = QStringLiteral("ListBoxWinkelAbstand");
    QString entry;
    // With both edits empty there is nothing to add, and the answer is neither Added nor
    // Duplicate.
    EXPECT_EQ(editor.AddAngleListEntry(list, entry), ListEntry::Empty);
    editor.pageEdits[QStringLiteral("EditStarrALaenge")] = QStringLiteral("12,5");
    editor.pageEdits[QStringLiteral("EditStarrWinkelAb")] = QStringLiteral("30");
    EXPECT_EQ(editor.AddAngleListEntry(list, entry), ListEntry::Added);
    EXPECT_EQ(editor.pageLists[list], QStringList{QStringLiteral("12,5;30,0")});
    EXPECT_EQ(editor.pageEdits[QStringLiteral("EditStarrALaenge")], QString());
    EXPECT_TRUE(editor.dataChanged);
    // The numbers are formatted before they are compared: "12,50" and "30,00" become "12,5;30,0",
    // which the list already holds. The refused entry comes back through the second argument, and
    // the angle edit keeps its value in the list's format.
    editor.pageEdits[QStringLiteral("EditStarrALaenge")] = QStringLiteral("12,50");
    editor.pageEdits[QStringLiteral("EditStarrWinkelAb")] = QStringLiteral("30,00");
    EXPECT_EQ(editor.AddAngleListEntry(list, entry), ListEntry::Duplicate);
    EXPECT_EQ(entry, QStringLiteral("12,5;30,0"));
    EXPECT_EQ(editor.pageEdits[QStringLiteral("EditStarrWinkelAb")], QStringLiteral("30,0"));
    EXPECT_EQ(ChartEditorModel::DuplicateAngleKey(list), QStringLiteral("loaddata.msg.angleexist"));
    editor.DeleteAnglePair(list, 0);
    EXPECT_TRUE(editor.pageLists[list].isEmpty());
}

TEST_F(ChartEditorModelTest, AShortJibAngleIsAddedAndDeletedThroughItsEdit)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    const QString list = QStringLiteral("ListBoxMontagespitzeWinkel");
    QString entry;
    editor.pageEdits[QStringLiteral("edtSpitzenwinkel")] = QStringLiteral("5");
    EXPECT_EQ(editor.AddAngleListEntry(list, entry), ListEntry::Added);
    EXPECT_EQ(editor.pageLists[list], QStringList{QStringLiteral("5,0")});
    // Index -1 means that no item is selected, and the list stays as it is.
    editor.DeleteShortJibAngle(-1);
    EXPECT_EQ(editor.pageLists[list].size(), 1);
    editor.pageEdits[QStringLiteral("edtSpitzenwinkel")] = QStringLiteral("5,0");  // the click on the item
    // Deleting an item empties the edit too, so the removed angle does not stay behind as a new
    // entry.
    editor.DeleteShortJibAngle(0);
    EXPECT_TRUE(editor.pageLists[list].isEmpty());
    EXPECT_EQ(editor.pageEdits[QStringLiteral("edtSpitzenwinkel")], QString());
}

TEST_F(ChartEditorModelTest, SteppingStaysWithinTheOpenersList)
{
    // Positions count from 1 and are held between 1 and the count: 3 plus 1 stays 3, and 100 also
    // ends at 3. Text that is no number leads to 1 here, and an empty list answers -1.
    const struct { const char* position; int step; int count; int expected; } cases[] = {
        {"1", -1, 3, 1}, {"2", -1, 3, 1}, {"3", 1, 3, 3}, {"2", 1, 3, 3}, {"x", 1, 3, 1},
        {"100", 1, 3, 3}, {"1", 1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartEditorModel::StepPosition(QLatin1String(c.position), c.step, c.count), c.expected)
            << c.position << " " << c.step;
}

TEST_F(ChartEditorModelTest, FreeMovementCommandsNeedACraneAndARange)
{
    using Command = ChartEditorModel::FreeMovementCommand;
    // Without an edited crane the command answers false, even for index 0.
    EXPECT_FALSE(editor.RunFreeMovement(Command::Copy, 0, {}));
    editor.editedCrane = &crane;
    Boom().FreeMovements.resize(1);
    // With one movement, 0 is the sole valid index; -1 and 1 lie just outside on either side.
    // Refused commands must not mark the chart as changed, which is checked before the first
    // successful one.
    for (int index : {-1, 1})
        EXPECT_FALSE(editor.RunFreeMovement(Command::Delete, index, {}));
    EXPECT_FALSE(editor.dataChanged);
    EXPECT_TRUE(editor.RunFreeMovement(Command::Copy, 0, {}));
    EXPECT_EQ(Boom().FreeMovements.size(), 2u);
    EXPECT_TRUE(editor.RunFreeMovement(Command::Delete, 1, {}));
    EXPECT_EQ(Boom().FreeMovements.size(), 1u);
    EXPECT_TRUE(editor.dataChanged);
}

TEST_F(ChartEditorModelTest, UnreachableCellsAndCounterweightsOfALoadArePainted)
{
    using Paint = ChartEditorModel::CellPaint;
    ASSERT_TRUE(editor.LoadChart(1));
    // Column 1 is 10.5 long: radius 12 lies beyond it, the first radius not.
    editor.loads.SetText(0, 2, QStringLiteral("12"));
    // The radius is taken from column 0 of the cell's own row and the length from row 0 of its own
    // column. The radius and length cells themselves are yellow whatever their reach.
    EXPECT_EQ(editor.PaintOf(editor.loads, 1, 2), Paint::ButtonFace);
    EXPECT_EQ(editor.PaintOf(editor.loads, 1, 1), Paint::Plain);
    EXPECT_EQ(editor.PaintOf(editor.loads, 0, 2), Paint::Yellow);
    EXPECT_EQ(editor.PaintOf(editor.boomLengths, 1, 0), Paint::Yellow);
    // The pressures judge by their own radius column, so the 12 set in the loads has no effect
    // here until it is set again.
    editor.pressures.SetText(0, 2, QStringLiteral("12"));
    EXPECT_EQ(editor.PaintOf(editor.pressures, 1, 2), Paint::ButtonFace);
    // Without a selected boom kind the pressures are no longer greyed, but the loads still are.
    editor.boomType.selected = -1;
    EXPECT_EQ(editor.PaintOf(editor.pressures, 1, 2), Paint::Plain);
    EXPECT_EQ(editor.PaintOf(editor.loads, 1, 2), Paint::ButtonFace);
    // A counterweight cell turns blue when its radius agrees with that of a load, so the radius is
    // copied over before asking.
    editor.counterweights.SetText(0, 1, editor.loads.Text(0, 1));
    EXPECT_EQ(editor.PaintOf(editor.counterweights, 1, 1), Paint::LightBlue);
}

// Kinds whose page has no such field, and unknown kinds, yield an empty name, which a caller has
// to expect.
TEST_F(ChartEditorModelTest, TheFirstFieldOfTheBoomKindsPageTakesTheFocus)
{
    EXPECT_EQ(ChartEditorModel::FocusFieldOf(21), QStringLiteral("edtExtensionMainBoomLength"));
    EXPECT_EQ(ChartEditorModel::FocusFieldOf(60), QStringLiteral("edtMobilbaukranUKAusleger"));
    for (int type : {0, 100, 7})
        EXPECT_EQ(ChartEditorModel::FocusFieldOf(type), QString());
}

} // namespace
