// The feedback of a drag of selected drawing objects: not-xor outlines with
// their grips as the drag would leave them, in the view under the mouse and
// for solids in the other two views, and the three captions.
#include "site/DrawTestSupport.h"

#include "core/cMath2d.h"
#include "platform/TCanvas.h"
#include "site/ObjectKinds.h"
#include "site/cCuboid.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cRectangle.h"
#include "site/cText.h"
#include "support/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

using drawtest::CoordsOf;
using drawtest::GripCentres;
using drawtest::LayerAt;
using drawtest::RecordedCaptions;
using Lines = std::vector<QList<int>>;
using Points = std::vector<QPoint>;

namespace {

// The name under which the recording canvas logs a segment. The coordinates of such a call are
// start and end: x1, y1, x2, y2.
const QString kLine = QStringLiteral("LineTo");

TEST(EditFeedback, ResizingARectangleWritesItsExtentsInTheUsersSeparator)
{
    struct Case { QChar separator; const char *h, *v, *l; };
    for (const Case c : {Case{QLatin1Char('.'), "5.00", "4.00", "l=6.403"},
                         Case{QLatin1Char(','), "5,00", "4,00", "l=6,403"}}) {
        // In force until the end of the pass, so it has to be set before the captions are written.
        testsupport::ScopedDecimalSeparator separator(c.separator);
        auto layer = LayerAt(10.0);
        cObjectList& list = *layer->GetObjectList();
        list.AddRectangle(1, {0, 0}, {4, 3});
        list.Select(0);
        TRecordingCanvas canvas;
        RecordedCaptions captions;
        // Grip 3 is the corner (4, 3). Moved by (1, 1) it lies at (5, 4), which gives 5 by 4 and
        // the diagonal sqrt(25 + 16) = 6.403. At ten pixels to a unit the outline is 0, 0, 50, 40.
        layer->DrawEditFeedback(&list, &canvas, nullptr, nullptr, nullptr, 0, {1, 1}, {5, 4}, 3, 1,
                                &captions, 0.0);
        EXPECT_EQ(captions.horizontal, QString::fromLatin1(c.h));
        EXPECT_EQ(captions.vertical, QString::fromLatin1(c.v));
        EXPECT_EQ(captions.length, QString::fromLatin1(c.l));
        const auto outline = canvas.Calls(QStringLiteral("Rectangle"));
        ASSERT_FALSE(outline.isEmpty());
        EXPECT_EQ(outline[0].Coords, QList<int>({0, 0, 50, 40}));
        EXPECT_EQ(outline[0].Pen.Mode(), TPenMode::NotXor);
        EXPECT_EQ(GripCentres(canvas).size(), 8u);
    }
}

// A polyline (0, 0), (2, 0), (2, 2) in the top view at zoom 10, dragged by
// (1, 0) while holding a vertex, or (-1) the whole line.
TEST(EditFeedback, APolylineShowsTheSegmentsOfTheVertexItHolds)
{
    struct Case { int type; int grip; Lines lines; Points grips; };
    const int open = velmarond::otPolygone, closed = velmarond::otClosedPolygone;
    // Pixels, in drawing order. Vertex 1 moves from (2, 0) to (3, 0), which is pixel (30, 0), and
    // takes both its segments along. An end vertex of an open line has one segment; on a closed
    // line the closing segment comes too. With -1 all segments and all grips are shown. The
    // direction of a segment counts, as the lists are compared exactly.
    const Case cases[] = {
        {open, 1, {{0, 0, 30, 0}, {30, 0, 20, 20}}, {{0, 0}, {30, 0}}},
        {open, 0, {{10, 0, 20, 0}}, {{10, 0}}},
        {closed, 0, {{10, 0, 20, 0}, {20, 20, 10, 0}}, {{10, 0}}},
        {open, 2, {{20, 0, 30, 20}}, {{30, 20}}},
        {closed, 2, {{20, 0, 30, 20}, {0, 0, 30, 20}}, {{30, 20}}},
        {open, -1, {{10, 0, 30, 0}, {30, 0, 30, 20}}, {{10, 0}, {30, 0}, {30, 20}}},
        {closed, -1, {{10, 0, 30, 0}, {30, 0, 30, 20}, {30, 20, 10, 0}}, {{10, 0}, {30, 0}, {30, 20}}},
    };
    const cVector2D vertices[] = {{0, 0}, {2, 0}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " holding " << c.grip);
        auto layer = LayerAt(10.0);
        cObjectList& list = *layer->GetObjectList();
        auto object = list.CreateObject(QString(), c.type, 1);
        for (const cVector2D& v : vertices)
            static_cast<cPolygone*>(object.get())->AddPoint(v);
        list.AddObject(std::move(object));
        // The point (1, 0) is the middle of the first segment, a whole unit from the vertices at
        // either end, so the line is picked there and no vertex.
        const cVector2D at = c.grip < 0 ? cVector2D(1, 0) : vertices[c.grip];
        // SelectAt leaves the held grip in the list, and DrawSelectedObjects works from it. The
        // next assertion makes sure that the case really starts from the grip it names.
        ASSERT_TRUE(list.SelectAt(nullptr, at, 10.0, 1));
        ASSERT_EQ(list.GetGrip(), c.grip);
        TRecordingCanvas canvas;
        layer->DrawSelectedObjects(&list, &canvas, nullptr, nullptr, nullptr, {1, 0}, {0, 0}, 1,
                                   nullptr);
        EXPECT_EQ(CoordsOf(canvas, kLine), c.lines);
        EXPECT_EQ(GripCentres(canvas), c.grips);
    }
}

TEST(EditFeedback, APolylineOfOnePointShowsItsMovedGripOnly)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    auto object = list.CreateObject(QString(), velmarond::otPolygone, 1);
    static_cast<cPolygone*>(object.get())->AddPoint({1, 1});
    list.AddObject(std::move(object));
    list.AddObject(list.CreateObject(QString(), velmarond::otClosedPolygone, 1));  // no points
    // Both are selected, so the drawing has to pass over a line without vertices as well as one
    // without a segment.
    list.Select(0);
    list.Select(1);
    TRecordingCanvas canvas;
    layer->DrawSelectedObjects(&list, &canvas, nullptr, nullptr, nullptr, {1, 0}, {0, 0}, 1,
                               nullptr);
    EXPECT_TRUE(canvas.Calls(kLine).isEmpty());
    // The single vertex (1, 1) moved by (1, 0) is (2, 1), pixel (20, 10). The empty line adds no
    // grip.
    EXPECT_EQ(GripCentres(canvas), (Points{{20, 10}}));
}

TEST(EditFeedback, TurningASolidWritesOnlyItsAngleAndShowsItInTheOtherViews)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    auto* cuboid = list.AddCuboid(1, {0, 0}, {4, 2});
    list.Select(0);
    RecordedCaptions captions;
    // Filled beforehand, because empty captions could not tell a caption left alone from one that
    // was cleared.
    captions.horizontal = QStringLiteral("kept");
    captions.vertical = QStringLiteral("kept too");
    // The canvas of the view under the mouse, then those of the front, left and top views.
    TRecordingCanvas view, front, left, top;
    const cVector2D centre(cuboid->GetCenterX(), cuboid->GetCenterZ());
    // The angle is written with decimals, so the expected text depends on the separator.
    testsupport::ScopedDecimalSeparator point(QLatin1Char('.'));
    // Grip 11 turns the solid. The mouse is one unit from the centre along both axes, on the
    // diagonal, hence 45 degrees.
    layer->DrawEditFeedback(&list, &view, &front, &left, &top, 0, {0, 0},
                            {centre.x - 1, centre.y - 1}, 11, 1, &captions, 0.0);
    // The degree sign takes two bytes in UTF-8; read as Latin-1 it would become two characters.
    EXPECT_EQ(captions.length, QString::fromUtf8("45.00°"));
    EXPECT_EQ(captions.horizontal, QStringLiteral("kept"));
    EXPECT_EQ(captions.vertical, QStringLiteral("kept too"));
    // Four sides and one handle.
    EXPECT_EQ(view.Calls(kLine).size(), 5);  // the turned footprint and its handle
    EXPECT_FALSE(front.Calls(kLine).isEmpty());
    EXPECT_FALSE(left.Calls(kLine).isEmpty());
    // The drag is in view 1, the top view itself, which is already drawn on the first canvas.
    EXPECT_TRUE(top.Calls().isEmpty());
    for (const TCanvasCall& call : front.Calls(kLine))
        EXPECT_EQ(call.Pen.Mode(), TPenMode::NotXor);
    // The turned cuboid in the front view shows its two middle grips.
    EXPECT_EQ(GripCentres(front).size(), 2u);
}

TEST(EditFeedback, TwoSelectedObjectsMoveAsAWholeAndTextsByTheDelta)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    list.AddRectangle(1, {0, 0}, {4, 3});
    list.AddRectangle(1, {10, 0}, {12, 2});
    list.AddText(1, {20, 0}, QStringLiteral("abc"));
    auto* locked = list.AddRectangle(1, {30, 0}, {32, 2});
    // Selected below like the others, but a locked object takes no part in the move; its outline
    // would start at pixel 310.
    locked->SetLocked(true);
    for (int i = 0; i < 4; ++i)
        list.Select(i);
    // The mouse holds a corner grip of the first rectangle. Alone, that rectangle would be
    // resized; with several objects selected it moves and keeps its size.
    ASSERT_TRUE(list.SelectAt(nullptr, {4, 3}, 10.0, 1));
    ASSERT_EQ(list.GetHitMode(), 3);
    TRecordingCanvas canvas;
    layer->DrawSelectedObjects(&list, &canvas, nullptr, nullptr, nullptr, {1, 1}, {5, 4}, 1,
                               nullptr);
    std::vector<QList<int>> outlines;
    // Grips are logged as rectangles as well and are told apart by their white pen.
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("Rectangle")))
        if (call.Pen.Color() != 0xFFFFFF)  // not a grip
            outlines.push_back(call.Coords);
    // Resizing would have given 0, 0, 50, 40 for the first one. The text starts at (20, 0) and
    // lands at (21, 1), pixel (210, 10).
    EXPECT_EQ(outlines, (Lines{{10, 10, 50, 40}, {110, 10, 130, 30}, {210, 10, 228, 23}}));
}

TEST(EditFeedback, NothingSelectedOrLockedDrawsAndWritesNothing)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    list.AddRectangle(1, {0, 0}, {4, 3})->SetLocked(true);
    TRecordingCanvas canvas;
    RecordedCaptions captions;
    // One canvas stands for all four views, so a stroke in any of them would be logged. In this
    // first call nothing is selected.
    layer->DrawSelectedObjects(&list, &canvas, &canvas, &canvas, &canvas, {1, 1}, {0, 0}, 1,
                               &captions);
    // Now the rectangle is selected, and only its lock keeps it from being drawn.
    list.Select(0);
    layer->DrawSelectedObjects(&list, &canvas, &canvas, &canvas, &canvas, {1, 1}, {0, 0}, 1,
                               &captions);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_TRUE(captions.horizontal.isEmpty() && captions.length.isEmpty());
}

TEST(EditFeedback, APictureShowsOnlyItsGrips)
{
    cImageStorage store;
    cDraw layer(nullptr, &store);
    layer.Zoom = 10.0;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    layer.AddImageObject(1, {0, 0, 0}, {4, 2, 0}, picture);
    layer.GetObjectList()->Select(0);
    TRecordingCanvas canvas;
    // Mode 1 is a hold on the frame, which moves the whole picture. The null captions mean that no
    // text is wanted.
    layer.DrawEditFeedback(layer.GetObjectList(), &canvas, nullptr, nullptr, nullptr, 0, {1, 0},
                           {0, 0}, 1, 1, nullptr, 0.0);
    EXPECT_TRUE(canvas.Calls(QStringLiteral("StretchDraw")).isEmpty());
    EXPECT_TRUE(canvas.Calls(kLine).isEmpty());
    // The box (0, 0) to (4, 2) moved by (1, 0) spans pixels (10, 0) to (50, 20). First come the
    // two defining corners, then the other two, then the middles of the top, bottom, left and
    // right sides.
    EXPECT_EQ(GripCentres(canvas), (Points{{10, 0}, {50, 20}, {10, 20}, {50, 0}, {30, 0}, {30, 20},
                                           {10, 10}, {50, 10}}));
}

TEST(EditFeedback, TheReferencePointOfASolidLiesTowardsItsTurningGrip)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    auto* cuboid = list.AddCuboid(1, {0, 0}, {4, 2});
    list.AddRectangle(1, {0, 0}, {1, 1});
    for (double angle : {0.0, 30.0, 135.0, 270.0}) {
        cuboid->SetRotationY(angle);
        const cVector2D point = layer->GetEditReferencePoint(0);
        // Seen from the centre, the point lies in the direction of the rotation. The case of 270
        // also shows that the angle comes back as 270 and not as -90.
        EXPECT_NEAR(cMath2d::LineDirectionAngle({cuboid->GetCenterX(), cuboid->GetCenterZ()}, point),
                    angle, 1e-9);
    }
    // A flat object has no turning grip and answers with the origin.
    const cVector2D flat = layer->GetEditReferencePoint(1);
    EXPECT_EQ(flat.x, 0.0);
    EXPECT_EQ(flat.y, 0.0);
}

// On the view's back buffer: drawn twice, every outline is gone.
TEST(EditFeedback, DrawnTwiceTheFeedbackRestoresTheImage)
{
    QImage image(400, 300, QImage::Format_RGB32);
    // A background with many different colours, since the outlines have to be undone on whatever
    // lies beneath them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
    const QImage before = image.copy();
    auto layer = LayerAt(10.0);
    layer->ObjectMoving = true;
    cObjectList& list = *layer->GetObjectList();
    list.AddRectangle(1, {2, 2}, {8, 6});
    list.AddCuboid(1, {10, 2}, {16, 8});
    list.AddDimensioning(1, {2, 10}, {14, 12});
    list.AddText(1, {20, 2}, QStringLiteral("Lift"));
    list.AddPolygone(1, {20, 10})->AddPoint({30, 12});
    for (int i = 0; i < list.Count(); ++i)
        list.Select(i);
    {
        TCanvas canvas(&image);
        // Set once for both passes, so the feedback cannot count on finding a fresh pen.
        canvas.Pen().SetWidth(3);
        // Not-xor undoes itself when the same pen meets the same pixel again: 200 with 15 gives
        // 56, and 56 with 15 gives 200. Both passes therefore need identical arguments.
        for (int pass = 0; pass < 2; ++pass)
            layer->DrawSelectedObjects(&list, &canvas, nullptr, nullptr, nullptr, {0.5, 0.3},
                                       {3, 3}, 1, nullptr);
    }
    EXPECT_NE(image.constBits(), nullptr);
    EXPECT_EQ(image, before);
    // And once drawn, something shows.
    {
        // Without this single pass, feedback that draws nothing at all would meet the comparison
        // above too.
        TCanvas canvas(&image);
        layer->DrawSelectedObjects(&list, &canvas, nullptr, nullptr, nullptr, {0.5, 0.3}, {3, 3},
                                   1, nullptr);
    }
    EXPECT_NE(image, before);
}

} // namespace
