// The plan window over a plan of the sample database: it constructs locked,
// opens a new plan, follows the page table, lays out its view pages, folds
// the mini view, lists the injected printers and takes its texts.
#include "app/widgets/WindowTestApp.h"
#include "crane/core/cCranes.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "site/cDraw.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace velmarond;

namespace {

// Fixture around one plan window that is built on first use, so a test can fill the printer list
// before the window exists. The printer source and the context probe are static hooks that outlast
// a test, which is why TearDown puts both back.
class PlanWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        // The lambda copies the fixture's list at the moment it is called, so a list assigned
        // before the first call of Window() is the one the window is given. It holds this and must
        // not outlive the fixture.
        TFormPlaner::SetPrinterSource([this] { return printers; });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    }
    void TearDown() override
    {
        // The window goes first, while the hooks it was built with are still in place.
        form.reset();
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    TFormPlaner& Window()
    {
        // Later calls return the same window until form is reset; a test that needs a second fresh
        // window resets form and calls again. The tag is the window number that ends the caption
        // of an unsaved plan, here 3.
        if (!form) {
            form = std::make_unique<TFormPlaner>(nullptr);
            form->SetTag(3);
        }
        return *form;
    }

    TFormPlaner& NewPlan()
    {
        // An empty file name opens a new plan instead of reading one, with sample crane 1. The
        // fixed size keeps the layout independent of the desktop; the window is not shown here, so
        // a test that asks isVisible has to call show itself.
        Window().OpenFile(QString(), 1, -1);
        Window().resize(1200, 800);
        return *form;
    }

    bool Enabled(const QString& name)
    {
        // The name may belong to an action, to a submenu of the main menu or to a plain widget,
        // and is looked up in that order. A name found nowhere counts as disabled, so a misspelt
        // one fails only where the control is expected to be enabled.
        if (QAction* action = Window().Action(name))
            return action->isEnabled();
        if (auto* menu = Window().mnuPlanerMain->findChild<QMenu*>(name))
            return menu->menuAction()->isEnabled();
        QWidget* widget = Window().findChild<QWidget*>(name);
        return widget && widget->isEnabled();
    }

    // Members are destroyed in reverse order, so the window has to stay declared after the
    // application and the printer list it relies on.
    WindowTestApp test;
    PrinterSetup printers;
    std::unique_ptr<TFormPlaner> form;
};

TEST_F(PlanWindowTest, ConstructsLockedAndOpensANewPlanWithTheChosenCrane)
{
    TFormPlaner& window = Window();
    ASSERT_NE(window.GetPlaner(), nullptr);
    // The lock holds from construction until OpenFile has a plan to show; the same flag is
    // expected to be clear after the call below.
    EXPECT_TRUE(window.GetPlaner()->UpdatesLocked);
    EXPECT_EQ(window.NotebookMain->currentIndex(), 0);
    EXPECT_EQ(window.pgViews->count(), ViewPageCount);
    EXPECT_EQ(window.GridDimension(), 30);
    EXPECT_EQ(window.imgMiniHelpView->property("Tag").toInt(), 5);
    EXPECT_FALSE(window.pc3DHelpView->isTabVisible(HelpPage3D));
    window.OpenFile(QString(), 1, -1);
    EXPECT_FALSE(window.GetPlaner()->UpdatesLocked);
    // The crane count is asserted before the active index is read, since an index means nothing in
    // an empty list.
    ASSERT_EQ(window.GetPlaner()->Cranes->Count(), 1);
    EXPECT_EQ(window.GetPlaner()->Cranes->GetActiveIndex(), 0);
    EXPECT_TRUE(window.GetFileName().isEmpty());
}

TEST_F(PlanWindowTest, UnsavedPlanIsCaptionedByTheWindowNumber)
{
    TFormPlaner& window = Window();
    window.SetLanguage();
    // The caption is the translated word with the window's tag appended, so the window must have
    // its tag before SetLanguage is called.
    EXPECT_EQ(window.windowTitle(), test.Text("planner") + QStringLiteral("3"));
    EXPECT_EQ(window.pgViews->tabText(PageFront), test.Text("planner.view.front"));
}

TEST_F(PlanWindowTest, PageChangeSwitchesControlsAndHelpPage)
{
    TFormPlaner& window = NewPlan();
    // A tab widget signals a change only when the index really differs. The seven pages are all
    // distinct, so each step from the second on is a true page change.
    for (int page : {Page3D, PageChart, PageRotation, PageFront, PageMeasurements, PageFourViews, PageTop}) {
        window.pgViews->setCurrentIndex(page);
        const PlanViewPage& row = ViewPageOf(page);
        // Each switched control is checked on each page, both ways: it must be off when the page's
        // row lists it and on when the row does not. That also catches a control left disabled by
        // the page before.
        for (const QString& name : PageSwitchedControls())
            EXPECT_EQ(Enabled(name), !row.disabled.contains(name)) << page << " " << name.toStdString();
        // The window is not shown in this test, so isVisible would be false throughout;
        // isVisibleTo asks whether the bar would show once the window does.
        EXPECT_EQ(window.tbDrawing->isVisibleTo(&window), row.drawingBar) << page;
        EXPECT_EQ(test.app->Supporter->CurrentPage(), QLatin1String(row.helpKey)) << page;
        // There is one outrigger load panel, and it moves to the sheet of the page that wants it.
        // For pages whose row does not ask for it, its parent is left unchecked.
        if (row.outriggerLoad)
            EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("pnlOutriggerLoad"))->parentWidget(),
                      window.findChild<QWidget*>(QLatin1String(row.sheet)))
                << page;
    }
    // The loop compares the window with the page table; these two names are spelt out so that a
    // wrong entry in the table itself shows as well.
    window.pgViews->setCurrentIndex(Page3D);
    EXPECT_TRUE(Enabled(QStringLiteral("tbZoomAll")));
    EXPECT_FALSE(Enabled(QStringLiteral("tbHand")));
}

// The quarters split the four-view page's own drawing, whatever size the
// front view (hidden meanwhile) was left at.
TEST_F(PlanWindowTest, FourViewQuartersSplitTheFourViewPage)
{
    TFormPlaner& window = NewPlan();
    // The outrigger panel must be away from this sheet, so that the quarters have the whole of it
    // to themselves.
    ASSERT_NE(window.pnlOutriggerLoad->parentWidget(), window.TabSheet3D);
    // The two sizes differ on purpose. Halving the front view would give quarters of 600 by 450,
    // while the four-view sheet gives 801 / 2 = 400 and 601 / 2 = 300, the odd pixel being
    // dropped.
    window.KranViewFront->resize(1201, 901);
    window.TabSheet3D->resize(801, 601);
    // Qt holds back the resize event of a hidden widget until it is shown, so the layout step is
    // called directly.
    window.pgViewsResize();
    EXPECT_EQ(window.KranView3DFront->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(window.KranView3DFromLeft->geometry(), QRect(400, 0, 400, 300));
    EXPECT_EQ(window.KranView3DTop->geometry(), QRect(0, 300, 400, 300));
    EXPECT_EQ(window.pc3DHelpView->geometry(), QRect(400, 300, 400, 300));
}

TEST_F(PlanWindowTest, TheFourViewBarStandsWhereTheQuartersMeet)
{
    TFormPlaner& window = NewPlan();
    // isVisible is true only for a widget whose window is shown too, so the checks on the bar need
    // a shown window.
    window.show();
    window.pgViews->setCurrentIndex(Page3D);
    window.Action(QStringLiteral("actView4"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(window.ToolBar4View->parentWidget(), window.pnlOGL);
    EXPECT_TRUE(window.ToolBar4View->isVisible());
    struct Case { QSize client; QPoint bar; };
    // The bar stands one pixel past the middle, with the half rounded up: 806 gives 403 + 1 = 404,
    // and the odd 807 gives 404 + 1 = 405. The height of 7 gives 4 + 1 = 5, so the rule also holds
    // for a nearly flat panel.
    for (const Case& c : {Case{{806, 606}, {404, 304}}, Case{{400, 300}, {201, 151}}, Case{{807, 7}, {405, 5}}}) {
        // No events are processed between the resize and the check, so the bar has to be moved as
        // part of the resize itself.
        window.pnlOGL->resize(c.client);
        EXPECT_EQ(window.ToolBar4View->pos(), c.bar) << c.client.width() << " x " << c.client.height();
    }
    // The bar's two buttons show in full.
    EXPECT_GE(window.ToolBar4View->width(), window.ToolBar4View->sizeHint().width());
    EXPECT_GE(window.ToolBar4View->height(), window.ToolBar4View->sizeHint().height());
    // The window stays shown, so a false answer here means that the bar itself was hidden.
    window.Action(QStringLiteral("actView3D"))->trigger();
    EXPECT_FALSE(window.ToolBar4View->isVisible());
}

TEST_F(PlanWindowTest, MiniViewFoldsOpenAndShutAgain)
{
    TFormPlaner& window = NewPlan();
    // The view starts folded to 22 pixels and opens to 202. The button's picture index follows the
    // state, 3 when open and 1 when folded, and a second click has to restore both.
    EXPECT_EQ(window.pnlMiniView->height(), 22);
    window.tbHelpViewINOUTClick();
    EXPECT_EQ(window.pnlMiniView->height(), 202);
    EXPECT_EQ(window.tbHelpViewINOUT->property("imageIndex").toInt(), 3);
    window.tbHelpViewINOUTClick();
    EXPECT_EQ(window.pnlMiniView->height(), 22);
    EXPECT_EQ(window.tbHelpViewINOUT->property("imageIndex").toInt(), 1);
    EXPECT_EQ(test.app->Supporter->CurrentPage(), QStringLiteral("planner.helpview"));
}

TEST_F(PlanWindowTest, PrintersComeFromTheInjectedList)
{
    // The setup holds the printer names, the current printer and the landscape flag. The current
    // one is the second name, so a window that merely took the first entry would fail. The list
    // has to be set before Window() builds the form.
    printers = {{QStringLiteral("Office"), QStringLiteral("Plotter")}, QStringLiteral("Plotter"), true};
    TFormPlaner& window = Window();
    EXPECT_EQ(window.cboDrucker->count(), 2);
    EXPECT_EQ(window.cboDrucker->currentText(), QStringLiteral("Plotter"));
    EXPECT_TRUE(window.rbLandscape->isChecked());
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(PlanWindowTest, PrintersWithoutACurrentOneAreToldAndTheFirstIsChosen)
{
    printers = {{QStringLiteral("Office"), QStringLiteral("Plotter")}, QString(), false};
    TFormPlaner& window = Window();
    EXPECT_EQ(window.cboDrucker->currentIndex(), 0);
    // The size is asserted first because the next line indexes the list. Exactly one message is
    // expected, so the missing current printer must not be told twice.
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("msg.nodefaultprinter"));
    EXPECT_FALSE(window.rbLandscape->isChecked());
    EXPECT_FALSE(window.rbPortrait->isChecked());
}

TEST_F(PlanWindowTest, NoPrintersLeaveTheComboEmptyAndTheOrientationAlone)
{
    // The fixture's list is left at its default. With no names at all nothing is told, unlike the
    // case above, where names exist but none is current.
    TFormPlaner& window = Window();
    EXPECT_EQ(window.cboDrucker->count(), 0);
    EXPECT_FALSE(window.rbLandscape->isChecked());
    EXPECT_FALSE(window.rbPortrait->isChecked());
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(PlanWindowTest, ActionTableGivesEveryActionItsShortcutAndDisablesLaterRows)
{
    TFormPlaner& window = Window();
    // The count pins the table: adding or removing an action means changing this number too.
    EXPECT_EQ(TFormPlaner::Actions().size(), 91u);
    for (const TFormPlaner::ActionEntry& entry : TFormPlaner::Actions()) {
        // The lookup is asserted because a row without an action would otherwise end in a null
        // dereference on the next line.
        QAction* action = window.Action(QLatin1String(entry.name));
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->shortcut(), entry.shortcut) << entry.name;
        // A row without a handler has nothing to run, so its action has to stay disabled.
        if (!entry.handler)
            EXPECT_FALSE(action->isEnabled()) << entry.name;
    }
    // These shortcuts are written out because the loop takes its expected values from the table
    // and would accept a wrong key there.
    EXPECT_EQ(window.Action(QStringLiteral("actLoadChartTable"))->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(window.Action(QStringLiteral("actPrintPreview"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(window.Action(QStringLiteral("actDrawDuplicate"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(window.mnuRigging->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(window.Action(QStringLiteral("actClose"))->text(), test.Text("planner.close"));
}

TEST_F(PlanWindowTest, ClosingFromThePrintPreviewReturnsToThePlanner)
{
    TFormPlaner& window = NewPlan();
    window.show();
    // Page 1 is the print preview and page 0 the planner. close() returns false when the window
    // refuses the close event, so here the request ends the preview and leaves the window open.
    window.NotebookMain->setCurrentIndex(1);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(window.NotebookMain->currentIndex(), 0);
}

} // namespace

namespace {

TEST_F(PlanWindowTest, FrontAndFourViewPagesOfSampleCraneOne)
{
    TFormPlaner& window = NewPlan();
    window.resize(1400, 900);
    window.show();
    QApplication::processEvents();
    struct Shot { int page; const char* file; TKranView* view; };
    // Each page is judged by one of its views: the front view itself, and the front quarter of the
    // four-view page.
    for (const Shot& shot : {Shot{PageFront, "planwindow_front.png", window.KranViewFront},
                             Shot{PageFourViews, "planwindow_fourviews.png", window.KranView3DFront}}) {
        window.pgViews->setCurrentIndex(shot.page);
        // Lets the new page lay itself out and paint before its view is measured.
        QApplication::processEvents();
        EXPECT_GT(shot.view->width(), 100);
        // The crane drew something besides the white background.
        const QImage picture = shot.view->PaintBuffer();
        // Every third pixel in both directions is sampled, which is one in nine: a 400 by 300
        // picture gives 134 x 100 = 13400 samples. More than 50 of them must differ from white.
        int inked = 0;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                inked += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        EXPECT_GT(inked, 50) << shot.file;
        EXPECT_TRUE(window.grab().save(testsupport::OutputDir() + QLatin1Char('/') + QLatin1String(shot.file)));
    }
}

} // namespace

namespace {

TEST_F(PlanWindowTest, ThreeDRendersOnlyOnItsPageOrInTheFourViewPagesThreeDTab)
{
    TFormPlaner& window = NewPlan();
    struct Case { int page; int help; bool renders; };
    // The 3D page renders although the help view stands on its diagram tab. The four-view page
    // depends on the help tab, and on the front and chart pages nothing renders, even with the 3D
    // tab chosen in the front page's case.
    const Case cases[] = {{Page3D, HelpPageDiagram, true},  {PageFourViews, HelpPage3D, true},
                          {PageFourViews, HelpPageRotate, false}, {PageFront, HelpPage3D, false},
                          {PageChart, HelpPageDiagram, false}};
    for (const Case& c : cases) {
        window.pc3DHelpView->setCurrentIndex(c.help);
        window.pgViews->setCurrentIndex(c.page);
        window.Render3DIfVisible();
        EXPECT_EQ(window.pnlOGL->IsRendering(), c.renders) << c.page << " / " << c.help;
    }
    // This page rendered in the first case, so the lock alone accounts for the difference.
    window.pgViews->setCurrentIndex(Page3D);
    window.GetPlaner()->UpdatesLocked = true;
    window.Render3DIfVisible();
    EXPECT_FALSE(window.pnlOGL->IsRendering());
}

TEST_F(PlanWindowTest, ViewButtonsRunTheNavigation)
{
    TFormPlaner& window = NewPlan();
    window.tbZoomIn->click();
    EXPECT_EQ(window.GridDimension(), 28);
    EXPECT_TRUE(window.GetPlaner()->Modified);
    // The mode is read before the click, so the test does not depend on which mode a new plan
    // starts with.
    const int mode = window.GetPlaner()->DrawLayer->GridMode;
    window.tbGrid->click();
    // The button cycles through three modes and wraps, so 2 is followed by 0. The menu items below
    // are listed in mode order, none, points and lines, and are indexed by the mode.
    const int next = (mode + 1) % 3;
    EXPECT_EQ(window.GetPlaner()->DrawLayer->GridMode, next);
    const QAction* items[] = {window.mnuGridNone, window.mnuGridPoints, window.mnuGridLines};
    EXPECT_TRUE(items[next]->isChecked());
    // Turning below zero wraps: -1 becomes 359 in the slider and in the box itself. The box's
    // range has to admit -1, or Qt would clamp the value before the wrap could happen.
    window.UpDownRotate->setValue(-1);
    EXPECT_EQ(window.TrackBarRotating->value(), 359);
    EXPECT_EQ(window.UpDownRotate->value(), 359);
}

TEST_F(PlanWindowTest, GroundPlanActionsWaitForADialog)
{
    TFormPlaner& window = NewPlan();
    // Having a plan open is not enough for these four: they are expected to be off in a new plan
    // as well.
    for (const char* name :
         {"actGroundplanEdit", "actGroundplanFromFile", "actGroundplanFromClipboard", "actGroundplanFromTwain"})
        EXPECT_FALSE(window.Action(QLatin1String(name))->isEnabled()) << name;
}

} // namespace

namespace {

TEST_F(PlanWindowTest, AModifiedPlanClosesOnlyOnNo)
{
    TFormPlaner& window = NewPlan();
    window.show();
    window.GetPlaner()->Modified = true;
    // The prepared answer is what the save question gets back. Cancel must leave the window open
    // and the plan still marked as modified; no lets it close without saving.
    test.answer = 2;  // cancel
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.GetPlaner()->Modified);
    test.answer = 7;  // no
    EXPECT_TRUE(window.close());
}

// Setting the window up at its first show changes nothing of the plan: a
// new plan with its chosen crane and a plan read in part stay to be saved,
// a plan read whole stays unchanged.
TEST_F(PlanWindowTest, TheFirstShowKeepsWhetherThePlanHoldsSomethingUnsaved)
{
    // The file is closed when the lambda returns, so its bytes are on disk before a window reads
    // it. The check is an EXPECT because a fatal assertion cannot stand in a function that returns
    // a value.
    const auto write = [this](const char* name, const QByteArray& bytes) {
        const QString path = test.dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    // The root element is left open; each case appends its own content and the closing tag.
    const QByteArray head = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>";
    struct Case { const char* what; QString file; bool modified; };
    // The third file is well formed, but its grid dimension is no number, so the plan is read
    // without that value and counts as modified. The second holds nothing unreadable and stays
    // unmodified.
    const Case cases[] = {
        {"new plan", QString(), true},
        {"read whole", write("whole.plan", head + "</Velmarond-Document>"), false},
        {"read in part", write("part.plan", head + "<GridDimension>x</GridDimension></Velmarond-Document>"), true},
    };
    for (const Case& c : cases) {
        // A window has its first show once, so each case needs a new one.
        form.reset();
        TFormPlaner& window = Window();
        window.OpenFile(c.file, 1, -1);
        // Asserted before the show, so that a wrong state left by OpenFile is not blamed on
        // showing the window.
        ASSERT_EQ(window.GetPlaner()->Modified, c.modified) << c.what;
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.GetPlaner()->Modified, c.modified) << c.what;
    }
}

TEST_F(PlanWindowTest, AFileThatIsNoPlanClosesTheWindowAfterOpeningWithoutAQuestion)
{
    const QString path = test.dir.filePath(QStringLiteral("broken.plan"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a plan");
    // The file object is still in scope here, so it is closed by hand to flush the text before the
    // window reads it.
    file.close();
    TFormPlaner& window = Window();
    window.show();
    window.OpenFile(path);
    EXPECT_TRUE(window.isVisible());  // still open while OpenFile's caller runs
    ASSERT_EQ(test.messages.size(), 1u);
    // The flag is set so that an ordinary close would have a reason to ask. The close itself is
    // deferred and runs when the events are processed below.
    window.GetPlaner()->Modified = true;
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(test.messages.size(), 1u);  // no save question
}

} // namespace
