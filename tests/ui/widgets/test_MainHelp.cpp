// The help pane in the main window: Help > Contents shows the contents
// docked at the window's right edge, under the menus and tool bars and
// beside the child windows, and F1 in a plan window shows the plan
// window's page there; both pages are the shipped ones of the language.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "app/widgets/cSupporter.h"
#include "app/widgets/frmSupporter.h"
#include "db/widgets/CraneListViews.h"
#include "planner/widgets/frmPlaner.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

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

TEST_F(MainHelpTest, FOneInAPlanWindowShowsThePlanWindowsPageBesideIt)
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
    plan->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(plan, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->GetVisible());
    EXPECT_EQ(pane->CurrentPage(), QStringLiteral("planner"));
    const QRect rect = PaneInMain();
    ASSERT_FALSE(rect.isEmpty()) << "the pane is not shown in the main window";
    const QRect planRect(plan->mapTo(main.get(), QPoint(0, 0)), plan->size());
    EXPECT_FALSE(rect.intersects(planRect));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Plan window"))) << Shown().left(200).toStdString();
    EXPECT_TRUE(Shown().contains(QStringLiteral("To plan a lift")));
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/main-help-plan.png"));
}

} // namespace
