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

#include "FourViewPlan.h"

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

void BM_RefreshFourViewsAgainstBareDrawings(benchmark::State& state)
{
    // Over the part of the site the views show, in all three views.
    bench::FourViewPlan four(kObjects, [](int i) { return i % 3; });
    if (!four.Valid()) {
        state.SkipWithError("the sample plan could not be built");
        return;
    }
    cPlaner& plan = *four.plan;
    bench::PictureSurfaces surfaces(kQuarterWidth, kQuarterHeight);
    bench::PictureSurfaces asShown(kQuarterWidth, kQuarterHeight);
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
