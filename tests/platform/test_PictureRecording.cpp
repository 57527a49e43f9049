// Vector pictures recorded for a print target and played back: one recorded
// pixel lands on one target pixel at every resolution, point fonts are
// sized for the target, and the recording is clipped to its size.
#include <gtest/gtest.h>

#include "platform/PictureRecording.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <QImage>

namespace {

// The low byte is red: colours are written blue, green, red.
constexpr TColor kRed = 0x0000FF;

QImage WhitePage(int dotsPerInch)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage keeps its resolution in whole dots per metre, and an inch is 0.0254 m: 96 dots per
    // inch become 3780.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return image;
}

// The box of pixels that are not white; empty when all are.
QRect PaintedBox(const QImage& image)
{
    // Uniting with a null rectangle gives the other one, so the box starts at the first painted
    // pixel and not at 0,0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

QPicture RedBlock(int pixelsPerInch, int width, int height, const TRect& block)
{
    QPicture picture;
    velmarond::RecordPicture(picture, pixelsPerInch, width, height, [&](TCanvas& canvas) {
        canvas.Brush().SetColor(kRed);
        // With the pen off, only the fill can account for the painted box.
        canvas.Pen().SetStyle(TPenStyle::Clear);
        canvas.FillRect(block);
    });
    return picture;
}

class PlayedPicture : public ::testing::TestWithParam<int>
{
};

TEST_P(PlayedPicture, LandsPixelForPixelWhateverTheTargetResolution)
{
    // The page and the recording get the same resolution, as when a picture is recorded for the
    // printer it goes to.
    const int dpi = GetParam();
    QImage page = WhitePage(dpi);
    const QPicture picture = RedBlock(dpi, 100, 50, TRect(0, 0, 100, 50));
    {
        // The canvas is gone at the end of the block, so painting has finished before the pixels
        // are read.
        TCanvas canvas(&page);
        canvas.DrawPicture(10, 20, picture);
    }
    EXPECT_EQ(PaintedBox(page), QRect(10, 20, 100, 50));
}

INSTANTIATE_TEST_SUITE_P(Printing, PlayedPicture, ::testing::Values(96, 300, 600));

TEST(PictureRecording, ClipsToItsSize)
{
    QImage page = WhitePage(96);
    // The block overruns the 40 x 30 picture on all four sides. What remains is exactly that size,
    // moved to 5,5 on the page.
    const QPicture picture = RedBlock(96, 40, 30, TRect(-20, -20, 500, 500));
    {
        TCanvas canvas(&page);
        canvas.DrawPicture(5, 5, picture);
    }
    EXPECT_EQ(PaintedBox(page), QRect(5, 5, 40, 30));
    // The bounds, too, are the recorded size and not the 520 x 520 of the block.
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 40, 30));
}

TEST(PictureRecording, SizesPointFontsForTheTargetResolution)
{
    int height96 = 0;
    int height600 = 0;
    QPicture picture;
    // The font height is read inside the callback, where the canvas exists. A point is 1/72 inch,
    // so 12 points are 12 * 96 / 72 = 16 pixels here and 12 * 600 / 72 = 100 below.
    velmarond::RecordPicture(picture, 96, 10, 10, [&](TCanvas& c) { c.Font().SetSize(12); height96 = c.Font().Height(); });
    velmarond::RecordPicture(picture, 600, 10, 10, [&](TCanvas& c) { c.Font().SetSize(12); height600 = c.Font().Height(); });
    // Only the size matters here, not the sign with which the font states its height.
    EXPECT_EQ(std::abs(height96), 16);
    EXPECT_EQ(std::abs(height600), 100);
}

TEST(PictureRecording, NoSizeRecordsNothing)
{
    bool drawn = false;
    QPicture picture;
    // One side of 0 is enough: the callback is not run, and playing the picture leaves no call on
    // the canvas.
    velmarond::RecordPicture(picture, 96, 0, 50, [&](TCanvas&) { drawn = true; });
    EXPECT_FALSE(drawn);
    TRecordingCanvas canvas;
    canvas.DrawPicture(0, 0, picture);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

} // namespace
