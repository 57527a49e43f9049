// Part of a picture stretched into a rectangle: on an image and as the
// recording canvas logs it.
#include <gtest/gtest.h>

#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <QColor>
#include <QImage>

namespace {

// Four quadrants of 10 x 10 pixels: red, green / blue, yellow.
QImage Quadrants()
{
    QImage image(20, 20, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // The index is twice the row of the quadrant plus its column: pixel (10, 10) gives 1 * 2 + 1 =
    // 3, yellow, and (10, 0) gives 1, green.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, colours[(y / 10) * 2 + x / 10]);
    return image;
}

TEST(StretchDrawSource, OnlyTheSourceRectangleFillsTheTarget)
{
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        TCanvas canvas(&target);
        // The source is the yellow quadrant alone, so a red, green or blue pixel in the target
        // would mean that the wrong part was scaled. The target covers x 10 to 89 and y 10 to 49.
        canvas.StretchDraw(TRect(10, 10, 90, 50), Quadrants(), TRect(10, 10, 20, 20));
    }
    EXPECT_EQ(target.pixelColor(10, 10), QColor(Qt::yellow));
    EXPECT_EQ(target.pixelColor(89, 49), QColor(Qt::yellow));
    EXPECT_EQ(target.pixelColor(90, 49), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(9, 10), QColor(Qt::white));
}

TEST(StretchDrawSource, TheSourceIsCutToThePictureAndNothingLeftDrawsNothing)
{
    TRecordingCanvas canvas;
    const QImage picture = Quadrants();
    // The source is cut to x 0 to 20 and keeps y 5 to 15, while the target stays whole: the cut
    // part is stretched over all of it.
    canvas.StretchDraw(TRect(0, 0, 40, 40), picture, TRect(-5, 5, 30, 15));
    canvas.StretchDraw(TRect(0, 0, 40, 40), picture, TRect(15, 15, 5, 5));  // corners in any order
    // This source begins at x 20, just past the picture's last column; the next one has no width,
    // and the last picture is null. None of the three is logged.
    canvas.StretchDraw(TRect(0, 0, 40, 40), picture, TRect(20, 0, 30, 10));
    canvas.StretchDraw(TRect(0, 0, 40, 40), picture, TRect(5, 5, 5, 15));
    canvas.StretchDraw(TRect(0, 0, 40, 40), QImage(), TRect(0, 0, 1, 1));
    EXPECT_EQ(canvas.Log(), QStringList({"StretchDraw(0,0,40,40,0,5,20,15)", "StretchDraw(0,0,40,40,5,5,15,15)"}));
    // The call keeps the size of the whole picture, not of the part taken from it.
    EXPECT_EQ(canvas.Calls().at(0).ImageSize, QSize(20, 20));
}

} // namespace
