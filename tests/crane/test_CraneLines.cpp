// The crane's line list drawn into the plan's top and side views, recorded:
// where the projected and turned ends land, the pen of main and auxiliary
// lines, and lines whose ends are no numbers; and the flat silver outline
// of the main lines.
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ViewTestSupport.h"

#include "crane/core/cKranLines.h"
#include "platform/TRecordingCanvas.h"

#include <limits>
#include <vector>

namespace {

constexpr double kScale = 10.0;
constexpr double kOriginX = 100.0;
constexpr double kOriginY = 200.0;

// A main line (1, 2, 3)-(4, 5, 6) 0.1 wide, an auxiliary one (0, 0, 0)-(-2, 1, -1)
// of no width.
cKranLines TwoLines()
{
    cKranLines lines;
    lines.AddLine(cVector3D(1, 2, 3), cVector3D(4, 5, 6), 0x0000FF, 0.1, TLines::KindMain);
    lines.AddLine(cVector3D(0, 0, 0), cVector3D(-2, 1, -1), 0x00FF00, 0.0, TLines::KindAuxiliary);
    return lines;
}

TEST(CraneLines, AnEmptyListDrawsNothingAndLeavesASolidThinPen)
{
    TRecordingCanvas canvas;
    canvas.Pen().SetStyle(TPenStyle::Dash);
    canvas.Pen().SetWidth(5);
    cKranLines().Draw(&canvas, kScale, kOriginX, kOriginY, 0, true);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(canvas.Pen().Style(), TPenStyle::Solid);
    EXPECT_EQ(canvas.Pen().Width(), 1);
}

struct ProjectionCase
{
    double angle;
    bool topView;
    QStringList expected;
};

TEST(CraneLines, ProjectsAndTurnsAboutTheReferencePixel)
{
    // Each turned coordinate is truncated, so the few ulps by which the sine
    // and cosine of a quarter or a full turn miss 0 and 1 can cost a pixel.
    const std::vector<ProjectionCase> cases = {
        {0, true, {"LineTo(110,230,140,260)", "LineTo(100,200,80,190)"}},     // plan x across, z down
        {0, false, {"LineTo(110,180,140,150)", "LineTo(100,200,80,190)"}},    // x across, height up
        {90, true, {"LineTo(130,190,160,159)", "LineTo(100,200,90,220)"}},    // +x turns up the screen
        {90, false, {"LineTo(130,180,160,150)", "LineTo(100,200,90,190)"}},   // z across
        {180, true, {"LineTo(89,170,59,140)", "LineTo(100,200,120,209)"}},
        {180, false, {"LineTo(89,180,59,150)", "LineTo(100,200,120,190)"}},
        {360, true, {"LineTo(110,229,140,259)", "LineTo(100,200,79,190)"}},
        {360, false, {"LineTo(110,180,140,150)", "LineTo(100,200,79,190)"}},
    };
    const cKranLines lines = TwoLines();
    for (const ProjectionCase& c : cases) {
        TRecordingCanvas canvas;
        lines.Draw(&canvas, kScale, kOriginX, kOriginY, c.angle, c.topView);
        EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text(c.expected)) << c.angle << (c.topView ? " top" : " side");
    }
}

TEST(CraneLines, MainLinesAreAtLeastTwoPixelsWideOthersOne)
{
    cKranLines lines = TwoLines();
    lines.AddLine(cVector3D(), cVector3D(1, 0, 0), 0x112233, 0.35, TLines::KindCounterweightBox);
    TRecordingCanvas canvas;
    lines.Draw(&canvas, kScale, kOriginX, kOriginY, 0, true);
    const QList<TCanvasCall> calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].Pen.Width(), 2);  // 0.1 x 10 = 1 pixel, raised
    EXPECT_EQ(calls[0].Pen.Color(), TColor(0x0000FF));
    EXPECT_EQ(calls[1].Pen.Width(), 1);  // no width at all
    EXPECT_EQ(calls[1].Pen.Color(), TColor(0x00FF00));
    EXPECT_EQ(calls[2].Pen.Width(), 3);  // 3.5 pixels, truncated
    for (const TCanvasCall& call : calls)
        EXPECT_EQ(call.Pen.Style(), TPenStyle::Solid);
    EXPECT_EQ(canvas.Pen().Width(), 1);
    EXPECT_EQ(canvas.Pen().Color(), TColor(0x112233)) << "the colour stays that of the last line";
}

TEST(CraneLines, ALineWithAnEndThatIsNoNumberIsLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    cKranLines lines = TwoLines();
    lines.AddLine(cVector3D(nan, 0, 0), cVector3D(1, 1, 1), 0, 0, TLines::KindMain);
    lines.AddLine(cVector3D(0, 0, 0), cVector3D(1, inf, 1), 0, 0, TLines::KindMain);
    lines.AddLine(cVector3D(0, 0, -inf), cVector3D(1, 1, 1), 0, 0, TLines::KindMain);
    for (bool topView : {true, false}) {
        TRecordingCanvas canvas;
        lines.Draw(&canvas, kScale, kOriginX, kOriginY, 0, topView);
        EXPECT_EQ(canvas.Calls().size(), 2) << "only the two sound lines";
    }

    TRecordingCanvas canvas;
    TwoLines().Draw(&canvas, kScale, kOriginX, kOriginY, nan, true);
    TwoLines().Draw(&canvas, inf, kOriginX, kOriginY, 0, false);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(canvas.Pen().Width(), 1);
}

TEST(CraneLines, TheFlatSideDrawingShowsOnlyMainLinesInSilverAboutTheCanvasOrigin)
{
    cKranLines lines = TwoLines();
    lines.AddLine(cVector3D(-1, 0.5, 9), cVector3D(2.5, -1, 9), 0x0000FF, 0.35, TLines::KindMain);
    lines.AddLine(cVector3D(), cVector3D(3, 3, 0), 0x0000FF, 0.5, TLines::KindCounterweightBox);
    TRecordingCanvas canvas;
    canvas.Pen().SetStyle(TPenStyle::Dash);
    lines.DrawSide(&canvas, kScale);

    // x across, the height up the screen, z ignored; widths truncated
    // without a minimum (0.1 x 10 = 1, 0.35 x 10 = 3).
    EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text({"LineTo(10,-20,40,-50)", "LineTo(-10,-5,25,10)"}));
    EXPECT_EQ(cranetest::LinePens(canvas), QStringList({"c0c0c0/1", "c0c0c0/3"}));
    for (const TCanvasCall& call : canvas.Calls())
        EXPECT_EQ(call.Pen.Style(), TPenStyle::Solid);
    EXPECT_EQ(canvas.Pen().Width(), 1);
}

} // namespace
