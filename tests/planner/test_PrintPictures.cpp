// The plan's pictures recorded for printing: each view recorded and played
// back paints what drawing it straight onto the page paints; the diagram,
// the measurements view and the chart table follow the active crane.
#include "PlanViewsTestSupport.h"

#include "language/cLanguage.h"
#include "platform/TCanvas.h"
#include "site/ObjectKinds.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPicture>

namespace {

using planviewtest::PlanViewsTest;

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so without the fill the comparisons with another
    // white image would mean nothing.
    image.fill(Qt::white);
    return image;
}

// Counts each position whose colours differ at all, without tolerance, so an edge pixel one shade
// off counts in full. The loops run over the size of a, so b must be at least as large.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

// Takes every pixel that is not pure white as drawn, so anything painted in white goes uncounted.
int DrawnPixels(const QImage& image)
{
    return DifferentPixels(image, WhiteImage(image.width(), image.height()));
}

// Replays the recording from the top left corner onto white, so a picture that paints nothing
// comes back white and DrawnPixels gives 0 for it.
QImage Played(const QPicture& picture, int width, int height)
{
    QImage image = WhiteImage(width, height);
    TCanvas canvas(&image);
    canvas.DrawPicture(0, 0, picture);
    return image;
}

class PrintPicturesTest : public PlanViewsTest
{
protected:
    void SetUp() override
    {
        PlanViewsTest::SetUp();
        views.gridDimension = 40;
    }
};

TEST_F(PrintPicturesTest, ARecordedViewPaintsWhatTheViewDrawnStraightPaints)
{
    AddSampleCranes();
    ASSERT_NE(Layer().AddObject(velmarond::otText, 3, {-30, 20, 0}, {-20, 22, 0}, QStringLiteral("Site")), nullptr);
    for (int view : {0, 1, 2, 4}) {
        QImage straight = WhiteImage(600, 400);
        {
            // The inner block ends the canvas before the image under it is saved and compared.
            TCanvas canvas(&straight);
            plan->DrawView(&canvas, view, TRect(0, 0, 600, 400));
        }
        QPicture picture;
        plan->ViewToImage(picture, 96, view, 600, 400, plan->PrintPage.get());
        const QImage played = Played(picture, 600, 400);
        played.save(testsupport::OutputDir() + QStringLiteral("/print-picture-view-%1.png").arg(view));
        straight.save(testsupport::OutputDir() + QStringLiteral("/print-picture-view-%1-straight.png").arg(view));
        // This is a fixed floor, 5000 of the 240000 pixels, while the limit below grows with the
        // view: if 20000 pixels are drawn straight, fewer than 2000 may differ.
        EXPECT_GT(DrawnPixels(played), 5000) << view;
        // A recording is no raster target: the slewing circles' mixing pen
        // paints plain there, as on a printer. Everything else is the same.
        EXPECT_LT(DifferentPixels(straight, played), DrawnPixels(straight) / 10) << view;
    }
}

// Both loops make the same calls, first before any crane is added and then with the sample cranes,
// so adding them earlier would leave the empty case untested.
TEST_F(PrintPicturesTest, TheDiagramAndTheMeasurementsNeedAnActiveCrane)
{
    for (int kind : {5, 7}) {
        QPicture picture;
        plan->ViewToImage(picture, 96, kind, 400, 300, plan->PrintPage.get());
        EXPECT_EQ(DrawnPixels(Played(picture, 400, 300)), 0) << kind;
    }
    AddSampleCranes();
    for (int kind : {5, 7}) {
        QPicture picture;
        plan->ViewToImage(picture, 96, kind, 400, 300, plan->PrintPage.get());
        const QImage image = Played(picture, 400, 300);
        EXPECT_GT(DrawnPixels(image), 1000) << kind;
        image.save(testsupport::OutputDir() + QStringLiteral("/print-picture-kind-%1.png").arg(kind));
    }
}

TEST_F(PrintPicturesTest, TheChartTableNeedsThePageAndTheWindowsTable)
{
    AddSampleCranes();
    views.table = std::make_unique<velmarond::ChartCellTable>();
    cKran& crane = *plan->Cranes->GetActiveCrane();
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    // FillGrid writes into the table the views hold, so the table has to exist first. It is filled
    // before both recordings, which leaves the page argument as their only difference.
    crane.GetChart()->FillGrid(*views.table, 0, language);
    QPicture picture;
    plan->ViewToImage(picture, 96, 6, 500, 400, nullptr);
    EXPECT_EQ(DrawnPixels(Played(picture, 500, 400)), 0);
    plan->ViewToImage(picture, 96, 6, 500, 400, plan->PrintPage.get());
    EXPECT_GT(DrawnPixels(Played(picture, 500, 400)), 1000);
}

TEST_F(PrintPicturesTest, NoSizeNoPicture)
{
    AddSampleCranes();
    QPicture picture;
    plan->ViewToImage(picture, 96, 0, 0, 400, plan->PrintPage.get());
    // Looks at the recorded bytes, which is stricter than counting pixels: a recording that paints
    // nothing visible would fail here too.
    EXPECT_EQ(picture.size(), 0u);
}

} // namespace
