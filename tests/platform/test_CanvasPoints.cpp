// Many pixels of one colour in one call: on an image they are set as
// SetPixel would set them, and the recording canvas keeps them as one call.
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(CanvasPoints, ABatchSetsEveryPixelWithThePenModeLeftAlone)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QList<QPoint> points{{0, 0}, {3, 2}, {7, 5}, {20, 20} /* outside: ignored */};
    {
        TCanvas canvas(&image);
        canvas.Pen().SetMode(TPenMode::NotXor);
        canvas.Pen().SetWidth(4);
        canvas.SetPixels(points, 0x0000FF);
        EXPECT_EQ(canvas.Pen().Width(), 4);
    }
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 3);
    EXPECT_EQ(image.pixel(3, 2), qRgb(255, 0, 0));

    TRecordingCanvas recording;
    recording.SetPixels(points, 0x0000FF);
    recording.SetPixels({}, 0x0000FF);
    ASSERT_EQ(recording.Calls().size(), 1);
    EXPECT_EQ(recording.Calls()[0].Name, QStringLiteral("SetPixels"));
    EXPECT_EQ(recording.Calls()[0].Coords, QList<int>({0, 0, 3, 2, 7, 5, 20, 20}));
    EXPECT_EQ(recording.Pixel(7, 5), 0x0000FF);
}

} // namespace
