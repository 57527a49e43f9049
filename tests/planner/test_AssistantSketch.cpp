// The project assistant's sketch on the recording canvas: the radius on a
// fresh wizard, the selected borderline, the found boom's rope and the
// chosen crane.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/AssistantSketch.h"
#include "platform/TRecordingCanvas.h"
#include "support/DatabaseTestSupport.h"

#include <QTemporaryDir>

namespace {

using velmarond::AssistantSketchInput;

// Runs the sketch against a copy of the sample database and judges it by the calls a recording
// canvas kept: their names, colours, texts and coordinates. The input comes from Fresh, with
// fields changed where a test needs them, and goes to Draw directly or through Lines. The pixel
// numbers hold for the 258 by 290 area and the radius of 10 used throughout.
class AssistantSketchTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir))); }

    static AssistantSketchInput Fresh()
    {
        AssistantSketchInput input;
        input.radius = 10.0;
        input.loadLength = 1.0;
        input.loadHeight = 1.0;
        return input;
    }

    QList<TCanvasCall> Draw(const AssistantSketchInput& input)
    {
        // The canvas is shared by the whole test and several tests draw more than once, so without
        // clearing, the counts would include calls of earlier drawings.
        canvas.Clear();
        sketch.Draw(canvas, 258, 290, input);
        return canvas.Calls();
    }

    // The line calls drawn in a colour, as "x1,y1,x2,y2".
    QStringList Lines(const AssistantSketchInput& input, TColor color)
    {
        QStringList lines;
        for (const TCanvasCall& call : Draw(input)) {
            if (call.Name == QLatin1String("LineTo") && call.Pen.Color() == color) {
                QStringList c;
                for (const int v : call.Coords)
                    c << QString::number(v);
                lines << c.join(QLatin1Char(','));
            }
        }
        return lines;
    }

    // The order matters: options takes the address of config, and sketch is built from db and
    // options, so those must exist first. As members go in reverse, db is gone before dir removes
    // the copied file.
    QTemporaryDir dir;
    cSqliteDB db;
    cPropertyList config;
    cOptions options{&config};
    velmarond::AssistantSketch sketch{db, options};
    TRecordingCanvas canvas;
};

TEST_F(AssistantSketchTest, AFreshWizardDrawsTheRadiusAndTheLoadOnItsFrame)
{
    const QList<TCanvasCall> calls = Draw(Fresh());
    QStringList texts;
    for (const TCanvasCall& call : calls) {
        if (call.Name == QLatin1String("TextOut"))
            texts << call.Text;
    }
    EXPECT_EQ(texts, (QStringList{"10.00", "1.00", "1.00"}));
    // The radius line from the axis (86) to the load (172) at 50 below the ground.
    EXPECT_TRUE(Lines(Fresh(), clBlack).contains(QStringLiteral("86,282,172,282")));
    // The load stands on the ground at the radius, 8.6 pixels a metre.
    bool load = false;
    // At 8.6 pixels a metre the 1 x 1 load spans 172 - 4.3 to 172 + 4.3, cut to 167 and 176, and
    // rises from the ground at 232 to 223.4, cut to 223.
    for (const TCanvasCall& call : calls)
        load |= call.Name == QLatin1String("Rectangle") && call.Brush.Color() == clYellow
            && call.Coords == QList<int>{167, 232, 176, 223};
    EXPECT_TRUE(load);
}

TEST_F(AssistantSketchTest, TheSelectedBorderlineIsRedWithItsThreeDimensionsOnlyOnItsStep)
{
    AssistantSketchInput input = Fresh();
    input.borderlines = {{6, 7, 8}, {1, 1, 1}};
    input.selectedBorderline = 0;
    // Captures input by reference, so each call draws afresh with the borderlineStep set at that
    // moment.
    const auto redTexts = [&] {
        QStringList texts;
        for (const TCanvasCall& call : Draw(input)) {
            if (call.Name == QLatin1String("TextOut") && call.Font.Color() == clRed)
                texts << call.Text;
        }
        return texts;
    };
    EXPECT_TRUE(redTexts().isEmpty());
    input.borderlineStep = true;
    EXPECT_EQ(redTexts(), (QStringList{"8.00", "6.00", "7.00"}));
    int redOutlines = 0;
    // The clear brush tells an outline from a filled box; of the two borderlines only the selected
    // one may count.
    for (const TCanvasCall& call : Draw(input))
        redOutlines += call.Name == QLatin1String("Rectangle") && call.Pen.Color() == clRed
            && call.Brush.Style() == TBrushStyle::Clear;
    EXPECT_EQ(redOutlines, 1);
}

TEST_F(AssistantSketchTest, ASelfErectingBoomHasItsRopeOnlyWhileItsJibRunsLevel)
{
    struct Case
    {
        int boomType;
        std::vector<cVector2D> boom;
        bool rope;
    };
    // With type 60 the last two points decide: both at height 12 give a rope, 12 and 14 give none.
    // The two-point boom of type 0 keeps its rope though it rises.
    const Case cases[] = {
        {60, {{-1, 2}, {5, 12}, {10, 12}}, true},
        {60, {{-1, 2}, {5, 12}, {10, 14}}, false},
        {0, {{-1, 2}, {10, 14}}, true},
    };
    for (const Case& c : cases) {
        AssistantSketchInput input = Fresh();
        input.booms = {c.boom};
        input.boomType = c.boomType;
        EXPECT_EQ(Lines(input, clSilver).size(), c.rope ? 1 : 0) << c.boomType;
        int polylines = 0;
        for (const TCanvasCall& call : Draw(input))
            polylines += call.Name == QLatin1String("Polyline") && call.Pen.Color() == clBlue;
        EXPECT_EQ(polylines, 1);
    }
}

TEST_F(AssistantSketchTest, TheChosenCraneIsDrawnAndItsChassisWidensTheFrame)
{
    AssistantSketchInput input = Fresh();
    const int bare = Draw(input).size();
    input.craneId = 1;
    const velmarond::SketchFrame frame = sketch.Frame(258, 290, input);
    EXPECT_GT(frame.axisX, 0.0);
    // Multiplied out, the axis stands 20 metres, twice the radius, from the right edge of the 258
    // pixels, whatever scale the chassis leads to.
    EXPECT_DOUBLE_EQ(frame.axisX, frame.scale * (258.0 / frame.scale - 20.0));
    EXPECT_GT(Draw(input).size(), bare + 10);
    // A record that does not load draws the lift alone, fitted without a chassis.
    input.craneId = 999;
    // 8.6 is 258 pixels over 30 metres, three times the radius, the scale of the fresh sketch.
    EXPECT_DOUBLE_EQ(sketch.Frame(258, 290, input).scale, 8.6);
    EXPECT_EQ(Draw(input).size(), bare);
}

} // namespace
