// The chart choice and the chart editor on a crane database whose crane 1
// has 2,000 charts and one chart of 60 radii x 40 boom lengths.
// BM_FillChartList: the list and filter values of ChartSelection against a
// bare sqlite3 loop over the same query (prepared, bound, stepped, every
// column read as text); counter "ratio", target <= 3.
// BM_LoadChart: ChartEditorModel::LoadChart into the six grids against a
// bare read of the chart's rows; counter "ratio", target <= 2.
#include <benchmark/benchmark.h>

#include "ChartBenchDatabase.h"

#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "editors/ChartEditorModel.h"
#include "editors/ChartSelection.h"
#include "language/cLanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Only the charts added here; the list check below adds those that crane 1 has besides.
constexpr int kCharts = 2000;
using chartbench::kBigChart;
using chartbench::kLengths;
using chartbench::kRadii;

// The shared chart database with 2,000 more charts for crane 1.
struct BenchDatabase : chartbench::ChartBenchDatabase
{
    // The base is constructed first, so its database can already be written to here.
    BenchDatabase()
    {
        // One transaction for all the inserts, as 2,000 separate commits would make the set-up
        // slow.
        db.Exec(QStringLiteral("BEGIN;"));
        // The remainders give each column a few values that repeat, so the filters have something
        // to gather. Chart i = 8 gets boom type 10, ballast 13, outrigger base 5, main length 38,
        // extension 3 and angle 20; the whole combination recurs after 420 charts.
        for (int i = 0; i < kCharts; ++i) {
            db.Exec(QStringLiteral("INSERT INTO kranlast(idkran, auslegertyp, auslegerzusatz, betriebsart, ballast,"
                                   " zentralballast, schwebeballast, arbeitsbereich, abstuetzbasis, kipplast,"
                                   " hauptauslegerlaenge, verlaengerung, abgewinkelt, sonstiges)"
                                   " VALUES (1, ?, 0, '5', ?, 0, 0, 0, ?, '85%', ?, ?, ?, 'otlu=kN;');"),
                    {i % 3 == 0 ? 0 : 10, 12.0 + i % 7, 5.0 + i % 4, 30.0 + i % 20, double(i % 5), double(i % 3) * 10});
        }
        db.Exec(QStringLiteral("COMMIT;"));
    }
};

// Every row of the statement stepped, every column read as text.
qint64 BareRead(sqlite3* handle, const char* sql, int bound)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, bound);
    qint64 bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // The text is fetched before its size, because sqlite3_column_bytes then gives the
            // length of the converted text. A NULL column yields a null pointer and counts as 0
            // bytes.
            const unsigned char* text = sqlite3_column_text(statement, i);
            bytes += text ? sqlite3_column_bytes(statement, i) : 0;
        }
    }
    sqlite3_finalize(statement);
    return bytes;
}

// Shared by both benchmarks, so their counters have the same names and units. With no completed
// run the guards report 0 rather than divide by zero.
void Report(benchmark::State& state, double ours, double floor)
{
    const double n = double(state.iterations());
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
    state.counters["ours_us"] = n > 0 ? 1e6 * ours / n : 0.0;
    state.counters["bare_us"] = n > 0 ? 1e6 * floor / n : 0.0;
}

void BM_FillChartList(benchmark::State& state)
{
    BenchDatabase data;
    cPropertyList config;
    const cLanguage language(&config, QStringLiteral(VELMAROND_BENCH_SHARE_DIR "/language/"), QStringLiteral("en"));
    sqlite3* handle = nullptr;
    sqlite3_open(data.file.toUtf8().constData(), &handle);
    double ours = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The sort is part of the floor, as sqlite has to order all of the crane's charts before
        // it returns the first row.
        benchmark::DoNotOptimize(BareRead(handle,
                                          "SELECT * FROM kranlast WHERE idkran = ? ORDER BY auslegertyp, ballast,"
                                          " hauptauslegerlaenge, abstuetzbasis, abgewinkelt;",
                                          1));
        const auto t1 = Clock::now();
        // Built anew in each run, so its construction is timed along with the fill; its
        // destruction comes after the last clock reading and is not.
        velmarond::ChartSelection selection(data.db, language, {QStringLiteral("m"), QStringLiteral("t"), {}});
        selection.SetCraneId(1);
        benchmark::DoNotOptimize(selection.Rows().size());
        const auto t2 = Clock::now();
        // Expects the 2,000 charts added above and seven more of crane 1. The seven has to follow
        // any change to the charts that the shared database gives this crane.
        if (selection.Rows().size() != std::size_t(kCharts + 7)) {
            state.SkipWithError("the list misses charts");
            break;
        }
        floor += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    // BareRead has finalized its statement each time, so the connection can close.
    sqlite3_close(handle);
    Report(state, ours, floor);
}
BENCHMARK(BM_FillChartList)->Unit(benchmark::kMillisecond);

void BM_LoadChart(benchmark::State& state)
{
    BenchDatabase data;
    cPropertyList config;
    const cLanguage language(&config, QStringLiteral(VELMAROND_BENCH_SHARE_DIR "/language/"), QStringLiteral("en"));
    // One editor serves all runs, so from the second run on a load replaces a chart already in the
    // grids.
    velmarond::ChartEditorModel editor(data.db, language);
    sqlite3* handle = nullptr;
    sqlite3_open(data.file.toUtf8().constData(), &handle);
    double ours = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Three reads by chart number: the header row, the telescoping columns and the cells.
        // Adding their byte counts keeps all three results in use.
        benchmark::DoNotOptimize(BareRead(handle, "SELECT * FROM kranlast WHERE id = ?;", kBigChart)
                                 + BareRead(handle, "SELECT * FROM teleskopzustand WHERE idkranlast = ?;", kBigChart)
                                 + BareRead(handle, "SELECT * FROM kranlastdaten WHERE idkranlast = ?;", kBigChart));
        const auto t1 = Clock::now();
        const bool loaded = editor.LoadChart(kBigChart);
        // Reads one cell back inside the timed part, so the filled grid counts as used.
        benchmark::DoNotOptimize(editor.loads.Text(1, 1));
        const auto t2 = Clock::now();
        // The load grid has to have 62 rows, two more than the radii, and 41 columns, one more
        // than the boom lengths. The check is outside both sums.
        if (!loaded || editor.loads.rowCount() != kRadii + 2 || editor.loads.columnCount() != kLengths + 1) {
            state.SkipWithError("the chart did not load whole");
            break;
        }
        floor += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    sqlite3_close(handle);
    // `ours` covers only LoadChart and the one cell read back, `floor` only the three bare reads;
    // opening the database and building the editor are in neither.
    Report(state, ours, floor);
}
BENCHMARK(BM_LoadChart)->Unit(benchmark::kMillisecond);

} // namespace
