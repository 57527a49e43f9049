// The view grid, the rulers, the coordinate arrows and the cursor lines of a
// plan view, on the recording canvas.
#include "site/DrawTestSupport.h"

#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "site/ViewGrid.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

using drawtest::CoordsOf;
using drawtest::LayerAt;
using Lines = std::vector<QList<int>>;

namespace {

// The recording canvas files every straight stroke under this one name, grid lines, ruler ticks,
// arrow shafts and cursor lines alike. A test that wants one kind of stroke has to pick it out by
// its coordinates or its pen.
const QString kLine = QStringLiteral("LineTo");

TEST(ViewGrid, StepsAreWholeMultiplesInTheOrderOfTheView)
{
    using velmarond::GridSteps;
    using V = std::vector<double>;
    EXPECT_EQ(GridSteps(1.0, -2.5, 3.2, false), (V{0, -1, -2, 1, 2, 3}));
    EXPECT_EQ(GridSteps(1.0, -2.5, 3.2, true), (V{0, 1, 2, 3, -1, -2}));
    EXPECT_EQ(GridSteps(1.0, 2.5, 5.0, false), (V{3, 4, 5}));
    EXPECT_EQ(GridSteps(1.0, -5.0, -2.5, true), (V{-3, -4, -5}));
    // Far from the origin the values are still k times the step.
    const V far = GridSteps(0.1, 1000.05, 1000.35, false);
    // The range holds 1000.1, 1000.2 and 1000.3, that is k = 10001 to 10003. The first value is
    // compared exactly: a loop that kept adding 0.1 would gather rounding errors and miss it. The
    // size is asserted first because an empty list could not be indexed.
    ASSERT_EQ(far.size(), 3u);
    EXPECT_EQ(far[0], 10001 * 0.1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Steps that cannot advance through the range have to give an empty list, not an endless loop.
    for (double step : {0.0, -1.0, nan, std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(GridSteps(step, -10, 10, false).empty()) << step;
    EXPECT_TRUE(GridSteps(1.0, 5, -5, false).empty());
    // This range would hold about 2e18 steps, so the function must give up before it tries to
    // build the list.
    EXPECT_TRUE(GridSteps(1e-12, -1e6, 1e6, false).empty());
}

TEST(ViewGrid, LinesEveryStepInSilverAndHalfwayInLightGreen)
{
    // With a spacing of 10.0 the zoom is also the number of pixels per step, here 20, which puts
    // the half steps 10 pixels beside the full ones.
    auto layer = LayerAt(20.0);
    layer->GridMode = 2;
    TRecordingCanvas canvas;
    layer->DrawGridAndRulers(&canvas, 0, TRect(-50, -40, 50, 40), 10.0, true, false);
    std::vector<int> silver, green;
    for (const TCanvasCall& call : canvas.Calls(kLine)) {
        // The coordinates are x1, y1, x2, y2, so equal x values mean a vertical line; the
        // horizontal ones are skipped here and have their colours checked in the last loop.
        if (call.Coords[0] != call.Coords[2])
            continue;  // the vertical lines
        (call.Pen.Color() == 0xC0C0C0 ? silver : green).push_back(call.Coords[0]);
        EXPECT_EQ(call.Coords[1], -40);
        EXPECT_EQ(call.Coords[3], 40);
    }
    // Order matters as well as position: the origin, then leftward, then rightward. The next full
    // step, 60, lies outside the view, while the half step at 50 falls exactly on the edge and is
    // still drawn.
    EXPECT_EQ(silver, (std::vector<int>{0, -20, -40, 20, 40}));
    EXPECT_EQ(green, (std::vector<int>{-10, -30, -50, 10, 30, 50}));
    for (const TCanvasCall& call : canvas.Calls(kLine))
        EXPECT_TRUE(call.Pen.Color() == 0xC0C0C0 || call.Pen.Color() == 0xC0DCC0);
}

TEST(ViewGrid, PointsGoOutInOneBatch)
{
    // GridMode stays as LayerAt sets it, which gives points; the test of the lines has to set it
    // to 2.
    auto layer = LayerAt(20.0);
    TRecordingCanvas canvas;
    layer->DrawGridAndRulers(&canvas, 1, TRect(-30, -30, 30, 30), 10.0, true, false);
    // One call for the whole grid is the point of the test, and the next line needs it to exist.
    ASSERT_EQ(canvas.Calls().size(), 1);
    const TCanvasCall& points = canvas.Calls()[0];
    EXPECT_EQ(points.Name, QStringLiteral("SetPixels"));
    EXPECT_EQ(points.Color, clBlack);
    std::set<std::pair<int, int>> at;
    // The batch is a flat list x, y, x, y; it goes into a set because the check below asks just
    // whether a place is covered, whatever the order or repeats.
    for (qsizetype i = 0; i + 1 < points.Coords.size(); i += 2)
        at.insert({points.Coords[i], points.Coords[i + 1]});
    for (const auto& p : {std::pair{0, 0}, {-10, 0}, {0, -10}, {-10, -10}, {20, 20}, {30, 20},
                          {20, 30}, {-30, -30}})
        EXPECT_TRUE(at.count(p)) << p.first << "," << p.second;
    // 3 x 3 steps, four points each, and the half steps beyond the last ones.
    EXPECT_EQ(points.Coords.size() / 2, 9 * 4 + 3 * 2 + 3 * 3);
}

TEST(ViewGrid, NoGridWithoutAUsableStepOrZoom)
{
    struct Case { double zoom, spacing; };
    for (const Case c : {Case{0.0, 10.0}, Case{-5.0, 10.0}, Case{20.0, 0.0}, Case{20.0, -10.0},
                         Case{2.0, 10.0} /* 2 px steps */,
                         Case{20.0, std::numeric_limits<double>::quiet_NaN()}}) {
        // Points and lines both have to refuse the values, so each case runs in both modes.
        for (int mode : {1, 2}) {
            auto layer = LayerAt(c.zoom);
            layer->GridMode = mode;
            TRecordingCanvas canvas;
            layer->DrawGridAndRulers(&canvas, 0, TRect(-500, -400, 500, 400), c.spacing, true, false);
            EXPECT_TRUE(canvas.Calls().isEmpty()) << c.zoom << " " << c.spacing << " mode " << mode;
        }
    }
    // Zoom and spacing are usable here, so the empty canvas comes from GridMode 0 alone.
    auto layer = LayerAt(20.0);
    layer->GridMode = 0;
    TRecordingCanvas canvas;
    layer->DrawGridAndRulers(&canvas, 0, TRect(-50, -40, 50, 40), 10.0, true, false);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST(ViewGrid, RulerLabelsShrinkUntilTheGridSizeFitsAStep)
{
    struct Case { double zoom; int size; };
    for (const Case c : {Case{40.0, 7}, Case{2.0, 1}}) {
        auto layer = LayerAt(c.zoom);
        TRecordingCanvas canvas;
        // The last two arguments switch the grid and the rulers separately; here just the rulers
        // are drawn.
        layer->DrawGridAndRulers(&canvas, 0, TRect(-100, -80, 100, 80), 10.0, false, true);
        const auto texts = canvas.Calls(QStringLiteral("TextOut"));
        // Without this check the loop below would pass on a ruler with no labels at all.
        ASSERT_FALSE(texts.isEmpty()) << c.zoom;
        for (const TCanvasCall& call : texts) {
            EXPECT_EQ(call.Font.Size(), c.size) << c.zoom;
            EXPECT_EQ(TFont::FamilyFor(call.Font.Name()), TFont::FamilyFor(QStringLiteral("Arial")));
        }
    }
}

TEST(ViewGrid, RulersReadHeightsUpwardAndTheOriginCarriesTheUnit)
{
    QTemporaryDir dir;
    cApp* app = cApp::CreateInstance(AppTestSetup(dir.path()));
    const QString unit = app->GetLengthUnitText();
    // An empty unit would make the origin's label look like a plain "0.0" and the comparisons
    // below would prove nothing.
    ASSERT_FALSE(unit.isEmpty());
    // Keeps the expected texts such as "1.0" independent of the locale the test runs in.
    testsupport::ScopedDecimalSeparator point(QLatin1Char('.'));
    // 30 pixels a step: room for the widest label, "0.0m", and a blank.
    auto layer = LayerAt(30.0);
    TRecordingCanvas canvas;
    const TRect rect(-46, -100, 130, 16);
    layer->DrawGridAndRulers(&canvas, 0, rect, 10.0, false, true);
    // The instance must live through the drawing above, which takes the unit from it. The copy in
    // unit stays valid afterwards.
    cApp::FreeInstance();

    const int band = 16;  // trunc(13 x 1.3) with the recording canvas's text height
    // The vertical band covers x -46 to -30 over the full height, the horizontal one y 0 to 16
    // over the full width; they overlap in the lower left corner.
    EXPECT_EQ(CoordsOf(canvas, QStringLiteral("FillRect")),
              (Lines{{-46, -100, -46 + band, 16}, {-46, 16 - band, 130, 16}}));
    QStringList vertical, horizontal;
    QList<int> twoUp;
    // Orientation is in tenths of a degree, so 900 marks the text turned upright, which belongs to
    // the vertical ruler. "2.0" stands in both rulers, hence the second test of the orientation.
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut"))) {
        (call.Font.Orientation() == 900 ? vertical : horizontal) << call.Text;
        if (call.Text == QStringLiteral("2.0") && call.Font.Orientation() == 900)
            twoUp = call.Coords;
    }
    EXPECT_EQ(vertical, (QStringList{QStringLiteral("0.0") + unit, QStringLiteral("1.0"),
                                     QStringLiteral("2.0"), QStringLiteral("3.0")}));
    EXPECT_EQ(horizontal.first(), QStringLiteral("0.0") + unit);
    EXPECT_TRUE(horizontal.contains(QStringLiteral("4.0")));
    // Centred on the row two units up: 3 characters of 6 pixels.
    EXPECT_EQ(twoUp, QList<int>({-46, -60 + 9}));

    // The top view's depth grows down the screen, and so do its labels.
    TRecordingCanvas top;
    // Drawn after the application object was freed, and the origin's label carries no unit here.
    layer->DrawGridAndRulers(&top, 1, TRect(-16, -16, 100, 106), 10.0, false, true);
    QStringList depths;
    for (const TCanvasCall& call : top.Calls(QStringLiteral("TextOut")))
        if (call.Font.Orientation() == 900)
            depths << call.Text;
    EXPECT_EQ(depths, (QStringList{QStringLiteral("0.0"), QStringLiteral("1.0"),
                                   QStringLiteral("2.0"), QStringLiteral("3.0")}));
}

// Labels too wide for their step are thinned to every 2nd, 5th, 10th ...
// step, the origin's among them; a label that would run past its band's
// end is left out. Every step keeps its tick.
TEST(ViewGrid, RulerLabelsAreThinnedToThoseThatFit)
{
    testsupport::ScopedDecimalSeparator point(QLatin1Char('.'));
    // Labels such as "-3.0" are 24 pixels wide: at 20 pixels a step every
    // second one fits, at 8 pixels every fifth.
    struct Case { double zoom; int view; int stride; };
    // At 20 pixels a step, two steps give 40 pixels for a 24 pixel label. At 8 pixels, two steps
    // give just 16, so the next stride, 5, is taken with 40.
    const Case cases[] = {{40.0, 0, 1}, {20.0, 0, 2}, {20.0, 1, 2}, {8.0, 0, 5}, {8.0, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " view " << c.view);
        auto layer = LayerAt(c.zoom);
        TRecordingCanvas canvas;
        const TRect rect(-166, -200, 300, 16);
        layer->DrawGridAndRulers(&canvas, c.view, rect, 10.0, false, true);
        std::vector<drawtest::LabelBox> labels = drawtest::RulerLabelBoxes(canvas);
        // Guards the loop below against passing with few or no labels.
        ASSERT_GE(labels.size(), 4u);
        EXPECT_EQ(drawtest::OverlappingLabels(labels), QStringList());
        QStringList vertical, horizontal;
        for (const drawtest::LabelBox& label : labels) {
            (label.vertical ? vertical : horizontal) << label.text;
            // Within the band's length: below the view's top, right of the
            // vertical band (16 pixels).
            EXPECT_GE(label.vertical ? label.box.Top : label.box.Left, label.vertical ? rect.Top : rect.Left + 16)
                << label.text.toStdString();
            EXPECT_LE(label.vertical ? label.box.Bottom : label.box.Right, label.vertical ? rect.Bottom : rect.Right)
                << label.text.toStdString();
            // Every shown value is a whole number of strides.
            EXPECT_EQ(std::fmod(std::round(label.value), c.stride), 0.0) << label.text.toStdString();
        }
        for (const QStringList& ruler : {vertical, horizontal})
            EXPECT_TRUE(ruler.contains(QStringLiteral("0.0"))) << ruler.join(u' ').toStdString();
        // Ticks at every step and half step still.
        const int steps = int(std::floor(rect.Right / c.zoom)) + int(std::floor(-rect.Left / c.zoom)) + 1;
        int horizontalTicks = 0;
        // A tick of the lower ruler is a vertical stroke starting at the upper edge of its band;
        // the strokes of the vertical ruler run sideways and are not counted.
        for (const TCanvasCall& call : canvas.Calls(kLine))
            if (call.Coords[0] == call.Coords[2] && call.Coords[1] == rect.Bottom - 16)
                ++horizontalTicks;
        EXPECT_GE(horizontalTicks, 2 * steps - 1);
    }
}

TEST(ViewGrid, RulersOffMeansNoBandsNoRulersAndNoCursorLines)
{
    auto layer = LayerAt(20.0);
    layer->ShowRuler = false;
    TRecordingCanvas canvas;
    const QString face = canvas.Font().Name();
    // With the rulers off the band width is 0 and the canvas keeps the font it had.
    EXPECT_EQ(layer->PrepareLabelFont(&canvas), 0);
    EXPECT_EQ(canvas.Font().Name(), face);
    layer->DrawGridAndRulers(&canvas, 0, TRect(-50, -40, 50, 40), 10.0, false, true);
    layer->DrawCursorLines(&canvas, TRect(-50, -40, 50, 40), 5, 6);
    EXPECT_TRUE(canvas.Calls().isEmpty());

    // The arrows sit in the very corner: x0 = left + head.
    layer->DrawCoordinateArrows(&canvas, 1, TRect(0, -200, 300, 0));
    const auto square = canvas.Calls(QStringLiteral("Rectangle"));
    ASSERT_EQ(square.size(), 1);
    // Arrow 10, head 2: the square about (2, -2).
    EXPECT_EQ(square[0].Coords, QList<int>({1, -3, 3, -1}));
    layer->ShowRuler = true;
    // The same layer now returns the band width of 16 and sets the label font, so the switch is
    // read at each call.
    EXPECT_EQ(layer->PrepareLabelFont(&canvas), 16);
    EXPECT_EQ(canvas.Font().Name(), QStringLiteral("Arial"));
    EXPECT_EQ(canvas.Font().Size(), 7);
}

TEST(ViewGrid, CoordinateArrowsNameTheViewsAxes)
{
    struct Case { int view; QStringList letters; };
    // The letter of the upright axis comes first, then that of the horizontal one. View 4 has no
    // letters, yet its two shafts and two heads are still drawn.
    const Case cases[] = {{0, {"Y", "X"}}, {1, {"Z", "X"}}, {2, {"Y", "Z"}}, {4, {}}};
    for (const Case& c : cases) {
        auto layer = LayerAt(20.0);
        TRecordingCanvas canvas;
        layer->DrawCoordinateArrows(&canvas, c.view, TRect(-16, -300, 400, 16));
        QStringList letters;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
            letters << call.Text;
        EXPECT_EQ(letters, c.letters) << c.view;
        EXPECT_EQ(canvas.Calls(kLine).size(), 2);
        EXPECT_EQ(canvas.Calls(QStringLiteral("Polyline")).size(), 2);
    }
}

TEST(ViewGrid, CursorLinesInTheRulersOrAcrossTheView)
{
    const TRect rect(-16, -100, 200, 16);
    struct Case { int type; Lines lines; };
    // The cursor is at (40, -30). Type 1 marks it just inside the 16 pixel bands, x -16 to 0 and y
    // 0 to 16; type 2 draws both lines across the whole view; type 3 draws none.
    const Case cases[] = {{1, {{-16, -30, 0, -30}, {40, 0, 40, 16}}},
                          {2, {{-16, -30, 200, -30}, {40, -100, 40, 16}}},
                          {3, {}}};
    for (const Case& c : cases) {
        auto layer = LayerAt(20.0);
        layer->MouseLineType = c.type;
        TRecordingCanvas canvas;
        layer->DrawCursorLines(&canvas, rect, 40, -30);
        EXPECT_EQ(CoordsOf(canvas, kLine), c.lines) << c.type;
        // In this pen mode drawing the same line a second time restores the pixels beneath, so a
        // cursor line can be removed without repainting the view.
        for (const TCanvasCall& call : canvas.Calls(kLine))
            EXPECT_EQ(call.Pen.Mode(), TPenMode::NotXor);
    }
}

} // namespace
