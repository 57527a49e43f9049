// The 2D views of whole cranes: side and top views of 50 cranes of the sample
// database (the three models in turn, each on a chart of its own), each crane
// drawn by its own side and top view into a 1920 x 1080 picture, against the
// same calls replayed on a bare QPainter.
//   ratio = crane views through TCanvas / bare replay (target <= 1.5).
#include <benchmark/benchmark.h>

#include "RecordedReplay.h"
#include "SampleCranePlan.h"

namespace {

constexpr int kCranes = 50;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kScale = 4.0;  // pixels per metre: the side view fills its cell
constexpr int kNoDimensions = -1;

bench::SampleCranePlan& Plan()
{
    static bench::SampleCranePlan plan({{1, 1}, {2, 7}, {3, 13}}, kCranes);
    return plan;
}

void DrawAll(TCanvas& canvas)
{
    bench::SampleCranePlan& plan = Plan();
    for (int i = 0; i < plan.Count(); ++i) {
        const bench::CraneCell cell = bench::CraneCell::Of(i, plan.Count(), kWidth, kHeight);
        cKran& crane = plan.Crane(i);
        crane.DrawSide(&canvas, kScale, cell.x, cell.groundY, kNoDimensions, 0.0);
        crane.DrawTop(&canvas, kScale, cell.x, cell.topY, kNoDimensions, 0.0);
    }
}

void BM_CraneViewsAgainstBareReplay(benchmark::State& state)
{
    if (!Plan().Valid()) {
        state.SkipWithError("the 50 cranes were not built");
        return;
    }
    bench::MeasureAgainstReplay(state, kWidth, kHeight, DrawAll);
}
BENCHMARK(BM_CraneViewsAgainstBareReplay)->Unit(benchmark::kMillisecond);

} // namespace
