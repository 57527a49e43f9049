// The dimensions over a crane's top view, recorded: the slewing-centre
// cross, the crane editor's red lines, and the measurement picture's
// dimension elements read back from their end ticks.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"

#include "core/cVector2D.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranTopDimensions.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/TRecordingCanvas.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double kScale = 40.0;  // the measurement pen 1 pixel wide, arrowheads 7
constexpr double kX = 400.0;
constexpr double kY = 300.0;
constexpr int kLine = 12;  // the recording canvas's line height

const cKranTopDimensions::Units kUnits{QStringLiteral("m"), QStringLiteral("m\u00B2"), false};  // as the language tables give them

// One dimension element as drawn: its label and the two points its end
// ticks cross the line at.
struct Element
{
    QString text;
    cVector2D p1;
    cVector2D p2;
};

cVector2D TickMiddle(const TCanvasCall& tick)
{
    return cVector2D((tick.Coords[0] + tick.Coords[2]) / 2.0, (tick.Coords[1] + tick.Coords[3]) / 2.0);
}

// A dimension element is recorded as its line, the tick at p1, the tick at
// p2 and then its label.
std::vector<Element> Elements(const TRecordingCanvas& canvas)
{
    std::vector<Element> elements;
    const QList<TCanvasCall>& calls = canvas.Calls();
    for (qsizetype i = 3; i < calls.size(); ++i) {
        if (calls[i].Name == QLatin1String("TextOut") && calls[i - 1].Name == QLatin1String("LineTo")
            && calls[i - 2].Name == QLatin1String("LineTo") && calls[i - 3].Name == QLatin1String("LineTo"))
            elements.push_back({calls[i].Text, TickMiddle(calls[i - 2]), TickMiddle(calls[i - 1])});
    }
    return elements;
}

QStringList Labels(const TRecordingCanvas& canvas)
{
    QStringList labels;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
        labels << call.Text;
    return labels;
}

void ExpectElements(const std::vector<Element>& actual, const std::vector<Element>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << i;
        EXPECT_NEAR(actual[i].p1.x, expected[i].p1.x, 1.0) << i << " " << expected[i].text.toStdString();
        EXPECT_NEAR(actual[i].p1.y, expected[i].p1.y, 1.0) << i << " " << expected[i].text.toStdString();
        EXPECT_NEAR(actual[i].p2.x, expected[i].p2.x, 1.0) << i << " " << expected[i].text.toStdString();
        EXPECT_NEAR(actual[i].p2.y, expected[i].p2.y, 1.0) << i << " " << expected[i].text.toStdString();
    }
}

// A wheeled crane on straight beams, without pads or feet until a test
// gives them.
struct Scene
{
    Scene()
    {
        crane.SetCraneID(1);
        chassis.SetLength(10.0);
        chassis.SetWidth(2.5);
        chassis.SetHeight(3.0);
        chassis.SetRotationCenter(3.0);
        base.SetType(cKranOutriggerbase::Straight);
        base.SetLength(6.0);
        base.SetLength1_1(2.8);
        base.SetLength1_2(3.1);
        base.SetLength2_1(2.8);
        base.SetLength2_2(3.1);
        base.SetPadsType(0);
        base.SetPadsLength(0.0);
        base.SetPadsWidth(0.0);
        base.SetFootType(-1);
        base.SetFootLength(0.0);
        base.SetFootWidth(0.0);
    }

    void Draw(int mode, double scale = kScale, const cKranTopDimensions::Units& units = kUnits,
              double viewAngle = 0.0)
    {
        canvas.Clear();
        cKranTopDimensions dimensions(crane, units);
        EXPECT_TRUE(dimensions.Draw(&canvas, scale, kX, kY, mode, viewAngle));
        pads = dimensions.PadLayout();
    }

    // The swing-out base of the worked example: d = (7/2 - 2.5/2) / tan 45 = 2.25.
    void SwingOut(double angle)
    {
        base.SetType(cKranOutriggerbase::SwingOut);
        base.SetLength(7.0);
        base.SetAngle(angle);
        base.SetLength1_1(1.0);
        base.SetLength1_2(1.5);
    }

    cranetest::DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
    cKranChassis& chassis = *crane.GetChassis();
    cKranOutriggerbase& base = *crane.GetOutriggerbase();
    cKranWheelChain& chains = *crane.GetWheelChain();
    cKranSuperstructure& superstructure = *crane.GetSuperstructure();
    TRecordingCanvas canvas{6, kLine};
    TPadLayout pads;
};

TEST(TopDimensions, MeasurementPictureOfAWheeledCraneOnStraightBeams)
{
    Scene t;
    auto& superstructure = t.superstructure;
    auto& base = t.base;
    auto& canvas = t.canvas;
    superstructure.SetRotationRadius(4.25);
    base.SetPadsLength(0.6);
    base.SetPadsWidth(0.6);
    t.Draw(-2);

    const double h = kLine;
    const double g = 3 * h;
    // Tail radius 170 px, rear end at x 520, front end at 120, chassis sides
    // at y 250 and 350, pad lines at y 180 and 420.
    const cVector2D radiusEnd(kX - std::cos(M_PI / 18) * 170, kY - std::sin(M_PI / 18) * 170);
    std::vector<Element> expected = {
        {"r=4.25 m", {kX, kY}, radiusEnd},
        {"3.00 m", {kX, kY}, {520, kY}},
        {"10.00 m", {520, 250 - 2 * h}, {120, 250 - 2 * h}},
        {"2.50 m", {120 - 2 * h, 250}, {120 - 2 * h, 350}},
        {"5.90 m", {kX - 124, 180 - 1.3 * h}, {kX + 112, 180 - 1.3 * h}},
        {"2.80 m", {kX, 180}, {kX + 112, 180}},
        {"3.10 m", {kX, 180}, {kX - 124, 180}},
        {"2.80 m", {kX, 420}, {kX + 112, 420}},
        {"3.10 m", {kX, 420}, {kX - 124, 420}},
        {"5.90 m", {kX - 124, 420 + 1.3 * h}, {kX + 112, 420 + 1.3 * h}},
        {"6.00 m", {520 + 2 * h, 180}, {520 + 2 * h, 420}},
        // Pads 24 px square: overall width and length, then per pad its
        // length and width.
        {"6.60 m", {512 + 12 + 1.5 * g, 168}, {512 + 12 + 1.5 * g, 432}},
        {"6.50 m", {276 - 12, 420 + 12 + 1.5 * g}, {512 + 12, 420 + 12 + 1.5 * g}},
    };
    const struct
    {
        double x, y;
        bool upper, rear;
    } placed[] = {{512, 180, true, true}, {276, 180, true, false}, {512, 420, false, true}, {276, 420, false, false}};
    for (const auto& p : placed) {
        const double yLength = p.upper ? p.y - 12 - g : p.y + 12 + g;
        const double xWidth = p.rear ? p.x + 12 + g : p.x - 12 - g;
        expected.push_back({"0.60 m", {p.x - 12, yLength}, {p.x + 12, yLength}});
        expected.push_back({"0.60 m", {xWidth, p.y - 12}, {xWidth, p.y + 12}});
    }
    ExpectElements(Elements(canvas), expected);

    // The grey tail circle, the areas centred under or over each pad's length line.
    const QList<TCanvasCall> circles = canvas.Calls(QStringLiteral("Ellipse"));
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].Coords, QList<int>({230, 130, 570, 470}));
    EXPECT_EQ(circles[0].Pen.Color(), TColor(0x808080));
    EXPECT_EQ(circles[0].Brush.Style(), TBrushStyle::Clear);
    QStringList areas;
    for (const TCanvasCall& text : canvas.Calls(QStringLiteral("TextOut")))
        if (text.Text.endsWith(QStringLiteral("m\u00B2")))
            areas << QStringLiteral("%1,%2").arg(text.Coords[0]).arg(text.Coords[1]);
    // "0.36 m²" is 7 characters, 42 px: half 21 left of the centre.
    EXPECT_EQ(areas, QStringList({"491,134", "255,134", "491,470", "255,470"}));
    EXPECT_TRUE(t.pads.Known);
    EXPECT_DOUBLE_EQ(t.pads.LowerSpan, 5.9);
}

TEST(TopDimensions, LabelsOfTheWorkedExamples)
{
    struct Case
    {
        const char* name;
        std::function<void(Scene&)> setUp;
        QStringList labels;
        double lowerSpan;
    };
    const std::vector<Case> cases = {
        {"swing-out arms at 45 degrees",
         [](Scene& t) { t.SwingOut(45.0); },
         {"~1.00 m", "~1.50 m", "7.00 m", "~3.75 m", "~3.25 m"},
         7.0},
        {"rectangular pads over the swing-out arms",
         [](Scene& t) {
             t.SwingOut(45.0);
             t.base.SetPadsLength(0.6);
             t.base.SetPadsWidth(0.6);
         },
         {"7.60 m"},
         7.0},
        {"round pads",
         [](Scene& t) {
             t.base.SetPadsType(1);
             t.base.SetPadsDiameter(0.8);
         },
         {"\u00D8 0.80 m", "0.50 m\u00B2"},
         5.9},
        {"round feet without pads",
         [](Scene& t) {
             t.base.SetFootType(1);
             t.base.SetFootLength(0.5);
         },
         {"\u00D8 0.50 m", "0.20 m\u00B2"},
         5.9},
        {"rectangular feet: no overall lengths",
         [](Scene& t) {
             t.base.SetFootType(0);
             t.base.SetFootLength(0.4);
             t.base.SetFootWidth(0.5);
         },
         {"0.40 m", "0.50 m", "0.20 m\u00B2"},
         5.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        c.setUp(t);
        t.Draw(-2);
        const QStringList labels = Labels(t.canvas);
        for (const QString& label : c.labels)
            EXPECT_TRUE(labels.contains(label)) << label.toStdString() << " in " << labels.join('|').toStdString();
        EXPECT_NEAR(t.pads.LowerSpan, c.lowerSpan, 1e-9);
    }
}

TEST(TopDimensions, PadsOrFeetInTheReducedFontRestoredAfterwards)
{
    // Rectangular pads give 2 overall elements and 2 per pad, round ones 1
    // per pad; rectangular feet leave out the overall pair. Every pad label
    // and area is written in the font cut to 5/6 (pads) or 2/3 (feet).
    struct Case
    {
        int padsType;
        double padsLength, padsWidth, padsDiameter;
        int footType;
        double footLength, footWidth;
        int elements;
        int fontHeight;
    };
    const Case cases[] = {
        {0, 0.6, 0.6, 0.0, -1, 0.0, 0.0, 10, -20},
        {1, 0.0, 0.0, 0.8, -1, 0.0, 0.0, 4, -20},
        {0, 0.6, 0.0, 0.0, 0, 0.5, 0.5, 8, -16},  // pad width 0 falls through to the feet
        {1, 0.0, 0.0, 0.0, 1, 0.5, 0.0, 4, -16},
        {0, 0.6, 0.0, 0.0, -1, 0.0, 0.0, 0, -24}, // neither: nothing, the font untouched
    };
    const int carrierAndBase = 10;  // rear, length, width; seven of the straight beams
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        Scene t;
        t.base.SetPadsType(c.padsType);
        t.base.SetPadsLength(c.padsLength);
        t.base.SetPadsWidth(c.padsWidth);
        t.base.SetPadsDiameter(c.padsDiameter);
        t.base.SetFootType(c.footType);
        t.base.SetFootLength(c.footLength);
        t.base.SetFootWidth(c.footWidth);
        t.canvas.Font().SetHeight(-24);
        t.Draw(-2);
        const QList<TCanvasCall> texts = t.canvas.Calls(QStringLiteral("TextOut"));
        const int areas = c.elements == 0 ? 0 : 4;
        ASSERT_EQ(texts.size(), carrierAndBase + c.elements + areas);
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].Font.Height(), i < carrierAndBase ? -24 : c.fontHeight) << i;
        EXPECT_EQ(t.canvas.Font().Height(), -24);
    }
}

// The red line of each editor code: ticks at a and b, the line between,
// here read from the line itself ("h": a, at, b, at; "v": at, a, at, b).
TEST(TopDimensions, EditorHighlightPerFieldCode)
{
    struct Case
    {
        int code;
        int outriggerType;
        QList<int> line;  // empty: no red line
    };
    // R 120, L 400, W 100, B 240, A11 = A21 = 112, A12 = A22 = 124 pixels;
    // S1 160, S2 200, S4 40, S5 80, S6 80.
    const Case cases[] = {
        {3, 0, {400, 435, 520, 435}},   // drawn without outriggers too
        {10, 0, {}},                    // the others need outriggers
        {10, 1, {120, 435, 520, 435}},
        {6, 1, {535, 420, 535, 180}},
        {11, 1, {105, 350, 105, 250}},
        {20, 1, {320, 435, 480, 435}},
        {21, 1, {320, 165, 520, 165}},
        {23, 1, {535, 250, 535, 290}},
        {24, 1, {535, 250, 535, 330}},
        {25, 1, {320, 165, 400, 165}},
        {30, 1, {400, 165, 276, 165}},
        {31, 1, {400, 165, 512, 165}},
        {32, 1, {400, 435, 276, 435}},
        {33, 1, {400, 435, 512, 435}},
        {34, 2, {400, 435, 288, 435}},
        {35, 2, {400, 435, 524, 435}},
        {42, 1, {535, 250, 535, 350}},
        {17, 1, {}},
        {1, 1, {}},
        {12, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Scene t;
        t.base.SetType(c.outriggerType);
        for (int i = 1; i <= 6; ++i)
            t.superstructure.SetLength(i, QList<double>({4.0, 5.0, 0.0, 1.0, 2.0, 2.0})[i - 1]);
        t.Draw(c.code);
        QList<TCanvasCall> red;
        for (const TCanvasCall& call : t.canvas.Calls(QStringLiteral("LineTo")))
            if (call.Pen.Color() == clRed)
                red << call;
        EXPECT_EQ(t.canvas.Calls(QStringLiteral("LineTo")).size() - red.size(), 2);  // the cross
        if (c.line.isEmpty()) {
            EXPECT_TRUE(red.isEmpty());
            continue;
        }
        ASSERT_EQ(red.size(), 3);
        EXPECT_EQ(red[2].Coords, c.line);
        EXPECT_EQ(red[2].Pen.Width(), 2);
        EXPECT_TRUE(t.canvas.Calls(QStringLiteral("TextOut")).isEmpty());
    }
}

TEST(TopDimensions, CrossOnlyForThePlanViewAndNothingWithoutDimensions)
{
    Scene t;
    t.Draw(-3);
    EXPECT_EQ(t.canvas.Log(), QStringList({"LineTo(400,60,400,540)", "LineTo(160,300,640,300)"}));
    for (const TCanvasCall& call : t.canvas.Calls()) {
        EXPECT_EQ(call.Pen.Color(), TColor(0x808080));
        EXPECT_EQ(call.Pen.Style(), TPenStyle::DashDot);
        EXPECT_EQ(call.Pen.Width(), 1);
    }
    t.chassis.SetHeight(0.0);
    t.Draw(-3);
    EXPECT_EQ(t.canvas.Log(), QStringList({"LineTo(400,300,400,300)", "LineTo(400,300,400,300)"}));

    // Mode -1 leaves the canvas as it was.
    t.canvas.Pen().SetColor(clBlue);
    t.canvas.Pen().SetStyle(TPenStyle::Dot);
    t.canvas.Brush().SetStyle(TBrushStyle::Solid);
    const TPen pen = t.canvas.Pen();
    const TBrush brush = t.canvas.Brush();
    const TFont font = t.canvas.Font();
    t.Draw(-1);
    EXPECT_TRUE(t.canvas.Calls().isEmpty());
    EXPECT_EQ(t.canvas.Pen(), pen);
    EXPECT_EQ(t.canvas.Brush(), brush);
    EXPECT_EQ(t.canvas.Font(), font);
}

TEST(TopDimensions, CanvasStateAfterEachMode)
{
    struct Case
    {
        int mode;
        int penWidth;
    };
    for (const Case& c : {Case{-2, 1}, Case{-3, 1}, Case{3, 1}, Case{17, 1}}) {
        SCOPED_TRACE(c.mode);
        Scene t;
        t.base.SetPadsLength(0.6);
        t.base.SetPadsWidth(0.6);
        t.canvas.Pen().SetColor(clBlue);
        t.canvas.Pen().SetStyle(TPenStyle::Dot);
        t.canvas.Brush().SetStyle(TBrushStyle::Solid);
        t.canvas.Font().SetHeight(-30);
        t.canvas.Font().SetColor(clGreen);
        const TFont font = t.canvas.Font();
        t.Draw(c.mode);
        EXPECT_EQ(t.canvas.Pen().Color(), clBlack);
        EXPECT_EQ(t.canvas.Pen().Style(), TPenStyle::Solid);
        EXPECT_EQ(t.canvas.Pen().Width(), c.penWidth);
        EXPECT_EQ(t.canvas.Brush().Style(), TBrushStyle::Clear);
        EXPECT_EQ(t.canvas.Font(), font);
    }
}

TEST(TopDimensions, MeasurementPenWidthByCraneTypeAndUnitSetting)
{
    struct Case
    {
        int craneType;
        bool imperial;
        double scale;
        int width;
    };
    const Case cases[] = {
        {3, false, 200, 3},  // mini crane: 0.015 x 200
        {0, false, 200, 5},  // 0.025 x 200
        {3, true, 200, 10},  // 0.049 ft x 200
        {0, true, 200, 16},  // 0.082 ft x 200
        {0, false, 10, 0},   // rounds to 0 and is passed on so
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Scene t;
        t.crane.SetCraneType(c.craneType);
        t.Draw(-2, c.scale, {kUnits.Length, kUnits.Area, c.imperial});
        EXPECT_EQ(t.canvas.Pen().Width(), c.width);
        const QList<TCanvasCall> lines = t.canvas.Calls(QStringLiteral("LineTo"));
        ASSERT_GT(lines.size(), 2);
        EXPECT_EQ(lines.last().Pen.Width(), c.width);
    }
}

TEST(TopDimensions, TailRadiusOfTheFartherOfCounterweightAndSuspension)
{
    Scene t;
    t.superstructure.SetType(3);
    t.superstructure.SetRotationRadius(2.0);
    t.superstructure.GetSuspension()->SetPositionX(4.0);
    t.superstructure.GetSuspension()->SetPositionY(1.0);
    t.superstructure.GetSuspension()->SetWidth(2.0);
    t.Draw(-2);
    EXPECT_EQ(Labels(t.canvas).first(), QStringLiteral("r=4.12 m"));  // sqrt(4^2 + 1^2)

    t.crane.SetCraneType(3);  // a mini crane shows no tail radius
    t.Draw(-2);
    EXPECT_TRUE(t.canvas.Calls(QStringLiteral("Ellipse")).isEmpty());
    EXPECT_FALSE(Labels(t.canvas).first().startsWith(QStringLiteral("r=")));
}

TEST(TopDimensions, CrawlerChainsMeasuredFromTheirRearEnds)
{
    Scene t;
    t.base.SetType(cKranOutriggerbase::NoOutriggers);
    t.chains.SetType(1);
    t.chains.SetChainAxles(0.0);
    t.chains.SetChainLength(5.0);
    t.chains.SetChainWidth(0.0);
    t.chains.SetChainWidthBetween(3.2);
    t.Draw(-2);
    // No rear distance with the chains' ends at the slewing centre; the gap
    // and the overall width both 3.20, two and four line heights behind.
    ExpectElements(Elements(t.canvas), {
                                           {"5.00 m", {200, 236 - 2 * kLine}, {400, 236 - 2 * kLine}},
                                           {"3.20 m", {400 + 2 * kLine, 364}, {400 + 2 * kLine, 236}},
                                           {"3.20 m", {400 + 4 * kLine, 364}, {400 + 4 * kLine, 236}},
                                       });
}

// Swing arms: the pads lie where the outrigger base's own top view draws
// them, also with the arms straight across (angle 0, no reach along the
// axis) and with arms turned back.
TEST(TopDimensions, SwingArmPadsWhereTheTopViewDrawsThem)
{
    struct Case
    {
        int type;
        double angle;
        double length1_1, length1_2, length2_1;
        QStringList labels;  // those of the outrigger base
        double lowerSpan;
    };
    // Base 7, chassis 2.5: d = 2.25 / tan(angle).
    const Case cases[] = {
        {2, 0.0, 1.0, 1.5, 0.0, {"~1.00 m", "~1.50 m", "7.00 m", "~1.50 m", "~1.00 m"}, 2.5},
        {2, 45.0, 1.0, 1.5, 0.0, {"~1.00 m", "~1.50 m", "7.00 m", "~3.75 m", "~3.25 m"}, 7.0},
        {2, 120.0, 1.0, 1.5, 0.0, {"~1.00 m", "~1.50 m", "7.00 m", "~0.20 m", "~-0.30 m"}, 2.5 - 4.5 / std::sqrt(3.0)},
        {3, 0.0, 2.0, 1.0, 2.5, {"7.00 m", "2.00 m", "2.50 m", "~3.00 m", "~1.00 m", "~1.00 m", "~3.50 m"}, 3.5},
        {3, 45.0, 2.0, 1.0, 2.5, {"7.00 m", "2.00 m", "2.50 m", "~5.25 m", "~3.25 m", "~3.25 m", "~5.75 m"}, 5.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.angle);
        Scene t;
        t.SwingOut(c.angle);
        t.base.SetType(c.type);
        t.base.SetLength1_1(c.length1_1);
        t.base.SetLength1_2(c.length1_2);
        t.base.SetLength2_1(c.length2_1);
        t.base.SetPadsType(1);
        t.base.SetPadsDiameter(0.8);
        t.Draw(-2);
        const int carrier = 3;  // rear, length, width
        EXPECT_EQ(Labels(t.canvas).mid(carrier, c.labels.size()), c.labels);
        EXPECT_NEAR(t.pads.LowerSpan, c.lowerSpan, 1e-9);
        ASSERT_TRUE(t.pads.Known);
        TRecordingCanvas top;
        t.base.DrawTop(&top, kScale, kX, kY, 0.0);
        QList<cVector2D> drawn;
        for (const TCanvasCall& pad : top.Calls(QStringLiteral("Ellipse")))
            drawn << cVector2D((pad.Coords[0] + pad.Coords[2]) / 2.0, (pad.Coords[1] + pad.Coords[3]) / 2.0);
        ASSERT_EQ(drawn.size(), 4);
        for (const cVector2D& placed : {t.pads.UpperFront, t.pads.UpperRear, t.pads.LowerFront, t.pads.LowerRear}) {
            bool found = false;
            for (const cVector2D& pad : drawn)
                found = found || pad.IsNear(placed, 1.0);
            EXPECT_TRUE(found) << placed.x << "," << placed.y;
        }
    }
}

// Without a spread no outrigger or pad dimension is drawn, whatever the type.
TEST(TopDimensions, NoOutriggerDimensionsWithoutASpread)
{
    for (int type : {1, 2, 3, 4, 5}) {
        for (double spread : {0.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << type << " " << spread);
            Scene t;
            t.base.SetType(type);
            t.base.SetLength(spread);
            t.base.SetPadsLength(0.6);
            t.base.SetPadsWidth(0.6);
            t.Draw(-2);
            EXPECT_EQ(Labels(t.canvas), QStringList({"3.00 m", "10.00 m", "2.50 m"}));
            EXPECT_FALSE(t.pads.Known);
        }
    }
}

TEST(TopDimensions, ArmsTheViewsCannotPlaceDropOnlyTheOutriggerGroup)
{
    Scene t;
    t.SwingOut(0.5);  // within a degree of the axis: the views leave the arms out
    t.base.SetPadsType(1);
    t.base.SetPadsDiameter(0.8);
    t.Draw(-2);
    EXPECT_FALSE(t.pads.Known);
    EXPECT_EQ(Labels(t.canvas), QStringList({"3.00 m", "10.00 m", "2.50 m", "~1.00 m", "~1.50 m", "7.00 m"}));
}

TEST(TopDimensions, BuildingSetRecordsOfTheCurrentBase)
{
    Scene t;
    t.base.SetType(cKranOutriggerbase::BuildingSet);
    cOutrigger record;
    record.BaseLength = 6.0;
    record.WidthFront = 3.0;
    record.WidthBack = 3.5;
    record.LengthLeft1 = 1.01;
    record.LengthLeft2 = 2.0;
    record.LengthRight1 = 1.0;
    record.LengthRight2 = 2.5;
    cOutrigger other = record;
    other.BaseLength = 5.0;
    t.base.Outriggers = {record, other};
    t.Draw(-2);
    const double y3 = kY + 80 + 2 * kLine;
    const double y2 = kY + 120 + 2 * kLine;
    std::vector<Element> elements = Elements(t.canvas);
    ASSERT_EQ(elements.size(), 3u + 6u);
    elements.erase(elements.begin(), elements.begin() + 3);
    // Arrows on whole pixels (1.01 x 40 = 40.4 -> 40), labels exact.
    ExpectElements(elements, {
                                 {"1.01 m", {kX, y3}, {kX - 40, y3}},
                                 {"2.00 m", {kX, y2}, {kX - 80, y2}},
                                 {"1.00 m", {kX, y3}, {kX + 40, y3}},
                                 {"2.50 m", {kX, y2}, {kX + 100, y2}},
                                 {"3.00 m", {kX - 80 - 2 * kLine, kY}, {kX - 80 - 2 * kLine, kY + 120}},
                                 {"3.50 m", {kX + 100 + 2 * kLine, kY}, {kX + 100 + 2 * kLine, kY + 140}},
                             });
    EXPECT_FALSE(t.pads.Known);

    // A value that is no number ends the records' group; the carrier's
    // groups before it stand.
    t.base.Outriggers[0].LengthLeft2 = std::numeric_limits<double>::quiet_NaN();
    t.base.Outriggers.push_back(record);
    t.Draw(-2);
    EXPECT_EQ(Labels(t.canvas), QStringList({"3.00 m", "10.00 m", "2.50 m", "1.01 m"}));
}

TEST(TopDimensions, LaidOutForTheUnturnedCraneWhateverTheViewAngle)
{
    Scene t;
    t.chassis.SetAngle(30.0);
    t.superstructure.SetAngle(90.0);
    t.Draw(-2);
    const QStringList unturned = t.canvas.Log();
    t.Draw(-2, kScale, kUnits, 57.0);
    EXPECT_EQ(t.canvas.Log(), unturned);
}

} // namespace
