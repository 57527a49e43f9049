
// The undercarriage of each sample crane painted through TCanvas into
// pictures in the test output folder: side views and top views at several
// angles, in the order the crane paints its parts.
#include "ChartTestSupport.h"
#include "ViewTestSupport.h"

#include "core/NumberText.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/TCanvas.h"

#include <QImage>

namespace {

constexpr int kPanelWidth = 520;
constexpr int kSideHeight = 200;  // a row of side views, the ground line 40 above its bottom
constexpr int kTopHeight = 560;   // a row of top views, the slewing centre in its middle
const double kAngles[] = {0.0, 30.0, 90.0, 180.0};

void PrepareCanvas(TCanvas& canvas)
{
    canvas.Brush().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
}

// The side view's carrier passes: outriggers and wheels behind, the
// chassis, wheels and outriggers in front; the carrier stands on the
// ground line lifted by the wheel offset.
void DrawSide(TCanvas& canvas, const cKran& crane, double scale, double x, double y, double angle, int unit)
{
    PrepareCanvas(canvas);
    const cKranOutriggerbase& base = *crane.GetOutriggerbase();
    const int wheelOffset = velmarond::TruncToInt(base.GetWheelYOffset() * scale);
    const double carrierY = y - velmarond::TruncToInt(base.GetYOffset() * scale) - wheelOffset;
    base.DrawSide(&canvas, scale, x, y, angle, wheelOffset, true, unit);
    crane.GetWheelChain()->DrawSide(&canvas, scale, x, carrierY, angle, true);
    crane.GetChassis()->DrawSide(&canvas, scale, x, carrierY, angle, unit);
    crane.GetWheelChain()->DrawSide(&canvas, scale, x, carrierY, angle, false);
    base.DrawSide(&canvas, scale, x, y, angle, wheelOffset, false, unit);
}

void DrawTop(TCanvas& canvas, const cKran& crane, double scale, double x, double y, double angle, int unit)
{
    PrepareCanvas(canvas);
    crane.GetOutriggerbase()->DrawTop(&canvas, scale, x, y, angle, unit);
    crane.GetChassis()->DrawTop(&canvas, scale, x, y, angle, unit);
    crane.GetWheelChain()->DrawTop(&canvas, scale, x, y, angle);
}

class UndercarriagePictures : public cranetest::SampleCraneTest
{
};

TEST_F(UndercarriagePictures, EachSampleCraneIsPaintedFromTheSideAndFromAbove)
{
    struct Case
    {
        const char* file;
        int id;
        int unit;
        bool drawn;  // the empty record has no undercarriage
    };
    const Case cases[] = {
        {"Velmarond.dat", 1, 0, true},    {"Velmarond.dat", 2, 0, true},    {"Velmarond.dat", 3, 0, true},
        {"Velmarond.dat", 4, 0, false},   {"Velmarond-us.dat", 1, 1, true}, {"Velmarond-us.dat", 2, 1, true},
        {"Velmarond-us.dat", 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.id);
        cSqliteDB file;
        ASSERT_TRUE(file.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(c.file))));
        cKran loaded(nullptr, defaults.options);
        ASSERT_TRUE(loaded.LoadFromDB(file, c.id));
        // The first outrigger base of the crane in use, pads under the feet
        // and the wheels lifted off the ground, as on a site.
        const QString spreads = loaded.GetProperties()->GetString(QStringLiteral("DBOutriggerbase"));
        cKranOutriggerbase& base = *loaded.GetOutriggerbase();
        if (!spreads.isEmpty())
            base.SetLength(StrToFloatLocale(spreads.section(QLatin1Char(';'), 0, 0)));
        const double metre = c.unit == 1 ? 3.28084 : 1.0;
        base.SetPadsLength(1.2 * metre);
        base.SetPadsWidth(1.2 * metre);
        base.SetPadsHeight(0.15 * metre);
        base.SetWheelYOffset(0.2 * metre);

        const double scale = 24.0 / metre;
        QImage image(kPanelWidth * 4, kSideHeight + kTopHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas canvas(&image);
            ASSERT_TRUE(canvas.IsActive());
            for (int i = 0; i < 4; ++i) {
                const double x = kPanelWidth * i + kPanelWidth / 2.0;
                DrawSide(canvas, loaded, scale, x, kSideHeight - 40.0, kAngles[i], c.unit);
                DrawTop(canvas, loaded, scale, x, kSideHeight + kTopHeight / 2.0, kAngles[i], c.unit);
            }
        }
        const QString name = QStringLiteral("/undercarriage-%1-%2.png")
                                 .arg(QString::fromLatin1(c.file).section(QLatin1Char('.'), 0, 0))
                                 .arg(c.id);
        EXPECT_TRUE(image.save(testsupport::OutputDir() + name));
        const int painted = image.width() * image.height() - cranetest::CountPixels(image, clWhite);
        if (c.drawn) {
            EXPECT_GT(cranetest::CountPixels(image, loaded.GetChassis()->GetColorFill()), 2000);
            EXPECT_GT(cranetest::CountPixels(image, clBlack), 1000);
        } else {
            EXPECT_EQ(painted, 0);
        }
    }
}

} // namespace
