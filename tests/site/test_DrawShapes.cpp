// The drawing objects on the 2D views, on the recording canvas: outlines,
// the aligned figures (tape measure, dimensioning, arrow), grips and lock
// pictures, texts, polylines, pictures, and the solids' projections.
#include "site/DrawTestSupport.h"

#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "core/NumberText.h"
#include "site/AlignedFigures.h"
#include "site/ObjectKinds.h"
#include "site/cCone.h"
#include "site/cCuboid.h"
#include "site/cCylinder.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cLine3D.h"
#include "site/cObjectList.h"
#include "site/cPentRoof.h"
#include "site/cPolygone.h"
#include "site/cRectangle.h"
#include "site/cSaddleRoof.h"
#include "site/cTank.h"
#include "site/cText.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using drawtest::CoordsOf;
using drawtest::GripCentres;
using drawtest::LayerAt;
using drawtest::PadlockCentres;
using Lines = std::vector<QList<int>>;
using Points = std::vector<QPoint>;

namespace {

const QString kLine = QStringLiteral("LineTo");

TEST(DrawShapes, ASelectedRectangleShowsItsEightGripsInFrontAndTopView)
{
    auto layer = LayerAt(10.0);
    TRecordingCanvas front;
    layer->DrawShape(&front, velmarond::otRectangle, {0, 0, 0}, {2, 1, 0}, TPenMode::Copy, true, 0,
                     0, clRed, 0.05, 0.0, 0.0, 0, 1.0);
    // At zoom 10 the corner (2, 1) is pixel (20, -10) in front and (20, 10) from the top, where
    // the second coordinate runs down the screen. While the shape is selected only its first
    // Rectangle call is compared.
    EXPECT_EQ(CoordsOf(front, QStringLiteral("Rectangle"))[0], QList<int>({0, 0, 20, -10}));
    EXPECT_EQ(front.Calls(QStringLiteral("Rectangle"))[0].Brush.Style(), TBrushStyle::Clear);
    // The order is part of the check: the two defining points, the other two corners, then the
    // middles of the edges. A locked rectangle shows its padlocks at the same places in the same
    // order.
    EXPECT_EQ(GripCentres(front), (Points{{0, 0}, {20, -10}, {0, -10}, {20, 0}, {10, 0}, {10, -10},
                                          {0, -5}, {20, -5}}));
    TRecordingCanvas top;
    layer->DrawShape(&top, velmarond::otRectangle, {0, 0, 0}, {2, 1, 0}, TPenMode::Copy, false, 0,
                     1, clRed, 0.05, 0.0, 0.0, 0, 1.0);
    EXPECT_EQ(CoordsOf(top, QStringLiteral("Rectangle")), (Lines{{0, 0, 20, 10}}));

    // The rotating view shows no grips.
    TRecordingCanvas turning;
    layer->DrawShape(&turning, velmarond::otRectangle, {0, 0, 0}, {2, 1, 0}, TPenMode::Copy, true,
                     0, 4, clRed, 0.05, 0.0, 0.0, 0, 1.0);
    EXPECT_TRUE(GripCentres(turning).empty());
}

TEST(DrawShapes, LinesEllipsesAndTrianglesFromTheirTwoPoints)
{
    auto layer = LayerAt(10.0);
    TRecordingCanvas canvas;
    layer->DrawShape(&canvas, velmarond::otTriangle, {0, 0, 0}, {2, 1, 0}, TPenMode::Copy, false,
                     0, 0, clRed, 0.05, 0.0, 0.0, 0, 1.0);
    // The base runs along the lower edge of the box, and the apex stands over its middle at full
    // height: x 20 / 2 = 10, y -10.
    EXPECT_EQ(CoordsOf(canvas, kLine), (Lines{{0, 0, 20, 0}, {20, 0, 10, -10}, {10, -10, 0, 0}}));
    // The canvas keeps adding to its record, so it has to be emptied between two shapes.
    canvas.Clear();
    layer->DrawShape(&canvas, velmarond::otEllipse, {0, 0, 0}, {2, 1, 0}, TPenMode::Copy, false,
                     0, 1, clRed, 0.25, 0.0, 0.0, 0, 1.0);
    ASSERT_EQ(canvas.Calls(QStringLiteral("Ellipse")).size(), 1);
    EXPECT_EQ(canvas.Calls(QStringLiteral("Ellipse"))[0].Coords, QList<int>({0, 0, 20, 10}));
    // The line width is in world units: 0.25 at zoom 10 is 2.5 pixels, which becomes a pen of 2.
    EXPECT_EQ(canvas.Calls(QStringLiteral("Ellipse"))[0].Pen.Width(), 2);
}

// The dimensioning of the numbers: zoom 20, line width 0.1, text height 1.
class Dimensioning : public ::testing::Test
{
protected:
    // Always the front view. Calls add up on the shared canvas, so a test that draws more than
    // once clears it in between or expects the sum.
    void Draw(const cVector3D& p1, const cVector3D& p2, bool selected = true)
    {
        layer->DrawShape(&canvas, velmarond::otDimensioning, p1, p2, TPenMode::Copy, selected, 0,
                         0, clBlue, 0.1, 0.0, 0.0, 0, 1.0);
    }
    // The length is written with the decimal separator in force, so a point is fixed for the life
    // of the fixture; otherwise the expected "10.00" would depend on the settings.
    testsupport::ScopedDecimalSeparator point{QLatin1Char('.')};
    std::unique_ptr<cDraw> layer = LayerAt(20.0);
    TRecordingCanvas canvas;
};

TEST_F(Dimensioning, LineBarsHeadsAndUprightTextAboveTheLine)
{
    Draw({0, 0, 0}, {10, 0, 0});
    // Ten units at zoom 20 are 200 pixels. The line stops 14 pixels short of either end, from 14
    // to 186, to leave room for the heads, while the bars at both ends reach 14 pixels up and
    // down.
    EXPECT_EQ(CoordsOf(canvas, kLine),
              (Lines{{14, 0, 186, 0}, {0, 14, 0, -14}, {200, 14, 200, -14}}));
    for (const TCanvasCall& call : canvas.Calls(kLine))
        EXPECT_EQ(call.Pen.Width(), 2);
    EXPECT_EQ(CoordsOf(canvas, QStringLiteral("Polygon")),
              (Lines{{14, 3, 0, 0, 14, -3}, {186, 3, 200, 0, 186, -3}}));
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("Polygon"))) {
        EXPECT_EQ(call.Brush.Color(), clBlue);
        // The heads are filled without an edge, because a pen of 2 pixels would push their tips
        // past the measured points.
        EXPECT_EQ(call.Pen.Style(), TPenStyle::Clear);
    }
    const auto texts = canvas.Calls(QStringLiteral("TextOut"));
    // The text is 5 * 6 = 30 pixels wide, so centred on 100 it starts at 100 - 15 = 85. Its top at
    // -15 and its bottom at -2 mean a measured height of 13: the recording canvas does not follow
    // the font height of 20 here.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Text, QStringLiteral("10.00"));
    EXPECT_EQ(texts[0].Font.Height(), 20);
    EXPECT_EQ(texts[0].Font.Color(), clBlue);
    // Centred (5 characters of 6 pixels) with its bottom 2 pixels above the line.
    EXPECT_EQ(texts[0].Coords, QList<int>({85, -15}));
    // The orientation is in tenths of a degree. A line to the right has the angle 360, not 0,
    // hence 3600, which turns the text a full circle and leaves it upright.
    EXPECT_EQ(texts[0].Font.Orientation(), 3600);
    // Unlike the rectangle with its eight, a dimensioning has grips at its two ends only.
    EXPECT_EQ(GripCentres(canvas), (Points{{0, 0}, {200, 0}}));
}

TEST_F(Dimensioning, DrawnBackwardsItsTextStaysUprightInTheSamePlace)
{
    Draw({10, 0, 0}, {0, 0, 0});
    const auto texts = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Coords, QList<int>({85, -15}));
    // The line itself points at 180 degrees, which would put the text upside down. It is turned by
    // a half circle to 0, and its place stays that of the forward case.
    EXPECT_EQ(texts[0].Font.Orientation(), 0);
    EXPECT_EQ(cDraw::GetLineAngle(true, {10, 0, 0}, {0, 0, 0}), 180.0);
}

TEST_F(Dimensioning, TooShortDrawsNothingAndADragLeavesOutTheText)
{
    // 0.04 units at zoom 20 are 0.8 pixels, less than one. Being selected makes no difference: no
    // grip may appear either. The second call does the same for an upright line that is not
    // selected.
    Draw({0, 0, 0}, {0.04, 0, 0});
    Draw({0, 0, 0}, {0, 0.04, 0}, false);
    EXPECT_TRUE(canvas.Calls(kLine).isEmpty());
    EXPECT_TRUE(canvas.Calls(QStringLiteral("Rectangle")).isEmpty());
    EXPECT_TRUE(canvas.Calls(QStringLiteral("TextOut")).isEmpty());

    // Either flag alone has to suppress the text. Each is set back after its drawing, so the
    // second round tests the other flag by itself.
    for (bool* flag : {&layer->ToolDragging, &layer->ObjectMoving}) {
        canvas.Clear();
        *flag = true;
        Draw({0, 0, 0}, {10, 0, 0});
        *flag = false;
        EXPECT_TRUE(canvas.Calls(QStringLiteral("TextOut")).isEmpty());
        // Just the text goes during a drag: the line with its two bars and both heads are still
        // drawn.
        EXPECT_EQ(canvas.Calls(kLine).size(), 3);
        EXPECT_EQ(canvas.Calls(QStringLiteral("Polygon")).size(), 2);
    }
}

// With the application's unit of length the length reads with its unit.
TEST_F(Dimensioning, TheLengthCarriesTheUnitOfLength)
{
    QTemporaryDir dir;
    // The unit comes from the application instance, so the drawing must happen while it exists. In
    // the tests above there is no instance, and the bare number is expected.
    cApp* app = cApp::CreateInstance(AppTestSetup(dir.path()));
    const QString unit = app->GetLengthUnitText();
    Draw({0, 0, 0}, {10, 0, 0});
    // Freed before the assertions, since a failing ASSERT leaves the function at once and would
    // leave the instance behind for later tests. The unit is a string of its own and stays valid.
    cApp::FreeInstance();
    ASSERT_FALSE(unit.isEmpty());
    const auto texts = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Text, QStringLiteral("10.00 ") + unit);
}

TEST(DrawShapes, LineAnglesFollowTheViewsVerticalDirection)
{
    struct Case { cVector3D p1, p2; bool top; double angle; };
    // In front y points up, so an upward line has 90 degrees; in the top view the same points run
    // down the screen and give 270. The result is not brought into one range: right is 360 rather
    // than 0, and the top view diagonal is -45 rather than 315, so callers have to cope with both.
    const Case cases[] = {{{0, 0, 0}, {0, 1, 0}, false, 90.0},  {{0, 0, 0}, {0, 1, 0}, true, 270.0},
                          {{0, 1, 0}, {0, 0, 0}, false, 270.0}, {{0, 0, 0}, {1, 0, 0}, false, 360.0},
                          {{0, 0, 0}, {1, 1, 0}, false, 45.0},  {{0, 0, 0}, {1, 1, 0}, true, -45.0},
                          {{1, 0, 0}, {0, 1, 0}, false, 135.0}, {{1, 0, 0}, {0, 1, 0}, true, 225.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(cDraw::GetLineAngle(c.top, c.p1, c.p2), c.angle, 1e-9)
            << c.p2.x << "," << c.p2.y << (c.top ? " top" : " front");
}

TEST(DrawShapes, ATurnByAFullCircleDrawsAsNoTurn)
{
    TRecordingCanvas none;
    TRecordingCanvas full;
    // The sine of a full circle is not exactly 0 in floating point. As pixels are cut to whole
    // numbers, a value a hair below one would land a pixel off, so the entire logs of both
    // drawings are compared.
    velmarond::DrawArrowFigure(none, velmarond::AlignedFrame({3, 4}, 200.0, 14.0, 0.0), clRed);
    velmarond::DrawArrowFigure(full, velmarond::AlignedFrame({3, 4}, 200.0, 14.0, 360.0), clRed);
    EXPECT_EQ(none.Log(), full.Log());
    // The tip is at 3 + 200 = 203 and the head starts 14 before it, at 189, where the shaft ends
    // too. The corners at 7 and 0 about the axis at 4 fit a half width of 3.5 cut to whole pixels:
    // 7.5 gives 7 and 0.5 gives 0. The first point is repeated to close the head.
    EXPECT_EQ(CoordsOf(full, QStringLiteral("Polygon")),
              (Lines{{189, 7, 203, 4, 189, 0, 189, 7}}));
    EXPECT_EQ(CoordsOf(full, kLine), (Lines{{3, 4, 189, 4}}));
}

TEST(DrawShapes, TheTapeMeasureHasBlackHeadsAndNoGripsWhenShort)
{
    auto layer = LayerAt(20.0);
    TRecordingCanvas canvas;
    // The tape measure is asked for by its code 1, and the red passed in must not show: it has a
    // line colour of its own. It has the heads of a dimensioning but no bars, hence a single line.
    layer->DrawShape(&canvas, 1, {0, 0, 0}, {10, 0, 0}, TPenMode::Copy, true, 0, 0, clRed, 0.1,
                     0.0, 0.0, 0, 1.0);
    ASSERT_EQ(canvas.Calls(kLine).size(), 1);
    EXPECT_EQ(canvas.Calls(kLine)[0].Pen.Color(), 0x3EB5FF);
    EXPECT_EQ(canvas.Calls(kLine)[0].Pen.Width(), 2);
    EXPECT_EQ(CoordsOf(canvas, QStringLiteral("Polygon")),
              (Lines{{14, 3, 0, 0, 14, -3}, {186, 3, 200, 0, 186, -3}}));
    EXPECT_EQ(canvas.Calls(QStringLiteral("Polygon"))[0].Brush.Color(), clBlack);
    // Selected, it has the eight grips of a box, where a dimensioning has two.
    EXPECT_EQ(GripCentres(canvas).size(), 8u);
    canvas.Clear();
    // 0.01 units are 0.2 pixels. A dimensioning this short would draw nothing, but the tape
    // measure keeps its line, so something is visible from the start of a drag.
    layer->DrawShape(&canvas, 1, {0, 0, 0}, {0.01, 0, 0}, TPenMode::Copy, true, 0, 0, clRed, 0.1,
                     0.0, 0.0, 0, 1.0);
    EXPECT_EQ(canvas.Calls(kLine).size(), 1);  // the plain line only
    EXPECT_TRUE(GripCentres(canvas).empty());
}

TEST(DrawShapes, LockedObjectsShowPadlocksAndTextsAFrame)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    auto* rectangle = list.AddRectangle(0, {0, 0}, {2, 1});
    auto* text = list.AddText(0, {1, 2}, QStringLiteral("Crane"));
    // The font size is in world units: 1.3 at zoom 10 gives the 13 pixels checked below.
    text->SetFontSize(1.3);
    rectangle->SetLocked(true);
    text->SetLocked(true);
    list.Select(0);
    list.Select(1);
    TRecordingCanvas canvas;
    layer->DrawObjects(&canvas, &list, 0, 0.0);
    // A locked object shows padlocks in place of its grips, never both.
    EXPECT_TRUE(GripCentres(canvas).empty());
    const auto rectangles = canvas.Calls(QStringLiteral("Rectangle"));
    ASSERT_EQ(rectangles.size(), 2);  // the outline and the text's frame
    // The text at its anchor in a font of 13 pixels; framed grey among two.
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut"))[0].Coords, QList<int>({10, -20}));
    EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut"))[0].Font.Height(), 13);
    // The frame follows the measured text: 5 characters of 6 pixels make 10 to 40, and 13 pixels
    // of height make -20 to -7.
    EXPECT_EQ(rectangles[1].Coords, QList<int>({10, -20, 40, -7}));
    EXPECT_EQ(rectangles[1].Pen.Color(), clGray);
    // Eight places for the rectangle, then just the four corners of the text frame, in the order
    // in which the objects were added.
    EXPECT_EQ(PadlockCentres(canvas),
              (Points{{0, 0}, {20, -10}, {0, -10}, {20, 0}, {10, 0}, {10, -10}, {0, -5}, {20, -5},
                      {10, -20}, {40, -7}, {10, -7}, {40, -20}}));

    // Alone and unlocked: a red frame, no grips.
    text->SetLocked(false);
    // The frame is red only when the text is the sole selected object, so the rectangle has to
    // leave the selection first.
    list.UnselectAll();
    list.Select(1);
    canvas.Clear();
    layer->DrawObject(&canvas, &list, 1, 0, 0.0);
    EXPECT_EQ(canvas.Calls(QStringLiteral("Rectangle"))[0].Pen.Color(), clRed);
    EXPECT_TRUE(PadlockCentres(canvas).empty());
    EXPECT_TRUE(GripCentres(canvas).empty());
    canvas.Clear();
    // An index below 0 or past the end is ignored without any drawing, so callers need not check
    // it.
    layer->DrawObject(&canvas, &list, -1, 0, 0.0);
    layer->DrawObject(&canvas, &list, 7, 0, 0.0);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST(DrawShapes, EveryPointOfAPolylineGetsOneGrip)
{
    struct Case { int type; int points; size_t segments; size_t grips; };
    // Four points make three segments when open and four when closed. A single point has no
    // segment even when closed, yet still gets its grip, and an empty polyline draws nothing at
    // all.
    const Case cases[] = {{velmarond::otPolygone, 4, 3, 4}, {velmarond::otClosedPolygone, 4, 4, 4},
                          {velmarond::otPolygone, 1, 0, 1}, {velmarond::otClosedPolygone, 1, 0, 1},
                          {velmarond::otPolygone, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " of " << c.points);
        auto layer = LayerAt(10.0);
        cObjectList& list = *layer->GetObjectList();
        auto object = list.CreateObject(QString(), c.type, 1);
        auto* line = dynamic_cast<cPolygone*>(object.get());
        // The points zigzag, (0, 0), (1, 1), (2, 0), (3, 1), so that no two share a place and a
        // mixed-up order would be noticed.
        for (int i = 0; i < c.points; ++i)
            line->AddPoint({double(i), double(i % 2)});
        // The list takes over ownership here. The points are added before that, through a plain
        // pointer to the same object.
        list.AddObject(std::move(object));
        list.Select(0);
        TRecordingCanvas canvas;
        layer->DrawObject(&canvas, &list, 0, 1, 0.0);
        EXPECT_EQ(size_t(canvas.Calls(kLine).size()), c.segments);
        // Grips come in the order of the points. In the top view y keeps its sign, so the second
        // one is at (10, 10).
        const Points grips = GripCentres(canvas);
        EXPECT_EQ(grips.size(), c.grips);
        for (size_t i = 0; i < grips.size(); ++i)
            EXPECT_EQ(grips[i], QPoint(int(i) * 10, int(i % 2) * 10));
    }
}

TEST(DrawShapes, ASelectedCalibratedPictureShowsItsMarkUnderItsGrip)
{
    cImageStorage store;
    cDraw layer(nullptr, &store);
    layer.Zoom = 10.0;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    cImage* image = layer.AddImageObject(0, {0, 0, 0}, {4, 2, 0}, picture);
    // This makes the picture a calibrated one, which is what brings up the mark looked for below.
    image->SetUseDimensioning(true);
    image->SetProportional(false);
    cObjectList& list = *layer.GetObjectList();
    list.Select(0);
    TRecordingCanvas canvas;
    layer.DrawPictures(&canvas, &list, 0, 0.0);
    std::vector<QList<int>> marks;
    // The mark is recognised by its size of 16 by 16 pixels, so any other picture painted with
    // Draw is left out.
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("Draw")))
        if (call.ImageSize == QSize(16, 16))
            marks.push_back(call.Coords);
    EXPECT_EQ(marks, (Lines{{0, -20}}));
    // The picture is given from (0, 0) to (4, 2), but its box is handled from the upper left to
    // the lower right: the first grip is at (0, -20), where the mark is painted too, and the
    // second at (40, 0).
    EXPECT_EQ(GripCentres(canvas), (Points{{0, -20}, {40, 0}, {0, 0}, {40, -20}, {20, -20},
                                           {20, 0}, {0, -10}, {40, -10}}));
    // The picture's rectangle: the greater y higher on the screen.
    EXPECT_EQ(canvas.Calls(QStringLiteral("StretchDraw"))[0].Coords.mid(0, 4),
              QList<int>({0, -20, 40, 0}));
}

// ---- solids ------------------------------------------------------------

void DrawSolid(cDraw& layer, TRecordingCanvas& canvas, int type, const cVector3D& p1,
               const cVector3D& p2, double rotation, int view, bool selected = false,
               double viewAngle = 0.0)
{
    // Of the two angles the first turns the solid itself and the second turns the view; the latter
    // matters in the rotating view, 4.
    layer.DrawShape(&canvas, type, p1, p2, TPenMode::Copy, selected, 0, view, clBlack, 0.05,
                    rotation, viewAngle, 0, 0.7);
}

TEST(SolidOutlines, ACuboidInTheTopFrontAndSideViews)
{
    auto layer = LayerAt(10.0);
    // The three sizes differ on purpose, 4 long, 2 high and 3 deep, so a view that mixes up its
    // axes gives wrong numbers: top 40 by 30, front 40 by 20, side 30 by 20.
    const cVector3D p1(0, 0, 0), p2(4, 2, 3);
    TRecordingCanvas top, front, side;
    DrawSolid(*layer, top, velmarond::otCuboid, p1, p2, 0.0, 1);
    DrawSolid(*layer, front, velmarond::otCuboid, p1, p2, 0.0, 0);
    DrawSolid(*layer, side, velmarond::otCuboid, p1, p2, 0.0, 2);
    // The top view goes once around the footprint. The front and side views draw the base, the top
    // row and then the two uprights.
    EXPECT_EQ(CoordsOf(top, kLine),
              (Lines{{0, 0, 40, 0}, {40, 0, 40, 30}, {40, 30, 0, 30}, {0, 30, 0, 0}}));
    EXPECT_EQ(CoordsOf(front, kLine),
              (Lines{{40, 0, 0, 0}, {40, -20, 0, -20}, {0, 0, 0, -20}, {40, 0, 40, -20}}));
    EXPECT_EQ(CoordsOf(side, kLine),
              (Lines{{30, 0, 0, 0}, {30, -20, 0, -20}, {0, 0, 0, -20}, {30, 0, 30, -20}}));
}

// A cuboid shows its fill colour on the 2D views: the face the view sees
// painted without an edge, then the outline over it.
TEST(SolidOutlines, ACuboidIsFilledWithItsFillColourUnderItsOutline)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    auto* cuboid = dynamic_cast<cCuboid*>(layer->AddObject(velmarond::otCuboid, 3, {0, 0, 0}, {4, 2, 0}, QString()));
    ASSERT_NE(cuboid, nullptr);
    // The points are set again in space, since those given to AddObject have no depth: the cuboid
    // is to be 3 deep.
    cuboid->SetP1(0, 0, 0);
    cuboid->SetP2(4, 2, 3);
    cuboid->SetFillColor(0x2080C0);
    cuboid->SetPenColor(clBlack);
    struct Case
    {
        int view;
        QList<int> face;
    };
    const Case cases[] = {
        {1, {0, 0, 40, 0, 40, 30, 0, 30}},     // the footprint
        {0, {0, 0, 40, 0, 40, -20, 0, -20}},   // front: length by height
        {2, {0, 0, 30, 0, 30, -20, 0, -20}},   // side: depth by height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        TRecordingCanvas canvas;
        // Fills and outlines are separate passes. Both go to the same canvas, fills first, so the
        // record shows the order; the other way round the face would cover half of the outline.
        layer->DrawSolidFills(&canvas, &list, c.view, 0.0);
        layer->DrawObject(&canvas, &list, list.Count() - 1, c.view, 0.0);
        // Kept in a local, so that both searches and their end marks refer to the same list.
        const QList<TCanvasCall> calls = canvas.Calls();
        const auto fill = std::find_if(calls.begin(), calls.end(),
                                       [](const TCanvasCall& call) { return call.Name == QLatin1String("Polygon"); });
        // Nothing may be read through the iterator until it is known to point at a call.
        ASSERT_NE(fill, calls.end());
        EXPECT_EQ(fill->Brush.Color(), 0x2080C0);
        EXPECT_EQ(fill->Brush.Style(), TBrushStyle::Solid);
        EXPECT_EQ(fill->Pen.Style(), TPenStyle::Clear);
        // The corners are compared after sorting, so the test fixes the face but not its first
        // corner or its direction.
        std::vector<QPoint> corners, expected;
        for (qsizetype i = 0; i + 1 < fill->Coords.size(); i += 2)
            corners.emplace_back(fill->Coords[i], fill->Coords[i + 1]);
        for (qsizetype i = 0; i + 1 < c.face.size(); i += 2)
            expected.emplace_back(c.face[i], c.face[i + 1]);
        const auto byXY = [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); };
        std::sort(corners.begin(), corners.end(), byXY);
        std::sort(expected.begin(), expected.end(), byXY);
        EXPECT_EQ(corners, expected);
        // The outline comes after the fill, in the pen colour.
        const auto outline = std::find_if(fill, calls.end(),
                                          [](const TCanvasCall& call) { return call.Name == QLatin1String("LineTo"); });
        // This search began at the fill and not at the start of the list, so a line drawn before
        // the face does not count.
        ASSERT_NE(outline, calls.end());
        EXPECT_EQ(outline->Pen.Color(), clBlack);
        EXPECT_EQ(outline->Pen.Style(), TPenStyle::Solid);
    }

    // On an image: the fill inside, the outline at the edge.
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the canvas before the pixels are read.
        TCanvas canvas(&image);
        canvas.SetViewportOrigin(QPoint(10, 10));
        layer->DrawSolidFills(&canvas, &list, 1, 0.0);
        layer->DrawObject(&canvas, &list, list.Count() - 1, 1, 0.0);
    }
    // With the origin at (10, 10) the footprint covers x 10 to 50 and y 10 to 40, so (30, 25) is
    // its middle and (10, 25) lies on its left edge. The mask removes the alpha byte, which the
    // expected values leave out.
    EXPECT_EQ(image.pixel(30, 25) & 0xFFFFFF, velmarond::ToQColor(0x2080C0).rgb() & 0xFFFFFF);
    EXPECT_EQ(image.pixel(10, 25) & 0xFFFFFF, 0u);
}

TEST(SolidOutlines, ATurnedCuboidShowsItsFacingEdge)
{
    auto layer = LayerAt(10.0);
    TRecordingCanvas front;
    DrawSolid(*layer, front, velmarond::otCuboid, {0, 0, 0}, {4, 2, 3}, 30.0, 0);
    const Lines lines = CoordsOf(front, kLine);
    // Four lines as in the straight view plus the edge that faces the viewer. The assertion guards
    // the access to lines[4] below.
    ASSERT_EQ(lines.size(), 5u);
    // The corners turned by 30 degrees about the centre (20, 15).
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // With half sizes 20 and 15 the corners come to about -4.8, 44.8, 29.8 and 10.2. The same four
    // values result from a turn the other way, so the direction is not tested here. The base line
    // runs from the greatest to the least, and one pixel is allowed for the cut to whole numbers.
    const double xs[] = {20 - 20 * c - 15 * s, 20 + 20 * c + 15 * s, 20 + 20 * c - 15 * s,
                         20 - 20 * c + 15 * s};
    EXPECT_NEAR(lines[0][0], *std::max_element(std::begin(xs), std::end(xs)), 1.0);
    EXPECT_NEAR(lines[0][2], *std::min_element(std::begin(xs), std::end(xs)), 1.0);
    // A vertical edge from the base to the top row within the outline.
    EXPECT_EQ(lines[4][0], lines[4][2]);
    EXPECT_EQ(lines[4][1], 0);
    EXPECT_EQ(lines[4][3], -20);
    // The facing edge may stand at either inner corner; it is only required to lie between the
    // ends of the base line.
    EXPECT_GE(lines[4][0], lines[0][2]);
    EXPECT_LE(lines[4][0], lines[0][0]);
}

TEST(SolidOutlines, RoofsAndTanksShowTheSideTheyTurnToTheViewer)
{
    auto layer = LayerAt(10.0);
    const cVector3D p1(0, 0, 0), p2(4, 2, 3);
    struct Case { int type; int view; double rotation; Lines lines; int ellipses, arcs, boxes; };
    // The box is the same for each: 40 wide, 30 deep and 20 high in pixels. The gable's apex is
    // therefore at 40 / 2 = 20. The last three numbers count whole ellipses, arcs and plain boxes,
    // so a roof must not produce a curve nor a straight tank a line.
    const Case cases[] = {
        // Gable towards the viewer: a triangle over the base line.
        {velmarond::otSaddleRoof, 0, 0.0, {{40, 0, 0, 0}, {0, 0, 20, -20}, {20, -20, 40, 0}}, 0, 0, 0},
        // Along the eaves: base to ridge.
        {velmarond::otSaddleRoof, 2, 0.0,
         {{30, 0, 0, 0}, {0, 0, 0, -20}, {0, -20, 30, -20}, {30, -20, 30, 0}}, 0, 0, 0},
        // The pent roof's high edge stands at q2.
        {velmarond::otPentRoof, 0, 0.0, {{40, 0, 0, 0}, {0, 0, 40, -20}, {40, -20, 40, 0}}, 0, 0, 0},
        // A tank seen along its axis, and from its side.
        {velmarond::otTank, 2, 0.0, {}, 1, 0, 0},
        {velmarond::otTank, 0, 0.0, {}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " in view " << c.view);
        TRecordingCanvas canvas;
        DrawSolid(*layer, canvas, c.type, p1, p2, c.rotation, c.view);
        EXPECT_EQ(CoordsOf(canvas, kLine), c.lines);
        EXPECT_EQ(canvas.Calls(QStringLiteral("Ellipse")).size(), c.ellipses);
        EXPECT_EQ(canvas.Calls(QStringLiteral("Arc")).size(), c.arcs);
        EXPECT_EQ(canvas.Calls(QStringLiteral("Rectangle")).size(), c.boxes);
    }
    // Turned, a tank shows its two body lines, the near end whole and the far
    // end as half an ellipse.
    TRecordingCanvas turned;
    // At 30 degrees neither the end nor the side of the tank faces the viewer, so it can be drawn
    // neither as one ellipse nor as a box.
    DrawSolid(*layer, turned, velmarond::otTank, p1, p2, 30.0, 0);
    EXPECT_EQ(turned.Calls(kLine).size(), 2);
    EXPECT_EQ(turned.Calls(QStringLiteral("Ellipse")).size(), 1);
    EXPECT_EQ(turned.Calls(QStringLiteral("Arc")).size(), 1);
}

TEST(SolidOutlines, ACylinderInTheRotatingViewTakesTheTurnedEllipsesWidth)
{
    auto layer = LayerAt(10.0);
    // In pixels the half axes are 10 along x and 20 along z, and the height is 30. The first point
    // has the greater z, so the points need not be in ascending order in each axis.
    const cVector3D p1(0, 0, 4), p2(2, 3, 0);
    const int centre = 10;
    struct Case { double viewAngle; double half; };
    // Seen along x the width comes from the z axis, but with a sine of 88 degrees: 20 * 0.9994 =
    // 19.99 instead of 20. After the cut to whole pixels this matters, as the outer end falls at
    // 39 and not at 40.
    for (const Case c : {Case{0.0, 10.0}, Case{90.0, 20.0 * std::sin(88.0 * M_PI / 180.0)}}) {
        SCOPED_TRACE(c.viewAngle);
        TRecordingCanvas canvas;
        DrawSolid(*layer, canvas, velmarond::otCylinder, p1, p2, 0.0, 4, false, c.viewAngle);
        const Lines lines = CoordsOf(canvas, kLine);
        ASSERT_EQ(lines.size(), 4u);
        // The centre turns with the view about the origin.
        const QPoint e = velmarond::PixelTurn(c.viewAngle).About({0, 0}, centre, 20);
        EXPECT_EQ(lines[0], QList<int>({int(e.x() - c.half), 0, int(e.x() + c.half), 0}));
        EXPECT_EQ(lines[1][1], -30);
    }
}

TEST(SolidOutlines, GripsOfSelectedSolids)
{
    auto layer = LayerAt(20.0);
    const cVector3D p1(0, 0, 0), p2(4, 2, 3);
    TRecordingCanvas top;
    DrawSolid(*layer, top, velmarond::otCuboid, p1, p2, 0.0, 1, true);
    // Zoom 20 makes the footprint 80 by 60 pixels, with grips at the corners and at the middles of
    // the edges.
    EXPECT_EQ(GripCentres(top), (Points{{0, 0}, {80, 60}, {80, 0}, {0, 60}, {40, 0}, {40, 60},
                                        {80, 30}, {0, 30}}));
    const auto lines = top.Calls(kLine);
    ASSERT_EQ(lines.size(), 5u);
    // Besides its four edges a selected cuboid has a green mark in the top view: a line of 15
    // pixels from the centre (40, 30) and at its end a circle 12 pixels across, about (40, 45). In
    // not-xor mode a second drawing of it would remove it again.
    EXPECT_EQ(lines[4].Coords, QList<int>({40, 30, 40, 45}));
    EXPECT_EQ(lines[4].Pen.Color(), clGreen);
    EXPECT_EQ(lines[4].Pen.Mode(), TPenMode::NotXor);
    EXPECT_EQ(CoordsOf(top, QStringLiteral("Ellipse")), (Lines{{34, 39, 46, 51}}));

    TRecordingCanvas cylinder;
    DrawSolid(*layer, cylinder, velmarond::otCylinder, p1, p2, 0.0, 1, true);
    EXPECT_EQ(GripCentres(cylinder).size(), 8u);
    // A cylinder has no such mark, so its only ellipse is its own outline.
    EXPECT_EQ(cylinder.Calls(QStringLiteral("Ellipse")).size(), 1);  // the outline only

    TRecordingCanvas turned;
    // A turned cuboid is left with two grips in front, one above the other: at the top, 2 * 20 =
    // 40 pixels up, and on the ground.
    DrawSolid(*layer, turned, velmarond::otCuboid, p1, p2, 45.0, 0, true);
    const Points two = GripCentres(turned);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].y(), -40);
    EXPECT_EQ(two[1].y(), 0);
    EXPECT_EQ(two[0].x(), two[1].x());

    struct Case { int type; int view; size_t grips; };
    // Cones have eight grips in front and from the top, a line in space has one at each end, and
    // in the rotating view a selected cuboid shows none.
    for (const Case c : {Case{velmarond::otCone, 0, 8}, Case{velmarond::otCone, 1, 8},
                         Case{velmarond::otLine3D, 0, 2}, Case{velmarond::otLine3D, 1, 2},
                         Case{velmarond::otCuboid, 4, 0}}) {
        TRecordingCanvas canvas;
        DrawSolid(*layer, canvas, c.type, p1, p2, 0.0, c.view, true);
        EXPECT_EQ(GripCentres(canvas).size(), c.grips) << c.type << " view " << c.view;
    }
}

} // namespace
