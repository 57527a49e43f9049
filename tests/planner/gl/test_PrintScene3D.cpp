// The 3D scene on a printed page, rendered in a real OpenGL context (Xvfb,
// Mesa): as a recorded picture, as the whole content area and as the
// fourth quarter beside the three views.
#include "../PrintTestSupport.h"

#include "platform/TCanvas.h"

#include <QPicture>

namespace {

using velmarond::PrintContent;
using velmarond::PrintJobResult;
using velmarond::PrintQuarter;

// The pixels of the rectangle that are neither white nor black.
int ColouredPixels(const QImage& image, const QRect& rect)
{
    int coloured = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            coloured += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0) && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p));
        }
    return coloured;
}

class PrintScene3DTest : public printtest::PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        BuildSamplePlan();
    }
    QRect Area(const TRect& r) const { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
};

TEST_F(PrintScene3DTest, TheRecordedScenePicture)
{
    QPicture picture;
    plan->ViewToImage(picture, 96, 8, 320, 240, nullptr);
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        canvas.DrawPicture(0, 0, picture);
    }
    EXPECT_GT(ColouredPixels(image, image.rect()), 320 * 240 / 2);
}

TEST_F(PrintScene3DTest, TheSceneFillsTheContentAreaAndTheFourthQuarter)
{
    window.controls.Content = PrintContent::View3D;
    ASSERT_EQ(plan->PrintJob(3, plan->PrintPage.get(), QString()), PrintJobResult::Done);
    const QRect area = Area(plan->PrintPage->ImageRect);
    EXPECT_GT(ColouredPixels(window.clipboard, area), area.width() * area.height() / 2);
    window.clipboard.save(testsupport::OutputDir() + QStringLiteral("/print-3d-page.png"));

    window.controls.Content = PrintContent::ThreeViews;
    window.controls.Quarter = PrintQuarter::View3D;
    ASSERT_EQ(plan->PrintJob(3, plan->PrintPage.get(), QString()), PrintJobResult::Done);
    const QRect all = Area(plan->PrintPage->ImageRect);
    const QRect quarter(all.left() + all.width() / 2, all.top() + all.height() / 2, all.width() / 2, all.height() / 2);
    EXPECT_GT(ColouredPixels(window.clipboard, quarter.adjusted(4, 4, -4, -4)), quarter.width() * quarter.height() / 2);
    window.clipboard.save(testsupport::OutputDir() + QStringLiteral("/print-3d-quarter.png"));
}

} // namespace
