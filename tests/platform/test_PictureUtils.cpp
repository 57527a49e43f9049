// Pictures on canvases: the proportional fit and the stretched bitmap, on the
// recording canvas and into a real PDF.
#include <gtest/gtest.h>

#include "platform/PictureUtils.h"
#include "platform/TRecordingCanvas.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Pictures, ProportionalFit,
    ::testing::Values(FitCase{{0, 0, 100, 100}, 200, 100, {0, 25, 100, 75}},   // wider
                      FitCase{{0, 0, 100, 100}, 100, 200, {25, 0, 75, 100}},   // taller
                      FitCase{{10, 20, 110, 70}, 400, 200, {10, 20, 110, 70}}, // same ratio
                      FitCase{{10, 10, 60, 110}, 300, 100, {10, 51, 60, 68}},  // edges truncated
                      FitCase{{0, 0, 100, 100}, 0, 50, {0, 0, 0, 0}},          // no picture
                      FitCase{{5, 5, 5, 50}, 10, 10, {5, 5, 5, 5}}));          // no room

TEST(PictureDrawing, StretchDrawProportionalDrawsIntoTheFittedRectangle)
{
    TRecordingCanvas canvas;
    StretchDrawProportional(canvas, TRect(0, 0, 100, 100), QImage(200, 100, QImage::Format_RGB32));
    StretchDrawProportional(canvas, TRect(0, 0, 100, 100), QImage());
    DrawGraphicRect(canvas, 10, 20, 50, 80, QImage(4, 4, QImage::Format_RGB32));
    EXPECT_EQ(canvas.Log(), QStringList({"StretchDraw(0,25,100,75)", "StretchDraw(10,20,50,80)"}));
    EXPECT_EQ(canvas.Calls().at(0).ImageSize, QSize(200, 100));
}

TEST(PictureDrawing, PrintBitmapStretchedPutsThePictureOnAPdfPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.pdf"));
    {
        QPdfWriter writer(path);
        TCanvas canvas(&writer);
        ASSERT_TRUE(canvas.IsActive());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        PrintBitmapStretched(canvas, 1000, 1000, 3000, 2000, picture);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));
}

} // namespace
