// The main window's frame: the maker's pages through the web browser page,
// the skin reaching the long-lived dialogs and the side pages, the top edge
// kept on screen, and the idle moment keeping the active plan's 3D view
// rendered.
#include <gtest/gtest.h>

#include "app/cSkin.h"
#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "planner/PlanViewPages.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TOGLPanel.h"
#include "ui/extras/frmExtras.h"
#include "ui/extras/frmWebbrowser.h"
#include "ui/welcome/frmWelcome.h"
#include "ui/widgets/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// Drives the main window through its actions and reads the result back from its child pages, tab
// strip, palettes and shortcuts. The fixture opens the crane database and holds the 3D panel's
// context probe at false around the base fixture's set-up and tear-down. Pages are looked up by
// their negative tags with ChildFormOf, and events are run between an action and its check,
// because closing, activation and idle work are only finished by the event loop.
class MainFrameTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        // A failed assertion leaves SetUp before the base set-up runs; the test body is then
        // skipped, but TearDown still runs.
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // These two are globals that outlive the test, so they are cleared here and no later test
        // meets the dialogs of this one.
        FormLoadData = nullptr;
        FormLoadDataNew = nullptr;
        MainWindowFixture::TearDown();
        TOGLPanel::SetContextProbe({});
    }

    // The event loop runs, and waits, for a moment.
    static void RunEventLoop()
    {
        // A blocking loop is needed because processEvents returns as soon as the queue is empty,
        // while exec goes on to wait and so has idle moments. The timer ends it after 30 ms.
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QColor Background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

};

TEST_F(MainFrameTest, TheMakersPagesGoThroughTheWebBrowserPage)
{
    main->actTutorials->trigger();
    auto* browser = qobject_cast<TFormWebbrowser*>(main->ChildFormOf(-6));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(main->pcWindow->tabData(main->pcWindow->currentIndex()).toInt(), -6);
    const QString tutorials = QStringLiteral("https://www.velmarond.example/tutorial.php?lang=en");
    // Comparing the whole list also shows that the address was opened exactly once.
    EXPECT_EQ(opened, QStringList{tutorials});
    EXPECT_EQ(browser->cboWeb->currentText(), tutorials);
    // Again, with the page open behind another one: still one page.
    main->actExtras->trigger();
    main->actHelpBlog->trigger();
    // Two windows for three triggers: the web browser page, used by both the tutorials and the
    // blog, and the extras page.
    EXPECT_EQ(main->MDIArea->subWindowList().size(), 2);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(main->pcWindow->tabData(main->pcWindow->currentIndex()).toInt(), -6);
}

// The tab strip names the window in front: after opening pages, after a
// dialog over them closed (the main window is activated again, which every
// child hears of), and after the editor and the comparison closed.
TEST_F(MainFrameTest, TheTabStripFollowsTheWindowInFront)
{
    const QString path = test.dir.filePath(QStringLiteral("yard.plan"));
    QFile plan(path);
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write("<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
               "</Velmarond-Document>");
    plan.close();
    // Deferred deletions are sent explicitly, since processEvents alone can leave them pending
    // outside a running event loop. The ASSERT inside leaves only this lambda, so the test goes on
    // to its next step.
    const auto tabOfFront = [this](const char* step) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The current subwindow, unlike the active one, is still known while the main window
        // itself is inactive.
        const QMdiSubWindow* front = main->MDIArea->currentSubWindow();
        ASSERT_NE(front, nullptr) << step;
        const int tab = main->pcWindow->tabData(main->pcWindow->currentIndex()).toInt();
        EXPECT_EQ(main->ChildFormOf(tab), front->widget()) << step << ": tab " << tab;
    };
    main->OpenPlanFile(path);
    main->actOptionsObjectOverview->trigger();
    main->actCompareCranes->trigger();
    main->actLanguageEdit->trigger();
    tabOfFront("pages opened");
    main->activateWindow();
    QDialog dialog(main.get());
    // The timer fires inside the dialog's own loop and closes it; without it exec would never
    // return.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    main->activateWindow();
    tabOfFront("a dialog closed");
    // The form's parent is its MDI subwindow, and closing that closes the page.
    main->ChildFormOf(-2)->parentWidget()->close();
    tabOfFront("editor closed");
    main->actCompareCranes->trigger();
    main->ChildFormOf(-5)->parentWidget()->close();
    tabOfFront("comparison closed");
}

TEST_F(MainFrameTest, ASkinChangeReachesTheLongLivedDialogsAndTheSidePages)
{
    FormLoadData = new TFormLoadData(main.get());
    FormLoadDataNew = new TFormLoadDataNew(main.get());
    main->actExtras->trigger();
    main->actWebbrowser->trigger();
    // Member pointers let one loop trigger each skin action. The three colours differ, so a widget
    // that keeps the previous skin's colour fails on the next pass.
    struct Skin { QAction* TVLMMain::*action; QColor background; };
    const Skin skins[] = {{&TVLMMain::actSkinSkyBlue, QColor(0xA6, 0xCA, 0xF0)},
                          {&TVLMMain::actSkinWhite, QColor(Qt::white)},
                          {&TVLMMain::actSkinSilver, QColor(0xC0, 0xC0, 0xC0)}};
    for (const Skin& skin : skins) {
        (main.get()->*skin.action)->trigger();
        auto* extras = qobject_cast<TFormExtras*>(main->ChildFormOf(-1));
        auto* browser = qobject_cast<TFormWebbrowser*>(main->ChildFormOf(-6));
        ASSERT_TRUE(extras && browser);
        for (const QWidget* widget : {static_cast<QWidget*>(FormLoadData), static_cast<QWidget*>(FormLoadDataNew),
                                      static_cast<QWidget*>(extras), static_cast<QWidget*>(extras->ToolBarMain),
                                      static_cast<QWidget*>(browser), static_cast<QWidget*>(browser->ToolBar20)})
            EXPECT_EQ(Background(widget), skin.background) << widget->objectName().toStdString();
    }
}

// F1 is the welcome page's help while the page is in front, and the main
// window's help pane switch again once no child binds it.
TEST_F(MainFrameTest, TheFrontPageKeepsTheKeysItBindsItself)
{
    main->actFileWelcome->trigger();
    QCoreApplication::processEvents();
    auto* welcome = qobject_cast<TFormWelcome*>(main->ChildFormOf(TFormWelcome::kTag));
    ASSERT_NE(welcome, nullptr);
    // Two enabled actions sharing F1 would be ambiguous to Qt, which then triggers neither, so the
    // main window's action must give the key up.
    EXPECT_TRUE(main->actHelpSupporter->shortcut().isEmpty());
    QSignalSpy pageHelp(welcome->actHelp, &QAction::triggered);
    QSignalSpy paneSwitch(main->actHelpSupporter, &QAction::triggered);
    main->activateWindow();
    welcome->setFocus();
    QTest::keyClick(welcome, Qt::Key_F1);
    EXPECT_EQ(pageHelp.count(), 1);
    EXPECT_EQ(paneSwitch.count(), 0);
    main->ClosePageOfForm(TFormWelcome::kTag);
    // The page has to be really gone before the main window's shortcuts are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->actHelpSupporter->shortcut(), QKeySequence(Qt::Key_F1));
    // A key the welcome page's F1 has nothing to do with is in place as well.
    EXPECT_EQ(main->actFileNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

TEST_F(MainFrameTest, ATopEdgeAboveTheScreenComesBackOnResize)
{
    main->move(40, -60);
    main->resize(800, 600);
    QCoreApplication::processEvents();
    // From -60 the top edge comes to 0, while the horizontal position stays at 40.
    EXPECT_EQ(main->y(), 0);
    EXPECT_EQ(main->x(), 40);
    main->move(40, 30);
    // The width differs from the 800 before, because resizing to the same size sends no resize
    // event. A top edge at 30 is on screen and must stay there.
    main->resize(820, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->y(), 30);
}

TEST_F(MainFrameTest, TheIdleMomentRendersTheActivePlansThreeDView)
{
    const QString path = test.dir.filePath(QStringLiteral("yard.plan"));
    QFile plan(path);
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write("<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
               "</Velmarond-Document>");
    plan.close();
    main->OpenPlanFile(path);
    TFormPlaner* window = main->ActivePlanWindow();
    ASSERT_NE(window, nullptr);
    window->pgViews->setCurrentIndex(velmarond::Page3D);
    main->activateWindow();
    // The idle check below is made with the window and the application active, so both are
    // required first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    // Rendering is switched off by hand, so finding it on afterwards shows that the idle moment
    // did it.
    window->pnlOGL->SetRendering(false);
    RunEventLoop();
    EXPECT_TRUE(window->pnlOGL->IsRendering());

    // Another page in front: the plan's view is left alone.
    main->actExtras->trigger();
    window->pnlOGL->SetRendering(false);
    RunEventLoop();
    EXPECT_FALSE(window->pnlOGL->IsRendering());
}

} // namespace
