// The painter side of the canvas on small images, antialiasing off: the
// pixel conventions that drawing code relies on.
#include <gtest/gtest.h>

#include "platform/TCanvas.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace {

QImage WhiteImage(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so without this fill the checks for untouched white
    // pixels would mean nothing.
    image.fill(Qt::white);
    return image;
}

TColor At(const QImage& image, int x, int y)
{
    // Converted to TColor so that pixels compare directly with the cl constants used for pens and
    // brushes.
    return velmarond::FromQColor(image.pixelColor(x, y));
}

struct PixelAt
{
    int x;
    int y;
    TColor color;
};

void ExpectPixels(const QImage& image, std::initializer_list<PixelAt> pixels)
{
    for (const PixelAt& p : pixels)
        EXPECT_EQ(At(image, p.x, p.y), p.color) << "at " << p.x << "," << p.y;
}

struct LineCase
{
    QPoint from;
    QPoint to;
    // The pixel one step before the end: for (20, 30) to (30, 20) it is (29, 21).
    QPoint lastDrawn;
};

class LineEndPixel : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LineEndPixel, LineToLeavesOutItsEndPixelAndMovesThePen)
{
    const LineCase c = GetParam();
    QImage image = WhiteImage();
    {
        TCanvas canvas(&image);
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
        // The pen stands on the end point although that pixel was not painted, so a following
        // LineTo begins there and fills the gap.
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
    ExpectPixels(image, {{c.from.x(), c.from.y(), clBlack},
                         {c.lastDrawn.x(), c.lastDrawn.y(), clBlack},
                         {c.to.x(), c.to.y(), clWhite}});
}

INSTANTIATE_TEST_SUITE_P(Directions, LineEndPixel,
                         ::testing::Values(LineCase{{2, 5}, {10, 5}, {9, 5}},
                                           LineCase{{10, 7}, {2, 7}, {3, 7}},
                                           LineCase{{5, 14}, {5, 18}, {5, 17}},
                                           LineCase{{20, 30}, {30, 20}, {29, 21}}));

// Ends at opposite edges of the int range, as a far-out value of a crane
// record gives: the line crosses the picture, running either way.
TEST(CanvasPixels, ALineBetweenFarEndsOfTheIntRangeCrossesThePicture)
{
    // The two ends lie 3579139328 apart, more than the 2147483647 an int can hold, so a length
    // worked out in int would overflow. Each end fits by itself, and so does its negative.
    for (const int end : {1789569664, -1789569664}) {
        QImage image = WhiteImage();
        {
            TCanvas canvas(&image);
            canvas.MoveTo(end, 20);
            canvas.LineTo(-end, 20);
        }
        // Both edge columns and the middle are inked. The white pixel in row 19 shows that the
        // line was neither moved nor widened upwards on its way.
        ExpectPixels(image, {{0, 20, clBlack}, {20, 20, clBlack}, {39, 20, clBlack}, {20, 19, clWhite}});
    }
}

TEST(CanvasPixels, PolylineLeavesOutOnlyItsLastPixel)
{
    QImage image = WhiteImage();
    {
        TCanvas canvas(&image);
        // The corner (10, 30) is left out by the first segment but painted as the start of the
        // second. Nothing follows (10, 22), so the ink ends at (10, 23).
        canvas.Polyline({QPoint(2, 30), QPoint(10, 30), QPoint(10, 22)});
    }
    ExpectPixels(image, {{2, 30, clBlack}, {10, 30, clBlack}, {10, 23, clBlack}, {10, 22, clWhite}});
}

// A polyline covers exactly the pixels of its segments drawn one by one as
// lines (each leaving out its end, the next one's start): forwards and
// backwards, steep and flat, zero long and retraced, with every thin pen
// style and in not-xor mode, where a pixel two segments share is inverted
// twice.
TEST(CanvasPixels, PolylineCoversThePixelsOfItsSegmentsDrawnOneByOne)
{
    // (12, 60) stands twice for the segment of no length. The runs to (78, 41) and back to (3, 41)
    // lie almost on each other, and the last point returns to the first, where a closed figure
    // would be treated differently from an open line.
    const QList<QPoint> points = {QPoint(5, 5),   QPoint(70, 9),  QPoint(12, 60), QPoint(12, 60), QPoint(12, 20),
                                  QPoint(75, 75), QPoint(40, 3),  QPoint(3, 40),  QPoint(78, 41), QPoint(3, 41),
                                  QPoint(60, 78), QPoint(61, 10), QPoint(5, 5)};
    struct Case
    {
        const char* name;
        TPenStyle style;
        TPenMode mode;
    };
    const Case cases[] = {
        {"solid", TPenStyle::Solid, TPenMode::Copy},          {"dashes", TPenStyle::Dash, TPenMode::Copy},
        {"dots", TPenStyle::Dot, TPenMode::Copy},             {"dash-dot", TPenStyle::DashDot, TPenMode::Copy},
        {"dash-dot-dot", TPenStyle::DashDotDot, TPenMode::Copy}, {"not-xor", TPenStyle::Solid, TPenMode::NotXor},
        {"dashed not-xor", TPenStyle::Dash, TPenMode::NotXor},
    };
    QImage background(80, 80, QImage::Format_RGB32);
    // The colour changes with x and y, so an inversion landing on the wrong pixel shows up. The
    // largest value is 79 * 3 = 237, within the 255 of a channel.
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixelColor(x, y, QColor(x * 3, y * 3, 90));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each drawing gets its own copy of the background and its own canvas, so neither ink nor
        // pen state carries over from one way of drawing to the other.
        const auto draw = [&](const std::function<void(TCanvas&)>& lines) {
            QImage image = background.copy();
            TCanvas canvas(&image);
            canvas.Pen().SetStyle(c.style);
            canvas.Pen().SetMode(c.mode);
            canvas.Pen().SetColor(clRed);
            lines(canvas);
            return image;
        };
        // For the dashed styles, equal images also require the dashes to fall in the same places
        // along each segment as they do with separate LineTo calls.
        const QImage whole = draw([&](TCanvas& canvas) { canvas.Polyline(points); });
        const QImage oneByOne = draw([&](TCanvas& canvas) {
            canvas.MoveTo(points[0].x(), points[0].y());
            for (qsizetype i = 1; i < points.size(); ++i)
                canvas.LineTo(points[i].x(), points[i].y());
        });
        // Guards the comparison below: two drawings that painted nothing would be equal as well.
        EXPECT_NE(whole, background);
        EXPECT_EQ(whole, oneByOne);
    }
}

TEST(CanvasPixels, RectangleCoversItsBoxWithoutTheRightAndBottomEdge)
{
    QImage image = WhiteImage();
    {
        TCanvas canvas(&image);
        // Only the brush is set. The black outlines expected below come from the pen a new canvas
        // starts with.
        canvas.Brush().SetColor(clRed);
        canvas.Rectangle(2, 3, 9, 8);
        canvas.Ellipse(TRect(2, 20, 12, 30));
        canvas.Pen().SetStyle(TPenStyle::Clear);
        // With an outline this box would be covered on x 20 to 26 and y 3 to 7. The fill alone
        // ends at x 25 and y 6, which is why (26, 6) and (25, 7) must stay white.
        canvas.Rectangle(20, 3, 27, 8);
    }
    ExpectPixels(image, {
                            // outline on x 2..8 and y 3..7, filled inside
                            {2, 3, clBlack}, {8, 3, clBlack}, {2, 7, clBlack}, {8, 7, clBlack},
                            {5, 7, clBlack}, {9, 5, clWhite}, {5, 8, clWhite}, {5, 5, clRed},
                            // without a pen the fill stops one pixel earlier still
                            {20, 3, clRed}, {25, 6, clRed}, {26, 6, clWhite}, {25, 7, clWhite},
                            // the ellipse's outline touches its box's left and top edges only
                            {2, 25, clBlack}, {7, 20, clBlack}, {11, 25, clBlack}, {12, 25, clWhite},
                            {7, 30, clWhite},
                        });
}

TEST(CanvasPixels, FillRectAndFrameRectUseTheBrush)
{
    QImage image = WhiteImage();
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(clBlue);
        // The right and bottom edges are left out: x and y run from 2 to 5, so (5, 5) is blue and
        // (6, 5) white.
        canvas.FillRect(TRect(2, 2, 6, 6));
        canvas.Brush().SetColor(clLime);
        // The frame takes the brush's colour rather than the pen's black. It reaches x 15 and y 7
        // and leaves the inside, checked at (12, 4), as it was.
        canvas.FrameRect(TRect(10, 2, 16, 8));
    }
    ExpectPixels(image, {{2, 2, clBlue}, {5, 5, clBlue}, {6, 5, clWhite}, {10, 2, clLime},
                         {15, 7, clLime}, {16, 7, clWhite}, {12, 4, clWhite}});
}

TEST(CanvasPixels, PolygonFillsAlternatelySoTheInnerOverlapStaysEmpty)
{
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    QImage image = WhiteImage(100, 100);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(clRed);
        // The points go to every second tip, so the edges cross. Going right from (50, 50) one
        // meets two edges, near x 64 and x 75: an even number, so the pixel stays empty. From (50,
        // 20) there is one, near x 55, so the spike is filled.
        canvas.Polygon({QPoint(50, 5), QPoint(77, 90), QPoint(5, 35), QPoint(95, 35), QPoint(23, 90)});
    }
    ExpectPixels(image, {{50, 50, clWhite}, {50, 20, clRed}, {15, 37, clRed}}); // centre, two spikes
}

TEST(CanvasPixels, NotXorPenDrawnTwiceRestoresTheImage)
{
    QImage image = WhiteImage();
    // A background of many colours, so that restoring it means bringing back each pixel's own
    // value and not just white. The largest channel value is 39 * 6 = 234.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 6, 90));
    const QImage original = image.copy();
    TCanvas canvas(&image);
    canvas.Pen().SetMode(TPenMode::NotXor);
    canvas.Pen().SetColor(clBlack);
    // Without a fill, the inversions come from the outline and the line alone.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    // The line crosses the rectangle's outline at (15, 24) and (29, 10), so those pixels are
    // inverted twice within one pass. Running the same pass again makes the number of inversions
    // even at each pixel, which is what restores the image.
    auto draw = [&] {
        canvas.Rectangle(3, 3, 30, 25);
        canvas.MoveTo(0, 39);
        canvas.LineTo(39, 0);
    };
    draw();
    // Black under not-xor inverts.
    EXPECT_EQ(canvas.Pixel(3, 3), 0xFFFFFF ^ velmarond::FromQColor(original.pixelColor(3, 3)));
    draw();
    EXPECT_EQ(image, original);
}

// Not-xor mixes on pictures only; PDF writers (and printers, which write
// PDF here) paint it as copy. A brush's opacity lets the picture show
// through the fill.
TEST(CanvasPixels, NotXorOnPicturesOnlyAndTheBrushOpacity)
{
    QImage image = WhiteImage();
    TCanvas onImage(&image);
    EXPECT_TRUE(onImage.SupportsNotXor());
    // Declared before the writer and the canvas, so it is destroyed after both and the device they
    // write to is still there when they finish. It has to be open before the canvas starts
    // painting.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    TCanvas onPdf(&pdf);
    // An assertion that stops the test: on a canvas that failed to start, the answer below would
    // say nothing about PDF output.
    ASSERT_TRUE(onPdf.IsActive());
    EXPECT_FALSE(onPdf.SupportsNotXor());

    // No outline, so the pixels read below come from the brush alone.
    onImage.Pen().SetStyle(TPenStyle::Clear);
    onImage.Brush().SetColor(clBlack);
    onImage.Brush().SetOpacity(0.5);
    onImage.Rectangle(0, 0, 20, 20);
    const QColor half = image.pixelColor(10, 10);
    // Half black over white is 255 * 0.5 = 127.5; the tolerance of 2 leaves room for rounding.
    // Equal red and blue show that the mix stayed grey.
    EXPECT_NEAR(half.red(), 128, 2);
    EXPECT_EQ(half.red(), half.blue());
    // Painting over the grey with full opacity must give pure black, so the earlier opacity may
    // not linger in the canvas.
    onImage.Brush().SetOpacity(1.0);
    onImage.Rectangle(0, 0, 20, 20);
    EXPECT_EQ(onImage.Pixel(10, 10), clBlack);
}

// Black pixels of a circle about (20, 20) per quarter, [upper, lower][left,
// right], the pixels near the axes left out.
std::array<std::array<int, 2>, 2> InkPerQuarter(const QImage& image, TColor ink)
{
    // The counts start at zero through the braces. The box 0 to 41 used by the arc tests covers
    // pixels 0 to 40, with its centre at 20. Columns and rows 19 to 21 are skipped, so an arc
    // ending on an axis does not put a stray pixel into the neighbouring quarter.
    std::array<std::array<int, 2>, 2> quarter{};
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            if (At(image, x, y) == ink && std::abs(x - 20) > 1 && std::abs(y - 20) > 1)
                ++quarter[y < 20 ? 0 : 1][x > 20 ? 1 : 0];
    return quarter;
}

TEST(CanvasPixels, ArcRunsCounterClockwiseFromTheStartRadial)
{
    QImage image = WhiteImage(50, 50);
    {
        // The last four numbers of Arc are two points that give directions from the centre (20,
        // 20): (41, 20) points right and (20, 0) points up. The default direction takes the short
        // way between them.
        TCanvas canvas(&image);
        // From three o'clock to twelve o'clock: the upper right quarter only.
        canvas.Arc(0, 0, 41, 41, 41, 20, 20, 0);
    }
    const auto quarter = InkPerQuarter(image, clBlack);
    // A quarter of this circle is about 31 pixels long, so more than 20 counted pixels rule out a
    // mere stub while leaving room for the skipped ones near the axes.
    EXPECT_GT(quarter[0][1], 20);
    EXPECT_EQ(quarter[0][0], 0);
    EXPECT_EQ(quarter[1][0], 0);
    EXPECT_EQ(quarter[1][1], 0);
}

TEST(CanvasPixels, AClockwiseArcRunsTheOtherWayRound)
{
    QImage image = WhiteImage(50, 50);
    {
        TCanvas canvas(&image);
        // The setter returns the direction that was in force, which also shows that a new canvas
        // starts counter-clockwise. A caller can keep this value to put the direction back later.
        EXPECT_EQ(canvas.SetArcDirection(TArcDirection::Clockwise), TArcDirection::CounterClockwise);
        canvas.Arc(0, 0, 41, 41, 41, 20, 20, 0);
    }
    // The same radials: every quarter but the upper right one.
    const auto quarter = InkPerQuarter(image, clBlack);
    EXPECT_EQ(quarter[0][1], 0);
    EXPECT_GT(quarter[0][0], 20);
    EXPECT_GT(quarter[1][0], 20);
    EXPECT_GT(quarter[1][1], 20);
}

TEST(CanvasPixels, ArcToDrawsItsLeadInAndMovesThePenToTheArcsEnd)
{
    QImage image = WhiteImage(60, 50);
    {
        TCanvas canvas(&image);
        // The pen starts well to the right of the arc's start at (20, 0), so the joining line has
        // pixels that the arc itself could not have painted.
        canvas.MoveTo(55, 0);
        // From twelve o'clock to nine o'clock on the circle about (20, 20).
        canvas.ArcTo(0, 0, 41, 41, 20, 0, 0, 20);
        EXPECT_EQ(canvas.PenPos(), QPoint(0, 20));
    }
    // The lead-in along the top from the pen to the arc's start.
    ExpectPixels(image, {{55, 0, clBlack}, {30, 0, clBlack}, {57, 0, clWhite}, {56, 1, clWhite}});
    // The upper right quarter goes unchecked: the lead-in runs along its top row, x 21 to 40 at y
    // 0, and would be counted as ink there.
    const auto quarter = InkPerQuarter(image, clBlack);
    EXPECT_GT(quarter[0][0], 20);
    EXPECT_EQ(quarter[1][0], 0);
    EXPECT_EQ(quarter[1][1], 0);
}

struct PathCase
{
    TArcDirection direction;
    // A point inside the half disc that the direction encloses, while the next one lies in the
    // opposite half and has to stay white.
    QPoint filled;
    QPoint empty;
};

class PathFill : public ::testing::TestWithParam<PathCase>
{
};

// From (30, 20) up to the top of the circle about (20, 20), round to its
// bottom, and closed back: a half disc on the side the direction takes.
TEST_P(PathFill, StrokeAndFillPathClosesTheFigureOutlinesAndFillsIt)
{
    const PathCase c = GetParam();
    QImage image = WhiteImage(50, 50);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(clRed);
        canvas.SetArcDirection(c.direction);
        canvas.BeginPath();
        // This point becomes the start of the figure, and so the place the closing line returns
        // to. ArcTo adds the line from here to the top of the circle.
        canvas.MoveTo(30, 20);
        canvas.ArcTo(0, 0, 41, 41, 20, 0, 20, 40);
        EXPECT_TRUE(canvas.EndPath());
        // Compared while the canvas still holds the ended path: ending it must not paint.
        EXPECT_EQ(image, WhiteImage(50, 50)); // nothing painted yet
        EXPECT_TRUE(canvas.StrokeAndFillPath());
        // Painting uses the path up, so a second call has nothing to paint and reports false.
        EXPECT_FALSE(canvas.StrokeAndFillPath()); // the path is gone
    }
    // The closing line runs from the arc's end (20, 40) to (30, 20), and (25, 30) is its midpoint.
    // No call draws that line, so black there proves that the figure was closed before it was
    // outlined.
    ExpectPixels(image, {{c.filled.x(), c.filled.y(), clRed},
                         {c.empty.x(), c.empty.y(), clWhite},
                         {25, 30, clBlack}}); // the closing line to (30, 20)
}

// Both cases use the same end points. Counter-clockwise from top to bottom passes the left side,
// clockwise the right, so the filled and the empty point change places.
INSTANTIATE_TEST_SUITE_P(Directions, PathFill,
                         ::testing::Values(PathCase{TArcDirection::CounterClockwise, {5, 20}, {36, 20}},
                                           PathCase{TArcDirection::Clockwise, {36, 20}, {5, 20}}));

TEST(CanvasPixels, APathPaintsNothingUntilItIsEndedAndStroked)
{
    QImage image = WhiteImage();
    {
        TCanvas canvas(&image);
        // There is no open path yet, so ending one fails.
        EXPECT_FALSE(canvas.EndPath());
        canvas.BeginPath();
        canvas.MoveTo(2, 2);
        canvas.LineTo(30, 2);
        canvas.LineTo(30, 30);
        // Polygon adds to the open path instead of painting, and it does not move the pen: the
        // position checked next is still the end of the last LineTo.
        canvas.Polygon({QPoint(2, 20), QPoint(10, 20), QPoint(2, 30)});
        EXPECT_EQ(canvas.PenPos(), QPoint(30, 30));
        EXPECT_FALSE(canvas.StrokeAndFillPath()); // not ended
        canvas.Rectangle(35, 35, 38, 38);         // not a path call: paints
    }
    // The reference holds just the rectangle, drawn by the same call. Comparing whole images then
    // catches a path pixel anywhere, including one painted when the canvas is destroyed.
    QImage expected = WhiteImage();
    {
        TCanvas canvas(&expected);
        canvas.Rectangle(35, 35, 38, 38);
    }
    EXPECT_EQ(image, expected);
}

TEST(CanvasPixels, EveryFigureOfAPathIsClosedAndFilled)
{
    QImage image = WhiteImage();
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(clBlue);
        canvas.BeginPath();
        canvas.MoveTo(2, 2);
        canvas.LineTo(16, 2);
        canvas.LineTo(16, 16);
        // Moving the pen inside a path starts a new figure without a joining line. The first
        // triangle must therefore close back to (2, 2), and this one to (20, 20).
        canvas.MoveTo(20, 20); // a second figure
        canvas.LineTo(36, 20);
        canvas.LineTo(20, 36);
        canvas.EndPath();
        canvas.StrokeAndFillPath();
    }
    // (9, 9) lies on the closing line from (16, 16) to (2, 2), and (20, 28) on the one from (20,
    // 36) to (20, 20). Neither line was drawn by a call.
    ExpectPixels(image, {{12, 5, clBlue}, {5, 12, clWhite}, {9, 9, clBlack}, // first, closed along its diagonal
                         {24, 24, clBlue}, {20, 28, clBlack}, {34, 34, clWhite}});
}

TEST(CanvasPixels, TextOutFromTheTopLeftTurnsWithTheFontOrientation)
{
    QImage image = WhiteImage(200, 200);
    TCanvas canvas(&image);
    // A solid brush would fill the cell behind the text; without it the dark pixels counted below
    // are those of the letters.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Font().SetSize(12);
    canvas.TextOut(20, 20, QStringLiteral("HHHH"));
    // The pen moves right by the text's width and keeps its y, so a further text could be set
    // directly behind it.
    EXPECT_EQ(canvas.PenPos(), QPoint(20 + canvas.TextWidth(QStringLiteral("HHHH")), 20));
    // The orientation is in tenths of a degree, counter-clockwise: 900 is a quarter turn.
    canvas.Font().SetOrientation(900);
    canvas.TextOut(100, 150, QStringLiteral("HHHH"));

    // Counts pixels darker than mid grey, so faint edge pixels of smoothed letters are ignored.
    // The right and lower bounds are left out, as with the canvas's rectangles.
    auto inkIn = [&](int x1, int y1, int x2, int y2) {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    // Measured while the font is turned, yet used for the upright text too: width and height are
    // those of the text along its own direction. For the turned text the width becomes the extent
    // upwards, from 150 - w to 150.
    const int w = canvas.TextWidth(QStringLiteral("HHHH"));
    const int h = canvas.TextHeight(QStringLiteral("HHHH"));
    EXPECT_GT(inkIn(20, 20, 20 + w, 20 + h), 0);
    EXPECT_EQ(inkIn(0, 0, 200, 20), 0);
    // Turned by 90 degrees the text runs upwards from its reference point,
    // the tops of the letters towards the left.
    EXPECT_GT(inkIn(100, 150 - w, 100 + h, 150), 0);
    EXPECT_EQ(inkIn(0, 100, 100, 200), 0);
    EXPECT_EQ(inkIn(0, 151, 200, 200), 0);
}

// Labels land on the very pixels QPainter::drawText gives them, however
// often the same text is drawn: upright and turned, in fonts with and
// without lines under or through them, moved by the viewport origin.
TEST(CanvasPixels, TextLandsOnTheSamePixelsAsTheTextDrawnByThePainter)
{
    struct FontCase
    {
        QString name;
        int points;
        TFontStyles style;
    };
    const QList<FontCase> fonts = {{QStringLiteral("Arial"), 7, {}},
                                   {QStringLiteral("Arial"), 12, TFontStyle::Bold},
                                   {QStringLiteral("DejaVu Sans"), 9, TFontStyle::Italic},
                                   {QStringLiteral("Arial"), 10, TFontStyle::Underline},
                                   {QStringLiteral("Arial"), 10, TFontStyle::StrikeOut | TFontStyle::Bold}};
    // The texts include letter groups that fonts may join or kern, characters outside ASCII and a
    // tab, where placing glyphs one at a time could differ from laying out the whole string.
    const QStringList texts = {QStringLiteral("10 m"), QStringLiteral("R = 23,5 m"), QStringLiteral("fi ffl AVA"),
                               QString::fromUtf8("\xc3\x84pfel \xc3\x9f \xe2\x82\xac"), QStringLiteral("a\tb")};
    // Tenths of a degree: quarter turns both ways, upside down, and 33.4 degrees, where the text
    // does not line up with the pixel grid.
    const QList<int> turns = {0, 900, -900, 334, 1800};
    const QPoint origin(13, 7);
    // The same text is drawn at both places with an unchanged font, so anything the canvas keeps
    // from the first drawing must also give the right pixels at the second. With the origin added,
    // the first place is (73, 77).
    const QList<QPoint> places = {QPoint(60, 70), QPoint(141, 95)};
    for (const FontCase& f : fonts)
        for (const QString& text : texts)
            for (const int turn : turns) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3 \"%4\" turn %5")
                                 .arg(f.name).arg(f.points).arg(int(f.style)).arg(text).arg(turn).toStdString());
                QImage drawn = WhiteImage(220, 180);
                TFont font;
                {
                    TCanvas canvas(&drawn);
                    canvas.SetViewportOrigin(origin);
                    canvas.Brush().SetStyle(TBrushStyle::Clear);
                    canvas.Font().SetName(f.name);
                    canvas.Font().SetSize(f.points);
                    canvas.Font().SetStyle(f.style);
                    canvas.Font().SetColor(clBlue);
                    canvas.Font().SetOrientation(turn);
                    // Taken from the canvas so that the expected image is made with the same font
                    // settings, including the resolution the canvas gave it.
                    font = canvas.Font();
                    for (const QPoint at : places)
                        canvas.TextOut(at.x(), at.y(), text);
                }
                QImage expected = WhiteImage(220, 180);
                {
                    QPainter painter(&expected);
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.translate(origin);
                    // The turn is taken out of the font because the painter does the rotation
                    // below; leaving both in could turn the text twice. The colour comes from the
                    // painter's pen, so the font's own is of no account here.
                    TFont upright = font;
                    upright.SetOrientation(0);
                    upright.SetColor(clBlack);
                    const QFont made = upright.ToQFont();
                    painter.setFont(made);
                    painter.setPen(QColor(Qt::blue));
                    // TextOut takes the top left of the text, while drawText takes the baseline.
                    // Moving down by the ascent makes the two agree, and it is measured for the
                    // image the text is drawn on.
                    const int ascent = QFontMetrics(made, &expected).ascent();
                    for (const QPoint at : places) {
                        // Each place starts again from the viewport origin; without saving and
                        // restoring, the shift and turn of the first would be added to the second.
                        painter.save();
                        painter.translate(at);
                        // QPainter turns clockwise for positive degrees, hence the minus sign: 900
                        // becomes rotate(-90). It follows the shift to the place so that the text
                        // turns about its own reference point, and the ascent is then measured
                        // along the turned axis.
                        painter.rotate(-turn / 10.0);
                        painter.drawText(0, ascent, text);
                        painter.restore();
                    }
                }
                EXPECT_TRUE(drawn == expected);
            }
}

TEST(CanvasPixels, OpaqueBrushFillsTheTextCell)
{
    QImage image = WhiteImage(100, 40);
    TCanvas canvas(&image);
    canvas.Brush().SetColor(clYellow);
    canvas.TextOut(5, 5, QStringLiteral("ii"));
    EXPECT_EQ(canvas.Pixel(5, 5), clYellow);
    // The last pixel inside the cell, at its lower right corner. The next check reads one column
    // further right, where the fill must have ended.
    EXPECT_EQ(canvas.Pixel(5 + canvas.TextWidth(QStringLiteral("ii")) - 1, 5 + canvas.TextHeight(QStringLiteral("ii")) - 1), clYellow);
    EXPECT_EQ(canvas.Pixel(5 + canvas.TextWidth(QStringLiteral("ii")), 5), clWhite);
}

TEST(CanvasPixels, PixelsReadAndWriteOnImagesOnly)
{
    QImage image = WhiteImage(10, 10);
    TCanvas canvas(&image);
    canvas.SetPixel(3, 4, 0x123456);
    EXPECT_EQ(canvas.Pixel(3, 4), 0x123456);
    // The image is 10 pixels wide, so column 10 is the first one outside it. Reading there gives
    // -1 instead of a colour.
    EXPECT_EQ(canvas.Pixel(10, 0), -1);
    EXPECT_FALSE(canvas.NewPage());
}

TEST(CanvasPixels, TheViewportOriginShiftsDrawingAndPixelsUntilItIsMovedBack)
{
    QImage image = WhiteImage(20, 20);
    {
        TCanvas canvas(&image);
        // The setter returns the origin that was in force, here the initial (0, 0).
        EXPECT_EQ(canvas.SetViewportOrigin(QPoint(10, 12)), QPoint(0, 0));
        // Negative coordinates are valid as long as the shifted point is on the image: -2 + 10 = 8
        // and 0 + 12 = 12. The end pixel (13, 12) is left out, as on an unshifted canvas.
        canvas.MoveTo(-2, 0);
        canvas.LineTo(3, 0);
        // SetPixel and Pixel apply the same shift, giving image pixel (10, 7). That pixel is read
        // again with its plain coordinates once the origin is back at zero.
        canvas.SetPixel(0, -5, clRed);
        EXPECT_EQ(canvas.Pixel(0, -5), clRed);
        EXPECT_EQ(canvas.SetViewportOrigin(QPoint(0, 0)), QPoint(10, 12));
        canvas.SetPixel(1, 1, clBlue);
        EXPECT_EQ(canvas.Pixel(10, 7), clRed);
    }
    ExpectPixels(image, {{8, 12, clBlack}, {12, 12, clBlack}, {13, 12, clWhite}, {7, 12, clWhite},
                         {10, 7, clRed}, {1, 1, clBlue}});
}

TEST(CanvasPixels, StretchDrawFillsTheTargetRectangle)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage image = WhiteImage(20, 20);
    {
        TCanvas canvas(&image);
        // The 2 x 2 picture is stretched over x 4 to 11 and y 4 to 9, right and bottom edges left
        // out. Draw below keeps the picture's own size and so covers just 15 and 16 both ways.
        canvas.StretchDraw(TRect(4, 4, 12, 10), picture);
        canvas.Draw(15, 15, picture);
    }
    ExpectPixels(image, {{4, 4, clBlue}, {11, 9, clBlue}, {12, 9, clWhite}, {11, 10, clWhite},
                         {16, 16, clBlue}, {17, 17, clWhite}});
}

TEST(CanvasPixels, ACanvasOverTheCallersPainterLeavesItsStateAlone)
{
    QImage image = WhiteImage(20, 20);
    QPainter painter(&image);
    // A pen unlike the canvas's own in both colour and width. If it leaked into the canvas, the
    // line would be green and about five pixels high, also inking (0, 4).
    painter.setPen(QPen(Qt::green, 5));
    {
        TCanvas canvas(&painter);
        ASSERT_TRUE(canvas.IsActive());
        canvas.MoveTo(0, 3);
        canvas.LineTo(10, 3);
    }
    // Checked after the canvas is gone, when the caller's pen has to be in place again while the
    // painter is still active.
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 5));
    painter.end();
    ExpectPixels(image, {{0, 3, clBlack}, {9, 3, clBlack}, {10, 3, clWhite}, {0, 4, clWhite}});
}

TEST(CanvasFont, SizeAndHeightAreOneValueAtTheDeviceResolution)
{
    // The height in pixels is the size times the resolution over 72, rounded and negated: 8 * 96 /
    // 72 = 10.67 gives -11, and 10 points give 13.33 and so -13.
    TFont screen(96);
    EXPECT_EQ(screen.Size(), 8);
    EXPECT_EQ(screen.Height(), -11);
    screen.SetSize(10);
    EXPECT_EQ(screen.Height(), -13);
    TFont printer(1200);
    printer.SetSize(10);
    EXPECT_EQ(printer.Height(), -167);
    // Setting the height changes the size the other way round: 100 * 72 / 1200 = 6 points. The
    // QFont checked at the end gets the height without its sign, 100 pixels.
    printer.SetHeight(-100);
    EXPECT_EQ(printer.Size(), 6);
    EXPECT_EQ(TFont::FamilyFor(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(TFont::FamilyFor(QStringLiteral("Tahoma")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(printer.ToQFont().pixelSize(), 100);
}

} // namespace

// The canvas keeps the fonts and widths it measured: asked in turn, with
// the colour and the turn changed between, each font measures a text as
// that font does, on a screen image and on a PDF page of another
// resolution.
TEST(CanvasText, KeptMeasuresAreEachFontsOwn)
{
    QImage image = WhiteImage();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // At this resolution the same font can measure differently from the way it does on the screen
    // image, so widths must be taken for the device the canvas draws on.
    pdf.setResolution(600);
    QPaintDevice* devices[] = {&image, &pdf};
    const QString text = QStringLiteral("Radius 12.50 m");
    for (QPaintDevice* device : devices) {
        TCanvas canvas(device);
        // The second round asks for the same six fonts again, now red and turned. Colour and turn
        // must not change a measure, and a width kept from the first round must come back for the
        // font it belongs to.
        for (int round = 0; round < 2; ++round) {
            for (const int height : {-9, -14, 12}) {
                for (const bool bold : {false, true}) {
                    canvas.Font().SetHeight(height);
                    canvas.Font().SetStyle(bold ? TFontStyles(TFontStyle::Bold) : TFontStyles());
                    canvas.Font().SetColor(round ? clRed : clBlack);
                    canvas.Font().SetOrientation(round ? 900 : 0);
                    // Made afresh for each font and device, so the expected value does not depend
                    // on anything the canvas has kept.
                    const QFontMetrics own(canvas.Font().ToQFont(), device);
                    EXPECT_EQ(canvas.TextExtent(text), QSize(own.horizontalAdvance(text), own.height()))
                        << height << bold << round;
                }
            }
        }
    }
}
