// The crane configuration cascade on a synthetic crane database of 200
// cranes with 500 chart rows each: one run from level 0 (boom types to the
// chart of the configuration) and 100 main boom length changes (level 10:
// add-on lengths, jib angles, the chart of the new length and its texts),
// against the same queries run bare through sqlite3 (prepared, bound,
// stepped, every column read as text). Counter "ratio" (target <= 2); the
// argument 1 adds an index on kranlast(idkran, auslegertyp), 0 runs on the
// schema's own indexes.
#include <benchmark/benchmark.h>

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "planner/cCraneConfigurationCascade.h"
#include "platform/PlanWindowModel.h"
#include "scene/cGLParam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// MakeDatabase writes 500 kranlast rows per crane, 100,000 in all. Its list of main boom lengths
// is also cut from the crane numbers 1 to kCranes, so fewer than 20 cranes would leave lengths
// out.
constexpr int kCranes = 200;
// Shared by the timed cascade loop and RunBareCascade, so both sides of the ratio do the same
// number of length changes.
constexpr int kBoomSteps = 100;
// Must lie between 1 and kCranes, the ids MakeDatabase gives out; only this crane gets chart
// columns and points.
constexpr int kCrane = 117;  // the crane configured; any of them would do

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The sample database's tables and indexes.
QString SchemaText()
{
    cSqliteDB sample;
    if (!sample.Open(QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"))))
        return {};
    QString schema;
    // Tables sort before indexes because type = 'index' is 0 for them and 1 for an index, and an
    // index can only be created once its table exists. Indexes that SQLite makes itself for a key
    // or UNIQUE column have no sql text; they are left out here and come back with their table.
    for (const sqlite_fields& row : sample.Query(QStringLiteral(
             "SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND type IN ('table', 'index')"
             " ORDER BY type = 'index';")))
        schema += row.value(u"sql") + QStringLiteral(";\n");
    return schema;
}

// Per crane 20 main boom charts (4 counterweights x 5 outrigger bases) and
// 480 boom extension charts (4 counterweights x 2 bases x 20 main boom
// lengths x 3 add-on lengths); the configured crane's charts have two
// columns and ten radii each.
bool MakeDatabase(cSqliteDB& db, const QString& fileName, bool typeIndex)
{
    // The file lives only as long as the benchmark, so the waits for the disk are switched off.
    // The chain stops at the first step that fails.
    if (!db.Create(fileName) || !db.Exec(QStringLiteral("PRAGMA synchronous=OFF;")) || !db.Exec(SchemaText()))
        return false;
    // One transaction around all inserts spares a commit per statement. The crane rows come first,
    // then the charts, then the chart contents, which select their charts back out of kranlast to
    // get the ids. Each chart of kCrane gets cellx 1 and 2 in teleskopzustand and 30 cells in
    // kranlastdaten: column 0 holds the radii 3 to 12, columns 1 and 2 the loads 100 / y, from 100
    // down to 10.
    const bool filled = db.Transaction([&] {
        return db.Exec(QStringLiteral(
                   "INSERT INTO programm(field, wert) VALUES ('Unit', '0');"
                   "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < ?)"
                   " INSERT INTO kran(id, krantyp, bezeichnung, abmessungen)"
                   " SELECT i, 0, 'Crane ' || i, 'MN:3.00,2.00,1.00;AB:;' FROM c;"),
                       {kCranes})
            && db.Exec(QStringLiteral(
                "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < ?),"
                " w(b) AS (VALUES (8.5), (12), (20.25), (40)),"
                " base(s) AS (VALUES (5), (6.1), (7.2), (8), (9.5)),"
                " len(l) AS (SELECT 10 + 2 * (i - 1) FROM c WHERE i <= 20),"
                " ext(e) AS (VALUES (0), (8), (15))"
                " INSERT INTO kranlast(idkran, auslegertyp, auslegerzusatz, betriebsart, ballast, abstuetzbasis,"
                " kipplast, hauptauslegerlaenge, verlaengerung, abgewinkelt, sonstiges)"
                " SELECT i, 0, 0, '5', b, s, '85%', 0, 0, 0, 'otlu=kN;' FROM c, w, base"
                " UNION ALL"
                " SELECT i, 10, 0, '5', b, s, '85%', l, e, 20, 'otlu=kN;' FROM c, w, base, len, ext WHERE s IN (6.1, 7.2);"),
                       {kCranes})
            && db.Exec(QStringLiteral(
                "INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand)"
                " SELECT id, x, hauptauslegerlaenge + 10.5 * (x - 1), '0' FROM kranlast,"
                " (SELECT 1 AS x UNION ALL SELECT 2) WHERE idkran = ?;"
                "WITH RECURSIVE r(y) AS (SELECT 1 UNION ALL SELECT y + 1 FROM r WHERE y < 10)"
                " INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, ausladung)"
                " SELECT id, x, y, CASE x WHEN 0 THEN 0 ELSE 100.0 / y END, CASE x WHEN 0 THEN 2 + y ELSE 0 END"
                " FROM kranlast, r, (SELECT 0 AS x UNION ALL SELECT 1 UNION ALL SELECT 2) WHERE idkran = ?;"),
                       {kCrane, kCrane});
    });
    if (!filled)
        return false;
    // Built after the rows are in, which is cheaper than keeping the index up to date during the
    // inserts, and before ANALYZE, so that the statistics cover it.
    if (typeIndex && !db.Exec(QStringLiteral("CREATE INDEX kranlast_kran_typ ON kranlast(idkran, auslegertyp);")))
        return false;
    // Gives SQLite's query planner its statistics. Both sides of the comparison read this same
    // file, so they plan with the same ones.
    return db.Exec(QStringLiteral("ANALYZE;"));
}

// The statements of one cascade run, as the cascade sends them, with their
// values.
struct BareQuery
{
    // Not owned: it must point to a literal or to a buffer that outlives the query.
    const char* sql;
    std::vector<QVariant> values;
};

// Ten placeholders, filled in this order by FrameValues; a column added or moved here needs the
// same change there.
const char* const kFrame =
    " FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=? AND betriebsart=? AND ballast=?"
    " AND zentralballast=? AND schwebeballast=? AND abstuetzbasis=? AND kipplast=? AND arbeitsbereich=?";

// Each chart query narrows the one before it by one more column, bound to a fixed value instead of
// one read from the result. The values therefore have to agree with MakeDatabase: 40 is the
// heaviest of the counterweights 8.5, 12, 20.25 and 40, and 7.2 the larger of the two bases that
// type 10 has.
std::vector<BareQuery> LevelZeroQueries()
{
    const QVariant crane(kCrane);
    const QVariant type(10);
    const QVariant zero(0.0);
    return {
        {"SELECT DISTINCT auslegertyp FROM kranlast WHERE idkran=? ORDER BY auslegertyp;", {crane}},
        {"SELECT * FROM kranhaken WHERE idkran=? ORDER BY traglast;", {crane}},
        {"SELECT DISTINCT auslegerzusatz FROM kranlast WHERE idkran=? AND auslegertyp=? ORDER BY auslegerzusatz;",
         {crane, type}},
        {"SELECT DISTINCT betriebsart FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " ORDER BY betriebsart;",
         {crane, type, zero}},
        {"SELECT DISTINCT ballast FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " AND betriebsart=? ORDER BY ballast DESC;",
         {crane, type, zero, "5"}},
        {"SELECT DISTINCT zentralballast FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " AND betriebsart=? AND ballast=? ORDER BY zentralballast DESC;",
         {crane, type, zero, "5", 40.0}},
        {"SELECT DISTINCT schwebeballast FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " AND betriebsart=? AND ballast=? AND zentralballast=? ORDER BY schwebeballast DESC;",
         {crane, type, zero, "5", 40.0, zero}},
        {"SELECT DISTINCT abstuetzbasis FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " AND betriebsart=? AND ballast=? AND zentralballast=? AND schwebeballast=? ORDER BY abstuetzbasis DESC;",
         {crane, type, zero, "5", 40.0, zero, zero}},
        {"SELECT DISTINCT kipplast FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " AND betriebsart=? AND ballast=? AND zentralballast=? AND schwebeballast=? AND abstuetzbasis=?"
         " ORDER BY kipplast;",
         {crane, type, zero, "5", 40.0, zero, zero, 7.2}},
        {"SELECT DISTINCT arbeitsbereich FROM kranlast WHERE idkran=? AND auslegertyp=? AND auslegerzusatz=?"
         " AND betriebsart=? AND ballast=? AND zentralballast=? AND schwebeballast=? AND abstuetzbasis=?"
         " AND kipplast=? ORDER BY arbeitsbereich;",
         {crane, type, zero, "5", 40.0, zero, zero, 7.2, "85%"}},
    };
}

// The operating mode "5" stays a text, as it was inserted, while the measures are doubles; Bind
// picks the SQLite type from these types.
std::vector<QVariant> FrameValues()
{
    return {kCrane, 10, 0.0, "5", 40.0, 0.0, 0.0, 7.2, "85%", 0.0};
}

// One boom step: add-on lengths, jib angles, the chart row, its columns and
// points, its outrigger-force unit.
std::vector<BareQuery> BoomStepQueries(double length)
{
    // The three texts are static because the returned queries keep only pointers into them. Only
    // the bound length differs from one call to the next.
    static const QByteArray addOns =
        QByteArray("SELECT DISTINCT verlaengerung") + kFrame + " AND hauptauslegerlaenge=? ORDER BY verlaengerung;";
    static const QByteArray angles = QByteArray("SELECT DISTINCT abgewinkelt") + kFrame
        + " AND hauptauslegerlaenge=? AND verlaengerung=? ORDER BY abgewinkelt;";
    static const QByteArray chart =
        QByteArray("SELECT *") + kFrame + " AND hauptauslegerlaenge=? AND verlaengerung=? AND abgewinkelt=? ORDER BY id;";
    // Each list extends the previous one by the value its statement adds: 11 values for the add-on
    // lengths, 12 for the angles, 13 for the chart. Add-on 0 and angle 20 exist for every main
    // boom length of type 10. The chart query must stay last, since RunBareCascade takes the chart
    // id from the last result.
    std::vector<QVariant> withLength = FrameValues();
    withLength.push_back(length);
    std::vector<QVariant> withAddOn = withLength;
    withAddOn.push_back(0.0);
    std::vector<QVariant> withAngle = withAddOn;
    withAngle.push_back(20.0);
    return {{addOns.constData(), withLength}, {angles.constData(), withAddOn}, {chart.constData(), withAngle}};
}

// Rows the bare run read: the proof that its statements find what the
// cascade finds.
long g_bareRows = 0;

// SQLite counts parameters from 1, hence the shift. Whatever is neither int nor double goes in as
// UTF-8 text, and SQLITE_TRANSIENT makes SQLite copy it, because the converted bytes are gone at
// the end of the call.
void Bind(sqlite3_stmt* statement, const std::vector<QVariant>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int at = int(i) + 1;
        if (value.typeId() == QMetaType::Int)
            sqlite3_bind_int(statement, at, value.toInt());
        else if (value.typeId() == QMetaType::Double)
            sqlite3_bind_double(statement, at, value.toDouble());
        else
            sqlite3_bind_text(statement, at, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
}

// Runs a statement and reads every column of every row as text; gives the
// first column of the last row (-1 without rows).
int RunBare(sqlite3* db, const char* sql, const std::vector<QVariant>& values)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    Bind(statement, values);
    int last = -1;
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++g_bareRows;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            // A NULL column comes back as a null pointer and counts as no bytes.
            bytes += text ? std::char_traits<char>::length(reinterpret_cast<const char*>(text)) : 0;
        }
        last = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    // Uses the sum, so that the compiler cannot drop the reading of the texts as dead work.
    benchmark::DoNotOptimize(bytes);
    return last;
}

// For a chart of kCrane this reads 2 columns, 30 points and 1 unit row. Other cranes' charts have
// no columns or points, and the id -1 finds nothing.
void RunBareChart(sqlite3* db, int chartId)
{
    RunBare(db, "SELECT * FROM teleskopzustand WHERE idkranlast=? ORDER BY cellx;", {chartId});
    RunBare(db,
            "SELECT DISTINCT cellx, celly, auslegerlaenge, ausladung, traglast, stuetzkraft, sonstiges"
            " FROM kranlastdaten WHERE idkranlast=? ORDER BY id;",
            {chartId});
    RunBare(db, "SELECT sonstiges FROM kranlast WHERE id=?;", {chartId});
}

// Takes the lengths in the order in which the timed cascade chose them. The list must not be
// empty: its first entry is read, and the step number is taken modulo its size. With 20 lengths,
// the 100 steps go through the list five times.
void RunBareCascade(sqlite3* db, const std::vector<double>& lengths)
{
    for (const BareQuery& query : LevelZeroQueries())
        RunBare(db, query.sql, query.values);
    for (const BareQuery& query : BoomStepQueries(lengths.front()))
        RunBareChart(db, RunBare(db, query.sql, query.values));
    for (int step = 0; step < kBoomSteps; ++step) {
        int chart = -1;
        // Every result overwrites the one before, so after the loop this is the id from the chart
        // query, or -1 if it found no row.
        for (const BareQuery& query : BoomStepQueries(lengths[step % lengths.size()]))
            chart = RunBare(db, query.sql, query.values);
        RunBareChart(db, chart);
    }
}

void BM_CascadeAgainstBareQueries(benchmark::State& state)
{
    // Declared before the database, so it is destroyed after it, and the directory is removed only
    // once the connection object is gone.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cranes.dat"));
    cSqliteDB db;
    if (!MakeDatabase(db, file, state.range(0) == 1)) {
        state.SkipWithError("no synthetic database");
        return;
    }
    cPropertyList config;
    cOptions options(&config);
    cGLParam view;
    cCranes cranes(&view, nullptr, db, options);
    velmarond::PlanWindowModel model;
    bool locked = false;
    cCraneConfigurationCascade cascade(db, cranes, &model, locked,
                                       {[](const QString& key) { return key; }, [] { return QStringLiteral("t"); },
                                        [] { return 0; }, [] {}});
    cranes.AddCrane(kCrane, -1);
    sqlite3* bare = nullptr;
    // A connection of its own, so the bare statements bypass cSqliteDB. It is opened after
    // MakeDatabase has committed and therefore sees all rows.
    sqlite3_open_v2(QFile::encodeName(file).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);

    // The user's configuration: boom extension, the heaviest counterweight.
    cascade.UpdateCraneConfiguration(0);
    const QString boomType = QStringLiteral("nxcboBoomType");
    model.Choose(boomType, int(model.Choices(boomType).lines.indexOf(QStringLiteral("10"))));
    const QString lengthRow = QStringLiteral("nxcboMainBoomLength");
    std::vector<double> lengths;
    double ours = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        cascade.UpdateCraneConfiguration(0);
        // Read after the level 0 run, which refills the choices.
        const int lines = int(model.Choices(lengthRow).lines.size());
        for (int step = 0; step < kBoomSteps; ++step) {
            model.Choose(lengthRow, (step + 1) % lines);
            cascade.UpdateCraneConfiguration(10);
        }
        const Clock::time_point middle = Clock::now();
        if (lengths.empty()) {
            for (const QString& value : model.Choices(lengthRow).values)
                lengths.push_back(value.toDouble());
            std::rotate(lengths.begin(), lengths.begin() + 1, lengths.end());
        }
        RunBareCascade(bare, lengths);
        const Clock::time_point end = Clock::now();
        ours += Seconds(start, middle);
        floor += Seconds(middle, end);
    }
    sqlite3_close(bare);
    state.counters["bare_rows"] = double(g_bareRows) / double(state.iterations());
    // The count is global, so it is cleared for the run with the next argument.
    g_bareRows = 0;
    // Total time over total time, so a slow iteration weighs in by its length.
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
}
// The reported time per iteration includes the bare queries as well as the cascade; the counter
// "ratio" is what sets the two apart.
BENCHMARK(BM_CascadeAgainstBareQueries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
