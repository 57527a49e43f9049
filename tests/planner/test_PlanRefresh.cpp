// The central refresh over a new plan of sample crane 1: only what the
// current page shows is drawn, then the outrigger-load report; nothing
// while the plan is locked; a failing view still lets the panels draw.
#include "PlanerTestSupport.h"

#include "crane/boom/ChartCellTable.h"
#include "language/cLanguage.h"
#include "planner/IPlanViewSurfaces.h"
#include "planner/PlanRefresh.h"
#include "planner/PlanViewPages.h"
#include "platform/PlanWindowModel.h"
#include "platform/TRecordingCanvas.h"
#include "site/cDraw.h"
#include "support/TestSupport.h"

#include <array>
#include <stdexcept>

using namespace velmarond;

namespace {

using S = IPlanViewSurfaces;

// Takes the window's place in RefreshPlan: a test sets the page, flags and angle texts the refresh
// asks for, then reads which surfaces and tables were shown, what was drawn on them and which
// rotation was passed on. The lists of what was shown and followed grow with each refresh, so a
// test that refreshes repeatedly expects the sum, clears them or takes a fresh recorder. The
// fixture supplies a loaded, unlocked plan and a mouse line that an unlocked refresh resets.
class SurfaceRecorder : public IPlanViewSurfaces
{
public:
    TCanvas* Canvas(Surface surface) override
    {
        // Throws before a canvas is handed out, so the failing surface records no calls.
        if (surface == failing)
            throw std::runtime_error("no bitmap");
        return &canvases[surface];
    }
    TRect Client(Surface) const override { return TRect(0, 0, 400, 300); }
    void Show(Surface surface) override { shown.append(surface); }
    int ViewPage() const override { return page; }
    int HelpViewPage() const override { return helpPage; }
    bool PrintPreviewShows() const override { return preview; }
    bool MiniViewFolded() const override { return true; }
    bool OutriggerLoadShown() const override { return outriggerLoad; }
    int ChartTableKind() const override { return tableKind; }
    ChartCellTable* ChartTable(bool small) override { return small ? &smallTable : &table; }
    void ShowChartTable(bool small) override { tablesShown.append(small); }
    const cLanguage* Language() const override { return &language; }
    bool RotateAutomatically() const override { return rotateAutomatically; }
    QString SuperstructureAngleText() const override { return superstructure; }
    QString ChassisAngleText() const override { return chassis; }
    void FollowRotation(int position) override { followed.append(position); }

    // Chart tables are filled without a canvas, so they count separately. The shown list is not
    // consulted; a test that cares about it checks it as well.
    bool Drew() const
    {
        for (const TRecordingCanvas& canvas : canvases)
            if (!canvas.Calls().isEmpty())
                return true;
        return !tablesShown.isEmpty();
    }

    std::array<TRecordingCanvas, SurfaceCount> canvases;
    QList<int> shown;
    QList<bool> tablesShown;
    QList<int> followed;
    int page = PageFront;
    int helpPage = HelpPageDiagram;
    bool preview = false;
    bool outriggerLoad = false;
    int tableKind = 0;
    // -1 equals no surface, so nothing fails unless a test names one.
    int failing = -1;
    bool rotateAutomatically = false;
    QString superstructure;
    QString chassis;
    ChartCellTable table;
    ChartCellTable smallTable;
    cPropertyList languageConfig;
    // Must stay declared after languageConfig, whose address it takes: members are built in
    // declaration order and destroyed in reverse, so the property list outlives the language.
    cLanguage language{&languageConfig, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
};

class PlanRefreshTest : public planertest::PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        // The configuration cascade fills the crane panel and loads the chart.
        window.panel = &panel;
        plan = NewPlan(&window);
        ASSERT_EQ(plan->LoadFromFile(QString(), 1, -1).outcome, PlanLoadResult::NewPlan);
        // A plan still locked here would make every refresh draw nothing, and the tests below
        // would fail for the wrong reason.
        ASSERT_FALSE(plan->UpdatesLocked);
    }

    PlanWindowModel panel;
    // Any value other than kNoMouseLine would do; it makes a reset visible.
    cVector2D mouseLine{12.0, 34.0};
    SurfaceRecorder surfaces;
};

TEST_F(PlanRefreshTest, LockedRefreshDrawsNothingAndKeepsTheMouseLines)
{
    surfaces.outriggerLoad = true;
    for (int page = 0; page < ViewPageCount; ++page) {
        surfaces.page = page;
        plan->UpdatesLocked = true;
        RefreshPlan(*plan, surfaces, mouseLine);
        EXPECT_FALSE(surfaces.Drew()) << page;
        EXPECT_TRUE(surfaces.shown.isEmpty()) << page;
        EXPECT_EQ(mouseLine.x, 12.0);
    }
    plan->UpdatesLocked = false;
    RefreshPlan(*plan, surfaces, mouseLine);
    EXPECT_EQ(mouseLine.x, kNoMouseLine.x);
    EXPECT_EQ(mouseLine.y, kNoMouseLine.y);
}

TEST_F(PlanRefreshTest, OnlyTheCurrentPageIsDrawn)
{
    struct Case
    {
        int page;
        int helpPage;
        int tableKind;
        QList<int> shown;
        QList<bool> tables;
    };
    // The order within shown matters: on the four-view page the help pane comes first, then top,
    // front and left. In tables, true is the small table of the help pane and false the large one
    // of the chart page, where a tableKind of -1 shows none.
    const Case cases[] = {
        {PageFront, 0, 0, {S::FrontView}, {}},
        {PageLeftSide, 0, 0, {S::LeftView}, {}},
        {PageTop, 0, 0, {S::TopView}, {}},
        {PageFourViews, HelpPageDiagram, 0, {S::LoadDiagram, S::FourTop, S::FourFront, S::FourLeft}, {}},
        {PageFourViews, HelpPageRotate, 0, {S::FourRotate, S::FourTop, S::FourFront, S::FourLeft}, {}},
        {PageFourViews, HelpPageTable, 0, {S::FourTop, S::FourFront, S::FourLeft}, {true}},
        {PageFourViews, HelpPage3D, 0, {S::FourTop, S::FourFront, S::FourLeft}, {}},
        {PageRotation, 0, 0, {S::RotationView}, {}},
        {PageChart, 0, 1, {}, {false}},
        {PageChart, 0, -1, {}, {}},
        {PageMeasurements, 0, 0, {S::Measurements}, {}},
        {Page3D, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SurfaceRecorder recorder;
        recorder.page = c.page;
        recorder.helpPage = c.helpPage;
        recorder.tableKind = c.tableKind;
        RefreshPlan(*plan, recorder, mouseLine);
        EXPECT_EQ(recorder.shown, c.shown) << c.page << " / " << c.helpPage;
        EXPECT_EQ(recorder.tablesShown, c.tables) << c.page << " / " << c.helpPage;
        // Catches a view that is drawn on but never shown, which the shown list alone would miss.
        for (int surface = 0; surface < S::SurfaceCount; ++surface)
            if (!c.shown.contains(surface))
                EXPECT_TRUE(recorder.canvases[surface].Calls().isEmpty()) << c.page << " drew " << surface;
    }
}

TEST_F(PlanRefreshTest, TheChartPageFillsTheTableOfTheButtonDown)
{
    surfaces.page = PageChart;
    surfaces.tableKind = 0;
    RefreshPlan(*plan, surfaces, mouseLine);
    EXPECT_GT(surfaces.table.RowCount(), 2);
    EXPECT_EQ(surfaces.smallTable.RowCount(), 0);
}

TEST_F(PlanRefreshTest, TheOutriggerLoadReportFollowsEveryPageWhileItShows)
{
    surfaces.outriggerLoad = true;
    surfaces.page = Page3D;
    RefreshPlan(*plan, surfaces, mouseLine);
    // The 3D page shows no surface of its own here, so the report stands alone in the list.
    EXPECT_EQ(surfaces.shown, QList<int>{S::OutriggerLoad});
    EXPECT_FALSE(surfaces.canvases[S::OutriggerLoad].Calls().isEmpty());
}

TEST_F(PlanRefreshTest, ThePrintPreviewKeepsTheViewsAsTheyAre)
{
    surfaces.preview = true;
    surfaces.outriggerLoad = true;
    RefreshPlan(*plan, surfaces, mouseLine);
    // The page is still PageFront, so without the preview FrontView would come before the report.
    EXPECT_EQ(surfaces.shown, QList<int>{S::OutriggerLoad});
}

TEST_F(PlanRefreshTest, AViewThatFailsLeavesThePanelsDrawn)
{
    surfaces.failing = S::FrontView;
    surfaces.outriggerLoad = true;
    RefreshPlan(*plan, surfaces, mouseLine);
    // FrontView is missing because its canvas threw before Show was reached; the exception must
    // not leave RefreshPlan, or the report would be lost too.
    EXPECT_EQ(surfaces.shown, QList<int>{S::OutriggerLoad});
}

TEST_F(PlanRefreshTest, RotationFollowsTheCraneOnEveryPageAndTurnsTheView)
{
    // The rotation view is drawn on its pages and printed from any page, so
    // its angle follows the crane whatever the page shows.
    surfaces.rotateAutomatically = true;
    surfaces.superstructure = QStringLiteral("170.0");
    surfaces.chassis = QStringLiteral("200.0");
    for (int page : {PageRotation, PageFourViews, PageFront}) {
        surfaces.page = page;
        // Set back for each page, so that the 10 found afterwards comes from this refresh and not
        // from the one before.
        plan->DrawLayer->ViewAngle = 45.0;
        RefreshPlan(*plan, surfaces, mouseLine);
        // The two angles are added and a full turn taken off: 170 + 200 = 370, which gives 10.
        EXPECT_EQ(plan->DrawLayer->ViewAngle, 10.0) << page;
    }
    surfaces.preview = true;
    surfaces.superstructure = QStringLiteral("180.0");
    surfaces.chassis = QStringLiteral("180.0");
    RefreshPlan(*plan, surfaces, mouseLine);
    // 180 + 180 is exactly 360 and stays 360 rather than becoming 0. The print preview, which
    // holds back the views, does not hold back the angle.
    EXPECT_EQ(plan->DrawLayer->ViewAngle, 360.0);
    // One entry for each refresh so far: three pages at 10, then the preview at 360.
    EXPECT_EQ(surfaces.followed, (QList<int>{10, 10, 10, 360}));

    surfaces.followed.clear();
    surfaces.preview = false;
    surfaces.rotateAutomatically = false;
    surfaces.page = PageRotation;
    plan->DrawLayer->ViewAngle = 45.0;
    RefreshPlan(*plan, surfaces, mouseLine);
    EXPECT_TRUE(surfaces.followed.isEmpty());
    // With automatic rotation off the angle texts, still 180 each, are ignored and the angle set
    // by hand remains.
    EXPECT_EQ(plan->DrawLayer->ViewAngle, 45.0);
    // The lock outranks automatic rotation: neither the angle nor the window's position moves.
    plan->UpdatesLocked = true;
    surfaces.rotateAutomatically = true;
    RefreshPlan(*plan, surfaces, mouseLine);
    EXPECT_TRUE(surfaces.followed.isEmpty());
    EXPECT_EQ(plan->DrawLayer->ViewAngle, 45.0);
}

} // namespace
