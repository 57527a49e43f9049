// The load chart editor's grid commands: entry growth, columns and rows,
// pastes from spreadsheets, the footnote strip and the rising-load check.
#include "ChartEditorTestSupport.h"

#include "editors/ChartGridCommands.h"

namespace {

using charttest::ChartEditorModelTest;
using velmarond::ChartGridCommands;
using velmarond::ChartGridModel;

// The grids differ in one line: boomLengths has an entry column and loads an entry row that the
// others lack. Those two come first in the lists below, so mid(1) yields the grids without the
// extra line.
class ChartGridCommandsTest : public ChartEditorModelTest
{
protected:
    QList<ChartGridModel*> RadiusGrids()
    {
        return {&editor.loads, &editor.pressures, &editor.counterweights, &editor.suspendCounterweights};
    }
    QList<ChartGridModel*> AllGrids()
    {
        return {&editor.boomLengths, &editor.loads, &editor.pressures, &editor.counterweights,
                &editor.suspendCounterweights, &editor.telescopes};
    }
    // A chart without rows: the grids as a new chart shows them.
    void LoadEmptyChart()
    {
        // Only the header is inserted, with no cells and no telescope rows. The id must be read
        // before another insert replaces it. An ASSERT that fails in here leaves just this helper;
        // the calling test goes on.
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO kranlast(idkran, auslegertyp, ballast, sonstiges)"
                                           " VALUES (1, 0, 12, 'otlu=kN;');")));
        ASSERT_TRUE(editor.LoadChart(int(db.LastInsertRowId())));
    }

    // Works on the editor of the base fixture, which is built earlier and destroyed later.
    ChartGridCommands commands{editor};
    cranetest::ScopedBeepCounter beeps;
};

TEST_F(ChartGridCommandsTest, ABoomLengthInTheEntryColumnGrowsTheGridsAndReachesTheHeaders)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    LoadEmptyChart();
    EXPECT_EQ(editor.boomLengths.columnCount(), 2);
    // The cell is written first and the edit reported afterwards, as typing would do it. Column 1
    // was the entry column, so a new empty one is added behind it, and the other grids get column
    // 1 with the length as its heading.
    editor.boomLengths.SetText(1, 0, QStringLiteral("12,5"));
    commands.BoomLengthEdited(1, QStringLiteral("12,5"));
    EXPECT_EQ(editor.boomLengths.columnCount(), 3);
    for (ChartGridModel* grid : AllGrids().mid(1)) {
        EXPECT_EQ(grid->columnCount(), 2);
        EXPECT_EQ(grid->Text(1, 0), QStringLiteral("12,5"));
    }
    // Clearing a length blanks the headings in the other grids but removes no column; that is left
    // to DeleteColumn.
    commands.BoomLengthEdited(1, QString());
    EXPECT_EQ(editor.telescopes.Text(1, 0), QString());
    EXPECT_EQ(editor.boomLengths.columnCount(), 3);
}

TEST_F(ChartGridCommandsTest, ARadiusInTheEntryRowAddsARowToEachRadiusGrid)
{
    ASSERT_TRUE(editor.LoadChart(1));
    // Row 18 is the entry row of the loads. Once it has a radius, row 19 becomes the new entry
    // row, and the other three grids grow from 18 to 19 rows and take over the radius.
    editor.loads.SetText(0, 18, QStringLiteral("40.0"));
    commands.LoadCellEdited(0, 18, QStringLiteral("40.0"));
    EXPECT_EQ(editor.loads.rowCount(), 20);
    for (ChartGridModel* grid : RadiusGrids().mid(1)) {
        EXPECT_EQ(grid->rowCount(), 19);
        EXPECT_EQ(grid->Text(0, 18), QStringLiteral("40.0"));
    }
    // Row 18 is now an ordinary row, so a load typed there adds nothing.
    commands.LoadCellEdited(2, 18, QStringLiteral("3.5"));
    EXPECT_EQ(editor.loads.rowCount(), 20);
}

TEST_F(ChartGridCommandsTest, AColumnInsertedAtTwoShiftsTheLaterColumnsOfAllSixGrids)
{
    ASSERT_TRUE(editor.LoadChart(1));
    // Taken before the insertion: one value from column 2 of three grids and one from the last
    // forces column, which must end up in columns 3 and 7.
    const QString length2 = editor.boomLengths.Text(2, 0), load = editor.loads.Text(2, 3),
                  state = editor.telescopes.Text(2, 8), last = editor.pressures.Text(6, 1);
    ASSERT_TRUE(commands.InsertColumn(2));
    EXPECT_EQ(editor.boomLengths.columnCount(), 9);
    for (ChartGridModel* grid : AllGrids().mid(1))
        EXPECT_EQ(grid->columnCount(), 8);
    for (ChartGridModel* grid : AllGrids()) {
        // For boomLengths just row 0 is read, as the lengths stand there.
        for (int row = 0; row < (grid == &editor.boomLengths ? 1 : grid->rowCount()); ++row)
            EXPECT_EQ(grid->Text(2, row), QString());
    }
    EXPECT_EQ(editor.boomLengths.Text(3, 0), length2);
    EXPECT_EQ(editor.loads.Text(3, 0), length2);
    EXPECT_EQ(editor.loads.Text(3, 3), load);
    EXPECT_EQ(editor.telescopes.Text(3, 8), state);
    EXPECT_EQ(editor.pressures.Text(7, 1), last);
    EXPECT_TRUE(editor.dataChanged);

    // Deleting the same column undoes the insertion, so the old column 2 is back in place and the
    // count is 7 again.
    ASSERT_TRUE(commands.DeleteColumn(2));
    EXPECT_EQ(editor.boomLengths.Text(2, 0), length2);
    EXPECT_EQ(editor.loads.Text(2, 3), load);
    EXPECT_EQ(editor.loads.columnCount(), 7);
}

TEST_F(ChartGridCommandsTest, TheEntryColumnAndTheEntryRowAreNotDeleted)
{
    ASSERT_TRUE(editor.LoadChart(1));
    // The last real column and row are remembered because a deletion aimed at the entry column 7
    // or the entry row 18 lies past the end of the other grids and must not hit their last line
    // instead.
    const QString lastLength = editor.loads.Text(6, 0);
    const QString lastRadius = editor.pressures.Text(0, 17);
    EXPECT_FALSE(commands.DeleteColumn(7));
    EXPECT_FALSE(commands.DeleteColumn(0));
    EXPECT_FALSE(commands.DeleteRow(18));
    EXPECT_FALSE(commands.DeleteRow(0));
    EXPECT_FALSE(commands.InsertRow(0));
    // One beep for each of the five refusals. Index 0 is refused because it holds the headings or
    // the radii.
    EXPECT_EQ(beeps.Count(), 5);
    EXPECT_EQ(editor.loads.Text(6, 0), lastLength);
    EXPECT_EQ(editor.pressures.Text(0, 17), lastRadius);
    EXPECT_EQ(editor.loads.rowCount(), 19);
    EXPECT_FALSE(editor.dataChanged);
}

TEST_F(ChartGridCommandsTest, RowsInsertAndDeleteInTheFourRadiusGrids)
{
    ASSERT_TRUE(editor.LoadChart(1));
    const QString radius3 = editor.loads.Text(0, 3), load3 = editor.loads.Text(1, 3);
    // The new row is empty in the four grids, and the old row 3 moves to row 4 together with its
    // loads.
    ASSERT_TRUE(commands.InsertRow(3));
    EXPECT_EQ(editor.loads.rowCount(), 20);
    for (ChartGridModel* grid : RadiusGrids()) {
        EXPECT_EQ(grid->Text(0, 3), QString());
        EXPECT_EQ(grid->Text(0, 4), radius3);
    }
    EXPECT_EQ(editor.pressures.rowCount(), 19);
    EXPECT_EQ(editor.loads.Text(1, 4), load3);
    // The radius-only row just inserted holds no load: it goes again.
    editor.loads.SetText(0, 3, QStringLiteral("2.5"));
    editor.pressures.SetText(0, 3, QStringLiteral("2.5"));
    // The radius was set in two of the grids and is still blank in the other two. The row must go
    // from all four, or the radii would no longer stand beside their loads. The result is the
    // number of rows removed.
    EXPECT_EQ(commands.DeleteEmptyRows(), 1);
    for (ChartGridModel* grid : RadiusGrids())
        EXPECT_EQ(grid->Text(0, 3), radius3);
    EXPECT_EQ(editor.loads.rowCount(), 19);
    EXPECT_EQ(editor.pressures.rowCount(), 18);
    // Unlike the row before, this one holds loads; DeleteRow removes it all the same.
    ASSERT_TRUE(commands.DeleteRow(3));
    EXPECT_EQ(editor.loads.rowCount(), 18);
    EXPECT_NE(editor.loads.Text(0, 3), radius3);
}

TEST_F(ChartGridCommandsTest, TheClipboardTableSplitsIntoLinesAndFields)
{
    // A line may end in CR LF, LF or CR, and an end at the very end of the text opens no further
    // line. An empty line in between stays as a line without fields, so later lines keep their
    // rows. A tab at the end of a line adds no empty field, but a lone tab gives one.
    const struct { const char* text; QList<QStringList> table; } cases[] = {
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t\t3\n\n5", {{"1", "", "3"}, {}, {"5"}}},
        {"a\tb\t\rc", {{"a", "b"}, {"c"}}},
        {"\t", {{""}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartGridCommands::ParseTable(QString::fromLatin1(c.text)), c.table) << c.text;
}

TEST_F(ChartGridCommandsTest, ABlockPastedIntoTheRadiusColumnFillsAllRadiusGridsAndGrowsThem)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    LoadEmptyChart();
    // The lengths go in one after the other through the entry column, which moves one to the right
    // with each, so they end up in columns 1 to 3.
    for (const char* length : {"10", "20", "30"}) {
        const int column = editor.boomLengths.columnCount() - 1;
        editor.boomLengths.SetText(column, 0, QLatin1String(length));
        commands.BoomLengthEdited(column, QLatin1String(length));
    }
    const QString block = QStringLiteral("3.5\t20.5\t18\t15\r\n4.5\t17\t15.25\t12\r\n6\t12\t10\t8.5\r\n");
    // Pasted at column 0, the first field of a line is the radius and the rest are loads: 8.5 from
    // the third line lands in column 3 of row 3. The loads grid shows numbers with the comma,
    // while the other grids receive the radius as it was in the text.
    commands.PasteLoads(0, 1, block);
    for (ChartGridModel* grid : RadiusGrids())
        EXPECT_GE(grid->rowCount(), 5);
    // Typing a radius leaves the loads one row ahead, but after a paste the counts are equal. Code
    // that relies on the difference of one would be wrong here.
    EXPECT_EQ(editor.pressures.rowCount(), editor.loads.rowCount());
    EXPECT_EQ(editor.loads.Text(0, 1), QStringLiteral("3,5"));
    EXPECT_EQ(editor.pressures.Text(0, 1), QStringLiteral("3.5"));
    EXPECT_EQ(editor.suspendCounterweights.Text(0, 2), QStringLiteral("4.5"));
    EXPECT_EQ(editor.loads.Text(1, 1), QStringLiteral("20,5"));
    EXPECT_EQ(editor.loads.Text(3, 3), QStringLiteral("8,5"));
    EXPECT_EQ(editor.loads.Text(2, 2), QStringLiteral("15,25"));
    EXPECT_TRUE(editor.dataChanged);

    const int rows = editor.loads.rowCount();
    // The same block one column further right has no radius in it: its first field, 3.5, becomes a
    // load, the radii stay and no row is added.
    commands.PasteLoads(1, 1, block);
    EXPECT_EQ(editor.loads.rowCount(), rows);
    EXPECT_EQ(editor.loads.Text(1, 1), QStringLiteral("3,5"));
    EXPECT_EQ(editor.pressures.Text(0, 1), QStringLiteral("3.5"));
}

TEST_F(ChartGridCommandsTest, PastesIntoForcesAndTelescopesSkipColumnZero)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    ASSERT_TRUE(editor.LoadChart(1));
    const QString radius = editor.pressures.Text(0, 1);
    // The 99 falls on the radius and is passed over, but it still takes up its place, so 12.5 goes
    // to column 1 and 7 to column 2. Blanks around a number are dropped.
    commands.PastePressures(0, 1, QStringLiteral("99\t 12.5 \t7"));
    EXPECT_EQ(editor.pressures.Text(0, 1), radius);
    EXPECT_EQ(editor.pressures.Text(1, 1), QStringLiteral("12,5"));
    EXPECT_EQ(editor.pressures.Text(2, 1), QStringLiteral("7"));
    const QString label = editor.telescopes.Text(0, 8);
    // The same rule keeps the row label in column 0, and the grid stays at its 11 rows.
    commands.PasteTelescopes(0, 8, QStringLiteral("X\tT9"));
    EXPECT_EQ(editor.telescopes.Text(0, 8), label);
    EXPECT_EQ(editor.telescopes.Text(1, 8), QStringLiteral("T9"));
    EXPECT_EQ(editor.telescopes.rowCount(), 11);
}

// A telescope section and the wind take a number or nothing, pasted or
// typed; a paste with one field its cell does not take changes nothing and
// names that cell. The code and the chart number take any text.
TEST_F(ChartGridCommandsTest, TelescopeCellsTakeWhatTheirRowHolds)
{
    using velmarond::ChartEditorModel;
    // Loaded before the table is built, because one of the cases reads the label of the wind row
    // from the grid.
    ASSERT_TRUE(editor.LoadChart(1));
    struct Case
    {
        const char* name;
        int left, top;
        QString text;
        QString refusedCell;  // empty: pasted
    };
    // A semicolon separates the stored section states, so "7;99" in one cell would come back as
    // two. In the third case the first field is valid and the second falls on column 2, of length
    // 19.9, so the refusal names III there and the valid field is not written either. In "sections
    // and a wind" the five lines run from row 6 to row 10, which brings 9.5 to the wind.
    const Case cases[] = {
        {"a section with the separator", 1, 1, QStringLiteral("7;99"), QStringLiteral("I (Boom length 10.5)")},
        {"a section with a footnote sign", 1, 2, QStringLiteral("100*"), QStringLiteral("II (Boom length 10.5)")},
        {"the second field of a line", 1, 3, QStringLiteral("50\t50;50"), QStringLiteral("III (Boom length 19.9)")},
        {"a wind that would add a key", 1, ChartEditorModel::kWindRow, QStringLiteral("9;cw=5"),
         editor.telescopes.Text(0, ChartEditorModel::kWindRow) + QStringLiteral(" (Boom length 10.5)")},
        {"sections and a wind", 1, 6, QStringLiteral(" 12.5 \t\n\n\n\n9.5"), QString()},
        {"a blank section", 1, 1, QStringLiteral(" "), QString()},
        {"a code and a chart number of any text", 1, 8, QStringLiteral("T;9\nB 1;2"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chart is loaded again for each case, so the cells one paste changed are not the
        // starting point of the next.
        ASSERT_TRUE(editor.LoadChart(1));
        QStringList before;
        for (int row = 0; row < editor.telescopes.rowCount(); ++row)
            for (int column = 0; column < editor.telescopes.columnCount(); ++column)
                before << editor.telescopes.Text(column, row);
        editor.dataChanged = false;
        const bool pasted = commands.PasteTelescopes(c.left, c.top, c.text);
        EXPECT_EQ(pasted, c.refusedCell.isEmpty());
        EXPECT_EQ(editor.dataChanged, pasted);
        if (pasted) {
            // A paste that succeeds also clears the refusal an earlier case left behind.
            EXPECT_TRUE(commands.RefusalKey().isEmpty());
            continue;
        }
        EXPECT_EQ(commands.RefusalKey(), QString::fromLatin1(ChartGridCommands::kPasteCellKey));
        EXPECT_EQ(commands.RefusalArgument(), c.refusedCell);
        QStringList after;
        for (int row = 0; row < editor.telescopes.rowCount(); ++row)
            for (int column = 0; column < editor.telescopes.columnCount(); ++column)
                after << editor.telescopes.Text(column, row);
        // The whole grid is compared, since a partial paste could have changed cells other than
        // the refused one.
        EXPECT_EQ(after, before);
    }
    // Holds because the last case of the table pasted this code and nothing was loaded after it.
    EXPECT_EQ(editor.telescopes.Text(1, 8), QStringLiteral("T;9"));
    // Typed: the cell keeps its text, and the edit handler hears nothing.
    int edits = 0;
    editor.telescopes.SetEditHandler([&](int, int, const QString&) { ++edits; });
    // The Qt index takes the row first and then the column, the reverse of Text. It makes no
    // difference at (1, 1), but index(8, 1) below is the code in row 8, where a semicolon is
    // allowed.
    const QModelIndex section = editor.telescopes.index(1, 1);
    EXPECT_FALSE(editor.telescopes.setData(section, QStringLiteral("7;99"), Qt::EditRole));
    EXPECT_EQ(editor.telescopes.Text(1, 1), QStringLiteral("0"));
    EXPECT_TRUE(editor.telescopes.setData(section, QStringLiteral("25"), Qt::EditRole));
    EXPECT_EQ(editor.telescopes.Text(1, 1), QStringLiteral("25"));
    // Two values were typed and one was accepted, so the handler ran once.
    EXPECT_EQ(edits, 1);
    // The counterweights refuse a semicolon as well, since the text behind it would read as
    // another key of the stored cell.
    EXPECT_FALSE(editor.counterweights.setData(editor.counterweights.index(1, 1), QStringLiteral("3;scw=9"), Qt::EditRole));
    EXPECT_TRUE(editor.telescopes.setData(editor.telescopes.index(8, 1), QStringLiteral("T;1"), Qt::EditRole));
}

TEST_F(ChartGridCommandsTest, BoomLengthsPastedIntoTheEntryColumnGrowTheGrids)
{
    LoadEmptyChart();
    // An empty clipboard is no paste: the answer is false and the chart stays unchanged.
    EXPECT_FALSE(commands.PasteBoomLengths(1, 0, QString()));
    EXPECT_FALSE(editor.dataChanged);
    // Boom lengths take up one row, so the second line is ignored. The three lengths fill columns
    // 1 to 3, and column 4 becomes the new, empty entry column.
    ASSERT_TRUE(commands.PasteBoomLengths(1, 0, QStringLiteral("10.5\t15\t20\r\n99\t99\r\n")));
    EXPECT_EQ(editor.boomLengths.columnCount(), 5);
    EXPECT_EQ(editor.loads.columnCount(), 4);
    EXPECT_EQ(editor.boomLengths.Text(3, 0), QStringLiteral("20"));
    EXPECT_EQ(editor.telescopes.Text(2, 0), QStringLiteral("15"));
    EXPECT_EQ(editor.counterweights.Text(1, 0), QStringLiteral("10.5"));
    EXPECT_EQ(editor.boomLengths.Text(4, 0), QString());
}

// A paste brings at most what a chart holds: the lines of its radius rows,
// the fields of a radius and its loads, the boom lengths of its columns,
// and no more text than such a chart spells. One past a limit changes
// nothing and names the limit; up to it, it pastes as always.
TEST_F(ChartGridCommandsTest, APastePastAChartsSizeChangesNothing)
{
    using Limit = ChartGridCommands::PasteLimit;
    const Limit& rows = ChartGridCommands::kPasteRows;
    const Limit& columns = ChartGridCommands::kPasteColumns;
    const Limit& size = ChartGridCommands::kPasteCharacters;
    enum class Into { Loads, Pressures, Telescopes, BoomLengths };
    // Both build the smallest text for a given size: lines(3) is three rows of one field,
    // fields(3) is one row of three fields with two tabs between them.
    const auto lines = [](int count) { return QStringLiteral("1\n").repeated(count); };
    const auto fields = [](int count) { return QStringLiteral("1\t").repeated(count - 1) + QStringLiteral("1"); };
    struct Case
    {
        const char* name;
        Into into;
        int left, top;
        QString text;
        const Limit* limit;  // nullptr: pasted
    };
    // Where the paste starts counts too. From row 1, as many lines as the limit allows just fit;
    // from row 2 the last one lies one row too far. The same holds for lengths from column 2. A
    // radius line with the limit plus 2 fields has one radius and therefore one load too many.
    const Case cases[] = {
        {"a million radii", Into::Loads, 0, 1, lines(1000000), &rows},
        {"a million loads beside the radii", Into::Loads, 1, 1, lines(1000000), &rows},
        {"a million forces", Into::Pressures, 1, 1, lines(1000000), &rows},
        {"a million telescope codes", Into::Telescopes, 1, 8, lines(1000000), &rows},
        {"a line of a million boom lengths", Into::BoomLengths, 1, 0, fields(1000000), &columns},
        {"a radius with more loads than columns", Into::Loads, 0, 1, fields(columns.value + 2), &columns},
        {"more text than a chart spells", Into::Loads, 1, 1, QString(size.value + 1, QLatin1Char('1')), &size},
        {"radii from the second row past the last row", Into::Loads, 0, 2, lines(rows.value), &rows},
        {"boom lengths from the second column past the last", Into::BoomLengths, 2, 0, fields(columns.value), &columns},
        {"as many radii as a chart holds", Into::Loads, 0, 1, lines(rows.value), nullptr},
        {"as many boom lengths as a chart holds", Into::BoomLengths, 1, 0, fields(columns.value), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a new chart of the smallest size, so a grid that had started to
        // grow before the refusal would show.
        LoadEmptyChart();
        editor.dataChanged = false;
        QStringList before;
        for (ChartGridModel* grid : AllGrids()) {
            // The size is recorded besides the texts, so that the comparison also notices empty
            // rows or columns left behind by a refused paste.
            before << QString::number(grid->rowCount()) + QLatin1Char('x') + QString::number(grid->columnCount());
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    before << grid->Text(column, row);
        }
        bool pasted = false;
        switch (c.into) {
        case Into::Loads: pasted = commands.PasteLoads(c.left, c.top, c.text); break;
        case Into::Pressures: pasted = commands.PastePressures(c.left, c.top, c.text); break;
        case Into::Telescopes: pasted = commands.PasteTelescopes(c.left, c.top, c.text); break;
        case Into::BoomLengths: pasted = commands.PasteBoomLengths(c.left, c.top, c.text); break;
        }
        EXPECT_EQ(pasted, c.limit == nullptr);
        EXPECT_EQ(editor.dataChanged, c.limit == nullptr);
        // A refusal names the limit that was passed, with its message key and its number, so cases
        // that failed for another reason do not pass unnoticed.
        if (c.limit) {
            EXPECT_EQ(commands.RefusalKey(), QString::fromLatin1(c.limit->messageKey));
            EXPECT_EQ(commands.RefusalLimit(), c.limit->value);
            QStringList after;
            for (ChartGridModel* grid : AllGrids()) {
                after << QString::number(grid->rowCount()) + QLatin1Char('x') + QString::number(grid->columnCount());
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int column = 0; column < grid->columnCount(); ++column)
                        after << grid->Text(column, row);
            }
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(commands.RefusalKey().isEmpty());
        }
    }
    // At the limits: 500 radius rows (and the entry row), 500 boom lengths.
    EXPECT_EQ(editor.boomLengths.columnCount(), columns.value + 2);
    EXPECT_EQ(editor.boomLengths.Text(columns.value, 0), QStringLiteral("1"));
}

TEST_F(ChartGridCommandsTest, TheStripLeavesTheCounterweightGrids)
{
    ASSERT_TRUE(editor.LoadChart(1));
    editor.loads.SetText(2, 2, QStringLiteral("12.5*"));
    editor.telescopes.SetText(1, 9, QStringLiteral("*3"));
    editor.counterweights.SetText(1, 1, QStringLiteral("4*"));
    // An empty mark removes nothing. The asterisk then goes from the loads and from the telescope
    // grid, wherever it stands in the text: "12.5*" becomes 12.5 and "*3" becomes 3.
    commands.Strip(QString());
    EXPECT_EQ(editor.loads.Text(2, 2), QStringLiteral("12.5*"));
    commands.Strip(QStringLiteral("*"));
    EXPECT_EQ(editor.loads.Text(2, 2), QStringLiteral("12.5"));
    EXPECT_EQ(editor.telescopes.Text(1, 9), QStringLiteral("3"));
    EXPECT_EQ(editor.counterweights.Text(1, 1), QStringLiteral("4*"));
    // The cells have changed, yet stripping does not mark the chart as changed.
    EXPECT_FALSE(editor.dataChanged);
}

TEST_F(ChartGridCommandsTest, TheCheckListsALoadAboveTheOneBeforeIt)
{
    ASSERT_TRUE(editor.LoadChart(1));
    // Six rows: the headings, four radii and one row cleared below. The other columns hold 1
    // throughout, and equal loads are no rise, so column 3 alone can be reported.
    for (ChartGridModel* grid : RadiusGrids())
        grid->SetRowCount(6);
    const char* const column[] = {"20", "18", "19", "15"};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c < editor.loads.columnCount(); ++c)
            editor.loads.SetText(c, r, c == 3 ? QLatin1String(column[r - 1]) : QStringLiteral("1"));
    }
    editor.loads.ClearRow(5);
    // Going down the column, 18 after 20 and 15 after 19 are fine, and 19 after 18 is the one
    // rise. The line gives the radius of the larger load, row 3.
    EXPECT_EQ(commands.Check(), QStringLiteral("Length: ") + editor.loads.Text(3, 0) + QStringLiteral("     Radius: ")
                                    + editor.loads.Text(0, 3) + QStringLiteral("      19 > 18\r\n"));
    EXPECT_EQ(editor.pressures.rowCount(), editor.loads.rowCount());

    // With the 18 gone, 19 follows 20. An empty cell is not taken as 0, or 19 would be reported as
    // a rise.
    editor.loads.SetText(3, 2, QString());
    EXPECT_EQ(commands.Check(), QString());
}

TEST_F(ChartGridCommandsTest, TheCheckTellsARadiusAndALoadBelowZero)
{
    // The planner takes neither for a point of the chart; -1 marks a point
    // without a load and is no fault.
    ASSERT_TRUE(editor.LoadChart(1));
    for (ChartGridModel* grid : RadiusGrids())
        grid->SetRowCount(5);
    // Row 1 has the bad radius beside a valid load, rows 2 and 3 have valid radii beside the bad
    // loads -5 and -6 in column 2, and column 1 ends with the -1 that must stay unreported.
    const char* const radii[] = {"-2", "5", "8"};
    const char* const first[] = {"1", "1", "-1"};
    const char* const second[] = {"3", "-5", "-6"};
    for (int r = 1; r <= 3; ++r) {
        editor.loads.SetText(0, r, QLatin1String(radii[r - 1]));
        for (int c = 1; c < editor.loads.columnCount(); ++c)
            editor.loads.SetText(c, r, QLatin1String(c == 1 ? first[r - 1] : c == 2 ? second[r - 1] : "1"));
    }
    editor.loads.ClearRow(4);
    const QString length = editor.loads.Text(2, 0);
    // The messages follow the rows downwards. The bad radius is told once for its row and not
    // again for each column.
    EXPECT_EQ(commands.Check(), QStringLiteral("Radius: -2 < 0\r\nLength: ") + length
                                    + QStringLiteral("     Radius: 5      -5 < 0\r\nLength: ") + length
                                    + QStringLiteral("     Radius: 8      -6 < 0\r\n"));

    // Column 2 now falls from 3 over 2 to 1, so the corrected values cause no rising-load message
    // either.
    editor.loads.SetText(0, 1, QStringLiteral("2"));
    editor.loads.SetText(2, 2, QStringLiteral("2"));
    editor.loads.SetText(2, 3, QStringLiteral("1"));
    EXPECT_EQ(commands.Check(), QString());
}

TEST_F(ChartGridCommandsTest, TheCheckFirstDropsRadiusOnlyRows)
{
    ASSERT_TRUE(editor.LoadChart(1));
    for (int c = 1; c < editor.loads.columnCount(); ++c)
        editor.loads.SetText(c, 3, QString());
    // The radius of row 4 must move up to row 3 in the pressures too, which shows that the row
    // went from there as well.
    const QString radius4 = editor.loads.Text(0, 4);
    commands.Check();
    // The loads lose the emptied row, from 19 to 18. The counterweights had 18 before and have 18
    // again, because the check leaves the radius grids with as many rows as the loads.
    EXPECT_EQ(editor.loads.rowCount(), 18);
    EXPECT_EQ(editor.counterweights.rowCount(), 18);
    EXPECT_EQ(editor.pressures.Text(0, 3), radius4);
}

} // namespace
