// The plan's 2D views: the view transform, the order one view is drawn in,
// the orientation arrow, the help view, the tool preview and the shift of
// the site; pictures of a plan of the three sample cranes in
// build/test-output/plan-view-*.png to look at.
#include "PlanViewsTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "site/ObjectKinds.h"
#include "site/cBackgroundPicture.h"
#include "site/cImageStorage.h"
#include "site/cLine2D.h"
#include "site/cObjectList.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using planviewtest::PlanViewsTest;

// The draw-order test recognises the ruler's calls in the recorded log by this brush colour.
constexpr TColor kRulerFill = 0xFFEAEC;

// One row of the transform table: the fields from view to groundHeight are set before the call,
// the last three are expected of an 800 x 600 canvas.
struct TransformCase
{
    const char* name;
    int view;
    // Metres shown to either side of the origin: 30 makes the canvas 60 metres wide.
    int grid;
    bool ruler;
    // With 1 the grid counts in feet, so the metric zoom is divided by 3.28084 once more.
    int unit;
    // Percent of the drawable size, not metres: x = 10 moves the origin by 10 % of 800, from 400
    // to 480, and y = 5 by 5 % of 600, from 600 to 630. In the top view z moves it vertically: -10
    // gives 300 - 60 = 240.
    cVector3D offset;
    // Lifts the origin in the front view by its height in pixels: 2.5 metres at zoom 16 are 40
    // pixels, so it stands at 600 - 40 = 560.
    double groundHeight;
    // Pixels per metre: the width without the ruler over twice the grid, 800 / 60, or (800 - 13) /
    // 60 with the ruler shown.
    double zoom;
    // Where the world origin lands on the canvas. With the ruler, x is 13 + 787 / 2 = 406.5, cut
    // to 406, and y is 600 - 13 = 587.
    QPoint origin;
    // The canvas rectangle seen from the origin. With the origin at (480, 600) it runs from 0 -
    // 480 to 800 - 480, and from -600 to 0.
    TRect logical;
};

// A canvas of 800 x 600. Text 10 pixels high makes the ruler strip 13
// pixels wide.
const TransformCase kTransforms[] = {
    {"front", 0, 30, false, 0, {}, 0.0, 800.0 / 60, {400, 600}, {-400, -600, 400, 0}},
    {"top", 1, 30, false, 0, {}, 0.0, 800.0 / 60, {400, 300}, {-400, -300, 400, 300}},
    {"left", 2, 30, false, 0, {}, 0.0, 800.0 / 60, {400, 600}, {-400, -600, 400, 0}},
    {"front panned 10 %", 0, 30, false, 0, {10, 0, 0}, 0.0, 800.0 / 60, {480, 600}, {-480, -600, 320, 0}},
    {"front panned down", 0, 30, false, 0, {0, 5, 0}, 0.0, 800.0 / 60, {400, 630}, {-400, -630, 400, -30}},
    {"top panned in z", 1, 30, false, 0, {0, 0, -10}, 0.0, 800.0 / 60, {400, 240}, {-400, -240, 400, 360}},
    {"left panned in z", 2, 30, false, 0, {10, 0, 10}, 0.0, 800.0 / 60, {480, 600}, {-480, -600, 320, 0}},
    {"imperial", 0, 30, false, 1, {}, 0.0, 800.0 / (60 * 3.28084), {400, 600}, {-400, -600, 400, 0}},
    {"ruler on", 0, 30, true, 0, {}, 0.0, 787.0 / 60, {406, 587}, {-406, -587, 394, 13}},
    {"ruler on, top", 1, 30, true, 0, {}, 0.0, 787.0 / 60, {406, 293}, {-406, -293, 394, 307}},
    {"ground 2.5 above the origin", 0, 25, false, 0, {}, 2.5, 16.0, {400, 560}, {-400, -560, 400, 40}},
    {"top view ignores the ground", 1, 25, false, 0, {}, 2.5, 16.0, {400, 300}, {-400, -300, 400, 300}},
    {"rotation view", 4, 30, false, 0, {}, 0.0, 800.0 / 60, {400, 600}, {-400, -600, 400, 0}},
    {"no view", 3, 30, false, 0, {10, 10, 10}, 0.0, 800.0 / 60, {0, 0}, {0, 0, 800, 600}},
};

// Runs each row through SetViewOrigin, which stores and moves, and then through
// GetViewOriginPixel, which has to come to the same origin without touching its canvas.
TEST_F(PlanViewsTest, TheViewTransformPlacesTheWorldOrigin)
{
    for (const TransformCase& c : kTransforms) {
        SCOPED_TRACE(c.name);
        Layer().ShowRuler = c.ruler;
        // None of the table's origins has a coordinate of -1, so an offset still at -1 afterwards
        // was not written.
        Layer().OffsetX = Layer().OffsetY = Layer().OffsetZ = -1.0;
        plan->ViewOffset = c.offset;
        Terrain().SetBaseHeight(c.groundHeight);
        views.gridDimension = c.grid;
        // Set in every row, so the imperial row does not carry over into the ruler rows after it.
        applicationUnit = c.unit;
        TRecordingCanvas canvas(6, 10);
        TRect logical;
        plan->SetViewOrigin(&canvas, c.view, TRect(0, 0, 800, 600), &logical);
        EXPECT_NEAR(Layer().Zoom, c.zoom, 1e-9);
        EXPECT_EQ(canvas.ViewportOrigin(), c.origin);
        EXPECT_EQ(logical, c.logical);
        // The layer keeps the offsets of the view's own axes only.
        EXPECT_EQ(Layer().OffsetX, c.view == 0 || c.view == 1 || c.view == 2 ? c.origin.x() : -1.0);
        EXPECT_EQ(Layer().OffsetY, c.view == 0 || c.view == 2 ? c.origin.y() : -1.0);
        // In the top view world z runs down the canvas, so the vertical pixel goes to OffsetZ and
        // OffsetY stays untouched.
        EXPECT_EQ(Layer().OffsetZ, c.view == 1 ? c.origin.y() : -1.0);

        // View 3 has no origin, and the query then leaves its out parameters alone. Starting from
        // -7 tells that apart from an origin of (0, 0).
        int x = -7, y = -7;
        TRecordingCanvas quiet(6, 10);
        plan->GetViewOriginPixel(&quiet, c.view, TRect(0, 0, 800, 600), &x, &y);
        EXPECT_EQ(QPoint(x, y), c.view == 3 ? QPoint(-7, -7) : c.origin);
        EXPECT_EQ(quiet.ViewportOrigin(), QPoint(0, 0));
    }
}

// The query works out (400, 600) for itself. SetViewOrigin would have put 400 into OffsetX, as the
// table's front row shows, so the 5 still there proves that nothing was stored.
TEST_F(PlanViewsTest, TheOriginPixelStoresNothing)
{
    Layer().ShowRuler = false;
    Layer().Zoom = 2.0;
    Layer().OffsetX = 5.0;
    TRecordingCanvas canvas;
    int x = 0, y = 0;
    plan->GetViewOriginPixel(&canvas, 0, TRect(0, 0, 800, 600), &x, &y);
    EXPECT_EQ(QPoint(x, y), QPoint(400, 600));
    EXPECT_EQ(Layer().Zoom, 2.0);
    EXPECT_EQ(Layer().OffsetX, 5.0);
}

// A hidden view has no width: nothing is divided by it, stored or moved.
TEST_F(PlanViewsTest, AViewWithoutDrawableWidthKeepsTheLastTransform)
{
    Layer().Zoom = 2.0;
    Layer().OffsetX = 5.0;
    // The first rectangle has no width at all. The second is narrower than its ruler, which leaves
    // 10 - 13 = -3 pixels, so a check for zero alone would not be enough.
    for (const TRect& rect : {TRect(0, 0, 0, 600), TRect(0, 0, 10, 600)}) {
        TRecordingCanvas canvas(6, 10);  // rulers of 13 pixels
        // Filled with other numbers first, so that the comparison shows the rectangle was really
        // handed back even though the transform was left alone.
        TRect logical(1, 2, 3, 4);
        plan->SetViewOrigin(&canvas, 0, rect, &logical);
        EXPECT_EQ(logical, rect);
        EXPECT_EQ(Layer().Zoom, 2.0);
        EXPECT_EQ(Layer().OffsetX, 5.0);
        EXPECT_EQ(canvas.ViewportOrigin(), QPoint(0, 0));
        // Empties the log, so that the count below belongs to DrawView alone.
        canvas.Clear();
        plan->DrawView(&canvas, 0, rect);
        ASSERT_EQ(canvas.Calls().size(), 1);  // the white fill alone
        EXPECT_EQ(canvas.Calls()[0].Name, QStringLiteral("FillRect"));
    }
}

// A plan made with a null window has no view settings to ask. All three entry points have to
// return early, before they store a zoom or draw.
TEST_F(PlanViewsTest, WithoutAWindowNothingIsDrawnOrStored)
{
    std::unique_ptr<cPlaner> orphan = NewPlan(nullptr);
    orphan->DrawLayer->Zoom = 2.0;
    TRecordingCanvas canvas;
    TRect logical(1, 2, 3, 4);
    orphan->SetViewOrigin(&canvas, 0, TRect(0, 0, 800, 600), &logical);
    orphan->DrawView(&canvas, 0, TRect(0, 0, 800, 600));
    // Takes no canvas of its own but gets one through the window, so all that can be checked here
    // is that it returns.
    orphan->DrawHelpView();
    EXPECT_EQ(orphan->DrawLayer->Zoom, 2.0);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

// The index of the first call that matches, -1 for none.
template <class Match>
int FirstCall(const QList<TCanvasCall>& calls, Match match)
{
    for (int i = 0; i < calls.size(); ++i)
        if (match(calls[i]))
            return i;
    // Every caller has to rule out -1 before it compares positions, as a missing call would
    // otherwise count as drawn before everything else.
    return -1;
}

template <class Match>
int LastCall(const QList<TCanvasCall>& calls, Match match)
{
    // An empty list starts the loop at -1, which ends it at once and falls through to the same -1
    // as in FirstCall.
    for (int i = int(calls.size()) - 1; i >= 0; --i)
        if (match(calls[i]))
            return i;
    return -1;
}

// Gives each layer of the view a mark that can be found in the recorded calls, a colour, a picture
// size or a text, and then compares the positions of those calls. A new layer needs a mark of its
// own and a place in the chain of comparisons.
TEST_F(PlanViewsTest, OneViewIsDrawnInItsOrderAndKeepsItsTransform)
{
    AddSampleCranes();
    // The numbers are the cranes' mark: their texts 1, 2 and 3 are looked for below.
    plan->Cranes->SetShowNumbers(true);
    constexpr TColor kTerrainLine = 0x123456;
    constexpr TColor kObjectPen = 0x654321;
    Terrain().SetType(2);  // a step, drawn as a profile in the side views
    Terrain().SetLineColor(kTerrainLine);
    // The size of 40 x 30 sets the panorama apart from the picture object of 16 x 16 added further
    // down.
    ASSERT_TRUE(plan->ImageStorage->Add(cBackgroundPicture::kPanoramaName, QImage(40, 30, QImage::Format_RGB32)));
    plan->BackgroundPicture->SetVisible(true);
    cObjectList& list = *Layer().GetObjectList();
    cBaseObject* line = Layer().AddObject(velmarond::otLine2D, 3, {-5, 1, 0}, {5, 4, 0}, QString());
    ASSERT_NE(line, nullptr);
    line->SetPenColor(kObjectPen);
    ASSERT_NE(Layer().AddImageObject(0, {1, 1, 0}, {6, 5, 0}, QImage(16, 16, QImage::Format_RGB32)), nullptr);
    ASSERT_EQ(list.Count(), 2);

    TRecordingCanvas canvas;
    plan->DrawView(&canvas, 0, TRect(0, 0, 800, 600));
    const QList<TCanvasCall>& calls = canvas.Calls();
    ASSERT_FALSE(calls.isEmpty());
    const int origin = FirstCall(calls, [](const TCanvasCall& c) { return c.Name == "SetViewportOrigin"; });
    const int white = FirstCall(calls, [](const TCanvasCall& c) {
        return c.Name == "FillRect" && c.Brush.Color() == clWhite;
    });
    const int panorama = FirstCall(calls, [](const TCanvasCall& c) {
        return c.Name == "StretchDraw" && c.ImageSize == QSize(40, 30);
    });
    // The grid is found by its SetPixels calls. This relies on the grid mode the test leaves as it
    // is; the picture test below switches to lines.
    const int grid = FirstCall(calls, [](const TCanvasCall& c) { return c.Name == "SetPixels"; });
    const int picture = FirstCall(calls, [](const TCanvasCall& c) { return c.ImageSize == QSize(16, 16); });
    const auto isTerrain = [](const TCanvasCall& c) { return c.Pen.Color() == kTerrainLine; };
    const int terrainFirst = FirstCall(calls, isTerrain);
    const int terrainLast = LastCall(calls, isTerrain);
    const auto isCrane = [&](const TCanvasCall& c) {
        return c.Name == "TextOut" && (c.Text == "1" || c.Text == "2" || c.Text == "3");
    };
    const int craneFirst = FirstCall(calls, isCrane);
    const int craneLast = LastCall(calls, isCrane);
    const int object = FirstCall(calls, [](const TCanvasCall& c) { return c.Pen.Color() == kObjectPen; });
    const int ruler = FirstCall(calls, [](const TCanvasCall& c) { return c.Brush.Color() == kRulerFill; });
    // Turns a layer that was not drawn into a failure of its own. With -1 as its index it could
    // still pass some of the comparisons that follow.
    for (int index : {origin, white, panorama, grid, picture, terrainFirst, craneFirst, object, ruler})
        EXPECT_GE(index, 0);
    EXPECT_LT(origin, white);
    EXPECT_LT(white, panorama);
    EXPECT_LT(panorama, grid);
    EXPECT_LT(grid, picture);
    EXPECT_LT(picture, terrainFirst);
    EXPECT_LT(terrainFirst, craneFirst);
    // The terrain's line colour turns up on both sides of the cranes: before the first number and
    // again after the last one. Drawing the terrain in a single pass would break one of the two
    // comparisons.
    EXPECT_LT(craneLast, terrainLast);
    EXPECT_LT(terrainLast, object);
    EXPECT_LT(object, ruler);
    // Rulers of 16 pixels: the origin at (16 + 784 / 2, 600 - 16).
    EXPECT_EQ(calls[white].Coords, (QList<int>{-408, -584, 392, 16}));
    // The viewport stays on the world origin and the layer on the view.
    EXPECT_EQ(canvas.ViewportOrigin(), QPoint(408, 584));
    // With the viewport, these offsets are what a later tool preview relies on to hit the same
    // place, so DrawView must not put them back.
    EXPECT_EQ(Layer().OffsetX, 408.0);
    EXPECT_EQ(Layer().OffsetY, 584.0);
}

// A building under the boom is filled under the cranes and outlined over
// them: the boom and the hook above it stay in sight.
TEST_F(PlanViewsTest, ASolidsFillLiesUnderTheCranesAndItsOutlineOverThem)
{
    AddSampleCranes();
    plan->Cranes->SetShowNumbers(true);
    constexpr TColor kFill = 0x2080C0;
    constexpr TColor kOutline = 0x654321;
    // Added with 3, the cuboid is drawn in each of the three views of the loop below.
    cBaseObject* cuboid = Layer().AddObject(velmarond::otCuboid, 3, {-5, -5, 0}, {5, 5, 0}, QString());
    ASSERT_NE(cuboid, nullptr);
    cuboid->SetFillColor(kFill);
    cuboid->SetPenColor(kOutline);
    for (const int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        TRecordingCanvas canvas;
        plan->DrawView(&canvas, view, TRect(0, 0, 800, 600));
        const QList<TCanvasCall>& calls = canvas.Calls();
        // The style is matched along with the colour, so a polygon drawn with an empty brush does
        // not pass for the fill.
        const int fill = FirstCall(calls, [](const TCanvasCall& c) {
            return c.Name == "Polygon" && c.Brush.Color() == kFill && c.Brush.Style() == TBrushStyle::Solid;
        });
        const int crane = FirstCall(calls, [](const TCanvasCall& c) {
            return c.Name == "TextOut" && (c.Text == "1" || c.Text == "2" || c.Text == "3");
        });
        // This is the earliest use of the outline colour. Since it has to come after the first
        // crane number, the fill itself must be drawn without that pen.
        const int outline = FirstCall(calls, [](const TCanvasCall& c) { return c.Pen.Color() == kOutline; });
        ASSERT_GE(fill, 0);
        ASSERT_GE(crane, 0);
        EXPECT_LT(fill, crane);
        // Also catches an outline that was never drawn: its -1 cannot be greater than the crane's
        // index, which is at least 0 here.
        EXPECT_LT(crane, outline);
    }
}

// View 5 is none of the plan's views. It gets no terrain, no cranes and no moved origin, yet an
// object added with 3 still appears in it.
TEST_F(PlanViewsTest, AnotherViewNumberDrawsItsObjectsWithoutTerrainOrCranes)
{
    AddSampleCranes();
    plan->Cranes->SetShowNumbers(true);
    constexpr TColor kTerrainLine = 0x123456;
    constexpr TColor kObjectPen = 0x654321;
    Terrain().SetLineColor(kTerrainLine);
    cBaseObject* line = Layer().AddObject(velmarond::otLine2D, 3, {-5, 1, 0}, {5, 4, 0}, QString());
    ASSERT_NE(line, nullptr);
    line->SetPenColor(kObjectPen);
    TRecordingCanvas canvas;
    plan->DrawView(&canvas, 5, TRect(0, 0, 800, 600));
    int objectCalls = 0;
    for (const TCanvasCall& call : canvas.Calls()) {
        EXPECT_NE(call.Pen.Color(), kTerrainLine) << call.ToString().toStdString();
        EXPECT_FALSE(call.Name == "TextOut" && (call.Text == "1" || call.Text == "2" || call.Text == "3"));
        // Adds 1 for each call made with the object's pen; the number itself does not matter as
        // long as there is one.
        objectCalls += call.Pen.Color() == kObjectPen;
    }
    EXPECT_GT(objectCalls, 0);
    EXPECT_EQ(canvas.ViewportOrigin(), QPoint(0, 0));
}

TEST_F(PlanViewsTest, TheTopViewShowsTheGroundPlanShiftedByTheOrigin)
{
    Layer().ShowRuler = false;
    ASSERT_TRUE(plan->ImageStorage->Add(cBackgroundPicture::kGroundPlanName, QImage(200, 100, QImage::Format_RGB32)));
    cBackgroundPicture& background = *plan->BackgroundPicture;
    background.SetTopVisible(true);
    background.SetDistanceFactor(10.0);  // 10 picture pixels a metre
    background.SetGroundPlanCenter({0, 0});
    // x shifts along x; the origin coordinate's y holds the shift along z.
    plan->OriginCoordinate = cVector3D(3.0, 6.0, 99.0);
    TRecordingCanvas canvas;
    plan->DrawView(&canvas, 1, TRect(0, 0, 600, 600));  // 10 pixels a metre
    const QList<TCanvasCall> drawn = canvas.Calls(QStringLiteral("StretchDraw"));
    ASSERT_EQ(drawn.size(), 1);
    // The left top corner is the shift times the zoom, 3 x 10 and 6 x 10. The picture's 200 x 100
    // pixels are 20 x 10 metres and so again 200 x 100 on the canvas, ending at 230 and 160. The
    // 99 in z has no effect.
    EXPECT_EQ(drawn[0].Coords.mid(0, 4), (QList<int>{30, 60, 230, 160}));
}

TEST_F(PlanViewsTest, TheCoordinateArrowsFollowTheirOption)
{
    for (bool shown : {true, false}) {
        options.SetShowCoordArrow(shown);
        // A new canvas in each pass, so that the letter drawn while the option was on is not found
        // again when it is off.
        TRecordingCanvas canvas;
        plan->DrawView(&canvas, 0, TRect(0, 0, 800, 600));
        bool lettered = false;
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
            lettered |= call.Text == "X";
        EXPECT_EQ(lettered, shown);
    }
}

// Expected points for one view angle in degrees. The tip lies R - L = 60 pixels from the centre
// and the base 75, both on the side the view comes from.
struct ArrowCase
{
    double angle;
    QPoint tip;
    QPoint baseMiddle;  // between the first and the seventh point
};

// Angle 0 puts the arrow below the centre, pointing up, and 90 puts it to the left, pointing
// right: it goes clockwise round the canvas as the angle grows.
TEST_F(PlanViewsTest, TheOrientationArrowPointsAtTheCentreFromTheViewDirection)
{
    Layer().ShowRuler = false;
    // 400 x 300: R = 75, L = 15 around (200, 150).
    const ArrowCase cases[] = {
        {0.0, {200, 210}, {200, 225}},
        {90.0, {140, 150}, {125, 150}},
        {180.0, {200, 90}, {200, 75}},
        {270.0, {260, 150}, {275, 150}},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.angle);
        Layer().ViewAngle = c.angle;
        TRecordingCanvas canvas;
        // The height comes before the width: 300, then 400, then the centre.
        plan->DrawOrientationArrow(&canvas, 300, 400, 200, 150);
        const QList<TCanvasCall> polygons = canvas.Calls(QStringLiteral("Polygon"));
        ASSERT_EQ(polygons.size(), 1);
        const QList<int>& p = polygons[0].Coords;
        // Eight points of x and y. The fourth is the tip and the eighth repeats the first to close
        // the outline.
        ASSERT_EQ(p.size(), 16);
        EXPECT_EQ(QPoint(p[6], p[7]), c.tip);
        // The base is the first and the seventh point, 2.5 pixels either side.
        EXPECT_NEAR((p[0] + p[12]) / 2.0, c.baseMiddle.x(), 1.0);
        EXPECT_NEAR((p[1] + p[13]) / 2.0, c.baseMiddle.y(), 1.0);
        EXPECT_EQ(QPoint(p[0], p[1]), QPoint(p[14], p[15]));
        EXPECT_EQ(polygons[0].Brush.Color(), TColor(0x008000));
    }
    // Unturned, the base lies exactly 75 pixels below the centre.
    Layer().ViewAngle = 0.0;
    TRecordingCanvas canvas;
    plan->DrawOrientationArrow(&canvas, 300, 400, 200, 150);
    const QList<int> p = canvas.Calls(QStringLiteral("Polygon"))[0].Coords;
    // Shaft, barbs and tip in order. The barbs sit halfway along L, at 225 - 7.5 = 217.5, and
    // reach 7.5 pixels to either side, all cut down: 217, 192 and 207.
    EXPECT_EQ(p, (QList<int>{197, 225, 197, 217, 192, 217, 200, 210, 207, 217, 202, 217, 202, 225, 197, 225}));
}

// A shift in the front view moves the terrain's edge along with the objects, 10 - 4 = 6, and the
// line's first point from (1, 2) to (-3, 3.5).
TEST_F(PlanViewsTest, ShiftingTheSiteMovesTheTerrainEdgeAndTheObjects)
{
    Terrain().SetType(2);
    Terrain().SetLength1(10.0);
    cBaseObject* object = Layer().AddObject(velmarond::otLine2D, 0, {1, 2, 0}, {3, 4, 0}, QString());
    auto* line = dynamic_cast<cLine2D*>(object);
    ASSERT_NE(line, nullptr);
    plan->ShiftSite(-4.0, 1.5, 0.0, 0);
    EXPECT_DOUBLE_EQ(Terrain().GetLength1(), 6.0);
    EXPECT_DOUBLE_EQ(line->GetP1().x, -3.0);
    EXPECT_DOUBLE_EQ(line->GetP1().y, 3.5);
    // The left view moves no terrain edge.
    plan->ShiftSite(2.0, 0.0, 0.0, 2);
    EXPECT_DOUBLE_EQ(Terrain().GetLength1(), 6.0);
}

// NotXor combines the pen with the pixels already there in a way that undoes itself, so a second
// identical preview erases the first. That holds only while both passes draw exactly the same
// pixels.
TEST_F(PlanViewsTest, APreviewDrawnTwiceInNotXorLeavesTheViewAsItWas)
{
    AddSampleCranes();
    QImage image(800, 600, QImage::Format_RGB32);
    {
        // The canvas lives in a block of its own, so that drawing has ended before the image is
        // copied.
        TCanvas canvas(&image);
        plan->DrawView(&canvas, 0, TRect(0, 0, 800, 600));
    }
    const QImage before = image.copy();
    for (int tool : {int(velmarond::otRectangle), 16}) {
        SCOPED_TRACE(tool);
        TCanvas canvas(&image);
        // A new canvas does not know the view's origin, so it has to be set before the preview.
        // The logical rectangle is not needed, and null is accepted for it.
        plan->SetViewOrigin(&canvas, 0, TRect(0, 0, 800, 600), nullptr);
        for (int pass = 0; pass < 2; ++pass) {
            plan->ToolDrag(&canvas, tool, {-10, 2, 0}, {8, 12, 0}, TPenMode::NotXor, false, -1, 0, clBlue, 0.1, 0.0);
            // The first pass has to change the image, or the comparison after the second would
            // also hold for a preview that draws nothing.
            if (pass == 0)
                EXPECT_NE(image, before);
        }
        EXPECT_EQ(image, before);
    }
}

// Tool 16 moves the active crane, and this plan has none. Tool 7 has no shape to preview. Both
// have to leave the canvas without a single call.
TEST_F(PlanViewsTest, TheMovePreviewNeedsACraneAndOtherToolsAShape)
{
    TRecordingCanvas canvas;
    plan->ToolDrag(&canvas, 16, {}, {5, 0, 0}, TPenMode::NotXor, false, -1, 0, clBlue, 0.1, 0.0);
    plan->ToolDrag(&canvas, 7, {}, {5, 5, 0}, TPenMode::NotXor, false, -1, 0, clBlue, 0.1, 0.0);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

// The move preview follows the terrain: in the front view lifted by the
// ground's rise from the origin to the new place.
TEST_F(PlanViewsTest, TheMovedCraneStandsOnTheGroundAtItsNewPlace)
{
    AddSampleCranes();
    Terrain().SetType(5);  // a step up 3 at x = 5
    Terrain().SetHeight1(3.0);
    Terrain().SetLength1(5.0);
    // The ground's height at x = 20, beyond the step, less the height at the origin.
    const double rise = Terrain().GetHeightAt(0, 20.0) - Terrain().GetHeightAt(0, 0.0);
    ASSERT_NE(rise, 0.0);
    // Set by hand, because this test draws the previews without SetViewOrigin, which would
    // otherwise work out the zoom.
    Layer().Zoom = 10.0;
    TRecordingCanvas dragged, lifted, level;
    plan->ToolDrag(&dragged, 16, {}, {20, 0, 0}, TPenMode::NotXor, false, -1, 0, clBlue, 0.1, 0.0);
    Layer().DrawCranePreview(&lifted, 0, TPenMode::NotXor, {20, 0, 0}, rise);
    Layer().DrawCranePreview(&level, 0, TPenMode::NotXor, {20, 0, 0}, 0.0);
    ASSERT_FALSE(dragged.Calls().isEmpty());
    EXPECT_TRUE(dragged.Log() == lifted.Log());
    // Rules out that the rise is ignored altogether, in which case all three logs would be the
    // same.
    EXPECT_FALSE(dragged.Log() == level.Log());
}

// One state of the window for the help view, and what has to come of it.
struct HelpCase
{
    const char* name;
    int page;
    bool panelShown;
    // True draws the crane itself, false its chart diagram in the same place.
    bool outline;
    bool drawsCrane;
    // Equal to drawsCrane in all these rows, but not the same thing: without an active crane the
    // view stays white and is still repainted, as a later test shows.
    bool repaints;
};

// Resetting the origin and filling the background come first in every row, even with the panel
// hidden. What follows depends on the page shown beside the help view and on the outline switch.
TEST_F(PlanViewsTest, TheHelpViewShowsTheActiveCraneBesideTheShownView)
{
    AddSampleCranes();
    const HelpCase cases[] = {
        {"front page, outline", 0, true, true, true, true},
        {"left page, outline", 1, true, true, true, true},
        {"top page, side view", 2, true, true, true, true},
        {"rotation page, outline and arrow", 4, true, true, true, true},
        {"front page, chart diagram", 0, true, false, true, true},
        {"four views page", 3, true, true, false, false},
        {"measurements page", 6, true, true, false, false},
        {"panel hidden", 0, false, true, false, false},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingCanvas canvas;
        canvas.SetViewportOrigin({33, 44});  // left by an earlier drawing
        // Takes the call above out of the log, so that calls[0] is the first one DrawHelpView
        // makes itself.
        canvas.Clear();
        views.help = {&canvas, 200, 160, c.panelShown, c.outline, 2};
        views.pageIndex = c.page;
        // Counted per row; without the reset the repaints of earlier rows would add up.
        views.helpRepaints = 0;
        plan->DrawHelpView();
        const QList<TCanvasCall>& calls = canvas.Calls();
        ASSERT_GE(calls.size(), 2);
        EXPECT_EQ(calls[0].ToString(), QStringLiteral("SetViewportOrigin(0,0)"));
        EXPECT_EQ(calls[1].ToString(), QStringLiteral("FillRect(0,0,200,160)"));
        EXPECT_EQ(calls.size() > 2, c.drawsCrane);
        EXPECT_EQ(views.helpRepaints, c.repaints ? 1 : 0);
        // Looks at the last polygon only, so the orientation arrow has to be drawn after the crane
        // to be found.
        const bool arrow = !canvas.Calls(QStringLiteral("Polygon")).isEmpty() &&
                           canvas.Calls(QStringLiteral("Polygon")).last().Brush.Color() == 0x008000;
        EXPECT_EQ(arrow, c.page == 4 && c.outline);
        // In the side view the crane stands at the middle of the bottom edge, 200 / 2 = 100, and 5
        // pixels above it, 160 - 5 = 155.
        if (c.page == 2 && c.drawsCrane)
            EXPECT_EQ(canvas.ViewportOrigin(), QPoint(100, 155));
    }
}

// The rigging belongs to the plan's active crane, so a type changed for the sake of the drawing
// would stay changed in the plan.
TEST_F(PlanViewsTest, TheHelpViewOfTheLeftPageKeepsTheRigging)
{
    AddSampleCranes();
    cKranLoadRigging& rigging = *plan->Cranes->GetActiveCrane()->GetBoom()->GetLoad()->GetRigging();
    rigging.SetType(2);
    TRecordingCanvas canvas;
    views.help = {&canvas, 200, 160, true, true, 2};
    views.pageIndex = 1;
    plan->DrawHelpView();
    EXPECT_EQ(rigging.GetType(), 2);
}

// The origin is reset and the white fill made, and the repaint is still asked for; otherwise the
// picture of a crane that is gone would stay on the screen.
TEST_F(PlanViewsTest, WithoutAnActiveCraneTheHelpViewIsWhite)
{
    TRecordingCanvas canvas;
    views.help = {&canvas, 200, 160, true, true, 2};
    plan->DrawHelpView();
    ASSERT_EQ(canvas.Calls().size(), 2);
    EXPECT_EQ(canvas.Calls()[1].Brush.Color(), clWhite);
    EXPECT_EQ(views.helpRepaints, 1);
}

using planviewtest::DrawnPixels;

// Pictures to look at: the four views and the help view of a plan with
// the three sample cranes on a terrain step, a few drawing objects and the
// grid as lines.
TEST_F(PlanViewsTest, PicturesOfThePlanWithTheThreeSampleCranes)
{
    AddSampleCranes();
    Terrain().SetType(5);  // a step up beyond the cranes
    Terrain().SetHeight1(4.0);
    Terrain().SetLength1(32.0);
    // Mode 2 gives the grid as lines.
    Layer().GridMode = 2;
    Layer().ViewAngle = 35.0;
    // Shows 40 metres to either side, so that the step at x = 32 falls inside the pictures.
    views.gridDimension = 40;
    cBaseObject* text = Layer().AddObject(velmarond::otText, 3, {-30, 20, 0}, {-20, 22, 0},
                                          QStringLiteral("Velmarond"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(Layer().AddObject(velmarond::otRectangle, 1, {-35, -15, 0}, {-15, -5, 0}, QString()), nullptr);
    ASSERT_NE(Layer().AddObject(velmarond::otDimensioning, 0, {-25, 1, 0}, {25, 1, 0}, QString()), nullptr);
    for (int view : {0, 1, 2, 4}) {
        QImage image(1200, 800, QImage::Format_RGB32);
        {
            TCanvas canvas(&image);
            plan->DrawView(&canvas, view, TRect(0, 0, 1200, 800));
            // DrawView has left the viewport on the world origin in the middle of the view, so the
            // arrow's centre is (0, 0) here. In the arrow test the canvas is not moved and the
            // centre is given in canvas pixels.
            if (view == 1)
                plan->DrawOrientationArrow(&canvas, 800, 1200, 0.0, 0.0);
        }
        const QString file = testsupport::OutputDir() + QStringLiteral("/plan-view-%1.png").arg(view);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        // A low floor against an empty picture, 20000 of 960000 pixels; whether the drawing is
        // right is left to the eye.
        EXPECT_GT(DrawnPixels(image), 20000) << view;
    }
    const struct { const char* file; int page; bool outline; int scale; } helpViews[] = {
        {"plan-help-view-rotation", 4, true, 10}, {"plan-help-view-side", 2, true, 5}, {"plan-help-view-chart", 0, false, 5}};
    for (const auto& help : helpViews) {
        QImage image(300, 240, QImage::Format_RGB32);
        {
            TCanvas canvas(&image);
            // The window settings keep a pointer to the canvas of this block, so they are set anew
            // before each DrawHelpView.
            views.help = {&canvas, 300, 240, true, help.outline, help.scale};
            views.pageIndex = help.page;
            plan->DrawHelpView();
        }
        const QString file = testsupport::OutputDir() + QStringLiteral("/%1.png").arg(help.file);
        EXPECT_TRUE(image.save(file));
        EXPECT_GT(DrawnPixels(image), 300) << help.file;
    }
}

} // namespace
