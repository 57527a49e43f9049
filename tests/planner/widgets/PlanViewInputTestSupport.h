/*
 * Shows a real plan window for each test and feeds its views synthetic mouse events. SetUp
 * installs two static hooks before the window exists, and TearDown destroys the window before it
 * resets them. Press, Move, Release, Click and Drag all go through Send, which delivers
 * synchronously, so a test can check the plan or the input state on the next line. Front turns
 * world metres into pixels, for example (5, 2.5) into (350, 375), and holds only while the front
 * view keeps the size and scale SetUp gave it.
 */
#pragma once
// A plan window of the sample database on screen, its front view 600 x 400
// pixels with the rulers off, grid 30 and base height 0: 10 pixels a metre,
// the world origin at pixel (300, 400). Mouse events go straight to a view,
// with the buttons held.
#include "app/widgets/WindowTestApp.h"
#include "planner/ViewInputState.h"
#include "planner/cPlaner.h"
#include "planner/widgets/PlanerViewInput.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace viewinputtest {

class PlanViewInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return velmarond::PrinterSetup(); });
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs; resetting a null form there is harmless.
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        form = std::make_unique<TFormPlaner>(nullptr);
        form->OpenFile(QString(), 1, -1);
        form->resize(1200, 800);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Plan().OpenGL->GetScene()->GetTerrain()->SetBaseHeight(0.0);
        SetRuler(false);
        // Comes after the window is exposed and the rulers are off, since either step could lay
        // the views out again and change the size set here.
        SizeView(form->KranViewFront, 600, 400);
    }
    void TearDown() override
    {
        form.reset();
        TFormPlaner::SetPrinterSource({});
        TFormPlaner::SetPictureHooks({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    cPlaner& Plan() { return *form->GetPlaner(); }
    cObjectList& Objects() { return *Plan().DrawLayer->GetObjectList(); }
    velmarond::ViewInputState& State() { return form->InputState(); }

    void SetRuler(bool shown)
    {
        QAction* ruler = form->Action(QStringLiteral("actShowRuler"));
        ruler->setChecked(shown);
        // setChecked does not emit triggered, so the handler is called explicitly with the action
        // already in its new state.
        form->actShowRulerExecute(ruler);
    }
    void SizeView(TKranView* view, int w, int h)
    {
        view->resize(w, h);
        form->RefreshAll();
    }
    void Choose(const char* action) { form->Action(QLatin1String(action))->trigger(); }

    static void Send(QWidget* view, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The counter is shared by all events of the run, so each one is stamped 1 ms after the
        // one before, starting at 1001, however fast the test sends them.
        static quint64 time = 1000;
        QMouseEvent event(type, QPointF(p), view->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        event.setTimestamp(++time);
        QApplication::sendEvent(view, &event);
    }
    static void Press(QWidget* view, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(view, QEvent::MouseButtonPress, p, button, button);
    }
    static void Move(QWidget* view, QPoint p, Qt::MouseButtons held = Qt::NoButton)
    {
        Send(view, QEvent::MouseMove, p, Qt::NoButton, held);
    }
    static void Release(QWidget* view, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt's convention: the held buttons include the pressed one on a press but no longer on
        // its release.
        Send(view, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    static void Click(QWidget* view, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(view, p, button);
        Release(view, p, button);
    }
    // A press, a drag in steps with the left button held, and the release.
    static void Drag(QWidget* view, QPoint from, QPoint to)
    {
        Press(view, from);
        Move(view, from + (to - from) / 2, Qt::LeftButton);
        Move(view, to, Qt::LeftButton);
        Release(view, to);
    }
    // The front view's pixel of a world point.
    static QPoint Front(double x, double y) { return QPoint(300 + int(x * 10), 400 - int(y * 10)); }

    // Declared before form, so it is constructed first and destroyed last; widgets need the
    // application for their whole life.
    WindowTestApp test;
    std::unique_ptr<TFormPlaner> form;
};

} // namespace viewinputtest
