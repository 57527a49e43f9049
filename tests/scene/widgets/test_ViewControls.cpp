// The two own view controls on the offscreen platform: the bitmap view's
// buffers, focus frame and keys, and the OpenGL panel where no OpenGL
// context can be had.
#include <gtest/gtest.h>

#include "platform/TCanvas.h"
#include "scene/cKeyState.h"
#include "scene/cMouse.h"
#include "scene/cOpenGL.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QEnterEvent>
#include <QStringList>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

namespace {

void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // The buttons argument of a Qt mouse event describes the state after the event: the press
    // lists the button as held, the release lists none. sendEvent delivers directly, so the
    // control has handled both events before Click returns.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void Key(QWidget* w, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Two controls side by side in a shown, active window.
template <class Control>
class Window
{
public:
    Window()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Both controls are children of the window member and are deleted with it, so the plain
        // pointers need no delete.
        first = new Control(&window);
        second = new Control(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.resize(480, 120);
        window.show();
        window.activateWindow();
        // Keyboard focus goes to a widget of the active window, so the focus checks below need
        // this. The second control gives the focus another place to be.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    QWidget window;
    Control* first = nullptr;
    Control* second = nullptr;
};

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

TEST(KranView, BuffersFollowTheSizeWithoutScalingThePicture)
{
    TKranView view;
    view.resize(100, 80);
    TCanvas* canvas = view.Canvas();  // hidden: the buffers follow on first use
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(view.PaintBuffer().size(), QSize(100, 80));
    EXPECT_EQ(view.ViewBuffer().size(), QSize(100, 80));
    // Brush and pen get the same colour so that the outline is red as well, out to the last
    // column, which is checked after the resize.
    canvas->Brush().SetColor(clRed);
    canvas->Pen().SetColor(clRed);
    canvas->Rectangle(0, 0, 100, 80);
    view.Paint();
    view.show();
    view.resize(150, 40);  // shown: the resize event itself refits and repaints
    EXPECT_EQ(view.PaintBuffer().size(), QSize(150, 40));
    EXPECT_EQ(view.ViewBuffer().size(), QSize(150, 40));
    // Growing to 150 wide leaves column 99 as the last red one and column 100 white; a stretched
    // picture would be red there too. Row 39 is the last that fits the new height.
    EXPECT_EQ(view.PaintBuffer().pixelColor(99, 39), QColor(Qt::red));  // kept 1:1
    EXPECT_EQ(view.PaintBuffer().pixelColor(100, 10), QColor(Qt::white));
}

TEST(KranView, SavedPictureComesBack)
{
    TKranView view;
    view.resize(50, 50);
    view.Canvas()->Brush().SetColor(clBlue);
    view.Canvas()->FillRect(TRect(0, 0, 50, 50));
    // Saves the blue picture. Lime is then drawn over the top left quarter and shown, and
    // BufferPaint brings the saved blue back at (10, 10), inside that quarter.
    view.BufferView();
    view.Canvas()->Brush().SetColor(clLime);
    view.Canvas()->FillRect(TRect(0, 0, 25, 25));
    view.Paint();
    EXPECT_EQ(view.PaintBuffer().pixelColor(10, 10), QColor(Qt::green));
    view.BufferPaint();
    EXPECT_EQ(view.PaintBuffer().pixelColor(10, 10), QColor(Qt::blue));
}

TEST(KranView, ClickFocusesAndTheFrameGoesIntoThePaintBuffer)
{
    Window<TKranView> w;
    int downs = 0;
    QObject::connect(w.first, &TKranView::mouseDown, [&](int button, Qt::KeyboardModifiers, QPoint p) {
        EXPECT_EQ(button, 0);
        EXPECT_EQ(p, QPoint(5, 6));
        ++downs;
    });
    Click(w.first, QPoint(5, 6));
    EXPECT_EQ(downs, 1);
    ASSERT_TRUE(w.first->IsFocused());
    const QImage& buffer = w.first->PaintBuffer();
    const int right = buffer.width() - 1;
    const int bottom = buffer.height() - 1;
    // The four corners and the middle of the bottom edge catch a frame drawn one pixel off, for
    // instance by using the width instead of the width minus 1. The pixel at (1, 1) must stay
    // clear.
    EXPECT_TRUE(IsBlack(buffer, 0, 0));
    EXPECT_TRUE(IsBlack(buffer, right, 0));
    EXPECT_TRUE(IsBlack(buffer, right, bottom));
    EXPECT_TRUE(IsBlack(buffer, 0, bottom));
    EXPECT_TRUE(IsBlack(buffer, right / 2, bottom));
    EXPECT_FALSE(IsBlack(buffer, 1, 1));
}

TEST(KranView, WithoutMouseFocusAClickStillReportsButNeverFocuses)
{
    Window<TKranView> w;
    // With the focus on the second view first, the check after the click really tells whether the
    // first one took it.
    w.second->setFocus();
    w.first->SetCanMouseFocus(false);
    EXPECT_FALSE(w.first->property("CanMouseFocus").toBool());
    int downs = 0;
    QObject::connect(w.first, &TKranView::mouseDown, [&] { ++downs; });
    // The owner draws the view afresh (an earlier frame stays in the buffer).
    w.first->Canvas()->Brush().SetColor(clWhite);
    // A square of 500 exceeds the window's 480 by 120, so the whole buffer turns white and a black
    // pixel at (0, 0) could come just from a new frame.
    w.first->Canvas()->FillRect(TRect(0, 0, 500, 500));
    Click(w.first, QPoint(3, 3), Qt::RightButton);
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(w.first->IsFocused());
    w.first->Paint();
    EXPECT_FALSE(IsBlack(w.first->PaintBuffer(), 0, 0));
}

TEST(KranView, ADoubleClickComesAsDoubleClickPressReleaseAndMovesReportHeldButtons)
{
    Window<TKranView> w;
    QStringList seen;
    TKranView* view = w.first;
    QObject::connect(view, &TKranView::mouseDoubleClicked, [&] { seen << QStringLiteral("double"); });
    QObject::connect(view, &TKranView::mouseDown, [&] { seen << QStringLiteral("down"); });
    QObject::connect(view, &TKranView::mouseUp, [&] { seen << QStringLiteral("up"); });
    QObject::connect(view, &TKranView::mouseEntered, [&] { seen << QStringLiteral("enter"); });
    QObject::connect(view, &TKranView::mouseLeft, [&] { seen << QStringLiteral("leave"); });
    Qt::MouseButtons held;
    QObject::connect(view, &TKranView::mouseMoved,
                     [&](Qt::KeyboardModifiers, QPoint, Qt::MouseButtons buttons) { held = buttons; });
    const QPoint at(4, 4);
    Click(view, at);
    // Sent without a press event of its own: the control answers a double click with both the
    // double and the down signal. The first click gives entries 0 and 1 of the list, this event 2
    // and 3, the release 4.
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    EXPECT_EQ(seen, QStringList({"down", "up", "double", "down", "up"}));
    // A move is caused by no button, hence NoButton; the ones held meanwhile travel in the buttons
    // argument.
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_TRUE(held.testFlag(Qt::LeftButton));
    const QPointF local(at);
    QEnterEvent enter(local, local, view->mapToGlobal(local));
    QApplication::sendEvent(view, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(seen.mid(5), QStringList({"enter", "leave"}));
}

TEST(KranView, ArrowsAndTabStayWithTheView)
{
    Window<TKranView> w;
    w.first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.first->hasFocus());
    QList<int> keys;
    QObject::connect(w.first, &TKranView::keyDown, [&](int key) { keys << key; });
    // Qt normally uses Tab and Backtab to move the focus, and the second view is there to receive
    // it. The view has to take these keys itself for keyDown to report them.
    for (const int key : {int(Qt::Key_Left), int(Qt::Key_Tab), int(Qt::Key_Down), int(Qt::Key_Backtab)})
        Key(w.first, QEvent::KeyPress, key);
    EXPECT_EQ(keys, QList<int>({Qt::Key_Left, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Backtab}));
    EXPECT_TRUE(w.first->hasFocus());
}

// The panel's fallback: forced, so the test runs the same everywhere.
class PanelWithoutGL : public ::testing::Test
{
protected:
    // The probe is set on the class, not on one panel, so the destructor resets it; otherwise the
    // forced answer would carry over into later tests such as the offscreen one at the end.
    PanelWithoutGL() { TOGLPanel::SetContextProbe([] { return false; }); }
    ~PanelWithoutGL() override { TOGLPanel::SetContextProbe(nullptr); }
};

TEST_F(PanelWithoutGL, ShowsTheMessageAndStaysUsable)
{
    Window<TOGLPanel> w;
    // Created on the heap so that it can be deleted while the window still lives.
    auto view = std::make_unique<cOpenGL>();
    w.first->SetView(view.get());
    EXPECT_FALSE(w.first->HasGL());
    EXPECT_EQ(w.first->objectName(), "pnlOGL");
    w.first->SetRendering(true);
    QApplication::processEvents();
    EXPECT_TRUE(w.first->GrabFrame().isNull());
    // The message is painted: the panel's picture is not one plain colour.
    const QImage shot = w.first->grab().toImage();
    shot.save(testsupport::OutputDir() + QStringLiteral("/panel-without-opengl.png"));
    // The corner pixel is taken as the background and each pixel that differs is counted; more
    // than 20 of them means that something was painted on it.
    const QColor background = shot.pixelColor(0, 0);
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            other += shot.pixelColor(x, y) != background;
    EXPECT_GT(other, 20);
    EXPECT_FALSE(TOGLPanel::NoContextMessage().isEmpty());
    // The plan document (and its view) may go before the window.
    view.reset();
    // The panel must notice that its view is gone. The click and the focus change after it run the
    // input handling with no view to forward to.
    EXPECT_EQ(w.first->GetView(), nullptr);
    Click(w.first, QPoint(5, 5));
    w.second->setFocus();
}

TEST_F(PanelWithoutGL, ForwardsMouseAndKeysToTheView)
{
    Window<TOGLPanel> w;
    cOpenGL view;
    view.SetStyle(100);
    // A 120 by 100 view has its middle at (60, 50), so (100, 80) falls in the lower right pane,
    // index 3 when counting from 0.
    view.SetViewSize(120, 100);
    w.first->SetView(&view);
    w.second->setFocus();
    Click(w.first, QPoint(100, 80));  // lower right: the fourth pane
    EXPECT_TRUE(w.first->hasFocus());
    EXPECT_EQ(view.GetMouse()->ActivePane, 3);
    EXPECT_FALSE(view.GetMouse()->Left);  // released again
    Key(w.first, QEvent::KeyPress, Qt::Key_Up);
    Key(w.first, QEvent::KeyPress, Qt::Key_Tab);
    EXPECT_TRUE(view.GetKeys()->IsDown(Qt::Key_Up));
    EXPECT_TRUE(w.first->hasFocus());  // tab did not move on
    Key(w.first, QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_FALSE(view.GetKeys()->IsDown(Qt::Key_Up));
    // A key still held when the focus goes is let go.
    Key(w.first, QEvent::KeyPress, Qt::Key_W);
    // W gets no release event here: the loss of focus alone has to clear it, or the view would go
    // on seeing the key as held.
    w.second->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(view.GetKeys()->IsDown(Qt::Key_W));
}

// The four-view tool bar sits where the four panes meet, also after the
// panel changes size, and stays hidden while it was hidden.
TEST_F(PanelWithoutGL, KeepsTheFourViewToolBarWhereThePanesMeet)
{
    // Both coordinates fit size - (size - 6) / 2 - 2 in whole-number division: 806 gives 806 - 400
    // - 2 = 404, and 7 gives 7 - 0 - 2 = 5.
    EXPECT_EQ(TOGLPanel::FourViewToolBarPosition(806, 606), QPoint(404, 304));
    EXPECT_EQ(TOGLPanel::FourViewToolBarPosition(807, 7), QPoint(405, 5));
    QWidget window;
    auto* panel = new TOGLPanel(&window);
    auto* bar = new QWidget(&window);
    bar->resize(40, 20);
    panel->resize(806, 606);
    // An explicitly hidden widget stays hidden when its window is shown, so the panel has to take
    // the bar over and place it without revealing it.
    bar->hide();
    panel->SetFourViewToolBar(bar);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(bar->parentWidget(), panel);
    EXPECT_EQ(bar->pos(), QPoint(404, 304));
    EXPECT_TRUE(bar->isHidden());
    bar->show();
    panel->resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(bar->pos(), QPoint(400 - 197 - 2, 300 - 147 - 2));
    EXPECT_TRUE(bar->isVisible());
}

// The offscreen plugin (these tests' platform) can make a context through
// the X display beside it but cannot show an OpenGL widget: the panel must
// take its fallback by itself, without a forced probe.
TEST(PanelOnOffscreenPlatform, ShowsTheMessageWithoutBeingToldTo)
{
    // The fallback tested here depends on this platform; on another one a context might be usable,
    // so the test stops at once if the name differs.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    Window<TOGLPanel> w;
    cOpenGL view;
    w.first->SetView(&view);
    w.first->SetRendering(true);
    QApplication::processEvents();
    EXPECT_FALSE(w.first->HasGL());
    EXPECT_TRUE(w.first->GrabFrame().isNull());
}

} // namespace
