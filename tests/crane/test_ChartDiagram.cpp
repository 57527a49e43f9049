// The chart diagram on the recording canvas: scale, ground, axis, the marks
// of the points that can or cannot lift, the areas of a self-erecting crane,
// the canvas left as it was; and sample crane 1's first chart as a picture.
#include "CraneTestSupport.h"
#include "PlanTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/ChartDiagram.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using velmarond::ChartDiagramInput;
using velmarond::DrawChartDiagram;
using TLoad = cKranChart::TLoad;

// Three different colours, so a recorded pen or brush tells which argument it was drawn with.
constexpr TColor kGroundLine = 0x204060;
constexpr TColor kGroundFill = 0x80A0C0;
constexpr TColor kRope = 0x123456;

// The default boom length of 20 equals the selected length in the self-erecting tests, so a point
// counts there unless it is given another length.
TLoad Point(double x, double y, double load, double boomLength = 20.0)
{
    TLoad point;
    point.Hook = cVector3D(x, y, 0.0);
    point.Load = load;
    point.BoomLength = boomLength;
    return point;
}

// A 600 x 1000 area at s = 10: the width binds.
ChartDiagramInput TenPixelsPerMetre(const std::vector<TLoad>& loads)
{
    // The width gives 600 / (40 + 20) = 10 and the height 1000 / (50 + 20) = 14.3; the smaller one
    // is the scale. With a total load of 5, points of 5 and more can lift.
    ChartDiagramInput in;
    in.loads = loads;
    in.maxRadius = 40.0;
    in.maxLengthHeight = 50.0;
    in.totalLoad = 5.0;
    return in;
}

QStringList Draw(const ChartDiagramInput& in, int w = 600, int h = 1000)
{
    TRecordingCanvas canvas;
    DrawChartDiagram(canvas, TRect(0, 0, w, h), kGroundLine, kGroundFill, in);
    return canvas.Log();
}

TEST(ChartDiagram, WithoutHookPositionsTheCanvasIsNotTouched)
{
    const std::vector<TLoad> loads{Point(10, 10, 9)};
    ChartDiagramInput in = TenPixelsPerMetre(loads);
    // A maximum height of 0 stops the drawing even though a point is there. The pen set to red
    // shows that not even the drawing tools are changed.
    in.maxLengthHeight = 0.0;
    TRecordingCanvas canvas;
    canvas.Pen().SetColor(clRed);
    DrawChartDiagram(canvas, TRect(0, 0, 600, 400), kGroundLine, kGroundFill, in);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(canvas.Pen().Color(), clRed);
}

TEST(ChartDiagram, TheScaleFitsTheReachIntoTheWidthOrTheHeightIntoTheHeight)
{
    // Both directions get 20 m on top of the chart's range and the smaller quotient wins. The last
    // case gives 300 / (10 + 20) = 10 against 900 / (5 + 20) = 36.
    struct Case
    {
        int w, h;
        double maxRadius, maxLengthHeight, scale;
    } cases[] = {
        {600, 400, 40.0, 50.0, 400.0 / 70.0},  // 10 would need 700 pixels of height
        {600, 700, 40.0, 50.0, 10.0},
        {300, 900, 10.0, 5.0, 10.0},
    };
    for (const Case& c : cases) {
        ChartDiagramInput in;
        in.maxRadius = c.maxRadius;
        in.maxLengthHeight = c.maxLengthHeight;
        EXPECT_DOUBLE_EQ(velmarond::ChartDiagramScale(in, c.w, c.h), c.scale) << c.w << "x" << c.h;
    }
}

TEST(ChartDiagram, GroundAxisAndAPointFromTheSlewingAxisAtGroundLevel)
{
    // s = 400 / 70; the axis at trunc(2 s + 10) = 21, the boom foot at
    // trunc(-2 s) = -11, the hook 18 m out and 27 m up.
    const std::vector<TLoad> loads{Point(18.0, 27.0, 10.0)};
    // The hook lies at trunc(18 s) = 102 pixels from the boom foot, and 102 - 11 = 91 from the
    // axis. Its height is trunc(27 s) = 154, negative because y grows downwards. The ground is 10
    // pixels above the lower edge, and after the origin is moved there the remaining coordinates
    // count from the axis at ground level.
    ChartDiagramInput in = TenPixelsPerMetre(loads);
    in.pivotX = 2.0;
    TRecordingCanvas canvas;
    DrawChartDiagram(canvas, TRect(0, 0, 600, 400), kGroundLine, kGroundFill, in);
    EXPECT_EQ(canvas.Log(), QStringList({"FillRect(0,390,600,400)", "LineTo(0,390,600,390)",
                                         "SetViewportOrigin(21,390)", "LineTo(0,10,0,-100)",
                                         "LineTo(89,-154,93,-154)", "LineTo(91,-152,91,-156)",
                                         "SetViewportOrigin(0,0)"}));
    // The indexes follow the log above; call 2 only moves the origin. The mark after the axis must
    // be back to a solid pen, or it would be drawn in the axis's dashes.
    const QList<TCanvasCall>& calls = canvas.Calls();
    EXPECT_EQ(calls[0].Brush.Color(), kGroundFill);
    EXPECT_EQ(calls[1].Pen.Color(), kGroundLine);
    EXPECT_EQ(calls[3].Pen.Color(), clGray);
    EXPECT_EQ(calls[3].Pen.Style(), TPenStyle::DashDot);
    EXPECT_EQ(calls[4].Pen.Style(), TPenStyle::Solid);
    EXPECT_EQ(calls[4].Pen.Mode(), TPenMode::Copy);
}

// The total is the sum of the weight, traverse, shackle, other and hook weights, and a point lifts
// it when its load is at least that. 4 + 0.25 + 0.25 + 0.5 + 0.5 = 5.5 just fits 5.5, while a hook
// of 0.6 makes it 5.6. In the last case a plain sum would be 5 - 3 = 2 and would fit 5, so a
// negative part has to rule out lifting altogether.
TEST(ChartDiagram, LoadAndHookAgainstThePointsLoad)
{
    struct Case
    {
        double weight, traverse, shackle, other, hook, pointLoad;
        bool canLift;
    } cases[] = {
        {5.0, 0.0, 0.0, 0.0, 0.5, 5.5, true},
        {5.0, 0.0, 0.0, 0.0, 0.5, 5.4, false},
        {4.0, 0.25, 0.25, 0.5, 0.5, 5.5, true},
        {4.0, 0.25, 0.25, 0.5, 0.6, 5.5, false},
        // A weight below 0 is none: no point is shown lifting the load.
        {5.0, -1.0, 0.0, 0.0, 0.5, 100.0, false},
        {5.0, 0.0, 0.0, 0.0, -3.0, 5.0, false},
    };
    cranetest::DefaultOptions defaults;
    for (const Case& c : cases) {
        cKran crane(nullptr, defaults.options);
        cKranLoad& load = *crane.GetBoom()->GetLoad();
        load.SetWeight(c.weight);
        load.SetWeightTraverse(c.traverse);
        load.SetWeightShackle(c.shackle);
        load.SetWeightOther(c.other);
        load.GetHook()->SetWeight(c.hook);
        const std::vector<TLoad> loads{Point(10.0, 10.0, c.pointLoad)};
        // The total load is taken from the crane here. The fields set below replace the crane's
        // own points, range, pivot, boom type and lines, so that the one point is drawn at a known
        // place.
        ChartDiagramInput in = velmarond::ChartDiagramInputOf(*crane.GetChart(), kRope);
        in.loads = loads;
        in.maxRadius = 40.0;
        in.maxLengthHeight = 50.0;
        in.pivotX = 0.0;
        in.boomType = -1;
        in.lines = nullptr;
        TRecordingCanvas canvas;
        DrawChartDiagram(canvas, TRect(0, 0, 600, 1000), kGroundLine, kGroundFill, in);
        // After the ground line and the axis: the marks at (100, -100).
        QStringList marks = canvas.Log().mid(4, canvas.Log().size() - 5);
        const QList<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
        // A point that can lift is a green plus, one that cannot a red minus, so the two differ in
        // shape as well as in colour.
        if (c.canLift) {
            EXPECT_EQ(marks, QStringList({"LineTo(98,-100,102,-100)", "LineTo(100,-98,100,-102)"})) << c.pointLoad;
            EXPECT_EQ(lines.back().Pen.Color(), clGreen);
        } else {
            EXPECT_EQ(marks, QStringList({"LineTo(98,-100,102,-100)"})) << c.pointLoad;
            EXPECT_EQ(lines.back().Pen.Color(), clRed);
        }
        EXPECT_EQ(lines.back().Pen.Width(), 2);  // trunc(10 * 0.25)
    }
}

TEST(ChartDiagram, PointsWithoutAHookPositionAreLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first four points have a negative, NaN or infinite coordinate and would each lift 5 t,
    // so any of them would add a plus. Only (1, 1) is left: its load of 1 is too small, which
    // gives one horizontal stroke around (10, -10).
    const std::vector<TLoad> loads{Point(-1.0, 5.0, 9), Point(5.0, -1.0, 9), Point(nan, 3.0, 9),
                                   Point(4.0, std::numeric_limits<double>::infinity(), 9), Point(1.0, 1.0, 1)};
    const QStringList log = Draw(TenPixelsPerMetre(loads));
    EXPECT_EQ(log.mid(4), QStringList({"LineTo(8,-10,12,-10)", "SetViewportOrigin(0,0)"}));
}

TEST(ChartDiagram, ASelfErectingCraneShowsAreasUnderItsSelectedBoomLengthAndTheRope)
{
    // A nearest, C the farthest that can lift, D the nearest that cannot, B
    // the farthest; a point of another length counts for nothing.
    const std::vector<TLoad> loads{Point(10, 28, 6), Point(5, 30, 10), Point(20, 20, 3), Point(15, 25, 4),
                                   Point(2, 40, 50, 25.0)};
    // The points are given out of order, and the areas depend on radius and load alone. Loads 10
    // and 6 can lift, at 5 m and 10 m; loads 4 and 3 cannot, at 15 m and 20 m. That gives three
    // areas, 50 to 100, 100 to 150 and 150 to 200 pixels. The point of length 25 lies at 2 m and
    // would otherwise be the nearest, starting the first area at 20 pixels.
    ChartDiagramInput in = TenPixelsPerMetre(loads);
    in.boomType = velmarond::kChartDiagramSelfErecting;
    in.selectedBoomLength = 20.0;
    in.hookRadius = 12.0;
    in.hookHeight = 26.0;
    in.ropeColor = kRope;
    TRecordingCanvas canvas;
    DrawChartDiagram(canvas, TRect(0, 0, 600, 1000), kGroundLine, kGroundFill, in);
    // No plus or minus marks appear for this boom type; the areas take their place. The rope runs
    // from the hook, 12 m out and 26 m up, down to the ground.
    EXPECT_EQ(canvas.Log().mid(4), QStringList({"Polygon(50,-300,100,-280,100,0,50,0)",
                                                "Polygon(100,-280,150,-250,150,0,100,0)",
                                                "Polygon(150,-250,200,-200,200,0,150,0)",
                                                "LineTo(120,-260,120,0)", "SetViewportOrigin(0,0)"}));
    const QList<TCanvasCall> areas = canvas.Calls(QStringLiteral("Polygon"));
    const TColor colours[] = {0x60FFD9, 0x99FFFF, 0x81E1FF};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(areas[i].Brush.Color(), colours[i]);
        // With a clear pen the polygons have no outline, so neighbouring areas meet without a line
        // between them.
        EXPECT_EQ(areas[i].Pen.Style(), TPenStyle::Clear);
    }
    const TCanvasCall rope = canvas.Calls(QStringLiteral("LineTo")).back();
    EXPECT_EQ(rope.Pen.Color(), kRope);
    EXPECT_EQ(rope.Pen.Style(), TPenStyle::Solid);
}

TEST(ChartDiagram, ASelfErectingCraneThatLiftsEverywhereHasOnlyTheGreenArea)
{
    // Both loads reach 5, so there is no nearest or farthest point that cannot lift, and the two
    // areas that need one are left out.
    const std::vector<TLoad> loads{Point(5, 30, 10), Point(10, 28, 6)};
    ChartDiagramInput in = TenPixelsPerMetre(loads);
    in.boomType = velmarond::kChartDiagramSelfErecting;
    in.selectedBoomLength = 20.0;
    const QList<TCanvasCall> areas = [&] {
        TRecordingCanvas canvas;
        DrawChartDiagram(canvas, TRect(0, 0, 600, 1000), kGroundLine, kGroundFill, in);
        return canvas.Calls(QStringLiteral("Polygon"));
    }();
    ASSERT_EQ(areas.size(), 1);
    EXPECT_EQ(areas[0].ToString(), QStringLiteral("Polygon(50,-300,100,-280,100,0,50,0)"));
}

TEST(ChartDiagram, TheCanvasKeepsItsOriginPenBrushAndFont)
{
    const std::vector<TLoad> loads{Point(10, 10, 9), Point(12, 10, 1)};
    TRecordingCanvas canvas;
    // Each setting differs from what the diagram needs, so anything the drawing leaks or fails to
    // restore shows up below.
    canvas.SetViewportOrigin(QPoint(5, 7));
    canvas.Pen().SetColor(clBlue);
    canvas.Pen().SetWidth(3);
    canvas.Pen().SetStyle(TPenStyle::Dash);
    canvas.Pen().SetMode(TPenMode::NotXor);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Brush().SetColor(clYellow);
    canvas.Font().SetSize(20);
    const TPen pen = canvas.Pen();
    const TBrush brush = canvas.Brush();
    const TFont font = canvas.Font();
    // Emptying the log here makes the first entry the diagram's own first call and not one of the
    // preparations above.
    canvas.Clear();
    DrawChartDiagram(canvas, TRect(0, 0, 600, 1000), kGroundLine, kGroundFill, TenPixelsPerMetre(loads));
    EXPECT_EQ(canvas.Calls().front().Pen.Mode(), TPenMode::Copy);
    // The axis is at 10 and the ground at 1000 - 10 = 990. Added to the caller's origin (5, 7),
    // that gives (15, 997).
    EXPECT_EQ(canvas.Log().at(2), QStringLiteral("SetViewportOrigin(15,997)"));  // from the caller's (0, 0)
    EXPECT_EQ(canvas.Log().back(), QStringLiteral("SetViewportOrigin(5,7)"));
    EXPECT_EQ(canvas.ViewportOrigin(), QPoint(5, 7));
    EXPECT_EQ(canvas.Pen(), pen);
    EXPECT_EQ(canvas.Brush(), brush);
    EXPECT_EQ(canvas.Font(), font);
}

class ChartDiagramPicture : public cranetest::PlanCranesTest
{
};

TEST_F(ChartDiagramPicture, SampleCraneOnesFirstChart)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    // A crane without charts gives -1, which the next assertion stops before it is applied as a
    // configuration.
    const int chart = velmarond::StrToIntDef(
        testsupport::FirstValue(db, QStringLiteral("SELECT min(id) FROM kranlast WHERE idkran=1;")), -1);
    ASSERT_NE(chart, -1);
    cranes.ApplyLoadChartConfiguration(chart);
    cKran& crane = *cranes.GetActiveCrane();
    crane.FindLoadChartID(db);
    // The radius is limited before Update, because Update reads the permitted load at the boom's
    // current radius.
    crane.GetChart()->ClampBoomAngle();
    crane.GetChart()->Update();
    crane.AttachLinesToBoom();
    // With 8 t some points of this chart can lift and others cannot, which the green and red
    // counts at the end rely on.
    crane.GetBoom()->GetLoad()->SetWeight(8.0);
    // At a height of 0 nothing would be drawn, and the colour counts would fail without showing
    // why.
    ASSERT_GT(crane.GetChart()->GetMaxLengthHeight(), 0.0);

    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the canvas before the image is saved and its pixels are read.
        TCanvas canvas(&image);
        crane.GetChart()->DrawDiagram(&canvas, TRect(0, 0, 800, 600), clOlive, 0x9BD0B0, defaults.options);
        canvas.SetPixel(0, 0, clBlue);  // where the canvas's origin is afterwards
    }
    ASSERT_TRUE(image.save(testsupport::OutputDir() + QStringLiteral("/chart_diagram_crane1.png")));
    int green = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = velmarond::FromQColor(image.pixelColor(x, y));
            green += c == clGreen;
            red += c == clRed;
        }
    }
    EXPECT_GT(green, 0);
    EXPECT_GT(red, 0);
    // Had the drawing left its origin at the axis, the blue pixel would have landed there and not
    // in the corner.
    EXPECT_EQ(velmarond::FromQColor(image.pixelColor(0, 0)), clBlue);
    // This pixel lies in the ground strip, which fills the lowest 10 of the 600 rows.
    EXPECT_EQ(velmarond::FromQColor(image.pixelColor(400, 595)), 0x9BD0B0);
}

} // namespace
