// The canvas of a print target: a picture reaches the painter at the device
// pixels of its box (the painter's transform included), and the not-xor pen
// paints as copy, as on paper, even on a picture in memory.
#include <gtest/gtest.h>

#include "platform/PrintCanvas.h"
#include "platform/ScaledPictureCache.h"

#include <QImage>
#include <QPainter>

namespace {

using velmarond::PrintCanvas;
using velmarond::ScaledPictureCache;

TEST(PrintCanvas, APictureReachesThePainterAtTheDevicePixelsOfItsBox)
{
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(2000, 1000, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ScaledPictureCache cache(64LL << 20);
    QPainter painter(&page);
    painter.scale(2.0, 2.0);
    {
        PrintCanvas canvas(&painter, cache);
        EXPECT_EQ(canvas.DeviceSize(TRect(10, 10, 110, 60)), QSize(200, 100));
        canvas.StretchDraw(TRect(10, 10, 110, 60), picture);
        canvas.StretchDraw(TRect(10, 80, 60, 130), picture, TRect(0, 0, 1000, 1000));
    }
    painter.end();
    EXPECT_EQ(cache.Scalings(), 2);
    // Both were made for the boxes asked for: asking again scales nothing.
    cache.ForBox(picture, TRect(0, 0, 2000, 1000), QSize(200, 100));
    cache.ForBox(picture, TRect(0, 0, 1000, 1000), QSize(100, 100));
    EXPECT_EQ(cache.Scalings(), 2);
    EXPECT_EQ(page.pixelColor(120, 60), QColor(Qt::darkBlue));
    EXPECT_EQ(page.pixelColor(70, 210), QColor(Qt::darkBlue));
    EXPECT_EQ(page.pixelColor(300, 60), QColor(Qt::white));
}

TEST(PrintCanvas, TheNotXorPenPaintsAsCopy)
{
    QImage page(50, 50, QImage::Format_RGB32);
    page.fill(Qt::white);
    ScaledPictureCache cache(1 << 20);
    QPainter painter(&page);
    {
        PrintCanvas canvas(&painter, cache);
        EXPECT_FALSE(canvas.SupportsNotXor());
        canvas.Pen().SetMode(TPenMode::NotXor);
        for (int i = 0; i < 2; ++i) {  // twice would take a mixing line away again
            canvas.MoveTo(5, 25);
            canvas.LineTo(45, 25);
        }
    }
    painter.end();
    EXPECT_EQ(page.pixelColor(25, 25), QColor(Qt::black));
}

} // namespace
