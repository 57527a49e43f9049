// The measurements page: the active crane from above, straight and without
// boom, fitted to the view with its margin, its measurement objects over
// it, and the transform left behind for the page's mouse handling.
#include "PlanReportTestSupport.h"

#include "core/cVector3D.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/cMeasurementsViewDrawing.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "site/cDraw.h"

#include <QPolygonF>

#include <cmath>


namespace {

using Drawing = cMeasurementsViewDrawing;

// Checks the page in two steps: first the pure arithmetic of Fit and Margin on plain crane sizes,
// then DrawMeasurementsView on a real plan with sample cranes. Most drawing tests use a recording
// canvas and compare its calls, while the picture tests paint into an image, count pixels or save
// it. The fixture gives sample crane 1 the same dimensions as the worked example, so the scale of
// 400 / 13 found for an 800 x 400 view returns in the drawing tests. A change to the fit rule
// therefore shows in both halves.
constexpr int kMetric = 0;
constexpr int kImperial = 1;

// The crane of the worked examples: chassis 12 with the slewing centre at
// 4, tail radius 4, outriggers 7 apart with pads 1 wide.
Drawing::CraneSize ExampleCrane()
{
    // Lengthwise the crane needs 12 plus the margin 5, which is 17. Across, the tail's diameter 8
    // equals the outriggers with pads, 7 + 1, so it needs 8 + 5 = 13. The crane type keeps its
    // default, which has the margin 5.
    Drawing::CraneSize crane;
    crane.chassisLength = 12.0;
    crane.rotationCenter = 4.0;
    crane.tailRadius = 4.0;
    crane.outriggerLength = 7.0;
    crane.padsWidth = 1.0;
    return crane;
}

int CountPixels(const QImage& image, TColor color)
{
    // An exact match of the whole value: rgb() is opaque, as are the pixels of an RGB32 image, and
    // blended edge pixels do not count.
    const QRgb wanted = velmarond::ToQColor(color).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    return count;
}

TEST(MeasurementsViewFit, TheCraneFillsTheViewWithItsMargin)
{
    struct Case
    {
        const char* what;
        int width, height;
        double tailRadius;
        double scale, originX, originY;
        int fontHeight;
    };
    // The scale is the smaller of width / 17 and height / 13. In the tall view 400 / 17 = 23.53
    // makes the crane 305.9 high, so the width rules. The origin lies two units right of the
    // view's middle, which agrees with half the chassis, 6, less the slewing centre at 4. With a
    // tail radius of 5 the room across becomes 10 + 5 = 15.
    const Case cases[] = {
        // 800 / 17 would make the crane 13 x 47.06 = 611.8 high: the height rules.
        {"wide", 800, 400, 4.0, 400.0 / 13.0, 400.0 + 2.0 * 400.0 / 13.0, 200.0, 10},
        {"tall", 400, 800, 4.0, 400.0 / 17.0, 200.0 + 2.0 * 400.0 / 17.0, 400.0, 16},
        // The tail's diameter 10 is wider than the outriggers with their pads.
        {"wide tail", 800, 400, 5.0, 400.0 / 15.0, 400.0 + 2.0 * 400.0 / 15.0, 200.0, 10},
        // Exactly as high as the view: the width rule stays.
        {"exact", 170, 130, 4.0, 10.0, 85.0 + 20.0, 65.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawing::CraneSize crane = ExampleCrane();
        crane.tailRadius = c.tailRadius;
        const std::optional<Drawing::Transform> t = Drawing::Fit(crane, c.width, c.height, kMetric);
        ASSERT_TRUE(t.has_value());
        EXPECT_DOUBLE_EQ(t->scale, c.scale);
        EXPECT_DOUBLE_EQ(t->originX, c.originX);
        EXPECT_DOUBLE_EQ(t->originY, c.originY);
        EXPECT_EQ(t->fontHeight, c.fontHeight);
    }
}

TEST(MeasurementsViewFit, TheMarginFollowsCraneTypeAndUnitSystem)
{
    EXPECT_FLOAT_EQ(Drawing::Margin(0, kMetric), 5.0f);
    EXPECT_FLOAT_EQ(Drawing::Margin(3, kMetric), 2.0f);
    EXPECT_FLOAT_EQ(Drawing::Margin(0, kImperial), 16.4042f);
    EXPECT_FLOAT_EQ(Drawing::Margin(3, kImperial), 6.56168f);
    Drawing::CraneSize small = ExampleCrane();
    small.craneType = 3;
    EXPECT_DOUBLE_EQ(Drawing::Fit(small, 800, 400, kMetric)->scale, 400.0 / 10.0);
    // The margin is a float, so the expected value has to start from the float as well; the double
    // 16.4042 differs by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(Drawing::Fit(ExampleCrane(), 800, 400, kImperial)->scale, 400.0 / (8.0 + double(16.4042f)));
}

TEST(MeasurementsViewFit, AViewWithoutAreaOrACraneWithoutLengthFitsNothing)
{
    EXPECT_FALSE(Drawing::Fit(ExampleCrane(), 0, 400, kMetric).has_value());
    EXPECT_FALSE(Drawing::Fit(ExampleCrane(), 800, 0, kMetric).has_value());
    Drawing::CraneSize none = ExampleCrane();
    // -5 and the margin 5 add up to 0, which would otherwise be the divisor of the scale.
    none.chassisLength = -5.0;  // no room at all across the width
    EXPECT_FALSE(Drawing::Fit(none, 800, 400, kMetric).has_value());
}

class MeasurementsView : public planertest::PlanReportTest
{
protected:
    // Sample crane 1 sized as the worked example, turned and on a boom.
    cKran& ExampleSampleCrane()
    {
        cKran& crane = AddSampleCrane(1);
        crane.GetChassis()->SetLength(12.0);
        crane.GetChassis()->SetRotationCenter(4.0);
        crane.GetSuperstructure()->SetRotationRadius(4.0);
        crane.GetOutriggerbase()->SetLength(7.0);
        crane.GetOutriggerbase()->SetPadsWidth(1.0);
        // An angle with many decimals, so that a pose rounded on its way out and back would not
        // compare equal.
        crane.GetSuperstructure()->SetAngle(12.345678901);
        crane.GetChassis()->SetAngle(45.04);
        return crane;
    }
};

TEST_F(MeasurementsView, TheTransformIsLeftInTheCraneTheLayerAndTheCanvas)
{
    cKran& crane = ExampleSampleCrane();
    TRecordingCanvas canvas;
    // A leftover origin would shift the background, so the drawing has to reset it first. Clear
    // then empties the log, which leaves the drawing's own calls at its start.
    canvas.SetViewportOrigin(QPoint(30, 40));  // from a drawing before
    canvas.Clear();
    report->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 400));

    const double s = 400.0 / 13.0;
    const cKranMeasurementsView& view = *crane.GetMeasurementsView();
    EXPECT_DOUBLE_EQ(view.Scale, s);
    EXPECT_DOUBLE_EQ(view.OriginX, 400.0 + 2.0 * s);
    EXPECT_DOUBLE_EQ(view.OriginY, 200.0);
    const cDraw& layer = *report->DrawLayer;
    EXPECT_DOUBLE_EQ(layer.Zoom, s);
    // 400 + 2 x 30.77 is 461.54. The view keeps the fraction, while the layer holds the whole
    // pixel, cut off and not rounded to 462, so that it agrees with the canvas origin.
    EXPECT_EQ(layer.OffsetX, 461.0) << "the pixel the canvas origin went to";
    EXPECT_EQ(layer.OffsetY, 200.0);
    EXPECT_EQ(layer.OffsetZ, 200.0);
    EXPECT_EQ(canvas.ViewportOrigin(), QPoint(461, 200));
    EXPECT_EQ(canvas.Font().Height(), 10);

    const QStringList log = canvas.Log();
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.mid(0, 3), (QStringList{"SetViewportOrigin(0,0)", "FillRect(0,0,800,400)",
                                          "SetViewportOrigin(461,200)"}));
    const TCanvasCall fill = canvas.Calls(QStringLiteral("FillRect")).first();
    EXPECT_EQ(fill.Brush.Color(), clWhite);
    EXPECT_EQ(fill.Brush.Style(), TBrushStyle::Solid);
}

TEST_F(MeasurementsView, TheCraneIsDrawnStraightWithoutBoomAndKeepsItsExactPose)
{
    cKran& crane = ExampleSampleCrane();
    const int boomType = crane.GetChart()->GetBoomType();
    // -1 means no boom; a crane without one from the start would prove nothing here.
    ASSERT_NE(boomType, -1);
    TRecordingCanvas canvas;
    report->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 400));
    EXPECT_EQ(crane.GetSuperstructure()->GetAngle(), 12.345678901);
    EXPECT_EQ(crane.GetChassis()->GetAngle(), 45.04);
    EXPECT_EQ(crane.GetChart()->GetBoomType(), boomType);

    // The same as the straight crane without boom drawn with every
    // dimension at the view's scale.
    crane.GetSuperstructure()->SetAngle(0.0);
    crane.GetChassis()->SetAngle(0.0);
    crane.GetChart()->SetBoomType(-1);
    TRecordingCanvas straight;
    // The height the fit gives an 800 x 400 view; another would change the recorded text calls.
    straight.Font().SetHeight(10);
    ASSERT_TRUE(crane.DrawTop(&straight, 400.0 / 13.0, 0.0, 0.0, -2, 0.0));
    // The first three calls reset the origin, fill the background and set the new origin; the rest
    // has to match the direct drawing call for call.
    EXPECT_EQ(canvas.Log().mid(3), straight.Log());
    EXPECT_FALSE(canvas.Calls(QStringLiteral("TextOut")).isEmpty()) << "the dimension texts";
}

TEST_F(MeasurementsView, TheCranesTopViewObjectsAreDrawnAtTheViewsScale)
{
    cKran& crane = ExampleSampleCrane();
    cKranMeasurementsView& sketch = *crane.GetMeasurementsView();
    ASSERT_TRUE(sketch.AddEntity(2, 1, cVector3D(0, 0, 0), cVector3D(13, 0, 0), QString()));
    ASSERT_TRUE(sketch.AddEntity(2, 0, cVector3D(0, 0, 0), cVector3D(0, 26, 0), QString()));
    TRecordingCanvas canvas;
    report->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 400));
    // Looks for a point among the coordinate pairs of the recorded calls. They count from the
    // canvas origin, so 13 units end at x = 400 and not at 861. The front view's 26 units would
    // end at 800, and both signs are tried so that the direction of y does not matter.
    const auto reaches = [&canvas](int x, int y) {
        for (const TCanvasCall& call : canvas.Calls())
            for (qsizetype i = 0; i + 1 < call.Coords.size(); i += 2)
                if (call.Coords[i] == x && call.Coords[i + 1] == y)
                    return true;
        return false;
    };
    EXPECT_TRUE(reaches(400, 0)) << "13 units at 400 / 13 pixels each";
    EXPECT_FALSE(reaches(0, 800) || reaches(0, -800)) << "the front view's object";
}

TEST_F(MeasurementsView, NothingIsDrawnWithoutWindowCraneOrArea)
{
    TRecordingCanvas canvas;
    report->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 400));
    EXPECT_TRUE(canvas.Calls().isEmpty()) << "no active crane";

    ExampleSampleCrane();
    // A value the fit would not give, so any write to the layer by a view without area would show.
    report->DrawLayer->Zoom = 7.0;
    report->DrawMeasurementsView(&canvas, TRect(0, 0, 0, 400));
    report->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 0));
    EXPECT_TRUE(canvas.Calls().isEmpty()) << "a hidden view";
    EXPECT_EQ(report->DrawLayer->Zoom, 7.0) << "the transform of the view drawn before";

    const std::unique_ptr<cPlaner> unowned = NewReportPlan(nullptr);
    ASSERT_TRUE(unowned->Cranes->AddCrane(1, -1));
    unowned->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 400));
    EXPECT_TRUE(canvas.Calls().isEmpty()) << "no window";
}

// Each sample crane's measurements page at 800 x 600, crane 1 with two
// measurement objects of its own.
TEST_F(MeasurementsView, TheSampleCranesArePictured)
{
    for (int craneId = 1; craneId <= 3; ++craneId) {
        SCOPED_TRACE(testing::Message() << "crane " << craneId);
        cKran& crane = AddSampleCrane(craneId);
        crane.GetSuperstructure()->SetAngle(160.0);
        if (craneId == 1) {
            cKranMeasurementsView& sketch = *crane.GetMeasurementsView();
            sketch.AddEntity(15, 1, cVector3D(-3, 3.5, 0), cVector3D(6, 3.5, 0), QString());
            sketch.AddEntity(9, 1, cVector3D(-3, -3.5, 0), cVector3D(), QStringLiteral("Gate"));
        }
        QImage image(800, 600, QImage::Format_RGB32);
        // Grey to begin with, so the white counted below must come from the drawing itself.
        image.fill(Qt::gray);
        {
            TCanvas canvas(&image);
            report->DrawMeasurementsView(&canvas, TRect(0, 0, 800, 600));
        }
        EXPECT_TRUE(image.save(OutputPath(QStringLiteral("measurements-view-crane%1.png").arg(craneId))));
        if (craneId != 3)  // whose carrier is as red as a main boom
            EXPECT_EQ(CountPixels(image, options.GetMainBoomColor()), 0) << "no boom";
        EXPECT_GT(CountPixels(image, clWhite), 800 * 600 / 2) << "the background";
        EXPECT_EQ(crane.GetSuperstructure()->GetAngle(), 160.0);
    }
}

// The rectangle a text takes on the canvas: its box turned anticlockwise
// by the font's orientation about the point it is written at.
QRect TextBounds(const TCanvasCall& call)
{
    // Measuring on a canvas of its own leaves the recorded one untouched; the call's font is
    // copied because the size of the text depends on it.
    TRecordingCanvas measure;
    measure.Font() = call.Font;
    const double w = measure.TextWidth(call.Text);
    const double h = measure.TextHeight(call.Text);
    // The orientation is in tenths of a degree: 900 is a quarter turn.
    const double a = call.Font.Orientation() / 10.0 * M_PI / 180.0;
    const double x = call.Coords.at(0);
    const double y = call.Coords.at(1);
    QPolygonF box;
    // Pixel y grows downwards, hence the minus before the sine. At 90 degrees the corner (w, 0)
    // lands at (x, y - w), so the text runs upwards, and (0, h) lands at (x + h, y).
    for (const QPointF corner : {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)})
        box << QPointF(x + corner.x() * std::cos(a) + corner.y() * std::sin(a),
                       y - corner.x() * std::sin(a) + corner.y() * std::cos(a));
    // A pixel of rounding either way does not make two labels meet.
    return box.boundingRect().toAlignedRect().adjusted(1, 1, -1, -1);
}

// No two labels of the sample cranes' dimensions, pads given, lie over one
// another: the width over the pads stands clear of the outrigger base's.
TEST_F(MeasurementsView, NoTwoDimensionLabelsOverlap)
{
    struct Case
    {
        int craneId;
        int width, height;
    };
    const Case cases[] = {{1, 955, 790}, {1, 800, 600}, {2, 955, 790}, {3, 955, 790}, {3, 640, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "crane " << c.craneId << " at " << c.width << " x " << c.height);
        // Earlier cases leave their crane in the plan; each case starts with its own crane alone.
        while (report->Cranes->Count() > 0)
            report->Cranes->DeleteCrane(0);
        cKran& crane = AddSampleCrane(c.craneId);
        crane.GetOutriggerbase()->SetPadsType(0);
        crane.GetOutriggerbase()->SetPadsLength(1.2);
        crane.GetOutriggerbase()->SetPadsWidth(1.2);
        TRecordingCanvas canvas;
        report->DrawMeasurementsView(&canvas, TRect(0, 0, c.width, c.height));
        const QList<TCanvasCall> labels = canvas.Calls(QStringLiteral("TextOut"));
        // Without a least number of labels, a drawing with no text would pass the loop over pairs
        // below.
        EXPECT_GE(labels.size(), 7);
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(TextBounds(labels[i]).intersects(TextBounds(labels[j])))
                    << qPrintable(labels[i].ToString()) << " and " << qPrintable(labels[j].ToString());
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas painted(&image);
            report->DrawMeasurementsView(&painted, TRect(0, 0, c.width, c.height));
        }
        EXPECT_TRUE(image.save(OutputPath(
            QStringLiteral("measurements-view-pads-crane%1-%2x%3.png").arg(c.craneId).arg(c.width).arg(c.height))));
    }
}

} // namespace
