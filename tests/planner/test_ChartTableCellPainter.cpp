// The load-chart table's cells: header shading, the chart row the load
// information names, the telescoping column and their crossing, the reach
// and shaded rows.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "core/NumberText.h"

#include "crane/boom/ChartCellTable.h"
#include "planner/ChartTableCellPainter.h"
#include "platform/TFont.h"
#include "platform/TRecordingCanvas.h"

namespace {

using velmarond::ChartCellTable;
using velmarond::ChartTableCellBrush;
using velmarond::ChartTableCellState;

constexpr TColor kFixed = 0xF0F0F0;
constexpr TColor kRow = 0xAFFEFF;
constexpr TColor kCross = 0x00FFFF;
constexpr TColor kWhite = 0xFFFFFF;

class ChartTableCellTest : public ::testing::TestWithParam<char>
{
protected:
    void SetUp() override
    {
        const QChar s = DecimalSeparator();
        const QStringList rows[] = {
            {"", "10" + QString(s) + "5", "19" + QString(s) + "9", "19" + QString(s) + "9"},
            {"10" + QString(s) + "0", "60", "40", "38"},
            {"12" + QString(s) + "0", "50", "35", "33"},
            {"14" + QString(s) + "0", "40", "30", "29"},
            {"gray", "a", "b", "c"},
            {"1000", "5", "4", "3"},
            {"code", "1", "2", "3"},
        };
        cells.Reset(4, int(std::size(rows)));
        for (int r = 0; r < int(std::size(rows)); ++r)
            for (int c = 0; c < 4; ++c)
                cells.SetCell(c, r, rows[r].at(c));
        state.chartRadiusText = "14" + QString(s) + "00";
        state.fixedColor = kFixed;
    }
    TColor Brush(int column, int row) const { return ChartTableCellBrush(cells, column, row, state); }

    testsupport::ScopedDecimalSeparator separator{QLatin1Char(GetParam())};
    ChartCellTable cells;
    ChartTableCellState state;
};

INSTANTIATE_TEST_SUITE_P(Separators, ChartTableCellTest, ::testing::Values('.', ','));

TEST_P(ChartTableCellTest, TheRowTheChartRadiusNamesIsHighlighted)
{
    // The radius of the chart row as the load information shows it; a
    // radius no row lists is the boom's reach, the reach row's.
    struct Case
    {
        const char* chartRadius;
        int row;
    };
    for (const Case& c : {Case{"14.00", 3}, Case{"12.00", 2}, Case{"10.00", 1}, Case{"12.50", 5}, Case{"25.35", 5},
                          Case{"-.-", -1}, Case{"", -1}}) {
        state.chartRadiusText = QString::fromLatin1(c.chartRadius).replace('.', DecimalSeparator());
        for (int row = 1; row < cells.RowCount(); ++row) {
            if (row == 4)
                continue;  // the shaded row
            EXPECT_EQ(Brush(1, row), row == c.row ? kRow : kWhite) << c.chartRadius << " row " << row;
            EXPECT_EQ(Brush(0, row), kFixed) << c.chartRadius << " row " << row;  // the radius column keeps its shade
        }
    }
    EXPECT_EQ(Brush(0, 0), kFixed);
    // A radius is read as a number: the row of 12 also for "12".
    state.chartRadiusText = QStringLiteral("12");
    EXPECT_EQ(Brush(1, 2), kRow);
    EXPECT_EQ(Brush(1, 3), kWhite);
}

TEST_P(ChartTableCellTest, TheTelescopingColumnCrossesTheRadiusRowInYellow)
{
    state.hasActiveCrane = true;
    state.telescopeCellX = 2;
    EXPECT_EQ(Brush(2, 3), kCross);
    EXPECT_EQ(Brush(2, 1), kRow);
    EXPECT_EQ(Brush(2, 0), kFixed);  // a chosen column leaves its header
    state.telescopeCellX = -1;       // no column: every column of the length, header too
    state.telescopeBoomLength = 19.9;
    EXPECT_EQ(Brush(2, 0), kRow);
    EXPECT_EQ(Brush(3, 3), kCross);
    EXPECT_EQ(Brush(1, 1), kWhite);
    state.hasActiveCrane = false;
    EXPECT_EQ(Brush(2, 1), kWhite);
}

TEST_P(ChartTableCellTest, TagsAreDrawnAsShadeAndLineNotAsText)
{
    TFont font;
    TRecordingCanvas canvas;
    velmarond::DrawChartTableCell(canvas, cells, 0, 4, TRect(0, 56, 46, 70), state, font);
    EXPECT_EQ(canvas.Brush().Color(), kFixed);
    EXPECT_TRUE(canvas.Calls(QStringLiteral("TextOut")).isEmpty());
    canvas.Clear();
    velmarond::DrawChartTableCell(canvas, cells, 0, 5, TRect(0, 70, 46, 85), state, font);
    const QList<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).Coords, (QList<int>{0, 77, 46, 77}));
    EXPECT_EQ(lines.at(0).Pen.Width(), 3);
    EXPECT_TRUE(canvas.Calls(QStringLiteral("TextOut")).isEmpty());
    canvas.Clear();
    velmarond::DrawChartTableCell(canvas, cells, 1, 6, TRect(46, 85, 92, 99), state, font);
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).at(0).Font.Size(), 6);  // the last two rows are small
}

// The headers carry their units: the boom lengths of the top row and the
// radii of the first column the unit of length, the corner the unit of
// the table's values; the values and the tags stay as they are.
TEST_P(ChartTableCellTest, TheHeadersCarryTheirUnits)
{
    const QChar s = DecimalSeparator();
    state.lengthUnit = QStringLiteral("m");
    state.valueUnit = QStringLiteral("t");
    struct Case
    {
        int column, row;
        QString text;
    };
    const Case cases[] = {
        {0, 0, "t"},
        {1, 0, "10" + QString(s) + "5 m"},
        {3, 0, "19" + QString(s) + "9 m"},
        {0, 1, "10" + QString(s) + "0 m"},
        {0, 3, "14" + QString(s) + "0 m"},
        {1, 1, "60"},
        {2, 3, "30"},
        {1, 4, "a"},
        {0, 6, "code"},
    };
    TFont font;
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        velmarond::DrawChartTableCell(canvas, cells, c.column, c.row, TRect(0, 0, 46, 14), state, font);
        const QList<TCanvasCall> texts = canvas.Calls(QStringLiteral("TextOut"));
        ASSERT_EQ(texts.size(), 1) << c.column << "," << c.row;
        EXPECT_EQ(texts.at(0).Text, c.text) << c.column << "," << c.row;
    }
    // The outrigger forces' table names its own unit in the corner.
    state.valueUnit = QStringLiteral("kN");
    EXPECT_EQ(velmarond::ChartTableCellText(cells, 0, 0, state), QStringLiteral("kN"));
    // Without units the numbers stand alone.
    state = ChartTableCellState{};
    EXPECT_EQ(velmarond::ChartTableCellText(cells, 1, 0, state), "10" + QString(s) + "5");
    EXPECT_EQ(velmarond::ChartTableCellText(cells, 0, 0, state), QString());
}

} // namespace
