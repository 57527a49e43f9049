// The large plan's pictures in the plan window's top view (LargeSitePlan.h),
// decoded in the background as the window has them:
//
// BM_FirstTopView: the plan opened and its top view drawn for the first
// time (the pictures may still be arriving), one block of the UI thread:
// "first_view_ms" (the figure to hold at 150 ms at most), of it "open_ms";
// then the event loop runs until every picture has arrived and was drawn:
// "arrived_ms", "redraws" (the window's refreshes for the arrivals, per
// open: arrivals within a frame make one, of the area the pictures cover),
// and "longest_stall_ms", the longest the event loop went without turning
// (a timer that wants to run every 2 ms; nothing on the UI thread waits for
// a decode, so this is the longest drawing; the figure to hold at 16 ms).
// "longest_block_ms" is the longest of the first view and the stalls. With
// the argument 4000 the plan's three pictures are all of 12 megapixels.
//
// BM_ZoomStep: a wheel zoom step (the grid dimension one step on, pictures
// scaled quickly while the wheel turns) against the same view drawn again
// at a fixed scale, turn about in one run. "ratio" is the step over the
// fixed redraw (the figure to hold at 2 at most).
#include <benchmark/benchmark.h>

#include "LargeSitePlan.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

bench::LargeSitePlan& Plan(int pictureWidth = 2000)
{
    static std::map<int, std::unique_ptr<bench::LargeSitePlan>> plans;
    std::unique_ptr<bench::LargeSitePlan>& plan = plans[pictureWidth];
    if (!plan)
        plan = std::make_unique<bench::LargeSitePlan>(pictureWidth);
    return *plan;
}

// Runs the event loop until nothing is on its way and the last arrival was
// drawn; the longest gap between two turns of a 2 ms timer.
double Settle(cPlaner& plan)
{
    QElapsedTimer sinceTick;
    double longest = 0.0;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6 - 2.0);
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start();
    const QDeadlineTimer deadline(60000);
    QDeadlineTimer quiet(100);
    while (!deadline.hasExpired() && (plan.ImageStorage->Decoding() || !quiet.hasExpired())) {
        if (plan.ImageStorage->Decoding())
            quiet.setRemainingTime(100);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return std::max(longest, 0.0);
}

void BM_FirstTopView(benchmark::State& state)
{
    bench::LargeSitePlan& large = Plan(int(state.range(0)));
    double openTotal = 0, firstTotal = 0, arrivedTotal = 0, stallMax = 0, blockMax = 0;
    int redraws = 0;
    for (auto _ : state) {
        bench::TopViewWindow window;
        const auto start = Clock::now();
        std::unique_ptr<cPlaner> plan = large.Open(window);
        const auto opened = Clock::now();
        window.DrawTopView();
        const auto drawn = Clock::now();
        const int before = window.refreshes;
        const double stall = Settle(*plan);
        const auto arrived = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        openTotal += Ms(opened - start);
        firstTotal += Ms(drawn - start);
        arrivedTotal += Ms(arrived - drawn);
        stallMax = std::max(stallMax, stall);
        blockMax = std::max({blockMax, stall, Ms(drawn - start)});
        redraws += window.refreshes - before;
        window.plan = nullptr;
    }
    const double n = double(state.iterations());
    state.counters["open_ms"] = benchmark::Counter(openTotal / n);
    state.counters["first_view_ms"] = benchmark::Counter(firstTotal / n);
    state.counters["arrived_ms"] = benchmark::Counter(arrivedTotal / n);
    state.counters["redraws"] = benchmark::Counter(redraws / n);
    state.counters["longest_stall_ms"] = benchmark::Counter(stallMax);
    state.counters["longest_block_ms"] = benchmark::Counter(blockMax);
    state.counters["plan_MB"] = benchmark::Counter(double(large.fileBytes) / 1e6);
}

void BM_ZoomStep(benchmark::State& state)
{
    bench::LargeSitePlan& large = Plan();
    bench::TopViewWindow window;
    std::unique_ptr<cPlaner> plan = large.Open(window);
    window.DrawTopView();
    Settle(*plan);
    // Wheel steps out and back in between grid dimensions 24 and 40.
    int step = 2;
    double zoomTotal = 0, fixedTotal = 0;
    for (auto _ : state) {
        if (window.gridDimension + step > 40 || window.gridDimension + step < 24)
            step = -step;
        plan->ImageStorage->ZoomStep();
        window.gridDimension += step;
        auto start = Clock::now();
        window.DrawTopView();
        const double zoom = Ms(Clock::now() - start);
        start = Clock::now();
        window.DrawTopView();
        const double fixed = Ms(Clock::now() - start);
        state.SetIterationTime(zoom / 1000.0);
        zoomTotal += zoom;
        fixedTotal += fixed;
        // What arrived meanwhile, as between two turns of the wheel.
        QCoreApplication::processEvents();
    }
    const double n = double(state.iterations());
    state.counters["zoom_ms"] = benchmark::Counter(zoomTotal / n);
    state.counters["fixed_ms"] = benchmark::Counter(fixedTotal / n);
    state.counters["ratio"] = benchmark::Counter(fixedTotal > 0 ? zoomTotal / fixedTotal : 0.0);
    window.plan = nullptr;
}

} // namespace

BENCHMARK(BM_FirstTopView)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ZoomStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
