// The carrier of each sample crane - chassis, outrigger base, wheels or
// crawler tracks - rendered off-screen in a real OpenGL context (Xvfb,
// Mesa) into the test output folder, from the default camera and from
// close by; the wheels' one GLU quadric serves every frame.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "crane/ChartTestSupport.h"

#include "core/NumberText.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cGLUQuadric.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "support/TestSupport.h"

#include <QImage>

namespace {

// Renders the view into a new image. A failure is reported with the view's error text but does not
// stop the test, since the fatal gtest macros need a function that returns void.
QImage Render(cOpenGL& view, int width = 480, int height = 360)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory. With one fill, pixels the rendering did not write
    // would still be equal in two pictures.
    image.fill(Qt::magenta);
    EXPECT_TRUE(view.RenderToBitmap(image)) << view.GetRenderErrorText().toStdString();
    return image;
}

// Both images must have the same size: the loops take their bounds from a and read b at the same
// places. The comparison is exact, so a difference of one colour step counts too.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

struct Sample
{
    const char* file;
    int id;
    // 1 scales the test's metre sizes by 3.28084, the feet in a metre; 0 leaves them as they are.
    int unit;
    bool drawn;  // the empty record has no carrier
};

class CarrierRender : public ::testing::TestWithParam<Sample>
{
protected:
    // The view rebuilds the scene before it renders: the carrier takes its
    // fixed sizes in the application's unit system.
    CarrierRender() { cApp::CreateInstance(AppTestSetup(appDir.path()))->SetUnit(GetParam().unit); }
    // The body runs before the members are destroyed, so the folder of appDir still exists while
    // the application instance is freed.
    ~CarrierRender() override { cApp::FreeInstance(); }

    // The crane's carrier on its first outrigger base, with pads, lifted
    // off its wheels as on a site.
    void Place(cOpenGL& view, const Sample& s)
    {
        cSqliteDB file;
        // A fatal failure here or below leaves only Place; the test body then goes on with a view
        // that has no crane in it.
        ASSERT_TRUE(file.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(s.file))));
        auto crane = std::make_unique<cKran>(view.GetGLParam(), defaults.options);
        ASSERT_TRUE(crane->LoadFromDB(file, s.id));
        const double metre = s.unit == 1 ? 3.28084 : 1.0;
        cKranOutriggerbase& base = *crane->GetOutriggerbase();
        // A list separated by semicolons, of which the first entry is used: "6;4" gives a length
        // of 6. If the text is empty, the base keeps the length it has.
        const QString spreads = crane->GetProperties()->GetString(QStringLiteral("DBOutriggerbase"));
        if (!spreads.isEmpty())
            base.SetLength(StrToFloatLocale(spreads.section(QLatin1Char(';'), 0, 0)));
        // In feet, a pad of 1.2 m comes to 1.2 * 3.28084 = 3.94.
        base.SetPadsLength(1.2 * metre);
        base.SetPadsWidth(1.2 * metre);
        base.SetPadsHeight(0.15 * metre);
        base.SetWheelYOffset(0.2 * metre);
        // The scene takes over the crane here, so everything set through the pointer has to come
        // before this line.
        view.GetScene()->Append(std::move(crane));
    }
    // Builds the part after the output folder, hence the leading slash: crane 2 of
    // "Velmarond-us.dat" seen "close" gives "/carrier-Velmarond-us-2-close.png".
    static QString Name(const Sample& s, const char* view)
    {
        return QStringLiteral("/carrier-%1-%2-%3.png")
            .arg(QString::fromLatin1(s.file).section(QLatin1Char('.'), 0, 0))
            .arg(s.id)
            .arg(QString::fromLatin1(view));
    }

    QTemporaryDir appDir;
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cranetest::DefaultOptions defaults;
};

// Draws an empty view and one with the crane under the same settings, so that whatever both show
// cancels out and the differing pixels come from the carrier.
TEST_P(CarrierRender, IsDrawnFromTheDefaultCameraAndFromCloseBy)
{
    const Sample& s = GetParam();
    cOpenGL empty(velmarond::ViewSettings{s.unit});
    cOpenGL view(velmarond::ViewSettings{s.unit});
    Place(view, s);
    const QImage before = Render(empty);
    const QImage image = Render(view);
    EXPECT_TRUE(image.save(testsupport::OutputDir() + Name(s, "default")));
    // Of 480 * 360 = 172800 pixels more than 500 must change, about 0.3 percent. For the empty
    // record even one changed pixel fails.
    const int changed = DifferingPixels(before, image);
    if (s.drawn)
        EXPECT_GT(changed, 500);
    else
        EXPECT_EQ(changed, 0);

    const double metre = s.unit == 1 ? 3.28084 : 1.0;
    // Both cameras have to move alike, or the background would differ as well and be counted as
    // carrier.
    for (cOpenGL* v : {&empty, &view}) {
        v->GetCamera()->LookEye = cVector3D(11.0 * metre, 6.0 * metre, 13.0 * metre);
        v->GetCamera()->LookAt = cVector3D(0.0, 1.0 * metre, 0.0);
    }
    const QImage close = Render(view, 800, 600);
    EXPECT_TRUE(close.save(testsupport::OutputDir() + Name(s, "close")));
    if (s.drawn)
        EXPECT_GT(DifferingPixels(Render(empty, 800, 600), close), 10000);
    // Faces without their edges; the crawler bands are edges only.
    view.SetDrawMode(1);
    // This picture is not compared with another; only the rendering and the saving are checked.
    EXPECT_TRUE(Render(view, 800, 600).save(testsupport::OutputDir() + Name(s, "solid")));

    // Frames after the first make no quadric of their own.
    const int quadrics = cGLUQuadric::CreatedCount();
    // An upper bound, so that a sample for which no quadric was made passes as well.
    EXPECT_LE(quadrics, 1);
    for (int frame = 0; frame < 3; ++frame)
        Render(view, 64, 48);
    // The count has to stay the same over three more frames. Their size does not matter here, so
    // they are small.
    EXPECT_EQ(cGLUQuadric::CreatedCount(), quadrics);
}

// The unit has to fit the database, because the fixture sets it in the application and Place
// scales its sizes by it.
INSTANTIATE_TEST_SUITE_P(SampleCranes, CarrierRender,
                         ::testing::Values(Sample{"Velmarond.dat", 1, 0, true}, Sample{"Velmarond.dat", 2, 0, true},
                                           Sample{"Velmarond.dat", 3, 0, true}, Sample{"Velmarond.dat", 4, 0, false},
                                           Sample{"Velmarond-us.dat", 1, 1, true},
                                           Sample{"Velmarond-us.dat", 2, 1, true},
                                           Sample{"Velmarond-us.dat", 3, 1, true}));

} // namespace

namespace {

// Every chassis type side by side, each on four axles or two tracks: the
// shapes no sample crane has among them.
TEST(ChassisTypesRender, EachTypeStandsClosedOnItsRunningGear)
{
    QTemporaryDir appDir;
    // There is no fixture here, so the test creates the application instance itself and frees it
    // in its last line. Unit 0 goes with the sizes below, which are not scaled.
    cApp::CreateInstance(AppTestSetup(appDir.path()))->SetUnit(0);
    cranetest::DefaultOptions defaults;
    cOpenGL view;
    cOpenGL empty;
    for (int type = 0; type <= 4; ++type) {
        auto crane = std::make_unique<cKran>(view.GetGLParam(), defaults.options);
        crane->SetCraneID(type + 1);
        crane->SetOriginX(0.0);
        // Types 0 to 4 stand at z = -16, -8, 0, 8 and 16, evenly around the point the camera looks
        // at.
        crane->SetOriginZ(-16.0 + 8.0 * type);
        cKranChassis& chassis = *crane->GetChassis();
        chassis.SetType(type);
        chassis.SetLength(10.0);
        chassis.SetWidth(2.5);
        chassis.SetHeight(3.2);
        // Types 1 and 3 get the full chassis height of 3.2 here, the others 1.0 less.
        chassis.SetHeightBetween(type == 1 || type == 3 ? 3.2 : 2.2);
        chassis.SetGroundClearance(type >= 3 ? 0.9 : 0.6);
        chassis.SetLengthBetween(3.0);
        chassis.SetLengthFront(0.8);
        chassis.SetLengthBack(6.0);
        chassis.SetDriverCabDepth(1.2);
        chassis.SetRotationCenter(4.0);
        chassis.SetColorFill(0x00A0F0);
        cKranWheelChain& chain = *crane->GetWheelChain();
        // Types 3 and 4 run on crawler tracks, types 0 to 2 on wheels.
        if (type >= 3) {
            chain.SetType(cKranWheelChain::Crawler);
            chain.SetChainLength(9.0);
            chain.SetChainAxles(3.5);
            chain.SetChainWidth(0.8);
            chain.SetChainHeight(1.0);
            chain.SetChainWidthBetween(2.0);
        } else {
            const QStringList axles = {QStringLiteral("RA"), QStringLiteral("0"), QStringLiteral("4"),
                                       QStringLiteral("1.5"), QStringLiteral("1.6"), QStringLiteral("4.2"),
                                       QStringLiteral("1.6")};
            chain.ReadData(&axles);
            chain.SetWheelWidth(1.2);
        }
        view.GetScene()->Append(std::move(crane));
    }
    for (cOpenGL* v : {&empty, &view}) {
        v->GetCamera()->LookEye = cVector3D(22.0, 14.0, 26.0);
        v->GetCamera()->LookAt = cVector3D(0.0, 1.0, 0.0);
    }
    const QImage image = Render(view, 1000, 700);
    EXPECT_TRUE(image.save(testsupport::OutputDir() + QStringLiteral("/carrier-chassis-types.png")));
    // One count covers all five carriers: more than 50000 of 700000 pixels, about 7 percent.
    EXPECT_GT(DifferingPixels(Render(empty, 1000, 700), image), 50000);
    cApp::FreeInstance();
}

} // namespace
