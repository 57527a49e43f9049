// Dimension lines on the recording canvas (6 pixels a character, 12 a line):
// the line between the arrowheads, the end ticks, the filled heads and where
// the text goes.
#include <gtest/gtest.h>

#include "platform/DimensionArrow.h"
#include "core/cVector2D.h"
#include "platform/TRecordingCanvas.h"

#include <cstdlib>

namespace {

const QString kText = QStringLiteral("1.00 m"); // 36 x 12 pixels

TEST(DimensionArrow, HorizontalLeftToRight)
{
    TRecordingCanvas canvas(6, 12);
    canvas.Pen().SetColor(clBlue);
    canvas.Font().SetColor(clRed);
    // A pen of width 1 gives heads and ticks of 7 pixels: the line stops at 107 and 193 to leave
    // room for the heads, and the ticks reach 7 to either side. The text is centred at 150 - 18 =
    // 132, and its lower edge, 86 + 12 = 98, stays above the line.
    DrawDimensionArrow(canvas, kText, cVector2D(100, 100), cVector2D(200, 100));
    EXPECT_EQ(canvas.Log(), QStringList({
                                "LineTo(107,100,193,100)",
                                "LineTo(100,107,100,93)",
                                "LineTo(200,107,200,93)",
                                "TextOut(132,86) \"1.00 m\"",
                                "Polygon(107,101,100,100,107,98)",
                                "Polygon(193,101,200,100,193,98)",
                            }));
    const QList<TCanvasCall>& calls = canvas.Calls();
    const TCanvasCall& text = calls[3];
    // The text is black whatever colour the caller's font had, while the heads below are filled
    // with the colour of the pen.
    EXPECT_EQ(text.Font.Color(), clBlack);
    EXPECT_EQ(text.Font.Orientation(), 0);
    for (const TCanvasCall& head : canvas.Calls(QStringLiteral("Polygon"))) {
        // With the pen cleared the heads get no outline, which would make them larger than their
        // three points.
        EXPECT_EQ(head.Pen.Style(), TPenStyle::Clear);
        EXPECT_EQ(head.Brush.Style(), TBrushStyle::Solid);
        EXPECT_EQ(head.Brush.Color(), clBlue);
    }
    // The caller gets pen, brush and font direction back as they were, so several arrows can be
    // drawn one after the other.
    EXPECT_EQ(canvas.Pen().Style(), TPenStyle::Solid);
    EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Clear);
    EXPECT_EQ(canvas.Font().Orientation(), 0);
}

TEST(DimensionArrow, RightToLeftStillReadsLeftToRightAboveTheLine)
{
    TRecordingCanvas canvas(6, 12);
    DrawDimensionArrow(canvas, kText, cVector2D(200, 100), cVector2D(100, 100));
    const QList<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].Coords, QList<int>({193, 100, 107, 100}));
    const QList<TCanvasCall> texts = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Font.Orientation(), 0);
    // 18 is half the text's width; one pixel either way is left for rounding.
    EXPECT_LE(std::abs(texts[0].Coords[0] + 18 - 150), 1); // centred on the middle
    EXPECT_LE(texts[0].Coords[1] + 12, 100);                // above the line
}

// The orientation is in tenths of a degree, counted counterclockwise as seen on the screen, where
// y grows downwards. A line going up is therefore 900 and one going down to the right is -450.
struct TurnCase
{
    cVector2D p1;
    cVector2D p2;
    int orientation;
};

class DimensionTextTurn : public ::testing::TestWithParam<TurnCase>
{
};

// A direction that would put the text on its head is turned by 1800. Down left is -1350 and
// becomes 450; straight down is -900 and becomes 900, so both vertical directions read upwards.
TEST_P(DimensionTextTurn, TextFollowsTheLineButNeverStandsOnItsHead)
{
    TRecordingCanvas canvas(6, 12);
    DrawDimensionArrow(canvas, kText, GetParam().p1, GetParam().p2);
    const QList<TCanvasCall> texts = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Font.Orientation(), GetParam().orientation);
}

INSTANTIATE_TEST_SUITE_P(Directions, DimensionTextTurn,
                         ::testing::Values(TurnCase{{100, 200}, {100, 100}, 900},   // up
                                           TurnCase{{100, 100}, {100, 200}, 900},   // down, turned
                                           TurnCase{{100, 100}, {200, 200}, -450},  // down right
                                           TurnCase{{200, 200}, {100, 300}, 450},   // down left, turned
                                           TurnCase{{100, 200}, {200, 100}, 450})); // up right

TEST(DimensionArrow, ThickerPensMakeLongerHeadsAndTicks)
{
    TRecordingCanvas canvas(6, 12);
    canvas.Pen().SetWidth(2);
    // The 7 pixels grow with the pen: at width 2 they are 14, so the line runs from 114 to 186 and
    // the tick from 114 to 86.
    DrawDimensionArrow(canvas, kText, cVector2D(100, 100), cVector2D(200, 100));
    const QList<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].Coords, QList<int>({114, 100, 186, 100}));
    EXPECT_EQ(lines[1].Coords, QList<int>({100, 114, 100, 86}));
}

TEST(DimensionArrow, PointsCloserThanFiveHundredthsDrawNothing)
{
    TRecordingCanvas canvas(6, 12);
    // 0.03 in both directions is a distance of about 0.042, below the limit of 0.05, and not even
    // the text is drawn. The 0.06 further down is just beyond it.
    DrawDimensionArrow(canvas, kText, cVector2D(100, 100), cVector2D(100.03, 100.03));
    EXPECT_TRUE(canvas.Calls().isEmpty());
    DrawDimensionArrow(canvas, kText, cVector2D(100, 100), cVector2D(100.06, 100));
    EXPECT_FALSE(canvas.Calls().isEmpty());
}

} // namespace
