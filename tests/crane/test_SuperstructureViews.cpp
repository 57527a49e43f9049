// The superstructure in the 2D views: the bodies of types 1 and 2 drawn
// from their turned outline, a superstructure built from parts drawn part
// by part (its side through the depth-sorted face set), the tail radius a
// top view stores and the tail circle; the sample cranes rendered.
#include "ChartTestSupport.h"
#include "SuperstructureViewSupport.h"

#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <cmath>
#include <limits>

namespace {

constexpr double kScale = 10.0;
constexpr double kMetric = 1.0;
constexpr double kFeetPerMetre = 3.28084;

class SuperstructureViews : public ::testing::Test
{
protected:
    void Read(std::initializer_list<const char*> records)
    {
        for (const char* record : records) {
            const QStringList items = velmarond::SplitRecord(QString::fromLatin1(record));
            superstructure.getFromDBFields(&items);
        }
    }
    // The body of the first sample crane on a chassis 0.35 m high.
    void ReadStripBody()
    {
        Read({"OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60"});
        properties.SetDouble(QStringLiteral("Chassis.HeightBetween"), 0.35);
    }
    // A block base 4 m long ahead of a 0.8 m long rectangular counterweight,
    // both 0.5 m up, with a box cab on the upper side and a suspension.
    void ReadBuiltFromParts()
    {
        Read({"OW:3,0.5", "OWBase:1,,2.0,1.2,2.4,4.0,0.8", "OWCab:1,,0.5,1.2,2.0,2.5,0.8,2.1,0.6",
              "OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4",
              "OWCounterweight:4,,20,4.0,1.2,1.0,0.2,0,0,0,2.4,0.8"});
    }

    QStringList SideView(double angle, double x = 200, double y = 150, double lengthFactor = kMetric)
    {
        TRecordingCanvas canvas;
        EXPECT_TRUE(superstructure.DrawSideView(&canvas, kScale, x, y, angle, lengthFactor));
        EXPECT_EQ(canvas.Pen().Style(), TPenStyle::Solid);
        return canvas.Log();
    }
    QStringList TopView(double angle, int viewCode = 0, double x = 200, double y = 150)
    {
        TRecordingCanvas canvas;
        EXPECT_TRUE(superstructure.DrawTopView(&canvas, kScale, x, y, viewCode, angle));
        return canvas.Log();
    }

    cPropertyList properties;
    cKranSuperstructure superstructure{nullptr, &properties};
};

TEST_F(SuperstructureViews, AStripBodyAt0ShowsTheStripsInnerSideAndTheSideOppositeIt)
{
    ReadStripBody();
    // Underside at 150 − 3 − 0.5 = 146.5 → 146, 13 high; the cab front
    // rises to 146 − 5.2 → 140.
    EXPECT_EQ(SideView(0.0), (QStringList{"Polygon(221,146,221,133,236,133,240,140,240,146)",
                                          "Polygon(179,146,179,133,221,133,221,146)"}));
}

TEST_F(SuperstructureViews, TheGapUnderTheBodyIsFiveCentimetresInTheCranesUnit)
{
    ReadStripBody();
    const QStringList imperial = SideView(0.0, 200, 150, kFeetPerMetre);
    ASSERT_FALSE(imperial.isEmpty());
    // 150 − 3 − 1.64 → 145.
    EXPECT_EQ(imperial.first(), QStringLiteral("Polygon(221,145,221,132,236,132,240,139,240,145)"));
}

TEST_F(SuperstructureViews, FacesPerTypeAndAngle)
{
    struct Case
    {
        const char* record;
        double angle;
        int faces;
    };
    const Case cases[] = {
        // Strip body: the strip's inner side and the opposite side; the
        // rear end; the outer side with the sloping cab front. The side view
        // takes 360 as it comes, and the truncated turn sets the rear
        // corners a pixel apart, so the rear end shows as a sliver.
        {"OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60", 0, 2},
        {"OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60", 90, 1},
        {"OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60", 180, 1},
        {"OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60", 360, 3},
        {"OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60", 30, 3},
        // Box: one long side, the rear end, the other long side.
        {"OW:2,4.50,1.00,2.20,2.60,2.90", 0, 1},
        {"OW:2,4.50,1.00,2.20,2.60,2.90", 90, 1},
        {"OW:2,4.50,1.00,2.20,2.60,2.90", 180, 1},
        {"OW:2,4.50,1.00,2.20,2.60,2.90", 360, 2},
        {"OW:2,4.50,1.00,2.20,2.60,2.90", 30, 2},
        // No body.
        {"OW:0", 0, 0},
    };
    for (const Case& c : cases) {
        superstructure.Reset();
        Read({c.record});
        EXPECT_EQ(SideView(c.angle).size(), c.faces) << c.record << " at " << c.angle;
    }
}

TEST_F(SuperstructureViews, ABoxAt0ShowsOneLongSide)
{
    Read({"OW:2,4.50,1.00,2.20,2.60,2.90"});
    EXPECT_EQ(SideView(0.0), QStringList{"Polygon(174,149,174,139,219,139,219,149)"});
    // Its rear end at 90.
    EXPECT_EQ(SideView(90.0), QStringList{"Polygon(189,149,189,139,211,139,211,149)"});
}

TEST_F(SuperstructureViews, TopViewsOfTheBodies)
{
    ReadStripBody();
    const QStringList strip{"SetArcDirection(1)", "Polygon(179,138,240,138,240,147,221,147,221,162,179,162)",
                            "LineTo(236,138,236,147)"};
    EXPECT_EQ(TopView(0.0), strip);
    EXPECT_EQ(TopView(360.0), strip);
    TRecordingCanvas canvas;
    canvas.Pen().SetColor(clRed);
    canvas.Pen().SetWidth(3);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    superstructure.DrawTopView(&canvas, kScale, 200, 150, 0, 0.0);
    const TCanvasCall body = canvas.Calls("Polygon").at(0);
    EXPECT_EQ(body.Pen.Color(), clBlack);
    EXPECT_EQ(body.Pen.Width(), 1);
    EXPECT_EQ(body.Brush.Style(), TBrushStyle::Solid);
    EXPECT_EQ(body.Brush.Color(), 0x808080);

    superstructure.Reset();
    Read({"OW:2,4.50,1.00,2.20,2.60,2.90"});
    EXPECT_EQ(TopView(0.0), (QStringList{"SetArcDirection(1)", "Polygon(174,139,174,161,219,161,219,139)"}));
    EXPECT_EQ(TopView(90.0), (QStringList{"SetArcDirection(1)", "Polygon(189,176,211,176,211,131,189,131)"}));
}

TEST_F(SuperstructureViews, TheTailCircleIsDrawnOnlyWhenAskedAndAtLeastAPixel)
{
    ReadStripBody();
    TRecordingCanvas canvas;
    superstructure.DrawTopView(&canvas, kScale, 200, 150, -3, 0.0);
    const QList<TCanvasCall> circles = canvas.Calls("Ellipse");
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].ToString(), QStringLiteral("Ellipse(164,114,236,186)")); // 3.6 m
    EXPECT_EQ(circles[0].Pen.Color(), 0x808080);
    EXPECT_EQ(circles[0].Brush.Style(), TBrushStyle::Clear);
    EXPECT_EQ(canvas.Pen().Color(), clBlack);

    EXPECT_FALSE(TopView(0.0, 0).join(' ').contains("Ellipse"));
    superstructure.SetRotationRadius(0.05);
    EXPECT_FALSE(TopView(0.0, -3).join(' ').contains("Ellipse"));
}

TEST_F(SuperstructureViews, WithoutABodyOnlyTheTailCircle)
{
    for (const char* record : {"", "OW:0"}) {
        superstructure.Reset();
        if (*record)
            Read({record});
        superstructure.SetRotationRadius(2.0);
        EXPECT_TRUE(SideView(0.0).isEmpty()) << record;
        EXPECT_EQ(TopView(0.0, -3), (QStringList{"SetArcDirection(1)", "Ellipse(180,130,220,170)"})) << record;
    }
}

TEST_F(SuperstructureViews, BuiltFromPartsTheTopViewDrawsPartByPart)
{
    ReadBuiltFromParts();
    superstructure.SetCounterweight(20.0);
    EXPECT_EQ(TopView(0.0, 0, 100, 100),
              (QStringList{"SetArcDirection(1)", "SetArcDirection(1)",
                           "Polygon(80,88,120,88,120,112,80,112)",                  // base
                           "Polygon(80,88,105,88,105,108,80,108)", "LineTo(97,88,97,108)", // cab
                           "Polygon(60,88,68,88,68,112,60,112)",                    // counterweight
                           "Polygon(85,94,97,94,97,106,85,106)", "LineTo(89,94,89,106)"})); // suspension
    // The tail radius of the drawing: the counterweight's far corner, the
    // greater one.
    EXPECT_NEAR(properties.GetDouble(QStringLiteral("Superstructure.RotationRadius")),
                std::sqrt(4.0 * 4.0 + 1.2 * 1.2), 1e-12);
    // The top view takes 360 as 0 for every part.
    EXPECT_EQ(TopView(360.0, 0, 100, 100), TopView(0.0, 0, 100, 100));
}

TEST_F(SuperstructureViews, BuiltFromPartsTheTopViewKeepsTheGreaterTailRadius)
{
    Read({"OW:3,0.5", "OWSuspension:1,,1.5,0.6,1.2,0.4,0.8,0.5,0.3,0.2,0.5,0.4"});
    const double suspension = std::sqrt(1.5 * 1.5 + 0.6 * 0.6);
    superstructure.SetRotationRadius(1.0);
    TopView(0.0);
    EXPECT_NEAR(superstructure.GetRotationRadius(), suspension, 1e-12);
    superstructure.SetRotationRadius(2.0);
    TopView(0.0);
    EXPECT_DOUBLE_EQ(superstructure.GetRotationRadius(), 2.0);
}

TEST_F(SuperstructureViews, TheTailCircleReachesAnOffCentreSuspensionsFarCorner)
{
    // 0.6 m to the upper side, 1.4 m to the lower: √(1.5² + 1.4²) ≈ 2.05 m,
    // where the suspension's position alone gives only 1.62 m.
    Read({"OW:3,0.5", "OWSuspension:1,,1.5,0.6,2.0,0.4,0.8,0.5,0.3,0.2,0.5,0.4"});
    const QStringList log = TopView(0.0, -3, 100, 100);
    EXPECT_NEAR(superstructure.GetRotationRadius(), std::sqrt(1.5 * 1.5 + 1.4 * 1.4), 1e-12);
    EXPECT_EQ(log.last(), QStringLiteral("Ellipse(80,80,120,120)"));
}

TEST_F(SuperstructureViews, BuiltFromPartsTheSidePaintsThePartsFromFarToNear)
{
    ReadBuiltFromParts();
    Read({"OWCab:0", "OWSuspension:0"});
    // Without the counterweight in use: the base's near long side, 0.5 m up
    // (row 95) and 0.8 m high.
    EXPECT_EQ(SideView(0.0, 100, 100), QStringList{"Polygon(80,95,80,87,120,87,120,95)"});
    // A counterweight narrower than the base: its near side lies farther
    // from the viewer and is painted first.
    superstructure.Counterweights[0].PositionY = 1.0;
    superstructure.Counterweights[0].Width = 2.0;
    superstructure.SetCounterweight(20.0);
    EXPECT_EQ(SideView(0.0, 100, 100),
              (QStringList{"Polygon(60,93,60,83,68,83,68,93)", "Polygon(80,95,80,87,120,87,120,95)"}));
}

TEST_F(SuperstructureViews, BuiltFromPartsSideFacesPerAngle)
{
    ReadBuiltFromParts();
    superstructure.SetCounterweight(20.0);
    struct Case
    {
        double angle;
        int faces;
    };
    // At 0 the near sides of suspension, cab, counterweight and base; at 90
    // the rear ends and the suspension's underside slope. At 180 the far
    // sides, with slivers of the base's and the cab's front ends (the
    // truncated turn leaves their corners a pixel apart); where the cab's
    // sliver crosses the base's side, both are cut.
    const Case cases[] = {{0, 4}, {90, 5}, {180, 9}, {360, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(SideView(c.angle, 100, 100).size(), c.faces) << c.angle;
}

TEST_F(SuperstructureViews, ValuesBeyondAnyViewGiveNoHugeCoordinates)
{
    Read({"OW:1,1e300,1e300,1e300,1e300,1e300,1e300,1e300"});
    for (double scale : {kScale, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        TRecordingCanvas canvas;
        superstructure.DrawSideView(&canvas, scale, 200, 150, 30.0, kMetric);
        superstructure.DrawTopView(&canvas, scale, 200, 150, -3, 30.0);
        for (const TCanvasCall& call : canvas.Calls())
            for (int c : call.Coords)
                EXPECT_LT(std::abs(c), 1 << 28) << call.ToString().toStdString();
    }
}

// --- sample cranes ------------------------------------------------------

struct SampleCase
{
    const char* file;
    int id;
    double lengthFactor;
};

class SampleSuperstructureViews : public cranetest::SampleCraneTest
{
};

// Side views along the top, top views with their tail circle below, at 0,
// 45, 90 and 180 degrees, written to the test output for a look.
QImage RenderViews(cKranSuperstructure& superstructure, double scale, double lengthFactor)
{
    QImage image(1600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    const double angles[] = {0, 45, 90, 180};
    for (int i = 0; i < 4; ++i) {
        const double x = 220 + 400 * i;
        canvas.Brush().SetStyle(TBrushStyle::Clear);
        canvas.TextOut(static_cast<int>(x) - 200, 10, QStringLiteral("%1°").arg(angles[i]));
        // The row of the support.
        canvas.MoveTo(static_cast<int>(x) - 200, 300);
        canvas.LineTo(static_cast<int>(x) + 150, 300);
        canvas.Brush().SetStyle(TBrushStyle::Solid);
        superstructure.DrawSideView(&canvas, scale, x, 300, angles[i], lengthFactor);
        superstructure.DrawTopView(&canvas, scale, x, 580, -3, angles[i]);
    }
    return image;
}

int PixelsOf(const QImage& image, TColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += velmarond::FromQColor(image.pixelColor(x, y)) == color;
    return count;
}

TEST_F(SampleSuperstructureViews, EachSampleCraneDrawsItsSideAndTopViews)
{
    const SampleCase cases[] = {
        {"Velmarond.dat", 1, kMetric},        {"Velmarond.dat", 2, kMetric},        {"Velmarond.dat", 3, kMetric},
        {"Velmarond.dat", 4, kMetric},        {"Velmarond-us.dat", 1, kFeetPerMetre},
        {"Velmarond-us.dat", 2, kFeetPerMetre}, {"Velmarond-us.dat", 3, kFeetPerMetre},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.file)).arg(c.id).toStdString());
        cSqliteDB file;
        ASSERT_TRUE(file.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(c.file))));
        cKran loaded(nullptr, defaults.options);
        ASSERT_TRUE(loaded.LoadFromDB(file, c.id));
        cKranSuperstructure& superstructure = *loaded.GetSuperstructure();
        // The heavier counterweight of a crane built from parts is in use.
        if (!superstructure.Counterweights.empty())
            superstructure.SetCounterweight(superstructure.Counterweights.back().Weight);
        const QImage image = RenderViews(superstructure, 20.0 / c.lengthFactor, c.lengthFactor);
        const QString name = QStringLiteral("superstructure-views-%1-%2.png")
                                 .arg(QString::fromLatin1(c.file).section(QLatin1Char('.'), 0, 0))
                                 .arg(c.id);
        EXPECT_TRUE(image.save(QDir(testsupport::OutputDir()).filePath(name)));
        const int filled = PixelsOf(image, superstructure.GetColorFill());
        if (superstructure.GetType() > 0)
            EXPECT_GT(filled, 5000);
        else
            EXPECT_LT(filled, 50); // the labels' smoothed edges at most
    }
}

} // namespace
