// The plan window's central refresh of the four-view page (three sample
// cranes, 500 drawing objects, quarters of a 1920 x 1080 page) against the
// three bare plan-view drawings it makes, on the same pictures in the same
// run.
//   refresh_ratio = RefreshPlan / three DrawView calls (target <= 1.2)
// The refresh is measured with the four-view page's 3D tab and both side
// panels folded, so it draws what the floor draws; a second figure gives the
// page as a new window shows it (load-chart diagram tab, outrigger-load
// report open) against the same floor.
#include <benchmark/benchmark.h>

#include "crane/core/cCranes.h"
#include "planner/IPlanViewSurfaces.h"
#include "planner/PlanRefresh.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/cDraw.h"

#include "SilentPlanWindow.h"
#include "SiteObjects.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <memory>

namespace {

using velmarond::IPlanViewSurfaces;

constexpr int kObjects = 500;
constexpr int kQuarterWidth = 960;
constexpr int kQuarterHeight = 540;

// Pictures of the quarters' size with a canvas each, as the view controls
// keep them between two refreshes.
class PictureSurfaces : public IPlanViewSurfaces
{
public:
    PictureSurfaces()
    {
        for (size_t i = 0; i < m_pictures.size(); ++i) {
            m_pictures[i] = QImage(kQuarterWidth, kQuarterHeight, QImage::Format_RGB32);
            m_pictures[i].fill(Qt::white);
            m_canvases[i] = std::make_unique<TCanvas>(&m_pictures[i]);
        }
    }

    TCanvas* Canvas(Surface surface) override { return m_canvases[surface].get(); }
    TRect Client(Surface) const override { return TRect(0, 0, kQuarterWidth, kQuarterHeight); }
    void Show(Surface) override {}
    int ViewPage() const override { return velmarond::PageFourViews; }
    int HelpViewPage() const override { return helpPage; }
    bool PrintPreviewShows() const override { return false; }
    bool MiniViewFolded() const override { return true; }
    bool OutriggerLoadShown() const override { return outriggerLoad; }
    int ChartTableKind() const override { return 0; }
    velmarond::ChartCellTable* ChartTable(bool) override { return nullptr; }
    void ShowChartTable(bool) override {}
    const cLanguage* Language() const override { return nullptr; }
    bool RotateAutomatically() const override { return false; }
    QString SuperstructureAngleText() const override { return QString(); }
    QString ChassisAngleText() const override { return QString(); }
    void FollowRotation(int) override {}

    int helpPage = velmarond::HelpPage3D;
    bool outriggerLoad = false;

private:
    std::array<QImage, SurfaceCount> m_pictures;
    std::array<std::unique_ptr<TCanvas>, SurfaceCount> m_canvases;
};

class FourViewPlan
{
public:
    FourViewPlan()
    {
        const QString sample =
            QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
        const QString copy = m_dir.filePath(QStringLiteral("Velmarond.dat"));
        QFile::copy(sample, copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        m_db.Open(copy);
        cPlanerServices services;
        services.Database = &m_db;
        services.Options = &m_options;
        services.UserDataFolder = m_dir.path() + QStringLiteral("/user/");
        services.CommonDataFolder = m_dir.path() + QStringLiteral("/common/");
        plan = std::make_unique<cPlaner>(&m_window, services);
        plan->LoadFromFile(QString(), 1, -1);
        plan->Cranes->AddCrane(2, -1);
        plan->Cranes->AddCrane(3, -1);
        plan->Cranes->SetActiveCrane(0);
        // Over the part of the site the views show, in all three views.
        bench::AddObjectsOfEveryKind(*plan->DrawLayer->GetObjectList(), kObjects, 23,
                                     bench::ObjectPlacement{-30.0, 30.0, 0.0, 30.0, 1.0, 8.0},
                                     [](int i, bool) { return i % 3; });
        plan->UpdatesLocked = false;
    }

    bool Valid() const { return plan && plan->Cranes->Count() == 3; }

private:
    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
    bench::SilentPlanWindow m_window;

public:
    std::unique_ptr<cPlaner> plan;
};

void BM_RefreshFourViewsAgainstBareDrawings(benchmark::State& state)
{
    FourViewPlan four;
    if (!four.Valid()) {
        state.SkipWithError("the sample plan could not be built");
        return;
    }
    cPlaner& plan = *four.plan;
    PictureSurfaces surfaces;
    PictureSurfaces asShown;
    asShown.helpPage = velmarond::HelpPageDiagram;
    asShown.outriggerLoad = true;
    cVector2D mouseLine;
    using Clock = std::chrono::steady_clock;
    Clock::duration refresh{}, shown{}, bare{};
    const auto drawBare = [&plan, &surfaces] {
        for (const auto& [surface, view] : {std::pair{IPlanViewSurfaces::FourTop, 1},
                                            std::pair{IPlanViewSurfaces::FourFront, 0},
                                            std::pair{IPlanViewSurfaces::FourLeft, 2}})
            plan.DrawView(surfaces.Canvas(surface), view, surfaces.Client(surface));
    };
    for (auto _ : state) {
        auto t0 = Clock::now();
        drawBare();
        auto t1 = Clock::now();
        velmarond::RefreshPlan(plan, surfaces, mouseLine);
        auto t2 = Clock::now();
        velmarond::RefreshPlan(plan, asShown, mouseLine);
        auto t3 = Clock::now();
        bare += t1 - t0;
        refresh += t2 - t1;
        shown += t3 - t2;
    }
    const auto ms = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["refresh_ratio"] = ms(refresh) / ms(bare);
    state.counters["refresh_ms"] = ms(refresh);
    state.counters["bare_ms"] = ms(bare);
    state.counters["as_shown_ratio"] = ms(shown) / ms(bare);
    state.counters["as_shown_ms"] = ms(shown);
}
BENCHMARK(BM_RefreshFourViewsAgainstBareDrawings)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
