// The plain dimension line: ticks at both ends, then the line, with the
// caller's pen; only "h" and "v" draw.
#include <gtest/gtest.h>

#include "crane/core/DimensionLine.h"
#include "platform/TRecordingCanvas.h"

namespace {

struct LineCase
{
    const char* orientation;
    int from;
    int to;
    int at;
    QStringList log;
};

class DimensionLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(DimensionLineTest, DrawsTicksThenTheLine)
{
    const LineCase& c = GetParam();
    TRecordingCanvas canvas;
    canvas.Pen().SetColor(clRed);
    canvas.Pen().SetWidth(2);
    DrawDimensionLine(canvas, QString::fromLatin1(c.orientation), c.from, c.to, c.at);
    EXPECT_EQ(canvas.Log(), c.log);
    for (const TCanvasCall& call : canvas.Calls()) {
        EXPECT_EQ(call.Pen.Color(), clRed);
        EXPECT_EQ(call.Pen.Width(), 2);
    }
    EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Clear);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, DimensionLineTest,
    ::testing::Values(
        LineCase{"h", 100, 160, 40, {"LineTo(100,35,100,45)", "LineTo(160,35,160,45)", "LineTo(100,40,160,40)"}},
        LineCase{"h", 160, 100, 40, {"LineTo(160,35,160,45)", "LineTo(100,35,100,45)", "LineTo(160,40,100,40)"}},
        LineCase{"v", 80, 20, 300, {"LineTo(295,80,305,80)", "LineTo(295,20,305,20)", "LineTo(300,80,300,20)"}},
        // One position for both ends: the ticks fall on each other, the line has no length.
        LineCase{"h", 50, 50, 10, {"LineTo(50,5,50,15)", "LineTo(50,5,50,15)", "LineTo(50,10,50,10)"}},
        LineCase{"x", 1, 2, 3, {}}, LineCase{"H", 1, 2, 3, {}}, LineCase{"", 1, 2, 3, {}}));

} // namespace
