// The picture editors' shared core on real pictures: the arrow kept on a
// loaded picture, its layout and factor, the distance text, the crop frame's
// grips and margins, the centre cross, the mini view, automatic scrolling,
// turning and the PNG export.
#include <gtest/gtest.h>

#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "site/PictureEditGeometry.h"
#include "site/cPictureEditor.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>

#include <cmath>

using namespace velmarond;

namespace {

// Each pixel's colour comes from its own coordinates, so a picture drawn one pixel off, or a band
// painted from the wrong place, shows up when images are compared.
QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

} // namespace

TEST(PictureEdit, LoadKeepsTheArrowOnThePictureComparingUnsigned)
{
    cPictureEditor editor;
    // The default arrow runs from (30, 50) to (100, 50), beyond a 40 x 30 picture. The start's x
    // of 30 fits and stays; the other three coordinates are replaced, the start's y by a negative
    // one.
    editor.LoadImage(Picture(40, 30));
    EXPECT_EQ(editor.ArrowStart, QPoint(30, -20));
    EXPECT_EQ(editor.ArrowEnd, QPoint(20, 10));
    // The negative y counts as too large: a second load sets it again.
    editor.LoadImage(Picture(40, 30));
    EXPECT_EQ(editor.ArrowStart, QPoint(30, -20));
    EXPECT_EQ(editor.SizeText(), "40x30");
}

TEST(PictureEdit, FactorFromArrowAndDistanceNeverDividesByZero)
{
    // The default arrow (70 px) over 10 gives 7 first.
    struct Case { QPoint end; double distance; double factor; };
    const Case cases[] = {
        {{230, 50}, 10.0, 20.0},  // 200 px over 10
        {{30, 50}, 10.0, 7.0},    // ends on one pixel keep the factor
        {{230, 50}, 0.0, 7.0},    // no length typed
        {{230, 50}, -2.0, 7.0},
    };
    for (const Case& c : cases) {
        cPictureEditor editor;
        // The first update sets the factor to 7, the value that the rejected inputs below have to
        // leave in place.
        editor.UpdateFactor();
        ASSERT_DOUBLE_EQ(editor.Factor(), 7.0);
        editor.ArrowEnd = c.end;
        editor.SetDistance(c.distance);
        editor.UpdateFactor();
        EXPECT_TRUE(std::isfinite(editor.Factor()));
        EXPECT_DOUBLE_EQ(editor.Factor(), c.factor) << c.distance;
    }
    cPictureEditor editor;
    editor.ArrowStart = {0, 0};
    editor.ArrowEnd = {200, 0};
    // The distance was not touched and is still 10, so 200 px give 20, written without decimals.
    editor.UpdateFactor();
    EXPECT_EQ(editor.FactorText("m"), "20 Pixel/m");
}

TEST(PictureEdit, DistanceTextUsesTheUserSeparator)
{
    // The separator is pinned for this test so that the texts do not depend on the machine's
    // locale.
    testsupport::ScopedDecimalSeparator comma(',');
    struct Case { double value; const char* text; };
    // Two decimals are the minimum and a third appears when the value has one: 12.5 is padded to
    // 12,50 while 2.125 keeps all its digits.
    const Case cases[] = {{10.0, "10,00"}, {12.5, "12,50"}, {2.125, "2,125"}};
    for (const Case& c : cases) {
        cPictureEditor editor;
        editor.SetDistance(c.value);
        EXPECT_EQ(editor.DistanceText(), c.text);
    }
    cPictureEditor editor;
    editor.SetDistanceText("7,5");
    EXPECT_DOUBLE_EQ(editor.Distance(), 7.5);
    // Unreadable text becomes 0, which UpdateFactor treats as no length typed, so the factor is
    // kept and nothing is divided by zero.
    editor.SetDistanceText("abc");
    EXPECT_DOUBLE_EQ(editor.Distance(), 0.0);
}

TEST(PictureEdit, ArrowLayoutTurnsOntoTheEndPoint)
{
    struct Case { QPoint start, end; double theta; };
    // Angles are in degrees with y growing downwards, so an arrow pointing down has -90. One
    // pointing right is reported as -360, not 0.
    const Case cases[] = {
        {{0, 0}, {100, 0}, -360.0},
        {{0, 0}, {0, 100}, -90.0},
        {{10, 10}, {110, 110}, -45.0},
    };
    for (const Case& c : cases) {
        const auto layout = LayOutArrow(c.start, c.end, 40, 20);
        ASSERT_TRUE(layout);
        EXPECT_DOUBLE_EQ(layout->Theta, c.theta);
        EXPECT_EQ(layout->Q[1], c.start);
        // The turned points are whole pixels, so the tip may miss the end by one: at 45 degrees it
        // lands on (109, 109) instead of (110, 110). The start is the centre of the turn and stays
        // exact.
        EXPECT_LE(std::abs(layout->Q[2].x() - c.end.x()), 1);
        EXPECT_LE(std::abs(layout->Q[2].y() - c.end.y()), 1);
    }
    // Recorded at 45 degrees: length 141.42, label 40 x 20 (label anchor,
    // heads and bars turned about the start).
    const auto layout = LayOutArrow({10, 10}, {110, 110}, 40, 20);
    const std::array<QPoint, 12> expected = {
        QPoint(59, 31),  QPoint(10, 10),  QPoint(109, 109), QPoint(13, 20),
        QPoint(20, 13),  QPoint(99, 106), QPoint(106, 99),  QPoint(59, 87),
        QPoint(17, 2),   QPoint(2, 17),   QPoint(116, 102), QPoint(102, 116)};
    EXPECT_EQ(layout->Q, expected);
    // An arrow without length has no direction to turn to, so there is no layout at all and
    // callers must check the result.
    EXPECT_FALSE(LayOutArrow({5, 5}, {5, 5}, 40, 20));
}

TEST(PictureEdit, PressPicksTheArrowPartAndTheEndWins)
{
    struct Case { QPoint pointer; int mode; };
    const Case cases[] = {
        {{60, 52}, 1},   // on the segment
        {{32, 47}, 2},   // at the start
        {{98, 50}, 3},   // at the end
        {{60, 80}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrowDragMode(c.pointer, {30, 50}, {100, 50}), c.mode) << c.pointer.x();
    // End within 5 pixels of the start: the end moves.
    EXPECT_EQ(ArrowDragMode({31, 50}, {30, 50}, {34, 50}), 3);

    cPictureEditor editor;
    // The picture has to hold the default arrow, or loading would move it and the press at (100,
    // 50) would miss its end.
    editor.LoadImage(Picture(200, 100));
    editor.Press({100, 50}, true);
    EXPECT_EQ(editor.Drag({110, 60}), cPictureEditor::MoveResult::Arrow);
    EXPECT_EQ(editor.ArrowStart, QPoint(30, 50));
    // Only the end follows the pointer; the start keeps its place because the press chose mode 3.
    EXPECT_EQ(editor.ArrowEnd, QPoint(110, 60));
}

TEST(PictureEdit, ArrowOffLeavesTheArrowAndGripsStillMove)
{
    cPictureEditor editor;
    editor.LoadImage(Picture(200, 100));
    // With no margins set, grip 4 is the middle of the left edge, (0, 50) in a picture 100 high,
    // so arrow and grip now share one point.
    editor.ArrowStart = {0, 50};
    editor.ArrowEnd = {100, 50};
    editor.Press({0, 50}, false);  // grip 4 lies under the arrow's start
    EXPECT_EQ(editor.DragMode(), 0);
    EXPECT_EQ(editor.GripIndex(), 4);
    // Grip 4 changes the left margin alone: the pointer's x of 20 becomes the margin, and its y
    // has no effect.
    EXPECT_EQ(editor.Drag({20, 50}), cPictureEditor::MoveResult::Margins);
    EXPECT_EQ(editor.ArrowStart, QPoint(0, 50));
    EXPECT_EQ(editor.Margins.Left, 20);
    editor.Release();
    EXPECT_FALSE(editor.IsMouseDown());
    EXPECT_EQ(editor.GripIndex(), -1);
}

TEST(PictureEdit, GripDragsStayInsideThePicture)
{
    const QSize size(200, 100);
    struct Case { int grip; QPoint pointer; PictureMargins start; PictureMargins result; };
    // Margins are listed left, top, right, bottom. Grip 3, at the top right, turns (160, 25) into
    // top 25 and right 200 - 160 = 40. A margin dragged past its opposite stops while one pixel of
    // picture is left: 200 - 30 - 1 = 169, and 100 - 20 - 1 = 79.
    const Case cases[] = {
        {3, {160, 25}, {}, {0, 25, 40, 0}},
        {1, {-30, -10}, {5, 5, 0, 0}, {0, 0, 0, 0}},          // past the top left
        {8, {260, 150}, {0, 0, 10, 10}, {0, 0, 0, 0}},        // past the bottom right
        {5, {-50, 50}, {30, 0, 0, 0}, {30, 0, 169, 0}},       // right margin meets the left
        {7, {100, -40}, {0, 20, 0, 0}, {0, 20, 0, 79}},
        {4, {500, 50}, {0, 0, 50, 0}, {149, 0, 50, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragGrip(c.grip, c.pointer, size, c.start), c.result) << c.grip;
    // The array counts from 0 and the grips from 1, so entry 1 is grip 2, in the middle of the top
    // edge: x is halfway between 10 and 200 - 30 = 170, which is 90.
    const auto grips = GripCenters(size, {10, 20, 30, 40});
    EXPECT_EQ(grips[1], QPoint(90, 20));
    EXPECT_EQ(grips[4], QPoint(170, 40));
    EXPECT_EQ(grips[7], QPoint(170, 60));
    // A grip reaches 6 pixels from its centre on each axis, the sixth included. (16, 4) is 6 off
    // on both axes and still hits.
    EXPECT_TRUE(IsOnGrip({10, 10}, {16, 4}));
    EXPECT_FALSE(IsOnGrip({10, 10}, {17, 10}));
    // Left and top are settled first, right and bottom get what remains. Left 60 is cut to 49 in a
    // width of 50, which leaves 0 for the right; top stays 10, so bottom becomes 40 - 10 - 1 = 29.
    EXPECT_EQ(ClampMargins({50, 40}, {60, 10, 60, 45}), (PictureMargins{49, 10, 0, 29}));
}

namespace {

// Paints over its own copy of target, clipped to part. Outside part the old pixels survive, so a
// region that is too small shows up as a difference from a full repaint.
QImage RenderView(const cPictureEditor& editor, const cPictureEditor::ViewImages& cache, const QRegion& part,
                  QImage target)
{
    QPainter painter(&target);
    painter.setClipRegion(part);
    editor.DrawView(painter, cache, part, true, clRed);
    return target;
}

} // namespace

TEST(PictureEdit, AMoveRepaintsOnlyWhatItChangedAndTheViewEndsAsIfPaintedWhole)
{
    struct Move
    {
        const char* what;
        QPoint press;
        QPoint to;
    };
    // Frame 40..360 x 30..270 of a 400 x 300 picture, arrow (100, 200) to (300, 120).
    const Move moves[] = {
        {"grip 3 in", {360, 30}, {330, 60}},
        {"grip 8 out", {360, 270}, {380, 290}},
        {"grip 1 past the edges", {40, 30}, {-50, -40}},
        {"grip 2 down", {200, 30}, {200, 120}},
        {"arrow end", {300, 120}, {250, 40}},
        {"whole arrow", {200, 160}, {230, 190}},
        {"arrow start onto its end", {100, 200}, {300, 120}},
    };
    for (const Move& move : moves) {
        cPictureEditor editor;
        editor.LoadImage(Picture(400, 300));
        editor.Margins = {40, 30, 40, 30};
        editor.ArrowStart = {100, 200};
        editor.ArrowEnd = {300, 120};
        // The cached images hold the picture without frame or arrow, so one cache serves the views
        // before and after the drag.
        const cPictureEditor::ViewImages cache = editor.ViewCache();
        const QRegion whole(QRect(0, 0, 400, 300));
        editor.Press(move.press, true);
        const QImage before = RenderView(editor, cache, whole, QImage(400, 300, QImage::Format_RGB32));
        // The place of the overlays must be taken before Drag, which overwrites it. MoveRegion
        // needs the old place to erase as well as the new one to paint.
        const cPictureEditor::OverlayPlace place = editor.Place();
        ASSERT_NE(editor.Drag(move.to), cPictureEditor::MoveResult::Nothing) << move.what;
        const QRegion changed = editor.MoveRegion(place, true);
        // Both sides start from the view before the drag. One repaints only the changed region,
        // the other everything, and they must agree pixel by pixel.
        EXPECT_EQ(RenderView(editor, cache, changed, before), RenderView(editor, cache, whole, before)) << move.what;
        // Far from every change, nothing is repainted.
        EXPECT_FALSE(changed.contains(QPoint(200, 250))) << move.what;
    }
}

namespace {

// Draws the whole view with the arrow switched off, since DrawMargins, which it is compared with,
// paints just the frame and its grips.
QImage WholeView(const cPictureEditor& editor, const cPictureEditor::ViewImages& cache)
{
    QImage view(editor.PictureSize(), QImage::Format_RGB32);
    QPainter painter(&view);
    editor.DrawView(painter, cache, QRegion(view.rect()), false, clRed);
    return view;
}

} // namespace

TEST(PictureEdit, TheViewPaintsFrameAndGripsAsTheCanvasDrawsThem)
{
    // The view fills the frame and grips box by box; they cover the pixels
    // the canvas's rectangles cover, for a frame so small that its grips
    // overlap too.
    const PictureMargins margins[] = {{40, 30, 40, 30}, {190, 140, 190, 140}, {7, 7, 7, 7}};
    // The second set of margins leaves a frame of 20 x 20, with its grip centres only 10 pixels
    // apart.
    for (const PictureMargins& m : margins) {
        cPictureEditor editor;
        editor.LoadImage(Picture(400, 300));
        editor.Margins = m;
        const cPictureEditor::ViewImages cache = editor.ViewCache();
        // The picture as the view shows it, the cut-off bands tinted.
        QImage canvasDrawn = cache.Tinted.copy();
        QPainter painter(&canvasDrawn);
        const QRect inner(m.Left, m.Top, 400 - m.Left - m.Right, 300 - m.Top - m.Bottom);
        painter.drawImage(inner.topLeft(), cache.Plain, inner);
        {
            // The canvas paints through the painter above, so its block closes before that painter
            // is ended.
            TCanvas canvas(&painter);
            editor.DrawMargins(canvas);
        }
        // Painting has to be finished before the image is read for the comparison.
        painter.end();
        EXPECT_EQ(WholeView(editor, cache), canvasDrawn) << m.Left << "," << m.Top;
    }
    // A frame on the picture's edges: the grips' insides reach the corner,
    // each grip keeps its whole black edge, the frame's line lies on the
    // outermost pixels.
    cPictureEditor editor;
    editor.LoadImage(Picture(400, 300));
    editor.Margins = {};
    const QImage view = WholeView(editor, editor.ViewCache());
    // The corner grip is centred on pixel (0, 0), so a quarter of it is visible: red inside, with
    // its black edge 5 pixels from the centre.
    EXPECT_EQ(view.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(view.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(view.pixel(0, 100), qRgb(0, 0, 255));
    // The right side of the frame lies on x 399, the last column. At 400 it would fall outside the
    // picture and vanish.
    EXPECT_EQ(view.pixel(399, 100), qRgb(0, 0, 255));
    // One pixel further in the picture shows unchanged: the line is a single pixel wide and,
    // without margins, nothing is tinted.
    EXPECT_EQ(view.pixel(1, 100), Picture(400, 300).pixel(1, 100));
}

TEST(PictureEdit, CentreCrossStopsAtTheVisibleEdge)
{
    // Dragged above the top while the view is scrolled down by 120.
    const QPoint top = DragCross({40, 10}, {0, -200}, {0, 120});
    // 10 - 200 stops at 0. The cross's position counts from the visible edge and not from the top
    // of the picture.
    EXPECT_EQ(top, QPoint(40, 0));
    // The centre lies 15 pixels inside the cross's corner and the scroll offset is added to it: 0
    // + 120 + 15 = 135.
    EXPECT_EQ(CrossCenter(top, {0, 120}).y(), 135);
    EXPECT_EQ(CrossCenter(DragCross({40, 10}, {5, 6}, {0, 0}), {0, 0}), QPoint(60, 31));
}

TEST(PictureEdit, MiniViewFitAndNavigation)
{
    // The mini view is 100 x 100. The longer side sets the scale, 100 / 1000 = 0.1, and the 50
    // rows of the picture are centred with (100 - 50) / 2 = 25 above them.
    const auto wide = FitMiniView({1000, 500});
    ASSERT_TRUE(wide);
    EXPECT_DOUBLE_EQ(wide->Scale, 0.1);
    EXPECT_EQ(wide->OffsetX, 0);
    EXPECT_EQ(wide->OffsetY, 25);
    const auto tall = FitMiniView({300, 600});
    EXPECT_EQ(tall->OffsetX, 25);
    // An empty picture has no scale, so the result is empty instead of a division by zero.
    EXPECT_FALSE(FitMiniView({0, 0}));
    const QSize viewport(400, 300);
    EXPECT_EQ(MiniViewScroll({1000, 500}, {50, 50}, viewport)->x(), 10 * 50 - 400 / 2);
    // The offset is taken off before scaling back: (50 - 25) * 10 = 250, less half the viewport's
    // height of 300, gives 100.
    EXPECT_EQ(MiniViewScroll({1000, 500}, {50, 50}, viewport)->y(), 100);
    EXPECT_FALSE(MiniViewScroll({0, 0}, {50, 50}, viewport));

    // Recorded: the mini view of 1000 x 500 scrolled to (200, 100).
    cPictureEditor editor;
    editor.LoadImage(Picture(1000, 500));
    editor.Center = {500, 250};
    TRecordingCanvas canvas;
    editor.DrawMiniView(canvas, editor.Picture().scaled(100, 50), {true, true, clRed, QRect(200, 100, 400, 300)});
    const QStringList log = canvas.Log();
    const QString text = log.join('\n');
    EXPECT_TRUE(text.contains("Rectangle(0,0,100,100)")) << text.toStdString();
    EXPECT_TRUE(text.contains("StretchDraw(0,25,100,75)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rectangle(48,48,52,52)")) << text.toStdString();
    // The default arrow from (30, 50) to (100, 50), scaled by 0.1 and moved down by 25.
    EXPECT_TRUE(text.contains("LineTo(3,30,10,30)")) << text.toStdString();
    // The visible part: (200, 100) becomes (20, 10 + 25), and 400 x 300 shrinks to 40 x 30.
    EXPECT_TRUE(text.contains("Rectangle(20,35,60,65)")) << text.toStdString();
}

TEST(PictureEdit, AutoScrollBringsThePointIntoView)
{
    const QSize viewport(100, 80);
    struct Case { QPoint scroll, mover; std::optional<QPoint> next; };
    // The view scrolls just far enough to reach the point. For x 130 in a view 100 wide that is
    // 30; a point left of or above the view becomes its new edge. A point already in view gives no
    // step.
    const Case cases[] = {
        {{0, 0}, {130, 50}, QPoint(30, 0)},
        {{0, 0}, {50, 100}, QPoint(0, 20)},
        {{50, 40}, {20, 60}, QPoint(20, 40)},
        {{50, 40}, {60, 10}, QPoint(50, 10)},
        {{50, 40}, {60, 60}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoScrollStep(c.scroll, viewport, c.mover), c.next);
}

TEST(PictureEdit, TurningSwapsTheSizeAndKeepsThePoints)
{
    cPictureEditor editor;
    editor.LoadImage(Picture(300, 200));
    editor.Center = {40, 60};
    editor.RotatePicture();
    EXPECT_EQ(editor.SizeText(), "200x300");
    // Turning swaps the sides of the picture but does not turn the points with it: the centre
    // keeps its coordinates.
    EXPECT_EQ(editor.Center, QPoint(40, 60));
    cPictureEditor empty;
    empty.LoadImage(QImage());
    EXPECT_EQ(empty.SizeText(), "0x0");
}

TEST(PictureEdit, PngHoldsThePictureWithoutOverlays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    cPictureEditor editor;
    const QImage picture = Picture(64, 48);
    editor.LoadImage(picture);
    // The margins would leave their mark if the export cropped the picture or drew the frame. The
    // file must still hold all 64 x 48 pixels unchanged.
    editor.Margins = {5, 5, 5, 5};
    ASSERT_TRUE(editor.SavePng(path));
    QImage read(path);
    // Reading a PNG may yield another pixel format, so the image is converted before the two are
    // compared.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
    cPictureEditor empty;
    EXPECT_FALSE(empty.SavePng(dir.filePath("none.png")));
    // The refusal has to come before a file is created, so that no empty one is left behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("none.png")));
}
