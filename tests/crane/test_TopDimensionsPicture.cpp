// The measurement picture of each sample crane: its top view with every
// dimension, painted through TCanvas into the test output folder.
#include "ChartTestSupport.h"

#include "core/NumberText.h"
#include "crane/core/cKranTopDimensions.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/TCanvas.h"

#include <QImage>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kMeasurementPicture = -2;

// The crane's top view with all angles 0, as the measurement picture
// shows it, and over it the dimensions when asked for.
QImage Picture(const cKran& crane, double scale, bool dimensions)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    canvas.Font().SetHeight(kHeight / 40);
    canvas.Brush().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
    // The chassis in the middle of the picture.
    const cKranChassis& chassis = *crane.GetChassis();
    const double x = kWidth / 2.0 + (chassis.GetLength() / 2 - chassis.GetRotationCenter()) * scale;
    const double y = kHeight / 2.0;
    crane.GetOutriggerbase()->DrawTop(&canvas, scale, x, y, 0.0);
    crane.GetChassis()->DrawTop(&canvas, scale, x, y, 0.0);
    crane.GetWheelChain()->DrawTop(&canvas, scale, x, y, 0.0);
    crane.GetSuperstructure()->DrawTopView(&canvas, scale, x, y, kMeasurementPicture, 0.0);
    if (dimensions) {
        cKranTopDimensions({crane, {QStringLiteral(" m"), QStringLiteral(" m\u00B2"), false}})
            .Draw(&canvas, scale, x, y, kMeasurementPicture, 0.0);
    }
    return image;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

class TopDimensionsPicture : public cranetest::SampleCraneTest
{
};

TEST_F(TopDimensionsPicture, EachSampleCraneWithAllItsDimensions)
{
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(crane.LoadFromDB(db, id));
        // The crane's first outrigger base, with pads under the feet.
        const QString spreads = crane.GetProperties()->GetString(QStringLiteral("DBOutriggerbase"));
        cKranOutriggerbase& base = *crane.GetOutriggerbase();
        if (!spreads.isEmpty())
            base.SetLength(StrToFloatLocale(spreads.section(QLatin1Char(';'), 0, 0)));
        base.SetPadsLength(1.2);
        base.SetPadsWidth(1.2);
        const double scale = 50.0;
        const QImage plain = Picture(crane, scale, false);
        const QImage dimensioned = Picture(crane, scale, true);
        EXPECT_TRUE(dimensioned.save(testsupport::OutputDir() + QStringLiteral("/topdimensions-crane%1.png").arg(id)));
        EXPECT_GT(DifferentPixels(plain, dimensioned), 3000);
    }
}

} // namespace
