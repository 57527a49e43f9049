// The 3D view without a GL context: its start state, the layout numbers of
// the view styles, zooming, the rotating view's navigation and the plan
// element "OpenGL".
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "scene/ScreenPointer.h"
#include "scene/ViewLayout.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cKeyState.h"
#include "scene/cMouse.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "support/TestSupport.h"
#include "XmlText.h"

#include <pugixml.hpp>
#include <QColor>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>

using namespace velmarond;

namespace {

// A pointer that stays where the test or the view puts it; every warp succeeds.
class StillPointer : public ScreenPointer
{
public:
    cVector2D GetPos() const override { return pos; }
    bool SetPos(const cVector2D& p) override
    {
        pos = p;
        return true;
    }
    cVector2D pos;
};

class OpenGLTest : public ::testing::Test
{
protected:
    // The pointer is declared before the view, which is given its address. The size of 400 x 300
    // is what the extents and pane coordinates in the tests below are worked out from.
    OpenGLTest() : view(ViewSettings(), &pointer) { view.SetViewSize(400, 300); }
    void Press(int x, int y, int button = 0)
    {
        // MouseDown receives only the button, so the position has to be reported by MouseMove
        // first. The release at once leaves the pane active without a drag going on.
        view.MouseMove(x, y);
        view.MouseDown(button);
        view.MouseUp();
    }
    StillPointer pointer;
    cOpenGL view;
};

TEST_F(OpenGLTest, StartState)
{
    EXPECT_EQ(view.GetStyle(), StylePerspective);
    EXPECT_EQ(view.GetFourthPaneStyle(), StylePerspective);
    EXPECT_EQ(view.GetDrawMode(), 2);
    EXPECT_EQ(view.GetZoomStep(), 0.5);
    EXPECT_EQ(view.GetOrthoWidth(), 40.0);
    EXPECT_EQ(view.GetRotationAngle(), 0.0);
    // The scene holds the background and the terrain, each with its own
    // selection colour from the view's counter.
    ASSERT_EQ(view.GetScene()->Count(), 2);
    ASSERT_NE(view.GetScene()->GetTerrain(), nullptr);
    EXPECT_EQ(view.GetScene()->GetNode(0)->GetSelectionColor().GetColor(), 1);
    EXPECT_EQ(view.GetScene()->GetNode(1)->GetSelectionColor().GetColor(), 2);
}

TEST(OpenGLUnits, ImperialSizesAndTheTerrainsOptionColours)
{
    cPropertyList config;
    cOptions options(&config);
    // The colours are set before FromOptions runs, as the settings are gathered from the options
    // there. Unit 1 turns metres into feet: the step becomes 1.64042 and the width 131.2336.
    options.SetTerrainFillColor(0x112233);
    options.SetTerrainLineColor(0x445566);
    cOpenGL view(ViewSettings::FromOptions(options, 1));
    EXPECT_DOUBLE_EQ(view.GetZoomStep(), 0.5 * 3.28084);
    EXPECT_DOUBLE_EQ(view.GetOrthoWidth(), 40.0 * 3.28084);
    const cTerrain* terrain = view.GetScene()->GetTerrain();
    EXPECT_EQ(terrain->GetUnit(), 1);
    EXPECT_EQ(terrain->GetFillColor().GetColor(), 0x112233);
    EXPECT_EQ(terrain->GetLineColor().GetColor(), 0x445566);
}

TEST_F(OpenGLTest, OrthographicExtents)
{
    view.GetScene()->GetTerrain()->SetBaseHeight(0.0);
    for (const int style : {StyleFront, StyleSide, StyleRotating}) {
        // The width is counted from the middle, so 40 means 80 units across 400 pixels. The height
        // follows from the full window, 80 x 300 / 400 = 60, not from the slightly smaller framed
        // area.
        const OrthoBox box = view.OrthoExtentsFor(style);
        EXPECT_EQ(box.left, -40.0);
        EXPECT_EQ(box.right, 40.0);
        EXPECT_EQ(box.bottom, 0.0);  // height 0 on the lower edge
        EXPECT_EQ(box.top, 60.0);
    }
    view.GetScene()->GetTerrain()->SetBaseHeight(2.5);
    // The base height pushes the ground line up from the lower edge: the 60 units now run from
    // -2.5 to 57.5. The top view looks down on the ground and stays centred at -30 to 30.
    EXPECT_EQ(view.OrthoExtentsFor(StyleFront).bottom, -2.5);
    EXPECT_EQ(view.OrthoExtentsFor(StyleFront).top, 57.5);
    const OrthoBox top = view.OrthoExtentsFor(StyleTop);
    EXPECT_EQ(top.bottom, -30.0);
    EXPECT_EQ(top.top, 30.0);
    // Without a terrain the picture is centred on height 0.
    view.GetScene()->Clear();
    EXPECT_EQ(view.OrthoExtentsFor(StyleFront).bottom, -30.0);
    EXPECT_EQ(view.OrthoExtentsFor(StyleFront).top, 30.0);
}

TEST(ViewLayout, FourPanesAndTheirFrames)
{
    // Each pane has a 2-pixel frame on every side, and neighbours share none: (400 - 3 x 2) / 2 =
    // 197 and (300 - 3 x 2) / 2 = 147, with the second column at 2 + 197 + 2 = 201. Rows count
    // from the bottom, as for an OpenGL viewport, so the front pane at y = 151 is the upper left
    // one.
    const auto panes = FourPanes(400, 300, StyleRotating);
    const int expected[4][5] = {
        {StyleFront, 2, 151, 197, 147},
        {StyleSide, 201, 151, 197, 147},
        {StyleTop, 2, 2, 197, 147},
        {StyleRotating, 201, 2, 197, 147},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panes[i].style, expected[i][0]);
        EXPECT_EQ(panes[i].rect.x, expected[i][1]);
        EXPECT_EQ(panes[i].rect.y, expected[i][2]);
        EXPECT_EQ(panes[i].rect.width, expected[i][3]);
        EXPECT_EQ(panes[i].rect.height, expected[i][4]);
    }
    // The frame adds 2 pixels on both sides: 201 - 2 = 199 and 197 + 4 = 201. A single view gives
    // up the same border, 400 - 4 = 396.
    const PixelRect frame = Framed(panes[1].rect);
    EXPECT_EQ(frame.x, 199);
    EXPECT_EQ(frame.width, 201);
    const PixelRect single = SingleView(400, 300);
    EXPECT_EQ(single.x, 2);
    EXPECT_EQ(single.width, 396);
    EXPECT_EQ(single.height, 296);
}

TEST_F(OpenGLTest, ActivePaneOfAPress)
{
    struct Case { int style; int x; int y; int pane; };
    // Mouse rows count from the top, unlike the pane rectangles. A press at column 200 already
    // belongs to the right panes and one at row 150 to the lower ones, so no point between the
    // panes is left without an owner.
    const Case cases[] = {
        {StyleFront, 390, 290, StyleFront}, {StyleTop, 0, 0, StyleTop},
        {StyleFourPanes, 200, 150, StylePerspective},  // the centre: the fourth pane
        {StyleFourPanes, 300, 50, StyleSide}, {StyleFourPanes, 50, 250, StyleTop},
        {StyleFourPanes, 50, 50, StyleFront}, {StyleFourPanes, 399, 299, StylePerspective},
        {StyleFourPanes, 200, 50, StyleSide}, {StyleFourPanes, 50, 150, StyleTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " at " << c.x << "," << c.y);
        view.SetStyle(c.style);
        // The active pane is set by the press and not by SetStyle, hence a press for each case.
        Press(c.x, c.y);
        EXPECT_EQ(view.GetMouse()->ActivePane, c.pane);
    }
    // For the fourth pane the press reports the style shown in it, not its place in the layout.
    view.SetFourthPaneStyle(StyleRotating);
    Press(300, 250);
    EXPECT_EQ(view.GetMouse()->ActivePane, StyleRotating);
}

TEST_F(OpenGLTest, OrthographicZoomStopsAtOneStep)
{
    view.SetStyle(StyleFront);
    Press(10, 10);
    // 0.8 - 0.5 would leave 0.3, less than one step, so the width stops at 0.5. Zooming out from
    // there gives 1.0, which shows that the limit itself was stored.
    view.SetOrthoWidth(0.8);
    view.ZoomIn();
    EXPECT_EQ(view.GetOrthoWidth(), 0.5);
    view.ZoomOut();
    EXPECT_EQ(view.GetOrthoWidth(), 1.0);
}

TEST_F(OpenGLTest, WheelZoomsOnlyWhileFocusedAndCtrlTakesTenSteps)
{
    view.SetStyle(StyleFront);
    Press(10, 10);
    view.MouseWheel(-120);
    EXPECT_EQ(view.GetOrthoWidth(), 40.0);  // not focused
    view.GetMouse()->Focused = true;
    // A negative wheel value widens the view. With Ctrl one notch counts ten steps, 40 + 10 x 0.5
    // = 45, and without it a positive notch takes off a single 0.5.
    view.GetKeys()->KeyDown(Qt::Key_Control);
    view.MouseWheel(-120);
    EXPECT_EQ(view.GetOrthoWidth(), 45.0);
    view.GetKeys()->KeyUp(Qt::Key_Control);
    view.MouseWheel(120);
    EXPECT_EQ(view.GetOrthoWidth(), 44.5);
}

TEST_F(OpenGLTest, PerspectiveZoomMovesTheCamera)
{
    view.GetMouse()->Focused = true;
    view.GetKeys()->KeyDown(Qt::Key_Control);
    view.MouseWheel(-120);  // style 3: the camera moves back by 10 x 0.5
    const cCamera& camera = *view.GetCamera();
    // The length of the eye's shift is compared, as the camera moves along the oblique view and
    // not along one axis.
    EXPECT_NEAR((camera.LookEye - cVector3D(0, 20, 40)).Length(), 5.0, 1e-12);
    EXPECT_GT(camera.LookEye.z, 40.0);
    EXPECT_EQ(view.GetOrthoWidth(), 40.0);
}

TEST_F(OpenGLTest, KeyboardNavigationStartsWithAPressInTheNewStyle)
{
    view.SetStyle(StyleFront);
    Press(10, 10);
    view.SetStyle(StylePerspective);
    view.GetMouse()->Focused = true;
    view.GetKeys()->KeyDown(Qt::Key_W);
    // W is held, but the front pane from the earlier press is still the active one, so the camera
    // stays. The same call moves it once a press has made the perspective active.
    view.GetCamera()->Navigate(view.GetMouse());
    EXPECT_EQ(view.GetCamera()->LookEye.z, 40.0);
    Press(10, 10);
    view.GetCamera()->Navigate(view.GetMouse());
    EXPECT_LT(view.GetCamera()->LookEye.z, 40.0);
}

TEST_F(OpenGLTest, RotatingViewTurnsWithKeysAndHorizontalDrags)
{
    view.SetStyle(StyleRotating);
    view.MouseNavigate();  // not focused
    view.GetMouse()->Focused = true;
    view.GetKeys()->KeyDown(Qt::Key_A);
    view.MouseNavigate();
    EXPECT_EQ(view.GetRotationAngle(), -1.0);
    // A is let go before the opposite key is pressed. In the next call Right turns by 1 back to 0
    // while W narrows the width by one step, so both act in the same frame.
    view.GetKeys()->Clear();
    view.GetKeys()->KeyDown(Qt::Key_Right);
    view.GetKeys()->KeyDown(Qt::Key_W);
    view.MouseNavigate();
    EXPECT_EQ(view.GetRotationAngle(), 0.0);
    EXPECT_EQ(view.GetOrthoWidth(), 39.5);
    view.GetKeys()->Clear();

    pointer.pos = cVector2D(100, 100);
    view.MouseDown(0);
    pointer.pos = cVector2D(130, 50);  // vertical motion is ignored
    view.MouseNavigate();
    // 30 pixels to the right turn the view by 3, that is 0.1 per pixel. The keys were cleared
    // before, so the drag alone accounts for it.
    EXPECT_DOUBLE_EQ(view.GetRotationAngle(), 3.0);
    EXPECT_EQ(pointer.pos, cVector2D(100, 100));  // put back

    // In the four-pane layout only while the rotating pane is active.
    view.MouseUp();
    view.SetStyle(StyleFourPanes);
    view.SetFourthPaneStyle(StyleRotating);
    Press(10, 10);  // front pane
    // D stays held through both calls below; only the active pane decides whether it turns the
    // view.
    view.GetKeys()->KeyDown(Qt::Key_D);
    view.MouseNavigate();
    EXPECT_DOUBLE_EQ(view.GetRotationAngle(), 3.0);
    Press(390, 290);
    view.MouseNavigate();
    EXPECT_DOUBLE_EQ(view.GetRotationAngle(), 4.0);
}

std::string Saved(const cOpenGL& view)
{
    pugi::xml_document doc;
    // The root is appended first, because the view places its OpenGL element inside Plan.
    doc.append_child("Plan");
    view.SaveToXML(doc);
    return XmlText(doc);
}

TEST_F(OpenGLTest, PlanElementRoundTrip)
{
    testsupport::ScopedDecimalSeparator comma(QChar(','));
    view.SetDrawMode(1);
    view.SetOrthoWidth(12.5);
    view.SetStyle(StyleTop);  // the view style is not stored
    view.GetCamera()->LookAt = cVector3D(1, 2, 3);
    const std::string text = Saved(view);
    // A search that may only match at position 0 serves as a test of the beginning, since the
    // camera's vectors follow. The Style attribute holds the draw mode 1, although the view style
    // was set to top.
    EXPECT_EQ(text.rfind("<Plan><OpenGL Style=\"1\" OrthoWidth=\"12.500\"><Camera RotationAngle=\"0.000\">", 0), 0u)
        << text;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    cOpenGL read;
    read.LoadFromXML(doc.child("Plan").child("OpenGL"));
    EXPECT_EQ(read.GetDrawMode(), 1);
    EXPECT_EQ(read.GetOrthoWidth(), 12.5);
    // The view was saved while showing the top view, yet the reader keeps its own perspective
    // style.
    EXPECT_EQ(read.GetStyle(), StylePerspective);
    EXPECT_EQ(read.GetCamera()->LookAt, cVector3D(1, 2, 3));
}

TEST_F(OpenGLTest, ReadingTheElement)
{
    struct Case { const char* xml; int drawMode; double orthoWidth; };
    // A missing attribute keeps the start value, 2 or 40. A Style that is present but not a number
    // reads as 0, so it does not fall back to 2.
    const Case cases[] = {
        {"<OpenGL Style=\"1\"/>", 1, 40.0},
        {"<OpenGL OrthoWidth=\"12.500\"/>", 2, 12.5},
        {"<OpenGL Style=\"solid\" OrthoWidth=\"7\"/>", 0, 7.0},
        {"<OpenGL/>", 2, 40.0},
        {"<Camera Style=\"1\" OrthoWidth=\"3\"/>", 2, 40.0},  // another element: ignored
    };
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.xml);
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_string(c.xml));
            // A new view for each case keeps values read earlier from passing for defaults.
            cOpenGL read;
            read.LoadFromXML(doc.first_child());
            EXPECT_EQ(read.GetDrawMode(), c.drawMode);
            EXPECT_EQ(read.GetOrthoWidth(), c.orthoWidth);
        }
    }
}

TEST_F(OpenGLTest, EveryCameraChildIsRead)
{
    pugi::xml_document doc;
    // The two Camera elements complete each other: the first gives the angle, the second only x of
    // the eye. Reading the second must not reset the angle or the eye's y and z.
    ASSERT_TRUE(doc.load_string("<OpenGL><Camera RotationAngle=\"0.25\"/><Other/>"
                                "<Camera><LookEye x=\"9\"/></Camera></OpenGL>"));
    view.LoadFromXML(doc.child("OpenGL"));
    EXPECT_EQ(view.GetCamera()->RotationAngle, 0.25);
    EXPECT_EQ(view.GetCamera()->LookEye, cVector3D(9, 20, 40));
}

TEST_F(OpenGLTest, AFrameWithoutAContextDrawsNothing)
{
    // Size and focus are passed in but not taken over when there is no context: the width stays
    // 400 and the mouse unfocused.
    view.Render(true, 640, 480);
    EXPECT_EQ(view.GetWidth(), 400);
    EXPECT_FALSE(view.GetMouse()->Focused);
}

TEST(OpenGLOffscreen, AnEmptyPictureIsRefused)
{
    cOpenGL view;
    QImage none;
    EXPECT_FALSE(view.RenderToBitmap(none));
    EXPECT_EQ(view.GetRenderError(), cOpenGL::ErrorImage);
    EXPECT_FALSE(view.GetRenderErrorText().isEmpty());
}

} // namespace

namespace {

// Headless runs may or may not reach OpenGL; either way a failure leaves the
// picture as it was and a success brings the background back.
TEST(OpenGLOffscreen, FailsVisiblyOrDeliversTheBackground)
{
    cOpenGL view;
    view.GetScene()->GetTerrain()->SetType(0);
    QImage image(64, 48, QImage::Format_RGB32);
    // Magenta is neither the sky colour nor the white of the wireframe background, so an untouched
    // pixel can be told from a drawn one.
    image.fill(Qt::magenta);
    const bool rendered = view.RenderToBitmap(image);
    // The variable is set by the test that starts this program again without a display. In that
    // run a success would be an error, while elsewhere either result is accepted.
    if (std::getenv("VELMAROND_EXPECT_NO_GL"))
        EXPECT_FALSE(rendered);
    if (rendered) {
        EXPECT_EQ(view.GetRenderError(), cOpenGL::RenderOk);
        EXPECT_EQ(image.pixelColor(32, 24), QColor(166, 202, 240));
    } else {
        EXPECT_NE(view.GetRenderError(), cOpenGL::RenderOk);
        EXPECT_FALSE(view.GetRenderErrorText().isEmpty());
        // Every pixel is compared, so a partly overwritten picture fails as well. ASSERT stops at
        // the first wrong one instead of reporting up to 3072.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::magenta));
    }
}

} // namespace

namespace {

// The same test once more in a run that surely has no OpenGL: no display.
TEST(OpenGLOffscreen, WithoutADisplayTheFailureIsReported)
{
    // In a run that already has the variable set, starting yet another process would add nothing.
    if (std::getenv("VELMAROND_EXPECT_NO_GL"))
        GTEST_SKIP() << "already the run without a display";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both display variables are removed and the platform plugin is forced to offscreen, so
    // neither X11 nor Wayland can be picked up from the parent's environment. The rest of the
    // environment is handed on, as the program may need it to start.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELMAROND_EXPECT_NO_GL"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The running test program is started again with a filter for a single test. The filter
    // repeats that test's full name and has to be changed together with it.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OpenGLOffscreen.FailsVisiblyOrDeliversTheBackground")});
    // The wait ends after one minute at the latest, and a child that fails to start or hangs makes
    // the assertion fail.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough, since a filter that matches nothing can also end with 0.
    // The summary line proves that one test really ran and passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
