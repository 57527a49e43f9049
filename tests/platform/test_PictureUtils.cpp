// Pictures on canvases: the proportional fit and the stretched bitmap, on the
// recording canvas and into a real PDF.
#include <gtest/gtest.h>

#include "platform/PictureUtils.h"
#include "platform/TRecordingCanvas.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

// Rectangles are left, top, right, bottom; width and height are those of the picture.
struct FitCase
{
    TRect rect;
    int width;
    int height;
    TRect expected;
};

class ProportionalFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(ProportionalFit, KeepsTheAspectRatioCentred)
{
    const FitCase c = GetParam();
    EXPECT_EQ(velmarond::ProportionalRect(c.rect, c.width, c.height), c.expected);
}

// A 200 x 100 picture in a 100 x 100 square becomes 100 x 50, with (100 - 50) / 2 = 25 left above
// and below. In the fourth case 300 x 100 shrinks to 50 x 16.67, so top and bottom are 51.67 and
// 68.33, cut to 51 and 68. Without a picture or without room the result is an empty rectangle at
// the top left corner.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ProportionalFit,
    ::testing::Values(FitCase{{0, 0, 100, 100}, 200, 100, {0, 25, 100, 75}},   // wider
                      FitCase{{0, 0, 100, 100}, 100, 200, {25, 0, 75, 100}},   // taller
                      FitCase{{10, 20, 110, 70}, 400, 200, {10, 20, 110, 70}}, // same ratio
                      FitCase{{10, 10, 60, 110}, 300, 100, {10, 51, 60, 68}},  // edges truncated
                      FitCase{{0, 0, 100, 100}, 0, 50, {0, 0, 0, 0}},          // no picture
                      FitCase{{5, 5, 5, 50}, 10, 10, {5, 5, 5, 5}}));          // no room

// The source is the part of the picture to show, as left, top, right, bottom in picture pixels;
// the box is the room for it in target pixels.
struct BoxCase
{
    const char* name;
    QSize picture;
    TRect source;
    QSize box;
    QSize expected;  // 0 x 0: no picture
};

class PictureForBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(PictureForBoxTest, EachSideAsTheBoxTakesItNeverLarger)
{
    const BoxCase c = GetParam();
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QImage scaled = velmarond::PictureForBox(picture, c.source, c.box);
    EXPECT_EQ(scaled.size(), c.expected) << c.name;
    // A picture that needs neither cutting nor scaling is handed back as it is.
    if (c.expected == c.picture && c.source == TRect(0, 0, c.picture.width(), c.picture.height()))
        EXPECT_EQ(scaled.cacheKey(), picture.cacheKey()) << c.name;
}

// Each side is the smaller of the source area and the box, taken separately, so the aspect ratio
// may change: 3000 x 2000 in 2244 x 2727 gives 2244 x 2000. The area is first cut to the picture:
// 200 to 900 in a picture 400 wide leaves 200. If a side of the box or of the cut area is 0, the
// result is a null image.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureForBoxTest,
    ::testing::Values(
        // 4000 x 3000 in a 6 x 4.5 cm box at 600 dpi.
        BoxCase{"six centimetres", {4000, 3000}, {0, 0, 4000, 3000}, {1418, 1063}, {1418, 1063}},
        BoxCase{"stretched into a taller box", {4000, 3000}, {0, 0, 4000, 3000}, {2244, 2727}, {2244, 2727}},
        BoxCase{"box wider than the picture", {3000, 2000}, {0, 0, 3000, 2000}, {2244, 2727}, {2244, 2000}},
        BoxCase{"smaller than the box", {800, 600}, {0, 0, 800, 600}, {1418, 1063}, {800, 600}},
        BoxCase{"margins cut off", {4000, 3000}, {100, 0, 3100, 2000}, {1000, 1000}, {1000, 1000}},
        BoxCase{"cut area smaller than the box", {4000, 3000}, {100, 0, 600, 300}, {1000, 1000}, {500, 300}},
        BoxCase{"area beyond the picture", {400, 300}, {200, 100, 900, 900}, {1000, 1000}, {200, 200}},
        BoxCase{"empty box", {400, 300}, {0, 0, 400, 300}, {0, 50}, {0, 0}},
        BoxCase{"empty area", {400, 300}, {500, 0, 600, 300}, {100, 100}, {0, 0}}));

TEST(PictureDrawing, StretchDrawProportionalDrawsIntoTheFittedRectangle)
{
    TRecordingCanvas canvas;
    StretchDrawProportional(canvas, TRect(0, 0, 100, 100), QImage(200, 100, QImage::Format_RGB32));
    // A null image draws nothing, which is why the log below has two entries for three calls.
    StretchDrawProportional(canvas, TRect(0, 0, 100, 100), QImage());
    // The four numbers are corners, not a size, and the ratio is not kept: a square picture fills
    // 40 x 60.
    DrawGraphicRect(canvas, 10, 20, 50, 80, QImage(4, 4, QImage::Format_RGB32));
    EXPECT_EQ(canvas.Log(), QStringList({"StretchDraw(0,25,100,75)", "StretchDraw(10,20,50,80)"}));
    // The canvas receives the picture at its full size; the fitting is done by the target
    // rectangle alone.
    EXPECT_EQ(canvas.Calls().at(0).ImageSize, QSize(200, 100));
}

TEST(PictureDrawing, PrintBitmapStretchedPutsThePictureOnAPdfPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.pdf"));
    {
        // The block destroys the canvas and then the writer, so the PDF is finished before it is
        // read below.
        QPdfWriter writer(path);
        TCanvas canvas(&writer);
        ASSERT_TRUE(canvas.IsActive());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        PrintBitmapStretched(canvas, 1000, 1000, 3000, 2000, picture);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An image in a PDF is an object whose dictionary has this entry, so finding it shows that the
    // picture was embedded.
    EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));
}

} // namespace
