// The dimensions of the side and front views, recorded: the slewing-centre
// line, the boom pivot symbol and the red line of each editor field code.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "DrawingTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/TRecordingCanvas.h"

#include <vector>

namespace {

// The lowest byte of a TColor is its red part, so this is pure red; the tests pick the dimension
// lines out of a recording by this pen colour.
constexpr TColor kRed = 0x0000FF;
// Twenty pixels per unit of length, so that every multiple of 0.05 falls on a whole pixel.
constexpr double kScale = 20.0;
constexpr double kOriginX = 400.0;
// The ground line. Canvas y grows downwards, so heights are subtracted from it: the pivot, 60
// above, lies at 240.
constexpr double kOriginY = 300.0;

// With "h", from and to are x positions and at is a y; with "v" it is the other way round. The
// direction counts, since the recorded calls are compared: code 5 runs from 400 back to 375.
struct Dimension
{
    const char* orientation;
    int from, to, at;
};

struct CodeCase
{
    int code;
    // 0 is the side view and 90 the front view; at 45 and 180 the cases expect no red line.
    double view;
    std::vector<Dimension> lines;  // the red lines, none for a code without one
};

// Sizes that are whole pixels at scale 20, lifted 10 + 5 pixels:
//  pivot 25 behind and 60 above the slewing centre; chassis 250 long, its
//  rear end 65 behind the centre (front F = 215, rear R = 465), 50 wide,
//  75, 60 and 25 high with the lift, 70 between, 40 front, 30 back, cab 20;
//  superstructure S1 to S5 85, 120, 25, 15, 40 over a gap of 1 (top
//  T = 300 - 60 - 1 - 25 = 214); outrigger base 145 (half 72).
class CraneSideDimensions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        crane.SetCraneID(1);
        crane.GetBoom()->SetRotationPointX(1.25);
        crane.GetBoom()->SetRotationPointY(3.0);
        cKranChassis& chassis = *crane.GetChassis();
        chassis.SetRotationCenter(3.25);
        chassis.SetLength(12.5);
        chassis.SetWidth(2.5);
        chassis.SetHeight(3.0);
        chassis.SetHeightBetween(2.25);
        chassis.SetLengthBetween(3.5);
        chassis.SetGroundClearance(0.5);
        chassis.SetLengthFront(2.0);
        chassis.SetLengthBack(1.5);
        chassis.SetDriverCabDepth(1.0);
        cKranSuperstructure& superstructure = *crane.GetSuperstructure();
        const double lengths[] = {4.25, 6.0, 1.25, 0.75, 2.0};
        // The superstructure numbers its lengths from 1, the array from 0.
        for (int i = 0; i < 5; ++i)
            superstructure.SetLength(i + 1, lengths[i]);
        cKranOutriggerbase& outriggers = *crane.GetOutriggerbase();
        // The front view draws the outrigger line of code 6 only with a base present; type 0
        // stands for none.
        outriggers.SetType(1);
        outriggers.SetLength(7.25);
        outriggers.SetYOffset(0.5);
        outriggers.SetWheelYOffset(0.25);
        // The distances 2.0, 1.5 and 4.0 are 40, 30 and 80 pixels and put the axles at 255, 285
        // and 365, counted from the front end at 215. The 2.5 leaves no trace in the chain, whose
        // last step goes to the rear end at 465.
        Axles({"3", "2.0", "1.5", "4.0", "2.5", ""});
    }

    void Axles(const QStringList& values)
    {
        const QStringList items = QStringList{"RA", "0"} + values;
        crane.GetWheelChain()->ReadData(&items);
    }

    // The text of a call holds its name and coordinates but not its pen, so the colour has to be
    // sorted out here, before the texts are compared.
    static QStringList Calls(const TRecordingCanvas& canvas, bool red)
    {
        QStringList calls;
        for (const TCanvasCall& call : canvas.Calls()) {
            if ((call.Pen.Color() == kRed) == red)
                calls << call.ToString();
        }
        return calls;
    }

    // Uses the crane's own line drawing, so a test checks where a dimension line lies and which
    // way it runs, not how its ends look. An empty list gives an empty log, which stands for "no
    // red line".
    static QStringList Expected(const std::vector<Dimension>& lines)
    {
        TRecordingCanvas canvas;
        for (const Dimension& d : lines)
            cKran::DrawDimensionLine(&canvas, QString::fromLatin1(d.orientation), d.from, d.to, d.at);
        return canvas.Log();
    }

    // Declared before the crane, which is built from these options and must be destroyed before
    // them.
    cranetest::DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
};

TEST_F(CraneSideDimensions, EachFieldCodeDrawsItsRedLineInTheSideOrTheFrontView)
{
    // Each line stands 15 pixels outside what it measures: 315 below the ground line, 200 and 480
    // beside the chassis ends 215 and 465, 199 above the superstructure top 214, 210 above the
    // chassis top 225. In the front view the upright lines keep the same distance from the
    // outrigger base, 328 - 15 = 313 and 472 + 15 = 487.
    const std::vector<CodeCase> cases = {
        {3, 0, {{"h", 400, 465, 315}}},
        {4, 0, {{"v", 240, 300, 200}}},
        {5, 0, {{"h", 400, 375, 199}}},
        {10, 0, {{"h", 215, 465, 315}}},
        {12, 0, {{"v", 225, 300, 200}}},
        {13, 0, {{"v", 240, 300, 480}}},
        {14, 0, {{"h", 215, 285, 210}}},
        {15, 0, {{"v", 275, 300, 200}}},
        {20, 0, {{"h", 360, 445, 199}}},
        {21, 0, {{"h", 360, 480, 199}}},
        {22, 0, {{"v", 239, 214, 480}}},
        {25, 0, {{"h", 360, 400, 199}}},
        {36, 0, {{"h", 215, 255, 199}}},
        {37, 0, {{"h", 435, 465, 199}}},
        {39, 0, {{"h", 385, 470, 199}}},
        {40, 0, {{"v", 239, 119, 480}}},
        {41, 0, {{"h", 385, 400, 199}}},
        // The axle chain: front end, axle by axle, the last step to the rear end.
        {2, 0, {{"h", 215, 255, 315}, {"h", 255, 285, 315}, {"h", 285, 365, 315}, {"h", 365, 465, 315}}},
        {6, 90, {{"h", 328, 472, 315}}},
        {11, 90, {{"h", 375, 425, 315}}},
        {12, 90, {{"v", 225, 300, 313}}},
        {13, 90, {{"v", 240, 300, 487}}},
        {15, 90, {{"v", 275, 300, 313}}},
        {22, 90, {{"v", 239, 214, 487}}},
        {38, 90, {{"h", 375, 395, 199}}},
        // Codes without a line in that view.
        {1, 0, {}},
        {30, 0, {}},
        {6, 0, {}},
        {10, 90, {}},
        {10, 45, {}},
        {12, 180, {}},
    };
    for (const CodeCase& c : cases) {
        TRecordingCanvas canvas;
        // The result is true for the codes without a red line too; it does not tell whether one
        // was drawn.
        EXPECT_TRUE(crane.DrawSideDimensions(&canvas, kScale, kOriginX, kOriginY, c.code, c.view));
        EXPECT_EQ(cranetest::Text(Calls(canvas, true)), cranetest::Text(Expected(c.lines)))
            << "code " << c.code << " at " << c.view;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo"))) {
            if (call.Pen.Color() == kRed)
                EXPECT_EQ(call.Pen.Width(), 2);
        }
        // The pen must come back black and thin, or whatever is drawn next would inherit the wide
        // red one.
        EXPECT_EQ(canvas.Pen().Color(), clBlack);
        EXPECT_EQ(canvas.Pen().Width(), 1);
    }
}

TEST_F(CraneSideDimensions, TheCentreLineAlwaysThePivotSymbolOnlyInTheSideView)
{
    // The centre line from 2 H above the ground line to H below it (H = 75);
    // the pivot at (375, 240): a circle of radius 2 and a cross of 4.
    const QString centreLine = QStringLiteral("LineTo(400,150,400,375)");
    // Half of 4 and of 8 pixels to each side of the pivot, which lies 25 behind the centre at 400
    // and 60 above the ground line at 300.
    const QStringList pivot = {"Ellipse(373,242,377,238)", "LineTo(371,240,379,240)", "LineTo(375,236,375,244)"};
    struct ViewCase
    {
        double view;
        QStringList expected;
    };
    const std::vector<ViewCase> cases = {
        {0, QStringList{centreLine} + pivot},
        {90, {centreLine}},
        {45, {centreLine}},
    };
    for (const ViewCase& c : cases) {
        TRecordingCanvas canvas;
        // Code 1 has no red line, so the whole log can be compared, not just a part of it.
        crane.DrawSideDimensions(&canvas, kScale, kOriginX, kOriginY, 1, c.view);
        EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text(c.expected)) << c.view;
        const TCanvasCall line = canvas.Calls().front();
        EXPECT_EQ(line.Pen.Color(), TColor(0x808080));
        EXPECT_EQ(line.Pen.Style(), TPenStyle::DashDot);
        EXPECT_EQ(line.Pen.Width(), 1);
        // Everything after the centre line is the pivot symbol; in the views without it this loop
        // has nothing to check.
        for (const TCanvasCall& call : canvas.Calls().mid(1)) {
            EXPECT_EQ(call.Pen.Color(), clBlack);
            EXPECT_EQ(call.Pen.Style(), TPenStyle::Solid);
            EXPECT_EQ(call.Brush.Style(), TBrushStyle::Clear);
        }
    }

    // The code -1 means no dimensions at all: even the centre line is left out.
    TRecordingCanvas none;
    crane.DrawSideDimensions(&none, kScale, kOriginX, kOriginY, -1, 0);
    EXPECT_TRUE(none.Calls().isEmpty());
}

TEST_F(CraneSideDimensions, FrontViewOutriggerLineNeedsAnOutriggerBase)
{
    // With the base of SetUp the same call draws the line from 328 to 472.
    crane.GetOutriggerbase()->SetType(0);
    TRecordingCanvas canvas;
    crane.DrawSideDimensions(&canvas, kScale, kOriginX, kOriginY, 6, 90);
    EXPECT_TRUE(Calls(canvas, true).isEmpty());
}

TEST_F(CraneSideDimensions, InImperialUnitsTheGapUnderTheSuperstructureIsTakenInFeet)
{
    // The gap is 0.05 metres, one pixel in metric units. Here 3.28 is cut to 3, so the lower end
    // moves from 239 to 237 and the top from 214 to 212, while the length stays 25.
    defaults.config.SetInteger(QStringLiteral("app.unit"), 1);  // 0.05 x 3.28084 x 20: 3 pixels
    TRecordingCanvas canvas;
    crane.DrawSideDimensions(&canvas, kScale, kOriginX, kOriginY, 22, 0);
    EXPECT_EQ(cranetest::Text(Calls(canvas, true)), cranetest::Text(Expected({{"v", 237, 212, 480}})));
}

TEST_F(CraneSideDimensions, AShortAxleListEndsTheChainAtItsLastEntry)
{
    // The list still announces 3 but gives just two distances. The chain then stops at 285,
    // without a step to the rear end.
    Axles({"3", "2.0", "1.5"});
    TRecordingCanvas canvas;
    crane.DrawSideDimensions(&canvas, kScale, kOriginX, kOriginY, 2, 0);
    EXPECT_EQ(cranetest::Text(Calls(canvas, true)),
              cranetest::Text(Expected({{"h", 215, 255, 315}, {"h", 255, 285, 315}})));
}

} // namespace
