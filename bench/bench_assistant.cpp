// The project assistant's crane list of all cranes over a synthetic crane
// database of 500 cranes (3,000 chart cells each) of which one in ten can
// do the lift (5 t at 20 m), against the configuration search run for those
// fifty cranes alone: the list's drop of the others and its candidate reads
// must cost little beside the searches. The summary of what every crane can
// lift is read once for the file's state, on a worker while the user enters
// the load ("ms_summary"); the list is timed as a reopened assistant fills
// it first, on a reopened database, with that summary kept and not read
// again. Counter "ratio" (target <= 1.3), the list's time "ms_list" and the
// floor's "ms_floor"; "ratio_unread" is the list without the summary (the
// drop asks the database in one statement), and "ratio_every_crane" what
// searching every crane (without the drop) would cost, each against the
// floor. Argument 1: an obstacle edge that most booms do not pass;
// argument 0: no obstacle.
#include <benchmark/benchmark.h>

#include "SearchCatalogue.h"
#include "crane/boom/cKranBoom.h"
#include "db/cSqliteDB.h"
#include "planner/AssistantCraneList.h"

#include <chrono>
#include <vector>

namespace {

constexpr int kCranes = 500;

using Clock = std::chrono::steady_clock;

bool CanLift(int crane)
{
    return crane % 10 == 0;
}

const searchbench::Catalogue* CatalogueOrSkip(benchmark::State& state)
{
    static const searchbench::Catalogue catalogue({kCranes, [](int k) { return CanLift(k) ? 40.0 : 10.0; }},
                                                  searchbench::SamplePath());
    if (catalogue.Valid())
        return &catalogue;
    state.SkipWithError("synthetic catalogue not built");
    return nullptr;
}

// One search as the list runs it: with the boom length it was found with.
bool Search(cSqliteDB& db, int crane, const QString& load, const QString& radius, bool obstacle)
{
    int boomType = -1;
    int chartId = -1;
    double boomLength = -1.0;
    std::vector<cVector2D> outline;
    return cKranBoom::AssistantSearch(db, crane, load, radius, obstacle ? 8.0 : -1.0, obstacle ? 45.0 : -1.0,
                                      boomType, chartId, outline, &boomLength);
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Closed and opened again, as when the user reopened the crane database
// or the program: a new connection with nothing in its page cache.
void Reopen(cSqliteDB& db, const QString& path)
{
    db.Close();
    db.Open(path);
}

void BM_AllCranesListAgainstSearchingTheLiftingOnes(benchmark::State& state)
{
    const searchbench::Catalogue* catalogue = CatalogueOrSkip(state);
    if (!catalogue)
        return;
    const bool obstacle = state.range(0) != 0;
    const std::vector<velmarond::AssistantBorderline> borderlines =
        obstacle ? std::vector<velmarond::AssistantBorderline>{{8.0, 2.0, 45.0}} : std::vector<velmarond::AssistantBorderline>{};
    // A state of the file no summary was read for.
    searchbench::ChangeTheFile(catalogue->Path());
    cSqliteDB db;
    db.Open(catalogue->Path());
    double summary = 0.0;
    {
        velmarond::AssistantCraneList first(db);
        const auto started = Clock::now();
        first.StartReachSummary();
        if (first.ReachSummaryKept() || !first.WaitForReachSummary()) {
            state.SkipWithError("crane reach summary not read");
            return;
        }
        summary = Seconds(started, Clock::now());
    }
    const QString load = QStringLiteral("5");
    const QString radius = QStringLiteral("20");
    double ours = 0.0;
    double floor = 0.0;
    double every = 0.0;
    double before = 0.0;
    size_t listed = 0;
    int found = 0;
    for (auto _ : state) {
        Reopen(db, catalogue->Path());
        velmarond::AssistantCraneList list(db);
        const auto t0 = Clock::now();
        list.StartReachSummary();
        list.Fill(velmarond::AssistantCraneList::Source::All, load, radius, borderlines);
        const auto t1 = Clock::now();
        if (!list.ReachSummaryKept()) {
            state.SkipWithError("the reopened assistant read its summary again");
            return;
        }
        Reopen(db, catalogue->Path());
        const auto t2 = Clock::now();
        found = 0;
        for (int k = 1; k <= kCranes; ++k) {
            if (CanLift(k))
                found += Search(db, k, load, radius, obstacle);
        }
        const auto t3 = Clock::now();
        for (int k = 1; k <= kCranes; ++k)
            Search(db, k, load, radius, obstacle);
        const auto t4 = Clock::now();
        velmarond::AssistantCraneList unread(db);
        unread.Fill(velmarond::AssistantCraneList::Source::All, load, radius, borderlines);
        const auto t5 = Clock::now();
        ours += Seconds(t0, t1);
        floor += Seconds(t2, t3);
        every += Seconds(t3, t4);
        before += Seconds(t4, t5);
        listed = list.Rows().size() == unread.Rows().size() ? list.Rows().size() : 0;
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
    state.counters["ms_list"] = n > 0 ? 1e3 * ours / n : 0.0;
    state.counters["ms_floor"] = n > 0 ? 1e3 * floor / n : 0.0;
    state.counters["ms_summary"] = 1e3 * summary;
    state.counters["ratio_unread"] = floor > 0.0 ? before / floor : 0.0;
    state.counters["ratio_every_crane"] = floor > 0.0 ? every / floor : 0.0;
    state.counters["listed"] = double(listed);
    state.counters["found"] = double(found);
}
BENCHMARK(BM_AllCranesListAgainstSearchingTheLiftingOnes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
