// The 3D view rendered off-screen in a real OpenGL context (Xvfb, Mesa) and
// read back: the background in every draw mode and layout, the terrain, and
// the OpenGL panel's own frames.
#include <gtest/gtest.h>

#include "scene/cBackground.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cMouse.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "scene/widgets/TOGLPanel.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

namespace {

const QColor kSky(166, 202, 240);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

bool Near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

::testing::AssertionResult PixelIs(const QImage& image, int x, int y, const QColor& expected)
{
    const QColor c = image.pixelColor(x, y);
    if (Near(c, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << c.red() << ","
                                         << c.green() << "," << c.blue() << " not " << expected.red()
                                         << "," << expected.green() << "," << expected.blue();
}

// Something other than the sky in column x between rows y0 and y1.
bool LineIn(const QImage& image, int x, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y)
        if (!Near(image.pixelColor(x, y), kSky, 30))
            return true;
    return false;
}

void Save(const QImage& image, const QString& name)
{
    image.save(testsupport::OutputDir() + QStringLiteral("/") + name);
}

QImage Render(cOpenGL& view, int width = 200, int height = 150)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    EXPECT_TRUE(view.RenderToBitmap(image)) << view.GetRenderErrorText().toStdString();
    return image;
}

// Only the background: the terrain drawn as nothing.
class BackgroundRender : public ::testing::Test
{
protected:
    BackgroundRender() { view.GetScene()->GetTerrain()->SetType(0); }
    cOpenGL view;
};

TEST_F(BackgroundRender, EveryDrawModeOfOneView)
{
    struct Case { int mode; QColor colour; const char* file; };
    const Case cases[] = {{0, kWhite, "background-wireframe.png"},
                          {1, kSky, "background-solid.png"},
                          {2, kSky, "background-solid-wireframe.png"},
                          {3, kWhite, "background-points.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        view.SetDrawMode(c.mode);
        const QImage image = Render(view);
        Save(image, QString::fromLatin1(c.file));
        EXPECT_TRUE(PixelIs(image, 100, 75, c.colour));
        EXPECT_TRUE(PixelIs(image, 2, 2, c.colour));
        EXPECT_TRUE(PixelIs(image, 197, 147, c.colour));
        // The unfocused 2-pixel frame stays white.
        EXPECT_TRUE(PixelIs(image, 0, 0, kWhite));
        EXPECT_TRUE(PixelIs(image, 1, 75, kWhite));
        EXPECT_TRUE(PixelIs(image, 199, 149, kWhite));
    }
}

TEST_F(BackgroundRender, FourPanesEachGetTheirBackground)
{
    view.SetStyle(100);
    view.SetDrawMode(1);
    const QImage image = Render(view, 206, 156);  // panes of 100 x 75
    Save(image, QStringLiteral("background-four-panes.png"));
    for (const QPoint p : {QPoint(50, 40), QPoint(150, 40), QPoint(50, 115), QPoint(150, 115)})
        EXPECT_TRUE(PixelIs(image, p.x(), p.y(), kSky));
    // Between the panes the frame colour (white when unfocused).
    EXPECT_TRUE(PixelIs(image, 103, 40, kWhite));
    EXPECT_TRUE(PixelIs(image, 50, 77, kWhite));
}

TEST(TerrainRender, GroundFillsTheLowerPictureAndSkyTheUpper)
{
    cOpenGL view;
    view.SetDrawMode(1);
    const QImage perspective = Render(view, 240, 180);
    Save(perspective, QStringLiteral("terrain-perspective.png"));
    // The ground ends 200 m away, just below the upper edge.
    EXPECT_TRUE(PixelIs(perspective, 120, 3, kSky));
    // Lit terrain fill (0x93EEFF: red 255, green 238, blue 147): warm, not sky.
    const QColor ground = perspective.pixelColor(120, 160);
    EXPECT_GT(ground.red(), ground.blue() + 40);
    EXPECT_GT(ground.green(), ground.blue() + 30);

    // From above the ground covers the whole view; solid mode draws no grid.
    view.SetStyle(2);
    const QImage top = Render(view, 240, 180);
    Save(top, QStringLiteral("terrain-top-solid.png"));
    const QColor centre = top.pixelColor(120, 90);
    EXPECT_TRUE(Near(top.pixelColor(20, 20), centre, 2));
    EXPECT_TRUE(Near(top.pixelColor(220, 160), centre, 2));
    EXPECT_GT(centre.red(), centre.blue() + 40);

    // With wireframes the grid lines cross the top view: at 4 px per metre
    // every 40 px from the centre line at column 120.
    view.SetDrawMode(2);
    view.SetOrthoWidth(30.0);
    const QImage grid = Render(view, 240, 180);
    Save(grid, QStringLiteral("terrain-top-grid.png"));
    const QColor plain = grid.pixelColor(100, 70);
    for (const int x : {40, 80, 120, 160, 200}) {
        SCOPED_TRACE(x);
        bool line = false;
        for (int dx = -1; dx <= 1; ++dx)
            line = line || !Near(grid.pixelColor(x + dx, 70), plain, 20);
        EXPECT_TRUE(line);
    }
    EXPECT_TRUE(Near(grid.pixelColor(100, 70), grid.pixelColor(140, 110), 2));
}

TEST(TerrainRender, FrontViewOfAStepShowsTheDropAtTheBreak)
{
    cOpenGL view;
    view.SetDrawMode(2);
    view.SetStyle(0);
    view.SetOrthoWidth(10.0);
    cTerrain* terrain = view.GetScene()->GetTerrain();
    terrain->SetType(3);
    terrain->SetHeight1(4.0);
    terrain->SetLength1(2.0);
    terrain->SetBaseHeight(5.0);
    const QImage image = Render(view, 200, 200);  // 10 px per metre, height 0 at row 150
    Save(image, QStringLiteral("terrain-front-step.png"));
    // The profile's outline at the front: the first level at row 150 left of
    // the break (x = 2 m, column 120), the last level 4 m lower right of it.
    auto lineIn = [&](int x, int y0, int y1) { return LineIn(image, x, y0, y1); };
    EXPECT_TRUE(lineIn(60, 148, 152));
    EXPECT_FALSE(lineIn(60, 186, 192));
    EXPECT_TRUE(lineIn(170, 188, 192));
    EXPECT_FALSE(lineIn(170, 146, 154));
}

TEST(TerrainRender, DamSeenFromTheSide)
{
    cOpenGL view;
    view.SetDrawMode(2);
    view.SetStyle(0);
    view.SetOrthoWidth(25.0);
    cTerrain* terrain = view.GetScene()->GetTerrain();
    terrain->SetType(6);
    terrain->SetBaseHeight(2.0);
    terrain->SetHeight1(6.0);
    terrain->SetHeight2(3.0);
    terrain->SetLength1(-15.0);
    terrain->SetLength2(5.0);
    terrain->SetLength3(10.0);
    terrain->SetLength4(5.0);
    view.GetCamera()->LookEye = cVector3D(-60, 30, 60);
    // 5 px per metre; the origin stands on the last level (b3 = 0), which
    // lies at row 190; the crest 3 m higher.
    const QImage front = Render(view, 250, 200);
    Save(front, QStringLiteral("terrain-dam-front.png"));
    EXPECT_TRUE(LineIn(front, 100, 173, 177));   // crest at x = -5
    EXPECT_FALSE(LineIn(front, 100, 186, 194));
    EXPECT_TRUE(LineIn(front, 200, 188, 192));   // last level at x = 15
    EXPECT_FALSE(LineIn(front, 200, 170, 180));
    view.SetStyle(3);
    const QImage perspective = Render(view, 250, 200);
    Save(perspective, QStringLiteral("terrain-dam-perspective.png"));
    EXPECT_TRUE(PixelIs(perspective, 125, 5, kSky));
    EXPECT_FALSE(Near(perspective.pixelColor(125, 190), kSky, 30));
}

TEST(OpenGLPanel, DrawsFramesAndTheFocusFrame)
{
    cOpenGL view;
    view.SetDrawMode(1);
    view.GetScene()->GetTerrain()->SetType(0);
    TOGLPanel panel;
    ASSERT_TRUE(panel.HasGL());
    panel.SetView(&view);
    panel.resize(160, 120);
    panel.show();
    panel.activateWindow();
    panel.setFocus();
    panel.SetRendering(true);
    QElapsedTimer timer;
    timer.start();
    while (panel.FrameCount() < 5 && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(panel.FrameCount(), 5);  // rendering goes on by itself
    const QImage frame = panel.GrabFrame();
    Save(frame, QStringLiteral("panel-frame.png"));
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(PixelIs(frame, 80, 60, kSky));
    ASSERT_TRUE(panel.hasFocus());
    EXPECT_TRUE(PixelIs(frame, 0, 0, kBlack));
    EXPECT_TRUE(PixelIs(frame, 1, 60, kBlack));
    EXPECT_EQ(view.GetWidth(), 160);
    EXPECT_EQ(view.GetHeight(), 120);

    // Four panes: a press in the upper left makes the front pane active and
    // only it gets the black frame.
    view.SetStyle(100);
    const QPoint at(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, at, panel.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, panel.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &release);
    EXPECT_EQ(view.GetMouse()->ActivePane, 0);
    const int before = panel.FrameCount();
    timer.restart();
    while (panel.FrameCount() < before + 3 && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QImage panes = panel.GrabFrame();
    Save(panes, QStringLiteral("panel-four-panes-focused.png"));
    ASSERT_TRUE(panel.hasFocus());
    EXPECT_TRUE(PixelIs(panes, 0, 30, kBlack));     // front pane, left edge
    EXPECT_TRUE(PixelIs(panes, 80, 30, kBlack));    // its right edge
    EXPECT_TRUE(PixelIs(panes, 40, 30, kSky));
    EXPECT_TRUE(PixelIs(panes, 159, 30, kWhite));   // side pane: no frame
    EXPECT_TRUE(PixelIs(panes, 0, 100, kWhite));    // top pane: no frame
    EXPECT_TRUE(PixelIs(panes, 120, 100, kSky));
    panel.SetRendering(false);
}

// The four-view tool bar over the rendered panes: its corner is the fourth
// pane's corner, beside the frames of the other three.
TEST(OGLPanelFourViews, TheToolBarSitsWhereTheFourPanesMeet)
{
    cOpenGL view;
    view.SetDrawMode(1);
    view.SetStyle(100);
    view.GetScene()->GetTerrain()->SetType(0);
    QWidget window;
    window.resize(806, 606);
    auto* panel = new TOGLPanel(&window);
    ASSERT_TRUE(panel->HasGL());
    panel->SetView(&view);
    panel->resize(806, 606);
    auto* bar = new QWidget;
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::red);
    bar->setPalette(palette);
    bar->resize(48, 24);
    panel->SetFourViewToolBar(bar);
    window.show();
    panel->SetRendering(true);
    QElapsedTimer timer;
    timer.start();
    while (panel->FrameCount() < 3 && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    panel->SetRendering(false);
    const QImage shot = window.grab().toImage();
    Save(shot, QStringLiteral("panel-four-view-toolbar.png"));
    const QColor red(255, 0, 0);
    EXPECT_TRUE(PixelIs(shot, 404, 304, red));
    EXPECT_TRUE(PixelIs(shot, 404 + 47, 304 + 23, red));
    EXPECT_FALSE(PixelIs(shot, 403, 304, red));
    EXPECT_FALSE(PixelIs(shot, 404, 303, red));
    EXPECT_TRUE(PixelIs(shot, 300, 200, kSky));   // front pane
    EXPECT_TRUE(PixelIs(shot, 600, 450, kSky));   // fourth pane beside the bar
}

} // namespace
