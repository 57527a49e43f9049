// The load-chart table's cells: header shading, the radius row, the
// telescoping column and their crossing, the reach and shaded rows.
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
        state.radiusText = "12" + QString(s) + "5";
        state.mainBoomAngleText = "45";
        state.fixedColor = kFixed;
    }
    TColor Brush(int column, int row) const { return ChartTableCellBrush(cells, column, row, state); }

    testsupport::ScopedDecimalSeparator separator{QLatin1Char(GetParam())};
    ChartCellTable cells;
    ChartTableCellState state;
};

INSTANTIATE_TEST_SUITE_P(Separators, ChartTableCellTest, ::testing::Values('.', ','));

TEST_P(ChartTableCellTest, TheFirstRowAtOrBeyondTheRadiusIsHighlighted)
{
    EXPECT_EQ(Brush(0, 0), kFixed);
    EXPECT_EQ(Brush(0, 3), kFixed);  // the radius column keeps its shade
    EXPECT_EQ(Brush(1, 2), kWhite);
    EXPECT_EQ(Brush(1, 3), kRow);    // 12.5 between 12.0 and 14.0: the 14.0 row
    EXPECT_EQ(Brush(2, 3), kRow);
    state.radiusText = cells.Cell(0, 2);  // exactly a row's radius
    EXPECT_EQ(Brush(1, 2), kRow);
    EXPECT_EQ(Brush(1, 3), kWhite);
    state.radiusText = "5";  // below the first row: none
    for (int row = 1; row < cells.RowCount(); ++row)
        EXPECT_NE(Brush(1, row), kRow) << row;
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

TEST_P(ChartTableCellTest, TheReachRowFollowsAMainBoomAngleBelowOneDegree)
{
    struct Case
    {
        const char* angle;
        TColor brush;
    };
    for (const Case& c : {Case{"0.7", kRow}, Case{"-0.9", kRow}, Case{"1", kWhite}, Case{"45", kWhite}}) {
        state.mainBoomAngleText = QString::fromLatin1(c.angle).replace('.', DecimalSeparator());
        EXPECT_EQ(Brush(1, 5), c.brush) << c.angle;
    }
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

} // namespace
