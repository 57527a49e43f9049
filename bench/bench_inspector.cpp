// 100 main boom length steps of sample crane 1 through the crane
// inspector (StepComboItem: the row's change runs the window's handler,
// which chooses the telescoping column and runs the cascade at its level)
// against the same choices and cascade runs made alone, the inspector's
// change silenced. Counter "ratio" (target <= 1.5).
#include <benchmark/benchmark.h>

#include "SilentPlanWindow.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/cPlaner.h"
#include "platform/PlanWindowModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The counter name ms_per_100_steps is true only while this stays 100.
constexpr int kSteps = 100;
const QString kLengthRow = QStringLiteral("nxcboMainBoomLength");

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Up to the last line, down to the first, and so on.
int NextIndex(int index, int lines, bool& up)
{
    // The turn comes before the step, so with 3 lines, index 2 going up flips the direction and
    // gives 1, and index 0 going down also gives 1. It needs at least two lines: with one, index 0
    // going up would give -1.
    if ((up && index + 1 >= lines) || (!up && index <= 0))
        up = !up;
    return index + (up ? 1 : -1);
}

void BM_StepComboItemAgainstTheCascadeAlone(benchmark::State& state)
{
    // Declared first and so destroyed last: the folder is removed only after the database opened
    // inside it is gone.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Velmarond.dat"));
    QFile::copy(QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat")), copy);
    cSqliteDB db;
    cPropertyList config;
    cOptions options(&config);
    velmarond::PlanWindowModel panel;
    bench::SilentPlanWindow window;
    window.panel = &panel;
    cPlanerServices services;
    services.Database = &db;
    services.Options = &options;
    services.UserDataFolder = dir.path() + QStringLiteral("/user/");
    services.CommonDataFolder = dir.path() + QStringLiteral("/common/");
    if (!db.Open(copy)) {
        state.SkipWithError("no sample database");
        return;
    }
    // The plan gets the addresses of window, database and options, so it is declared after them
    // and destroyed before them.
    cPlaner plan(&window, services);
    plan.UpdatesLocked = true;
    plan.LoadFromFile(QString(), 1, -1);
    velmarond::PlanInspectorHandlers handlers(plan, panel, {});
    handlers.Bind();
    const int lines = int(panel.Choices(kLengthRow).lines.size());
    if (lines < 2) {
        state.SkipWithError("crane 1 offers one main boom length");
        return;
    }
    cKranChart& chart = *plan.Cranes->GetActiveCrane()->GetChart();
    double ours = 0.0;
    double floor = 0.0;
    bool up = true;
    // Both halves move the same row, the second starting where the first stopped, but each keeps
    // its own direction.
    bool floorUp = true;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int step = 0; step < kSteps; ++step) {
            // The returned index is dropped; the call is made only to turn the direction at either
            // end before the handler steps.
            NextIndex(panel.ItemIndex(kLengthRow), lines, up);
            handlers.StepComboItem(kLengthRow, up);
        }
        const Clock::time_point middle = Clock::now();
        // Leaving here sets no counters, so steps that changed nothing cannot yield a ratio.
        if (chart.GetTelescopeBoomLength() != StrToFloatLocale(panel.Value(kLengthRow))) {
            state.SkipWithError("a step did not reach the chart");
            return;
        }
        for (int step = 0; step < kSteps; ++step) {
            const int index = NextIndex(panel.ItemIndex(kLengthRow), lines, floorUp);
            {
                // The silence ends with this block, before the chart is set by hand from the value
                // just chosen.
                velmarond::InspectorModel::Silence silence(panel.CraneInspector());
                panel.Choose(kLengthRow, index);
            }
            chart.SelectTelescopeByLength(StrToFloatLocale(panel.Value(kLengthRow)));
            plan.UpdateCraneConfiguration(1000);
        }
        const Clock::time_point end = Clock::now();
        ours += Seconds(start, middle);
        floor += Seconds(middle, end);
    }
    // A ratio of the summed times, not a mean of ratios per round.
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
    state.counters["ms_per_100_steps"] = 1000.0 * ours / double(state.iterations());
}
// The benchmark's own time covers both halves; only the counters tell them apart.
BENCHMARK(BM_StepComboItemAgainstTheCascadeAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
