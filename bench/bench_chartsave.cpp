// Saving a chart of 60 radii x 40 boom lengths from the load chart editor.
// BM_SaveChart: ChartSaver::Save of the loaded chart (checks, header update,
// rows deleted and written anew in one transaction) against a bare sqlite3
// loop that replaces the same rows with prepared, bound inserts in one
// transaction; counter "ratio", target <= 1.5.
#include <benchmark/benchmark.h>

#include "ChartBenchDatabase.h"

#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "editors/ChartEditorModel.h"
#include "editors/ChartSaver.h"
#include "language/cLanguage.h"

#include <sqlite3.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

using chartbench::kBigChart;
using chartbench::kLengths;
using chartbench::kRadii;
using Data = chartbench::ChartBenchDatabase;
// The one chart that both sides replace, so each finds the rows the other has just written.
constexpr int kChart = kBigChart;

// The caller owns the statement and has to finalize it; one left open would keep sqlite3_close
// from closing the connection.
sqlite3_stmt* Prepare(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    return statement;
}

// One step is enough, since an insert, update or delete that returns no rows runs to its end in
// it. The reset makes the statement ready for new values; bound values survive it.
void Run(sqlite3_stmt* statement)
{
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

// The same rows replaced with nothing in between: header, deletes, inserts.
void BareSave(sqlite3* handle)
{
    // One transaction around all the statements; without it each insert would be committed on its
    // own and the floor would mostly measure commits.
    sqlite3_exec(handle, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* header = Prepare(handle, "UPDATE kranlast SET ballast = ?, sonstiges = ? WHERE id = ?;");
    sqlite3_bind_double(header, 1, 12.0);
    // SQLITE_STATIC lets sqlite use the text without copying it, which is right for literals
    // because they outlive the statement.
    sqlite3_bind_text(header, 2, "otlu=kN;", -1, SQLITE_STATIC);
    sqlite3_bind_int(header, 3, kChart);
    Run(header);
    sqlite3_finalize(header);
    sqlite3_stmt* drop = Prepare(handle, "DELETE FROM teleskopzustand WHERE idkranlast = ?;");
    sqlite3_bind_int(drop, 1, kChart);
    Run(drop);
    sqlite3_finalize(drop);
    // Prepared once and run 40 times. Only the column number and the length change between runs;
    // the other values are bound again unchanged.
    sqlite3_stmt* columns = Prepare(handle, "INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, tabellennr,"
                                            " teleskopnr, zustand, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?);");
    for (int c = 1; c <= kLengths; ++c) {
        sqlite3_bind_int(columns, 1, kChart);
        sqlite3_bind_int(columns, 2, c);
        sqlite3_bind_double(columns, 3, Data::Length(c));
        sqlite3_bind_text(columns, 4, "T1", -1, SQLITE_STATIC);
        sqlite3_bind_text(columns, 5, "1", -1, SQLITE_STATIC);
        sqlite3_bind_text(columns, 6, "100;100;50;0;0;0;0", -1, SQLITE_STATIC);
        sqlite3_bind_text(columns, 7, "wind=9.0;", -1, SQLITE_STATIC);
        Run(columns);
    }
    sqlite3_finalize(columns);
    // The variable is used again for the second table; its first statement is already finalized,
    // so nothing leaks.
    drop = Prepare(handle, "DELETE FROM kranlastdaten WHERE idkranlast = ?;");
    sqlite3_bind_int(drop, 1, kChart);
    Run(drop);
    sqlite3_finalize(drop);
    sqlite3_stmt* cells = Prepare(handle, "INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                                          " auslegerlaenge, ausladung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
    // Binds and inserts one cell, the radius being derived from the row. `other` is bound without
    // a copy, so it has to stay valid until the statement has run; the callers pass literals.
    const auto cell = [&](int c, int y, double load, double force, double length, const char* other) {
        sqlite3_bind_int(cells, 1, kChart);
        sqlite3_bind_int(cells, 2, c);
        sqlite3_bind_int(cells, 3, y);
        sqlite3_bind_double(cells, 4, load);
        sqlite3_bind_double(cells, 5, force);
        sqlite3_bind_double(cells, 6, length);
        sqlite3_bind_double(cells, 7, Data::Radius(y));
        sqlite3_bind_text(cells, 8, other, -1, SQLITE_STATIC);
        Run(cells);
    };
    // The radius cells sit in column 0 with zero load, force and length, and a single blank as
    // their last text where the load cells have an empty one.
    for (int y = 1; y <= kRadii; ++y)
        cell(0, y, 0, 0, 0, " ");
    // 40 x 60 = 2,400 load cells, which with the 60 radius cells make 2,460 rows.
    for (int c = 1; c <= kLengths; ++c) {
        for (int y = 1; y <= kRadii; ++y)
            cell(c, y, Data::Load(y), Data::Force(y), Data::Length(c), "");
    }
    sqlite3_finalize(cells);
    // Ends the write lock as well. The saver writes through another connection to the same file,
    // and sqlite allows one writer at a time.
    sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
}

// Counts the radius cells too. An empty result reads as 0, which the caller then reports as a
// chart not saved whole.
int CellCount(cSqliteDB& db)
{
    const sqlite_result rows =
        db.Query(QStringLiteral("SELECT count(*) AS n FROM kranlastdaten WHERE idkranlast = ?;"), {kChart});
    return rows.empty() ? 0 : rows.front().value(u"n").toInt();
}

void BM_SaveChart(benchmark::State& state)
{
    Data data;
    cPropertyList config;
    const cLanguage language(&config, QStringLiteral(VELMAROND_BENCH_SHARE_DIR "/language/"), QStringLiteral("en"));
    velmarond::ChartEditorModel editor(data.db, language);
    editor.outriggerBase.items = QStringList{QStringLiteral("7.20")};
    // Loaded once, outside the timing: every run saves the same editor contents, so reading the
    // chart is no part of the ratio.
    editor.LoadChart(kChart);
    velmarond::ChartSaver saver(editor, language);
    sqlite3* handle = nullptr;
    // A connection of its own beside data.db, so that the bare side passes through none of the
    // wrapper's code. sqlite3_open expects the name in UTF-8.
    sqlite3_open(data.file.toUtf8().constData(), &handle);
    double ours = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        BareSave(handle);
        const auto t1 = Clock::now();
        const velmarond::ChartSaver::Result result = saver.Save(data.db);
        const auto t2 = Clock::now();
        // Expects 60 x 41 = 2,460 cells, the radius column included. The count is queried after
        // the last clock reading and so enters neither sum.
        if (result != velmarond::ChartSaver::Result::Saved || CellCount(data.db) != kRadii * (kLengths + 1)) {
            state.SkipWithError("the chart was not saved whole");
            break;
        }
        floor += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    // BareSave finalizes each statement it prepares, so nothing holds the connection open here.
    sqlite3_close(handle);
    const double n = double(state.iterations());
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
    // Seconds summed over all runs become microseconds a run: 0.5 s over 100 runs gives 5,000.
    state.counters["ours_us"] = n > 0 ? 1e6 * ours / n : 0.0;
    state.counters["bare_us"] = n > 0 ? 1e6 * floor / n : 0.0;
}
// The unit applies to the library's own time, which covers both saves and the cell count; the two
// sides apart are found only in the counters, in microseconds.
BENCHMARK(BM_SaveChart)->Unit(benchmark::kMillisecond);

} // namespace
