// Adding a crane to the crane comparison: a copy of the sample crane
// database grown by 50 cranes of 20,000 chart cells each (1 M cells), and
// a comparison cache file beside it.
//  - adding a crane new to the cache (its largest loads per
//    boom type and radius, their rows written and listed) against the same
//    reading of that crane's chart points on a plain SQLite connection: counter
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

#include <algorithm>
#include <map>
#include <unordered_map>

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

// The same reading on a connection of SQLite's own, with no more work: the
// crane's cells that are chart points, the smaller of two loads at one
// radius of a column, and of those the largest per boom type and radius.
class GroupedFloor
{
public:
    explicit GroupedFloor(const QString& file)
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        // The page cache the program's connection has.
        sqlite3_exec(m_db, "PRAGMA cache_size=-65536;", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT kranlast.auslegertyp, d.idkranlast, d.cellx, d.auslegerlaenge, d.ausladung,"
                           " d.traglast FROM kranlast INNER JOIN kranlastdaten d ON d.idkranlast=kranlast.id"
                           " WHERE kranlast.idkran=? AND d.ausladung<1000 AND d.traglast<1e308"
                           " AND typeof(d.traglast) IN ('integer', 'real') AND typeof(d.ausladung) IN ('integer', 'real')"
                           " AND d.ausladung >= 0;",
                           -1, &m_query, nullptr);
    }
    ~GroupedFloor()
    {
        sqlite3_finalize(m_query);
        sqlite3_close(m_db);
    }

    double Read(int craneId)
    {
        struct Key
        {
            double chart, cellX, length, radius;
            bool operator==(const Key&) const = default;
        };
        struct Hash
        {
            size_t operator()(const Key& k) const
            {
                const std::hash<double> h;
                return h(k.chart) ^ (h(k.cellX) << 1) ^ (h(k.length) << 2) ^ (h(k.radius) << 3);
            }
        };
        std::unordered_map<Key, std::pair<int, double>, Hash> points;
        sqlite3_reset(m_query);
        sqlite3_bind_int(m_query, 1, craneId);
        while (sqlite3_step(m_query) == SQLITE_ROW) {
            const double load = std::max(sqlite3_column_double(m_query, 5), -1.0);
            const Key key{sqlite3_column_double(m_query, 1), sqlite3_column_double(m_query, 2),
                          sqlite3_column_double(m_query, 3), sqlite3_column_double(m_query, 4)};
            const auto [at, added] = points.try_emplace(key, sqlite3_column_int(m_query, 0), load);
            if (!added)
                at->second.second = std::min(at->second.second, load);
        }
        std::map<std::pair<int, double>, double> largest;
        for (const auto& [key, point] : points) {
            const auto [at, added] = largest.try_emplace({point.first, key.radius}, point.second);
            if (!added)
                at->second = std::max(at->second, point.second);
        }
        double sum = 0.0;
        for (const auto& [key, weight] : largest)
            sum += key.first + key.second + weight;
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
