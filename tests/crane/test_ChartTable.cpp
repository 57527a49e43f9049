// The chart table: radii, boom lengths and the chosen values of the points,
// then each column's boom length, telescoping state, code, chart number and
// wind below them.
#include "crane/boom/ChartCellTable.h"
#include "crane/boom/ChartTable.h"
#include "crane/boom/cKranChart.h"
#include "core/cPropertyList.h"
#include "language/cLanguage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using velmarond::ChartCellTable;
using velmarond::FillChartTable;
using TLoad = cKranChart::TLoad;
using TTelescope = cKranChart::TTelescope;

// Column 0 holds the radii and the columns from 1 on the chart's values, so a radius point needs
// just the first three arguments, while a value point passes 0 as its radius.
TLoad Cell(int x, int y, double radius, double boomLength = 0.0, double load = 0.0)
{
    TLoad point;
    point.CellX = x;
    point.CellY = y;
    point.Radius = radius;
    point.BoomLength = boomLength;
    point.Load = load;
    return point;
}

// The state lists the sections separated by semicolons. The texts go through fromLatin1, so keep
// them to ASCII.
TTelescope Column(int x, double length, const char* state, const char* code = "", const char* table = "",
                  const char* wind = "")
{
    TTelescope column;
    column.CellX = x;
    column.BoomLength = length;
    column.State = QString::fromLatin1(state);
    column.TelescopeNumber = QString::fromLatin1(code);
    column.TableNumber = QString::fromLatin1(table);
    column.Wind = QString::fromLatin1(wind);
    return column;
}

// Radii in rows 1 to 3, columns 1 and 3.
std::vector<TLoad> SmallChart()
{
    // The gaps are deliberate: column 2 has no point, column 1 has one in row 2 alone, and column
    // 3 names two lengths, 30.5 and 31.0. Column 1 also comes after column 3, so filling must not
    // rely on sorted points.
    return {Cell(0, 1, 1000.0),         Cell(0, 2, 12.25),          Cell(0, 3, 12.5),
            Cell(3, 1, 0, 30.5, 8.5),   Cell(3, 2, 0, 30.5, 7.25),  Cell(3, 3, 0, 31.0, 6.0),
            Cell(1, 2, 0, 20.0, 12.0)};
}

// A cell outside the table reads as an empty text, just like a blank one, so a table that is too
// short can pass here; the tests on the lower rows therefore assert the row count first.
QStringList ColumnTexts(const ChartCellTable& table, int column, int fromRow, int rows)
{
    QStringList texts;
    for (int row = fromRow; row < fromRow + rows; ++row)
        texts << table.Cell(column, row);
    return texts;
}

class ChartTable : public ::testing::Test
{
protected:
    // Has to be declared before the language, which takes its address while being constructed.
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    // Starts larger than the two to four columns the tests expect, so the column counts also show
    // that filling shrinks the table.
    ChartCellTable table{5, 5};
};

TEST_F(ChartTable, WithoutPointsTheTableIsEmptyTwoByTwo)
{
    // Left from an earlier filling, this text has to be gone afterwards. The column passed below
    // adds no rows either, as there are no points.
    table.SetCell(1, 1, QStringLiteral("old"));
    FillChartTable(table, {}, {Column(1, 20.0, "0;46")}, 0, language);
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(1, 1), QString());
}

TEST_F(ChartTable, RadiiBoomLengthsAndLoadsInTheUsersForm)
{
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    FillChartTable(table, SmallChart(), {}, velmarond::ChartTableLoad, language);
    EXPECT_EQ(table.ColCount(), 4);
    // 1000 appears without decimals, whereas other whole radii keep one, such as 4.0.
    EXPECT_EQ(ColumnTexts(table, 0, 0, 4), QStringList({"", "1000", "12,25", "12,5"}));
    // The first point of a column names its boom length.
    EXPECT_EQ(ColumnTexts(table, 3, 0, 4), QStringList({"30,5", "8,5", "7,25", "6,0"}));
    // The single point in row 2 is enough to put the length in row 0; the rows without a point
    // stay blank.
    EXPECT_EQ(ColumnTexts(table, 1, 0, 4), QStringList({"20,0", "", "12,0", ""}));
    // Column 2 exists because column 3 lies beyond it.
    EXPECT_EQ(ColumnTexts(table, 2, 0, 4), QStringList({"", "", "", ""}));
}

TEST_F(ChartTable, TheModeChoosesTheValueOfTheChartCells)
{
    // The four values differ from each other, so a mode that picks the wrong field shows up at
    // once.
    TLoad point = Cell(1, 1, 0, 20.0, 8.5);
    point.OutriggerForce = 61.25;
    point.SuspendCounterweight = 45.0;  // the counterweight stays -1: fixed
    struct Case
    {
        int mode;
        const char* text;
    } cases[] = {{0, "8.5"}, {1, "61.25"}, {2, "-1.0"}, {3, "45.0"}, {4, ""}, {-1, ""}};
    for (const Case& c : cases) {
        // The same table is filled again for each mode. Mode 4 follows mode 3, so its blank cell
        // also proves that 45.0 was cleared.
        FillChartTable(table, {point}, {}, c.mode, language);
        EXPECT_EQ(table.Cell(1, 1), QString::fromLatin1(c.text)) << c.mode;
        // The boom length does not depend on the mode and stays even where the value is blank.
        EXPECT_EQ(table.Cell(1, 0), QStringLiteral("20.0")) << c.mode;
    }
}

TEST_F(ChartTable, EachColumnsStateCodeChartNumberAndWindBelowThePoints)
{
    FillChartTable(table, SmallChart(), {Column(1, 20.0, "0;46;46;92", "T1", "4711", "9.5"), Column(3, 30.5, "100")},
                   0, language);
    const int r = 4;  // rows 0 to 3 hold the points
    ASSERT_EQ(table.RowCount(), r + 11);
    EXPECT_EQ(ColumnTexts(table, 0, r, 11), QStringList({"gray", "I", "II", "III", "IV", "V", "VI", "VII", "Code",
                                                        "Chart number", "Wind m/s"}));
    EXPECT_EQ(ColumnTexts(table, 1, r, 11),
              QStringList({"20.0", "0", "46", "46", "92", "", "", "", "T1", "4711", "9.5"}));
    EXPECT_EQ(ColumnTexts(table, 3, r, 3), QStringList({"30.5", "100", ""}));
}

TEST_F(ChartTable, ALongStateGetsARowForEachSectionAboveCodeChartNumberAndWind)
{
    FillChartTable(table, SmallChart(), {Column(1, 20.0, "1;2;3;4;5;6;7;8;9", "T1", "4711", "9.5"), Column(3, 30.5, "0;50")},
                   0, language);
    const int r = 4;
    // Nine sections need two rows more than the usual seven: 1 + 9 + 3 = 13.
    ASSERT_EQ(table.RowCount(), r + 13);
    EXPECT_EQ(ColumnTexts(table, 0, r + 7, 6), QStringList({"VII", "VIII", "IX", "Code", "Chart number", "Wind m/s"}));
    EXPECT_EQ(ColumnTexts(table, 1, r + 1, 12),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "T1", "4711", "9.5"}));
    // The longest state sets the rows for all columns; this one has two sections and is blank from
    // III down.
    EXPECT_EQ(ColumnTexts(table, 3, r + 1, 10), QStringList({"0", "50", "", "", "", "", "", "", "", ""}));
}

TEST_F(ChartTable, APointWithoutACellIsLeftOut)
{
    // Counted in, the second point would give three columns and the first four rows of points. The
    // third alone gives rows 0 and 1, and the table keeps its minimum of two columns.
    FillChartTable(table, {Cell(-1, 3, 5.0), Cell(2, -1, 0, 20.0, 3.0), Cell(0, 1, 4.0)}, {}, 0, language);
    EXPECT_EQ(table.ColCount(), 2);
    // The eleven lower rows are there even when no column is passed.
    EXPECT_EQ(table.RowCount(), 2 + 11);
    EXPECT_EQ(table.Cell(0, 1), QStringLiteral("4.0"));
}

TEST(ChartCellTable, GrowsKeepingItsTextsAndIgnoresCellsOutside)
{
    ChartCellTable table(2, 2);
    table.SetCell(1, 1, QStringLiteral("a"));
    table.SetCell(2, 0, QStringLiteral("outside"));
    table.SetCell(-1, 0, QStringLiteral("outside"));
    // Asks for fewer rows than there are: each dimension can only grow here, so the table becomes
    // 3 by 2 and not 3 by 1.
    table.Grow(3, 1);
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(1, 1), QStringLiteral("a"));
    // Column 2 exists by now, but the text written before it did was dropped, not kept for later.
    EXPECT_EQ(table.Cell(2, 0), QString());
    EXPECT_EQ(table.Cell(5, 5), QString());
    // Unlike Grow, Reset also makes the table smaller.
    table.Reset(1, 1);
    EXPECT_EQ(table.Cell(0, 0), QString());
    EXPECT_EQ(table.ColCount(), 1);
}

} // namespace
