// A plan window's page shown again is drawn again, whole: after another
// plan's tab was in front and after the help pane was docked beside the
// plans and closed again, the top view and the dimensions page show what
// they showed first, and the four-view page keeps the outrigger-load panel
// in its column beside the quarters. Folding the panel gives its column to
// the drawing, and opening it takes the column back.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "app/widgets/cSupporter.h"
#include "planner/PlanViewPages.h"
#include "planner/PlanWindowLayout.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"
#include "support/TestSupport.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QTabBar>
#include <QToolButton>

#include <memory>

namespace {

using velmarond::PageFourViews;
using velmarond::PageMeasurements;
using velmarond::PageTop;

class PlanPagesShownAgainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        test.app->Supporter->SetVisible(false);
        main = std::make_unique<TVLMMain>();
        main->resize(1300, 850);
        main->show();
        main->ClosePageOfForm(TFormWelcome::kTag);
        Settle();
        const QString samples = testsupport::ShareDir() + QStringLiteral("/samples/");
        // The plan looked at draws the same picture at every drawing (no
        // ground plan scaled from a cache); the other plan is in front
        // between.
        main->OpenPlanFile(samples + QStringLiteral("2.plan"));
        plan = main->ActivePlanWindow();
        ASSERT_NE(plan, nullptr);
        main->OpenPlanFile(samples + QStringLiteral("1.plan"));
        ASSERT_NE(main->ActivePlanWindow(), plan);
        other = main->ActivePlanWindow();
        Front(plan);
    }
    void TearDown() override
    {
        main.reset();
        TOGLPanel::SetContextProbe({});
    }

    // The layouts settle in a few turns of the event loop, each of which
    // may post the next (a dock's layout, the window's, the page's).
    static void Settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int turn = 0; turn < 6; ++turn)
            QCoreApplication::processEvents();
    }

    // The user picks the plan's tab.
    void Front(TFormPlaner* window)
    {
        for (int index = 0; index < main->pcWindow->count(); ++index)
            if (main->ChildFormOf(main->pcWindow->tabData(index).toInt()) == window)
                main->pcWindow->setCurrentIndex(index);
        Settle();
        ASSERT_EQ(main->ActivePlanWindow(), window);
    }

    void ShowPage(int page)
    {
        plan->pgViews->setCurrentIndex(page);
        Settle();
    }

public:
    // The second action: another plan in front and this one again, or the
    // help pane docked beside the plans and closed again.
    void TabReturn()
    {
        Front(other);
        Front(plan);
    }
    void HelpDockedAndClosed()
    {
        main->actHelpSupporter->trigger();
        Settle();
        ASSERT_TRUE(test.app->Supporter->HomeDock()->isVisible());
        main->actHelpSupporter->trigger();
        Settle();
        ASSERT_FALSE(test.app->Supporter->HomeDock()->isVisible());
    }

protected:
    // The share of the picture's pixels that are not the view's white.
    static double Drawn(const QImage& picture)
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        qint64 drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        return image.isNull() ? 0.0 : double(drawn) / (double(image.width()) * image.height());
    }

    // The view's picture within its focus frame, which comes and goes with
    // the focus.
    static QImage Grab(QWidget* view)
    {
        return view->grab().toImage().copy(view->rect().adjusted(1, 1, -1, -1));
    }

    WindowTestApp test{true};
    std::unique_ptr<TVLMMain> main;
    TFormPlaner* plan = nullptr;
    TFormPlaner* other = nullptr;
};

struct ShownAgainCase
{
    const char* name;
    int page;
    void (PlanPagesShownAgainTest::*again)();
};

void PrintTo(const ShownAgainCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawnWhole : public PlanPagesShownAgainTest, public ::testing::WithParamInterface<ShownAgainCase>
{
};

TEST_P(DrawnWhole, ThePageIsDrawnWholeOnEveryReturn)
{
    const ShownAgainCase& c = GetParam();
    ShowPage(c.page);
    TKranView* view = c.page == PageTop ? plan->KranViewTop : plan->kvMeasurements;
    const QImage first = Grab(view);
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/pages-%1-first.png").arg(QLatin1String(c.name)));
    ASSERT_GT(Drawn(first), 0.1) << "the page is drawn at its first show";
    for (int round = 1; round <= 2; ++round) {
        (this->*c.again)();
        const QImage again = Grab(view);
        main->grab().save(testsupport::OutputDir()
                          + QStringLiteral("/pages-%1-again%2.png").arg(QLatin1String(c.name)).arg(round));
        // What the page shows is its whole drawing as it stands now.
        plan->RefreshAll();
        EXPECT_TRUE(again == Grab(view)) << "round " << round << ": the page is not drawn whole";
        EXPECT_EQ(again.size(), first.size()) << "round " << round;
        EXPECT_NEAR(Drawn(again), Drawn(first), 0.01) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DrawnWhole,
    ::testing::Values(ShownAgainCase{"top-tab", PageTop, &PlanPagesShownAgainTest::TabReturn},
                      ShownAgainCase{"top-help", PageTop, &PlanPagesShownAgainTest::HelpDockedAndClosed},
                      ShownAgainCase{"dimensions-tab", PageMeasurements, &PlanPagesShownAgainTest::TabReturn},
                      ShownAgainCase{"dimensions-help", PageMeasurements,
                                     &PlanPagesShownAgainTest::HelpDockedAndClosed}),
    [](const ::testing::TestParamInfo<ShownAgainCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

// Where the outrigger-load panel and the four quarters stand on the
// four-view page.
struct FourViewPlaces
{
    QRect panel;
    QRect front, fromLeft, top, help;
    int sheetWidth;
};

TEST_F(PlanPagesShownAgainTest, TheFourViewPageKeepsThePanelInItsColumn)
{
    ShowPage(PageFourViews);
    const auto places = [this] {
        return FourViewPlaces{plan->pnlOutriggerLoad->geometry(), plan->KranView3DFront->geometry(),
                              plan->KranView3DFromLeft->geometry(), plan->KranView3DTop->geometry(),
                              plan->pc3DHelpView->geometry(), plan->TabSheet3D->width()};
    };
    const auto inColumn = [](const FourViewPlaces& p, const char* step) {
        EXPECT_EQ(p.panel.right(), p.sheetWidth - 1) << step;
        EXPECT_EQ(p.panel.width(), velmarond::kPanelColumnWidth) << step;
        for (const QRect& quarter : {p.front, p.fromLeft, p.top, p.help})
            EXPECT_FALSE(quarter.intersects(p.panel)) << step;
        // The quarters fill what the column leaves.
        EXPECT_GE(p.fromLeft.right(), p.panel.left() - 2) << step;
    };
    const FourViewPlaces first = places();
    ASSERT_EQ(plan->pnlOutriggerLoad->parentWidget(), plan->TabSheet3D);
    inColumn(first, "first");
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/pages-four-first.png"));
    TabReturn();
    inColumn(places(), "tab return");
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/pages-four-tab.png"));
    EXPECT_EQ(places().panel, first.panel);
    EXPECT_EQ(places().help, first.help);
    HelpDockedAndClosed();
    inColumn(places(), "help pane docked and closed");
    EXPECT_EQ(places().panel, first.panel);
    EXPECT_EQ(places().help, first.help);
}

// Folding the outrigger-load panel (the mini view is folded too) gives its
// column to the drawing, drawn whole at its new width; opening the panel
// takes the column back.
TEST_F(PlanPagesShownAgainTest, FoldingTheOutriggerLoadPanelGivesItsColumnToTheDrawing)
{
    auto* fold = plan->findChild<QToolButton*>(QStringLiteral("tbOutriggerInOut"));
    ASSERT_NE(fold, nullptr);
    for (const int page : {PageTop, PageFourViews}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        QWidget* sheet = plan->pgViews->currentWidget();
        ASSERT_EQ(plan->pnlOutriggerLoad->parentWidget(), sheet);
        ASSERT_TRUE(velmarond::IsFolded(plan->pnlMiniView->height()));
        // The right edge of the page's drawing.
        TKranView* rightmost = page == PageTop ? plan->KranViewTop : plan->KranView3DFromLeft;
        const auto drawingRight = [rightmost] { return rightmost->geometry().right() + 1; };
        const int narrow = sheet->width() - velmarond::kPanelColumnWidth;
        EXPECT_NEAR(drawingRight(), narrow, 1);
        for (int round = 1; round <= 2; ++round) {
            fold->click();
            Settle();
            ASSERT_TRUE(velmarond::IsFolded(plan->pnlOutriggerLoad->height())) << round;
            EXPECT_NEAR(drawingRight(), sheet->width(), 1) << round;
            // Its title stays at the top right, over the drawing.
            EXPECT_EQ(plan->pnlOutriggerLoad->geometry().right(), sheet->width() - 1) << round;
            const QImage wide = Grab(rightmost);
            plan->RefreshAll();
            EXPECT_TRUE(wide == Grab(rightmost)) << round << ": the widened drawing is not drawn whole";
            main->grab().save(testsupport::OutputDir() + QStringLiteral("/pages-fold-%1.png").arg(page));
            fold->click();
            Settle();
            EXPECT_NEAR(drawingRight(), narrow, 1) << round;
            EXPECT_EQ(plan->pnlOutriggerLoad->geometry(),
                      QRect(narrow, 0, velmarond::kPanelColumnWidth, plan->pnlOutriggerLoad->height()))
                << round;
        }
    }
}

} // namespace
