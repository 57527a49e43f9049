// The help pane in the main window: Help > Contents shows the contents
// docked at the window's right edge, under the menus and tool bars and
// beside the child windows, and F1 in a plan window shows the page of the
// view page it shows there; the pages are the shipped ones of the language.
// F1 in a modal editor, which blocks the main window and its pane, shows the
// editor's page in a help window above it whose links the user can follow.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "app/widgets/cSupporter.h"
#include "app/widgets/frmSupporter.h"
#include "db/widgets/CraneListViews.h"
#include "editors/frmLoadData.h"
#include "planner/PlanViewPages.h"
#include "planner/widgets/frmPlaner.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

namespace {

class MainHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        pane = test.app->Supporter;
        ASSERT_NE(pane, nullptr);
        pane->SetVisible(false);
        main = std::make_unique<TVLMMain>();
        main->resize(1200, 800);
        main->show();
        main->ClosePageOfForm(TFormWelcome::kTag);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        TFormObjectSelect::SetHandler({});
        main.reset();
    }

    // The pane's rectangle in the main window; empty when it is not in it.
    QRect PaneInMain() const
    {
        QWidget* window = pane->Window();
        if (window->window() != main.get() || !window->isVisible())
            return {};
        return {window->mapTo(main.get(), QPoint(0, 0)), window->size()};
    }

    QString Shown() const { return pane->Window()->Browser->toPlainText(); }

    WindowTestApp test{true};
    cSupporter* pane = nullptr;
    std::unique_ptr<TVLMMain> main;
};

TEST_F(MainHelpTest, ContentsShowInThePaneAtTheMainWindowsRightEdgeBesideThePlans)
{
    main->actHelpContent->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->GetVisible());
    EXPECT_EQ(pane->CurrentPage(), QStringLiteral("content"));
    const QRect rect = PaneInMain();
    ASSERT_FALSE(rect.isEmpty()) << "the pane is not shown in the main window";
    const QRect work = main->MDIArea->geometry();
    EXPECT_GE(rect.top(), main->menuBar()->geometry().bottom());
    EXPECT_GE(rect.top(), work.top());
    EXPECT_GE(rect.left(), work.right());
    EXPECT_GT(rect.right(), main->width() - 15);
    EXPECT_GE(rect.width(), 200);
    // The shipped contents, in English: its heading and its links.
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Contents"))) << Shown().left(200).toStdString();
    EXPECT_TRUE(Shown().contains(QStringLiteral("Plan window")));
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/main-help-contents.png"));
}

TEST_F(MainHelpTest, FOneInAPlanWindowShowsThePageOfItsViewPageBesideIt)
{
    TFormObjectSelect::SetHandler([](TFormObjectSelect& dialog) {
        dialog.tvOverview->setCurrentItem(dialog.tvOverview->topLevelItem(0));
        const QList<QTreeWidgetItem*> rows =
            dialog.lvCranes->findItems(QStringLiteral("1"), Qt::MatchExactly, velmarond::ColCraneId);
        if (rows.isEmpty())
            return false;
        dialog.lvCranes->setCurrentItem(rows.first());
        return true;
    });
    main->actFileNew->trigger();
    TFormPlaner* plan = main->ActivePlanWindow();
    ASSERT_NE(plan, nullptr);
    main->activateWindow();
    struct Case
    {
        int viewPage;
        const char* page;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {velmarond::PageFront, "planner.view.front", "Front view", "The rulers give the distance"},
        {velmarond::PageMeasurements, "planner.view.dimension", "Dimensions", "main dimensions"},
        {velmarond::PageChart, "planner.view.loadchart", "Chart", "load chart of the active crane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        plan->pgViews->setCurrentIndex(c.viewPage);
        // The pane shows another page first: F1 is what brings this one.
        pane->ShowPage(QStringLiteral("planner"));
        plan->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(plan, Qt::Key_F1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(pane->GetVisible());
        EXPECT_EQ(pane->CurrentPage(), QLatin1String(c.page));
        const QRect rect = PaneInMain();
        ASSERT_FALSE(rect.isEmpty()) << "the pane is not shown in the main window";
        const QRect planRect(plan->mapTo(main.get(), QPoint(0, 0)), plan->size());
        EXPECT_FALSE(rect.intersects(planRect));
        EXPECT_TRUE(Shown().startsWith(QLatin1String(c.title))) << Shown().left(200).toStdString();
        EXPECT_TRUE(Shown().contains(QLatin1String(c.text)));
    }
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/main-help-plan.png"));
}

// What the help window above the editor showed while the editor was open.
struct HelpAbove
{
    bool modal = false;
    bool window = false;
    bool aboveEditor = false;
    bool oneWindow = false;
    bool commandRefused = false;
    QString page;
    QString title;
    QString followedPage;
    QString followedTitle;
};

QString PageName(const QTextBrowser* browser)
{
    return QFileInfo(browser->source().toLocalFile()).fileName();
}

// Clicks the link as the user does, through the window system, which gives a
// window blocked by a modal one no click.
void ClickLink(TFormSupporter* window, const QString& href)
{
    QTextBrowser* browser = window->Browser;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(it.fragment().position() + 1);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QPoint at = browser->viewport()->mapTo(window, browser->cursorRect(cursor).center() + QPoint(2, 0));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            return;
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString();
}

TEST_F(MainHelpTest, FOneInTheModalChartEditorShowsItsPageInAHelpWindowAboveIt)
{
    pane->SetVisible(true);
    QCoreApplication::processEvents();
    // Opened twice: each editor has a window of its own, and F1 twice in
    // one editor keeps to one window.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        TFormLoadData editor(main.get());
        ASSERT_TRUE(editor.LoadChart(1));
        HelpAbove seen;
        TFormSupporter* first = nullptr;
        QTimer::singleShot(0, &editor, [&]() {
            for (int press = 0; press < 2; ++press) {
                QTest::keyClick(editor.focusWidget() ? editor.focusWidget() : &editor, Qt::Key_F1);
                QCoreApplication::processEvents();
                if (press == 0)
                    first = pane->WindowAbove();
            }
            TFormSupporter* above = pane->WindowAbove();
            seen.oneWindow = above == first;
            if (above) {
                // A command would act on the main window the editor blocks.
                const int beeps = test.beeps;
                above->FollowLink(QUrl(QStringLiteral("action::options.showmiscs()")));
                seen.commandRefused = test.beeps == beeps + 1 && QApplication::activeModalWidget() == &editor;
                seen.modal = QApplication::activeModalWidget() == &editor;
                seen.window = above->isWindow() && above->isVisible() && above->windowOpacity() == 1.0;
                seen.aboveEditor = above->parentWidget() == &editor;
                seen.page = PageName(above->Browser);
                seen.title = above->Browser->toPlainText().section(QLatin1Char('\n'), 0, 0);
                if (opening == 0) {
                    editor.grab().save(testsupport::OutputDir() + QStringLiteral("/main-help-modal-editor.png"));
                    above->grab().save(testsupport::OutputDir() + QStringLiteral("/main-help-modal-window.png"));
                }
                ClickLink(above, QStringLiteral("loaddataedit.htm"));
                seen.followedPage = PageName(above->Browser);
                seen.followedTitle = above->Browser->toPlainText().section(QLatin1Char('\n'), 0, 0);
            }
            editor.reject();
        });
        editor.exec();
        ASSERT_NE(first, nullptr) << "no help window above the editor";
        EXPECT_TRUE(seen.modal) << "the editor was open and modal";
        EXPECT_TRUE(seen.window) << "a visible, opaque window of its own";
        EXPECT_TRUE(seen.aboveEditor) << "above the editor, which lets it take input";
        EXPECT_TRUE(seen.oneWindow) << "F1 again keeps to the same window";
        EXPECT_TRUE(seen.commandRefused);
        EXPECT_EQ(seen.page, QStringLiteral("loaddata.htm"));
        EXPECT_EQ(seen.title, QStringLiteral("Crane load data"));
        EXPECT_EQ(seen.followedPage, QStringLiteral("loaddataedit.htm")) << "the link was followed";
        EXPECT_EQ(seen.followedTitle, QStringLiteral("Entering chart values"));
        EXPECT_FALSE(first->isVisible()) << "it goes with the editor";
    }
    EXPECT_EQ(pane->WindowAbove(), nullptr);
    EXPECT_TRUE(pane->GetVisible()) << "the pane stays as it was";
}

} // namespace
