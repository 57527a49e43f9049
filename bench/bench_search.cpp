// The project assistant's configuration search over a synthetic crane
// database built here once: 2,000 cranes with the truck crane's dimension
// text of the sample database, 20 charts each (every boom type, 91 cells a
// chart), with the tables and indexes of the shipped crane database.
//  - the full search for one lift, crane by crane, against reading the
//    same rows alone with bare SQLite (the crane record, the candidate
//    rows and, for every candidate the search tried, its configuration row
//    and chart points): counter "ratio" (target <= 3), the time per crane
//    "us_per_crane" and the floor's "floor_us_per_crane".
// Argument 1: an obstacle edge that only the self-erecting chart passes
// (every candidate is tried); argument 0: no obstacle (the first candidate
// is the answer).
#include <benchmark/benchmark.h>

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/ConfigurationSearch.h"
#include "crane/boom/cKranBoom.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kCranes = 2000;
constexpr int kChartsPerCrane = 20;
constexpr int kColumns = 6;   // boom lengths 12 to 42
constexpr int kRadii = 12;    // 3 to 36, then the reach row

// Boom types of a crane's charts, in the order they are stored.
constexpr int kBoomTypes[kChartsPerCrane] = {60, 40, 0, 10, 11, 12, 15, 20, 21, 30,
                                             31, 50, 51, 0, 10, 30, 40, 0, 21, 100};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

class Statement
{
public:
    Statement(sqlite3* db, const QString& sql)
    {
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }

    void Bind(std::initializer_list<double> values)
    {
        sqlite3_reset(m_statement);
        int i = 1;
        for (const double v : values)
            sqlite3_bind_double(m_statement, i++, v);
    }
    void Insert(std::initializer_list<double> values)
    {
        Bind(values);
        sqlite3_step(m_statement);
    }
    void BindText(int index, const char* text) { sqlite3_bind_text(m_statement, index, text, -1, SQLITE_TRANSIENT); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

QString SamplePath()
{
    return QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
}

bool CopySchema(sqlite3* target, bool indexes)
{
    cSqliteDB sample;
    if (!sample.Open(SamplePath()))
        return false;
    const sqlite_result rows = sample.Query(
        QStringLiteral("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND type=?;"),
        {indexes ? QStringLiteral("index") : QStringLiteral("table")});
    for (const sqlite_fields& row : rows) {
        if (sqlite3_exec(target, row.value(u"sql").toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return !rows.empty();
}

QByteArray SampleDimensions()
{
    cSqliteDB sample;
    if (!sample.Open(SamplePath()))
        return {};
    const sqlite_result rows = sample.Query(QStringLiteral("SELECT abmessungen FROM kran WHERE id = 1;"));
    return rows.empty() ? QByteArray() : rows.front().value(u"abmessungen").toUtf8();
}

// The configuration columns of a chart of `boomType`.
struct Geometry
{
    double main = 0, addOn = 0, angle = 0, angleTo = 0, height = 0, minHook = 0;
    const char* distances = "";
    const char* mounting = "";
};

Geometry GeometryOf(int boomType)
{
    switch (boomType) {
    case 10: case 11: case 12: case 15: case 21:
        return {30, 0, 20, 0, 0, 0};
    case 20:
        return {30, 4, 0, 40, 0, 0, "12.0,1.5;18.0,1.5"};
    case 30: case 31:
        return {30, 4, 10, 0, 0, 0, "12.0,1.5;18.0,1.5"};
    case 40:
        return {30, 4, 70, 0, 0, 0, ""};
    case 50: case 51:
        return {8, 0, 0, 0, 0, 0, "", "0;20;40"};
    case 60:
        return {0, 0, 0, 0, 50, 3};
    default:
        return {};
    }
}

void FillCatalogue(sqlite3* db, const QByteArray& dimensions)
{
    Statement crane(db, QStringLiteral("INSERT INTO kran(id, bezeichnung, abmessungen) VALUES (?, 'synthetic', ?);"));
    Statement chart(db, QStringLiteral(
        "INSERT INTO kranlast(id, idkran, auslegertyp, hauptauslegerlaenge, verlaengerung, abgewinkelt,"
        " abgewinkeltbis, auslegerhoehe, minhaken, winkelabstand, montagespitzenwinkel, sonstiges)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'otlu=kN;');"));
    Statement cell(db, QStringLiteral(
        "INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung,"
        " sonstiges) VALUES (?, ?, ?, ?, 0, ?, ?, '');"));
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    for (int k = 1; k <= kCranes; ++k) {
        crane.Bind({double(k)});
        crane.BindText(2, dimensions.constData());
        sqlite3_step(crane.get());
        const double capacity = 20.0 + (k % 40) * 5.0;
        for (int c = 0; c < kChartsPerCrane; ++c) {
            const int chartId = (k - 1) * kChartsPerCrane + c + 1;
            const int type = kBoomTypes[c];
            const Geometry g = GeometryOf(type);
            chart.Bind({double(chartId), double(k), double(type), g.main, g.addOn, g.angle, g.angleTo, g.height,
                        g.minHook});
            chart.BindText(10, g.distances);
            chart.BindText(11, g.mounting);
            sqlite3_step(chart.get());
            for (int y = 1; y <= kRadii + 1; ++y) {
                const double radius = y > kRadii ? 1000.0 : 3.0 * y;
                cell.Insert({double(chartId), 0, double(y), 0, 0, radius});
                for (int x = 1; x <= kColumns; ++x) {
                    const double length = 6.0 + 6.0 * x;
                    const double load = capacity * (1.0 - 0.05 * x) * 6.0 / (std::min(radius, 40.0) + 3.0);
                    cell.Insert({double(chartId), double(x), double(y), load, length, radius});
                }
            }
        }
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

class Catalogue
{
public:
    static const Catalogue* OrSkip(benchmark::State& state)
    {
        static const Catalogue catalogue;
        if (catalogue.m_valid)
            return &catalogue;
        state.SkipWithError("synthetic catalogue not built");
        return nullptr;
    }
    QString Path() const { return m_path; }

private:
    Catalogue()
        : m_path(m_dir.filePath(QStringLiteral("catalogue.dat")))
    {
        const QByteArray dimensions = SampleDimensions();
        sqlite3* db = nullptr;
        if (!dimensions.isEmpty()
            && sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                   == SQLITE_OK) {
            sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
            if (CopySchema(db, false)) {
                FillCatalogue(db, dimensions);
                m_valid = CopySchema(db, true);
            }
        }
        sqlite3_close(db);
    }

    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};

// What the search reads of the database, read alone: the crane record, the
// candidates and, for each candidate up to the one the search stopped at
// (all of them when it found none), the configuration row and its points;
// without an obstacle the candidates only.
class DataFloor
{
public:
    DataFloor(sqlite3* db)
        : m_crane(db, QStringLiteral("SELECT abmessungen FROM kran WHERE id = ?;")),
          m_candidates(db, velmarond::ConfigurationCandidatesStatement()),
          m_configuration(db, QStringLiteral("SELECT hauptauslegerlaenge, verlaengerung, abgewinkelt, abgewinkeltbis,"
                                             " auslegerhoehe, minhaken, winkelabstand, montagespitzenwinkel"
                                             " FROM kranlast WHERE id = ?;")),
          m_points(db, QStringLiteral("SELECT auslegerlaenge, ausladung FROM kranlastdaten WHERE idkranlast = ?"
                                      " AND traglast >= ? AND ausladung >= ? AND ausladung <> 1000 ORDER BY id;"))
    {
    }

    double Read(int craneId, double load, double radius, int stopAt, bool tried)
    {
        double sum = 0.0;
        m_crane.Bind({double(craneId)});
        if (sqlite3_step(m_crane.get()) == SQLITE_ROW)
            sum += sqlite3_column_bytes(m_crane.get(), 0);
        m_candidates.Bind({double(craneId), load, radius});
        std::vector<int> ids;
        while (sqlite3_step(m_candidates.get()) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int(m_candidates.get(), 0));
            sum += sqlite3_column_int(m_candidates.get(), 1);
        }
        if (!tried)
            return sum;
        for (const int id : ids) {
            m_configuration.Bind({double(id)});
            while (sqlite3_step(m_configuration.get()) == SQLITE_ROW) {
                for (int i = 0; i < 6; ++i)
                    sum += sqlite3_column_double(m_configuration.get(), i);
                sum += sqlite3_column_bytes(m_configuration.get(), 6) + sqlite3_column_bytes(m_configuration.get(), 7);
            }
            m_points.Bind({double(id), load, radius});
            while (sqlite3_step(m_points.get()) == SQLITE_ROW)
                sum += sqlite3_column_double(m_points.get(), 0) + sqlite3_column_double(m_points.get(), 1);
            if (id == stopAt)
                break;
        }
        return sum;
    }

private:
    Statement m_crane;
    Statement m_candidates;
    Statement m_configuration;
    Statement m_points;
};

void BM_SearchAgainstItsRows(benchmark::State& state)
{
    const Catalogue* catalogue = Catalogue::OrSkip(state);
    if (!catalogue)
        return;
    const bool obstacle = state.range(0) != 0;
    const double obstacleX = obstacle ? 8.0 : -1.0;
    const double obstacleY = obstacle ? 45.0 : -1.0;
    cPropertyList config;
    cOptions options(&config);
    cSqliteDB db;
    db.Open(catalogue->Path());
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(catalogue->Path()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    DataFloor floor(raw);
    double ours = 0.0;
    double bare = 0.0;
    int found = 0;
    std::vector<int> stops(kCranes + 1, -1);
    for (auto _ : state) {
        found = 0;
        const auto t0 = Clock::now();
        for (int k = 1; k <= kCranes; ++k) {
            int boomType = -1;
            std::vector<cVector2D> outline;
            if (cKranBoom::AssistantSearch(db, options, k, QStringLiteral("5"), QStringLiteral("20"), obstacleX,
                                           obstacleY, boomType, stops[size_t(k)], outline))
                ++found;
        }
        const auto t1 = Clock::now();
        double sum = 0.0;
        for (int k = 1; k <= kCranes; ++k)
            sum += floor.Read(k, 5.0, 20.0, stops[size_t(k)], obstacle);
        benchmark::DoNotOptimize(sum);
        const auto t2 = Clock::now();
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    sqlite3_close(raw);
    const double n = double(state.iterations()) * kCranes;
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["us_per_crane"] = n > 0 ? 1e6 * ours / n : 0.0;
    state.counters["floor_us_per_crane"] = n > 0 ? 1e6 * bare / n : 0.0;
    state.counters["cranes_found"] = double(found);
}
BENCHMARK(BM_SearchAgainstItsRows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
