// Crane database access against bare SQLite on a synthetic catalogue built
// here once (8,000 cranes x 5 charts x 300 cells, one transaction, prepared
// inserts) with the tables and indexes of the shipped crane database.
//  - CanLiftAtRadius for every crane against the same question asked bare:
//    the program's statement with its lift condition, prepared once on a
//    connection with the program's page cache and bound again for each
//    crane, on the same indexed file (counter "ratio", target <= 1.2); its
//    time without the load search index (counter "no_index_ms"); and
//    against one aggregate query with the same condition that answers the
//    question for all cranes at once;
//  - cSqliteDB materialising 100,000 rows against a bare sqlite3_step loop
//    reading the same values as text (counter "ratio");
//  - opening the catalogue, structure check included, against a bare open
//    and a first read (counters in milliseconds);
//  - the application's first and second open of the catalogue: the second
//    skips the structure check that the first found clean (milliseconds).
#include <benchmark/benchmark.h>

#include "app/cApp.h"
#include "core/NumberText.h"
#include "db/cSqliteDB.h"
#include "crane/boom/ConfigurationNumbers.h"
#include "crane/core/CraneLookups.h"
#include "crane/core/cKran.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kCranes = 8000;
constexpr int kChartsPerCrane = 5;
constexpr int kRowsPerChart = 15;    // 14 radii and the reach row
constexpr int kColumnsPerRow = 19;   // plus the radius cell: 300 cells a chart
constexpr int kMaterialisedRows = 100000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }

    bool Insert(std::initializer_list<double> values)
    {
        int i = 1;
        for (const double v : values)
            sqlite3_bind_double(m_statement, i++, v);
        const bool inserted = sqlite3_step(m_statement) == SQLITE_DONE;
        sqlite3_reset(m_statement);
        return inserted;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

constexpr const char* kLoadIndex = "kld_load";

// Tables first, indexes after the rows: the bulk load then sorts each index
// once instead of growing it row by row. The load search index is left to
// the benchmarks, which time the search with and without it.
bool CopySchema(sqlite3* target, bool indexes)
{
    cSqliteDB sample;
    if (!sample.Open(QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"))))
        return false;
    const sqlite_result rows =
        sample.Query(QStringLiteral("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND type=? AND name<>?;"),
                     {indexes ? QStringLiteral("index") : QStringLiteral("table"), kLoadIndex});
    for (const sqlite_fields& row : rows) {
        if (sqlite3_exec(target, row.value(u"sql").toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return !rows.empty();
}

// False when a row did not go in (a full disk): a catalogue short of rows
// would give figures of another size.
bool FillCatalogue(sqlite3* db)
{
    Statement crane(db, "INSERT INTO kran(id, tragfaehigkeit, bezeichnung) VALUES (?, ?, 'synthetic');");
    Statement chart(db, "INSERT INTO kranlast(id, idkran, auslegertyp, ballast, abstuetzbasis) VALUES (?, ?, 0, ?, 7.2);");
    Statement cell(db, "INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge,"
                       " ausladung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, '');");
    bool filled = sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int k = 1; filled && k <= kCranes; ++k) {
        const double capacity = 10.0 + (k % 50) * 10.0;
        filled = crane.Insert({double(k), capacity});
        for (int c = 0; filled && c < kChartsPerCrane; ++c) {
            const int chartId = (k - 1) * kChartsPerCrane + c + 1;
            filled = chart.Insert({double(chartId), double(k), double(c)});
            for (int y = 1; filled && y <= kRowsPerChart; ++y) {
                const double radius = y == kRowsPerChart ? 1000.0 : 3.0 + 2.0 * (y - 1);
                filled = cell.Insert({double(chartId), 0, double(y), 0, 0, 0, radius});
                for (int x = 1; filled && x <= kColumnsPerRow; ++x) {
                    const double length = 10.0 + 3.0 * x;
                    const double load = capacity * (1.0 - 0.02 * x - 0.01 * c) * 8.0 / (std::min(radius, 40.0) + 5.0);
                    filled = cell.Insert({double(chartId), double(x), double(y), load, 150.0 + load, length, radius});
                }
            }
        }
    }
    return filled && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

class Catalogue
{
public:
    static const Catalogue& Get()
    {
        static const Catalogue catalogue;
        return catalogue;
    }
    static const Catalogue* OrSkip(benchmark::State& state)
    {
        if (Get().m_valid)
            return &Get();
        state.SkipWithError(Get().m_error.c_str());
        return nullptr;
    }
    QString Path() const { return m_path; }
    QString Folder() const { return m_dir.path(); }
    // The program's connection to the catalogue for the benchmarks that
    // time its statements. The structure check has a benchmark of its own:
    // run here, over the whole file under the statement time limit, a
    // loaded machine can stop it and leave no connection behind.
    bool Open(cSqliteDB& db, benchmark::State& state) const
    {
        if (db.Open(m_path, {}, cSqliteDB::StructureCheck::Skip))
            return true;
        static std::string message;
        message = "the catalogue did not open: " + db.ErrorText().toStdString();
        state.SkipWithError(message.c_str());
        return false;
    }
    static QString FileName() { return QStringLiteral("catalogue.dat"); }

    // The load search index, made or dropped for the benchmark at hand.
    void SetLoadIndex(bool present) const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db,
                     present ? "CREATE INDEX IF NOT EXISTS kld_load ON kranlastdaten(idkranlast, traglast, ausladung);"
                             : "DROP INDEX IF EXISTS kld_load;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

private:
    Catalogue()
        : m_path(m_dir.filePath(FileName()))
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
            == SQLITE_OK) {
            sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
            m_valid = CopySchema(db, false) && FillCatalogue(db) && CopySchema(db, true);
        }
        if (!m_valid)
            m_error = std::string("synthetic catalogue not built: ") + (db ? sqlite3_errmsg(db) : "no connection");
        sqlite3_close(db);
    }

    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
    std::string m_error;
};

sqlite3* OpenRaw(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

// A bare connection with the page cache the program's connection has.
sqlite3* OpenRawWithProgramCache(const QString& path)
{
    sqlite3* db = OpenRaw(path);
    sqlite3_exec(db, "PRAGMA cache_size=-65536;", nullptr, nullptr, nullptr);
    return db;
}

void BindNumber(sqlite3_stmt* statement, const char* name, const velmarond::SqlValue& value)
{
    const int index = sqlite3_bind_parameter_index(statement, name);
    if (value.kind() == velmarond::SqlValue::Kind::Integer)
        sqlite3_bind_int64(statement, index, value.integer());
    else
        sqlite3_bind_double(statement, index, value.real());
}

// The lift condition the program asks, its load and radius bound as the
// program binds them.
void BindLift(sqlite3_stmt* statement, double load, double radius)
{
    BindNumber(statement, ":load", velmarond::NumberValue(load));
    BindNumber(statement, ":radius", velmarond::LiftingCellRadius(radius));
}

QByteArray LiftSql(const char* head, const char* tail)
{
    return (QLatin1String(head) + velmarond::LiftingCellCondition() + QLatin1String(tail)).toUtf8();
}

std::set<int> CranesThatCanLift(sqlite3* db, double load, double radius)
{
    Statement query(db, LiftSql("SELECT DISTINCT kranlast.idkran FROM kranlastdaten"
                                " JOIN kranlast ON kranlastdaten.idkranlast = kranlast.id WHERE ",
                                ";")
                            .constData());
    BindLift(query.get(), load, radius);
    std::set<int> cranes;
    while (sqlite3_step(query.get()) == SQLITE_ROW)
        cranes.insert(sqlite3_column_int(query.get(), 0));
    return cranes;
}

// The question of one crane, prepared once and bound again for each.
std::set<int> CranesThatCanLiftOneByOne(sqlite3* db, double load, double radius)
{
    Statement query(db, LiftSql("SELECT 1 FROM kranlast JOIN kranlastdaten ON kranlastdaten.idkranlast = kranlast.id"
                                " WHERE kranlast.idkran = ? AND ",
                                " LIMIT 1;")
                            .constData());
    std::set<int> cranes;
    for (int k = 1; k <= kCranes; ++k) {
        sqlite3_bind_int(query.get(), 1, k);
        BindLift(query.get(), load, radius);
        if (sqlite3_step(query.get()) == SQLITE_ROW)
            cranes.insert(k);
        sqlite3_reset(query.get());
    }
    return cranes;
}

std::set<int> CranesThatCanLiftOurWay(cSqliteDB& db, const QString& load, const QString& radius)
{
    std::set<int> lifting;
    for (int k = 1; k <= kCranes; ++k) {
        if (cKran::CanLiftAtRadius(db, k, load, radius))
            lifting.insert(k);
    }
    return lifting;
}

// Arguments: load and radius of the question. 120 t at 12 m: about half of
// the cranes can; 5000 t: none can, so every cell of every crane is asked.
void RunCanLift(benchmark::State& state, const std::function<std::set<int>(sqlite3*, double, double)>& floor)
{
    const Catalogue* catalogue = Catalogue::OrSkip(state);
    if (!catalogue)
        return;
    catalogue->SetLoadIndex(true);
    const double load = double(state.range(0));
    const double radius = double(state.range(1));
    cSqliteDB db;
    if (!catalogue->Open(db, state))
        return;
    sqlite3* raw = OpenRawWithProgramCache(catalogue->Path());
    double ours = 0.0;
    double bare = 0.0;
    size_t cranes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::set<int> lifting = CranesThatCanLiftOurWay(db, FloatToStrDot(load), FloatToStrDot(radius));
        const auto t1 = Clock::now();
        const std::set<int> expected = floor(raw, load, radius);
        const auto t2 = Clock::now();
        if (lifting != expected) {
            state.SkipWithError("CanLiftAtRadius and the bare query disagree");
            break;
        }
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
        cranes = lifting.size();
    }
    sqlite3_close(raw);
    const double n = double(state.iterations());
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["ms"] = n > 0 ? 1000.0 * ours / n : 0.0;
    state.counters["cranes_lifting"] = double(cranes);
}

void BM_CanLiftAtRadiusAgainstExistsPerCrane(benchmark::State& state)
{
    RunCanLift(state, CranesThatCanLiftOneByOne);
}
BENCHMARK(BM_CanLiftAtRadiusAgainstExistsPerCrane)
    ->Args({120, 12})
    ->Args({5000, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_CanLiftAtRadiusAgainstAggregate(benchmark::State& state)
{
    RunCanLift(state, CranesThatCanLift);
}
BENCHMARK(BM_CanLiftAtRadiusAgainstAggregate)
    ->Args({120, 12})
    ->Args({5000, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// What an older file without the load search index costs.
void BM_CanLiftAtRadiusWithoutIndex(benchmark::State& state)
{
    const Catalogue* catalogue = Catalogue::OrSkip(state);
    if (!catalogue)
        return;
    catalogue->SetLoadIndex(false);
    cSqliteDB db;
    if (!catalogue->Open(db, state)) {
        catalogue->SetLoadIndex(true);
        return;
    }
    double ours = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(CranesThatCanLiftOurWay(db, FloatToStrDot(double(state.range(0))),
                                                         FloatToStrDot(double(state.range(1)))));
        ours += Seconds(t0, Clock::now());
    }
    db.Close();
    catalogue->SetLoadIndex(true);
    const double n = double(state.iterations());
    state.counters["no_index_ms"] = n > 0 ? 1000.0 * ours / n : 0.0;
}
BENCHMARK(BM_CanLiftAtRadiusWithoutIndex)
    ->Args({120, 12})
    ->Args({5000, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

constexpr const char* kMaterialiseSql =
    "SELECT cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung, sonstiges FROM kranlastdaten WHERE id <= 100000;";

size_t BareStepLoop(sqlite3* db)
{
    Statement query(db, kMaterialiseSql);
    const int columns = sqlite3_column_count(query.get());
    size_t bytes = 0;
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            benchmark::DoNotOptimize(sqlite3_column_text(query.get(), i));
            bytes += size_t(sqlite3_column_bytes(query.get(), i));
        }
    }
    return bytes;
}

void BM_MaterialiseAgainstBareStep(benchmark::State& state)
{
    const Catalogue* catalogue = Catalogue::OrSkip(state);
    if (!catalogue)
        return;
    cSqliteDB db;
    if (!catalogue->Open(db, state))
        return;
    sqlite3* raw = OpenRaw(catalogue->Path());
    BareStepLoop(raw); // warm the page cache for both sides
    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const sqlite_result rows = db.Query(QString::fromLatin1(kMaterialiseSql));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BareStepLoop(raw));
        const auto t2 = Clock::now();
        if (rows.size() != size_t(kMaterialisedRows)) {
            static std::string message;
            message = "wrong row count: " + std::to_string(rows.size()) + " " + db.ErrorText().toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    sqlite3_close(raw);
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
}
BENCHMARK(BM_MaterialiseAgainstBareStep)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the structure check costs at start-up on a catalogue of this size.
void BM_OpenWithStructureCheck(benchmark::State& state)
{
    const Catalogue* catalogue = Catalogue::OrSkip(state);
    if (!catalogue)
        return;
    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            cSqliteDB db;
            if (!db.Open(catalogue->Path()) || db.IntegrityFailed()) {
                state.SkipWithError("catalogue did not open cleanly");
                break;
            }
        }
        const auto t1 = Clock::now();
        sqlite3* raw = OpenRaw(catalogue->Path());
        sqlite3_exec(raw, "SELECT count(*) FROM kran;", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        const auto t2 = Clock::now();
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    const double n = double(state.iterations());
    state.counters["open_ms"] = n > 0 ? 1000.0 * ours / n : 0.0;
    state.counters["bare_open_ms"] = n > 0 ? 1000.0 * bare / n : 0.0;
}
BENCHMARK(BM_OpenWithStructureCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

double TimedOpen(const QString& userFolder, const Catalogue& catalogue, bool& opened)
{
    cApp::Setup setup;
    setup.userDataFolder = userFolder + QLatin1Char('/');
    setup.cacheFolder = userFolder + QStringLiteral("/cache/");
    setup.commonDataFolder = QStringLiteral(VELMAROND_BENCH_SHARE_DIR) + QLatin1Char('/');
    setup.programFile = catalogue.Folder() + QStringLiteral("/velmarond");
    setup.programFilesFolder = QStringLiteral("/no/program/files/");
    setup.systemLanguage = QStringLiteral("en");
    cApp* app = cApp::CreateInstance(setup);
    const auto t0 = Clock::now();
    opened = app->OpenDatabase(Catalogue::FileName());
    const double seconds = Seconds(t0, Clock::now());
    cApp::FreeInstance();  // saves what the first open remembered
    return seconds;
}

// The application's start on a large crane database: the first open checks
// the file's structure, the second finds it remembered and skips the check.
void BM_SecondStartSkipsTheCheck(benchmark::State& state)
{
    const Catalogue* catalogue = Catalogue::OrSkip(state);
    if (!catalogue)
        return;
    catalogue->SetLoadIndex(true);
    double first = 0.0;
    double second = 0.0;
    for (auto _ : state) {
        QTemporaryDir user;
        bool firstOpened = false;
        bool secondOpened = false;
        first += TimedOpen(user.path(), *catalogue, firstOpened);
        second += TimedOpen(user.path(), *catalogue, secondOpened);
        if (!firstOpened || !secondOpened) {
            state.SkipWithError("the application did not open the catalogue");
            break;
        }
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = n > 0 ? 1000.0 * first / n : 0.0;
    state.counters["second_ms"] = n > 0 ? 1000.0 * second / n : 0.0;
    state.counters["file_mb"] = double(QFileInfo(catalogue->Path()).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SecondStartSkipsTheCheck)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
