// Adding a crane to the crane comparison: a copy of the sample crane
// database grown by 50 cranes of 20,000 chart cells each (1 M cells), and
// a comparison cache file beside it.
//  - adding a crane new to the cache (its largest loads per
//    boom type and radius, their rows written and listed) against the bare
//    grouped query for that crane on a plain SQLite connection: counter
//    "ratio" (target <= 1.5), "ms_per_add", "floor_ms";
//  - adding it again, its rows read again and found equal to the cached
//    ones: "cached_ratio".
#include <benchmark/benchmark.h>

#include "db/CompareCache.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>

namespace {

constexpr int kFirstCrane = 100;
constexpr int kCranes = 50;
constexpr int kCharts = 20;    // per crane
constexpr int kLengths = 20;   // boom-length columns per chart
constexpr int kRadii = 50;     // rows per chart: 20 x 50 x 20 = 20,000 cells a crane

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct CompareBenchDatabase
{
    QTemporaryDir dir;
    QString folder;
    QString file;
    bool valid = false;

    CompareBenchDatabase()
    {
        folder = dir.path() + QLatin1Char('/');
        file = folder + QStringLiteral("bench.dat");
        QFile::copy(QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat")), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        cSqliteDB db;
        valid = db.Open(file);
        db.SetStatementTimeLimit(600000);  // a million rows in one statement
        valid = valid
                && db.Transaction([&] {
                       return db.Exec(QStringLiteral(
                                  "WITH RECURSIVE c(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM c WHERE i < ?)"
                                  " INSERT INTO kran(id, uuid, bezeichnung, idhersteller)"
                                  " SELECT i, '{bench-' || i || '}', 'Bench ' || i, 1 FROM c;"),
                                  {kFirstCrane, kFirstCrane + kCranes - 1})
                              && db.Exec(QStringLiteral(
                                  "WITH RECURSIVE c(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM c WHERE i < ?),"
                                  " t(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM t WHERE j < ? - 1)"
                                  " INSERT INTO kranlast(id, idkran, auslegertyp)"
                                  " SELECT i * 100 + j, i, CASE j % 4 WHEN 0 THEN 0 WHEN 1 THEN 10 WHEN 2 THEN 20 ELSE 30 END"
                                  " FROM c, t;"),
                                  {kFirstCrane, kFirstCrane + kCranes - 1, kCharts})
                              && db.Exec(QStringLiteral(
                                  "WITH RECURSIVE x(cx) AS (SELECT 1 UNION ALL SELECT cx + 1 FROM x WHERE cx < ?),"
                                  " y(cy) AS (SELECT 1 UNION ALL SELECT cy + 1 FROM y WHERE cy < ?)"
                                  " INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, auslegerlaenge, ausladung)"
                                  " SELECT k.id, cx, cy, round(600.0 / cy - cx * 0.3 + (k.id % 7), 1), 10 + 2 * cx,"
                                  " 3.0 + 0.5 * cy + (k.id % 3) * 0.25"
                                  " FROM kranlast k, x, y WHERE k.idkran >= ?;"),
                                  {kLengths, kRadii, kFirstCrane});
                   });
    }
};

const CompareBenchDatabase* DatabaseOrSkip(benchmark::State& state)
{
    static const CompareBenchDatabase database;
    if (database.valid)
        return &database;
    state.SkipWithError("bench database not built");
    return nullptr;
}

// The grouped query alone, on a connection of SQLite's own.
class GroupedFloor
{
public:
    explicit GroupedFloor(const QString& file)
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT auslegertyp, ausladung, MAX(traglast) FROM kranlastdaten INNER JOIN kranlast"
                           " ON kranlastdaten.idkranlast=kranlast.id WHERE kranlast.idkran=?"
                           " GROUP BY kranlast.auslegertyp, kranlastdaten.ausladung;",
                           -1, &m_query, nullptr);
    }
    ~GroupedFloor()
    {
        sqlite3_finalize(m_query);
        sqlite3_close(m_db);
    }

    double Read(int craneId)
    {
        double sum = 0.0;
        sqlite3_reset(m_query);
        sqlite3_bind_int(m_query, 1, craneId);
        while (sqlite3_step(m_query) == SQLITE_ROW)
            sum += sqlite3_column_int(m_query, 0) + sqlite3_column_double(m_query, 1) + sqlite3_column_double(m_query, 2);
        return sum;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_query = nullptr;
};

void ForgetCache(CompareCache& cache)
{
    cache.RemoveAll();
    cache.CompareDB().Exec(QStringLiteral("DELETE FROM maxload; DELETE FROM cranes; DELETE FROM comparecheck;"));
}

void AddCrane(CompareCache& cache, cSqliteDB& db, int craneId)
{
    if (const std::optional<CompareCache::TKranData> crane = CompareCache::ReadCrane(db, craneId))
        cache.Add(db, *crane, 0);
}

void BM_AddCraneAgainstGroupedQuery(benchmark::State& state)
{
    const CompareBenchDatabase* database = DatabaseOrSkip(state);
    if (!database)
        return;
    cSqliteDB db;
    db.Open(database->file);
    CompareCache cache;
    cache.Open(database->folder);
    GroupedFloor floor(database->file);
    double ours = 0.0, cached = 0.0, bare = 0.0;
    int next = 0;
    for (auto _ : state) {
        const int craneId = kFirstCrane + (next++ % kCranes);
        ForgetCache(cache);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(floor.Read(craneId));
        const auto t1 = Clock::now();
        AddCrane(cache, db, craneId);
        const auto t2 = Clock::now();
        cache.RemoveAll();
        const auto t3 = Clock::now();
        AddCrane(cache, db, craneId);
        const auto t4 = Clock::now();
        bare += Seconds(t0, t1);
        ours += Seconds(t1, t2);
        cached += Seconds(t3, t4);
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["cached_ratio"] = bare > 0.0 ? cached / bare : 0.0;
    state.counters["ms_per_add"] = n > 0 ? 1e3 * ours / n : 0.0;
    state.counters["floor_ms"] = n > 0 ? 1e3 * bare / n : 0.0;
    state.counters["rows"] = double(cache.FillResults(db, 0, {}).Radii.size());
}
BENCHMARK(BM_AddCraneAgainstGroupedQuery)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
