// Crane exchange files on a copy of the sample database grown to a million
// chart cells, with one crane of 300 charts and 180,000 cells (600 a chart,
// two telescoping states each):
//  - importing that crane's file (read, version dispatch, store in one
//    transaction) against a bare loop of prepared inserts of the same rows
//    in one transaction (counter "ratio", target <= 2);
//  - exporting it against a bare read of the same rows and a pugixml save
//    of the same elements (counter "ratio", target <= 1.5).
// Both sides are timed in the same iteration; the rows written are removed
// untimed afterwards.
#include <benchmark/benchmark.h>

#include "db/cSqliteDB.h"
#include "files/CraneExchangeContext.h"
#include "files/CraneExport.h"
#include "files/CraneImportFile.h"
#include "files/CraneRecordDeletion.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Measures crane import and export against plain SQLite and pugixml work on the same rows. Fixture
// builds the enlarged database and the exchange file once per process, and both benchmarks use
// them. Each opens the database twice through Connections, once by the application's class and
// once by a bare SQLite handle, and runs the bare side first in every round. The import has its
// rows read into memory beforehand and deletes both new cranes after each round, while the export
// leaves the database as it is. The summed seconds become counters in ReportRatio.
constexpr int kCharts = 300;
constexpr int kCellsPerChart = 600;
constexpr int kFillerCells = 1000000;
// The inserts in Fixture write this id out as 900, so both places have to change together.
constexpr int kSourceCrane = 900;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Stands in for the user during an import: it agrees to each question, so nothing waits for an
// answer, and collects the error texts for the benchmark to check after its loop.
class SilentReport : public ICraneExchangeReport
{
public:
    void Error(const QString& text) override { errors << text; }
    bool Confirm(const QString&) override { return true; }
    void Status(const QString&) override {}
    void Repaint() override {}
    QStringList errors;
};

struct Setup
{
    // Owns the folder with the database and the exchange files, and deletes it when the setup is
    // destroyed. As the setup is a static object, that happens at program exit.
    QTemporaryDir dir;
    QString database;
    QString file;
    // Turns true only when the inserts went through and the exchange file was saved; both
    // benchmarks skip themselves otherwise.
    bool ok = false;
};

bool Exec(cSqliteDB& db, const char* sql)
{
    return db.Exec(QString::fromLatin1(sql));
}

Setup& Fixture()
{
    // A static local is initialised on the first call only, so the second benchmark gets the
    // finished database. Both call this before their loops, which keeps the building out of the
    // measured times.
    static Setup setup = [] {
        Setup s;
        s.database = s.dir.filePath(QStringLiteral("big.dat"));
        QFile::copy(QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat")), s.database);
        // A copy takes over the permissions of its source, which may be read-only in an installed
        // share folder, so write access is granted before the database is opened.
        QFile::setPermissions(s.database, QFile::ReadOwner | QFile::WriteOwner);
        cSqliteDB db;
        if (!db.Open(s.database))
            return s;
        // A filler crane holding a million cells, then the crane to move.
        s.ok = db.Transaction([&] {
            // The chain stops at the first insert that fails and hands false to the transaction.
            // Each recursive query counts from 0 up to and including its limit: i < 299 yields 0
            // to 299, so 300 charts. Integer division spreads rows over charts: cells 0 to 599 go
            // to chart 20000, and cell 179999 goes to 20000 + 299 = 20299. Telescoping states use
            // i / 2, so each chart gets two, with cellx 1 and 2 and boom lengths 10.5 and 16.75.
            return Exec(db, "INSERT INTO kran(id, uuid, idhersteller, bezeichnung, tragfaehigkeit, auslegerlaenge)"
                            " VALUES (800, '{FILL}', 1, 'Filler', 1, 1), (900, '{BIG}', 3, 'Big one', 250, 80);")
                   && Exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3332)"
                               " INSERT INTO kranlast(id, idkran, auslegertyp, ballast, sonstiges)"
                               " SELECT 10000 + i, 800, 0, 10, 'otlu=kN;' FROM n;")
                   && Exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
                               " INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                               " auslegerlaenge, ausladung, sonstiges)"
                               " SELECT 10000 + i / 300, i % 20, i % 15, 50.5 - i % 40, 400, 10.5, 3 + i % 15, '' FROM n;")
                   && Exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299)"
                               " INSERT INTO kranlast(id, idkran, auslegertyp, ballast, hauptauslegerlaenge, sonstiges)"
                               " SELECT 20000 + i, 900, 0, i * 0.5, 10.5 + i % 7, 'otlu=kN;' FROM n;")
                   && Exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599)"
                               " INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, tabellennr, teleskopnr)"
                               " SELECT 20000 + i / 2, 1 + i % 2, 10.5 + i % 2 * 6.25, '1', 'T' || i FROM n;")
                   && Exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 179999)"
                               " INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                               " auslegerlaenge, ausladung, sonstiges)"
                               " SELECT 20000 + i / 600, i % 3, i % 200, 60.25 - i % 50 * 0.5, 300 + i % 9,"
                               " 10.5 + i % 3, 3 + i % 200 * 0.25, 'cw=10;' FROM n;")
                   && Exec(db, "INSERT INTO kranhaken(idkran, geschirr, seilstraenge, traglast, gewicht, hoehe)"
                               " VALUES (900, 250, 12, 250, 2.5, 2.9);");
        });
        s.file = s.dir.filePath(QStringLiteral("big.kran"));
        // Under a uuid of its own, so that the import adds a crane.
        const QByteArray data = CraneExport::BuildExportXML(db, 0, kSourceCrane).replace("{BIG}", "{BIG-COPY}");
        // The file is not written when the inserts failed, because the && stops first.
        s.ok = s.ok && velmarond::SafeSaveFile(s.file, data);
        return s;
    }();
    return setup;
}

// The rows of the file as plain values, for the floor's inserts.
struct PlainRows
{
    std::vector<double> charts;               // one ballast value per chart
    std::vector<std::vector<double>> cells;   // 6 numbers per cell, per chart
};

// Reads the source crane with two statements: the chart statement stays open in the middle of its
// result while the cell statement runs once for each chart.
PlainRows ReadPlainRows(cSqliteDB& db)
{
    PlainRows rows;
    cSqliteDB::Statement charts = db.Prepare(QStringLiteral("SELECT id, ballast FROM kranlast WHERE idkran=?;"));
    cSqliteDB::Statement cells = db.Prepare(QStringLiteral(
        "SELECT cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung FROM kranlastdaten WHERE idkranlast=?;"));
    charts.Bind({kSourceCrane});
    while (charts.Step()) {
        rows.charts.push_back(charts.Number(1));
        std::vector<double> values;
        cells.Bind({charts.Integer(0, -1)});
        while (cells.Step()) {
            // The six columns go in one after the other in SELECT order. BareInsert binds them by
            // position, so the column lists of the two statements must stay in the same order.
            for (int c = 0; c < 6; ++c)
                values.push_back(cells.Number(c));
        }
        // Pushed for each chart, even one without cells, so that cells[i] always belongs to
        // charts[i].
        rows.cells.push_back(std::move(values));
    }
    return rows;
}

// One transaction of prepared inserts: a crane, its charts, their cells.
void BareInsert(sqlite3* db, const PlainRows& rows)
{
    // Without an explicit transaction SQLite would commit every insert on its own, and the floor
    // would mostly measure disk flushes.
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO kran(id, uuid, bezeichnung) VALUES (NULL, '{FLOOR}', 'Floor');", nullptr, nullptr, nullptr);
    // Must be read before the first chart goes in, since each later insert on this connection
    // replaces the value.
    const sqlite3_int64 crane = sqlite3_last_insert_rowid(db);
    sqlite3_stmt* chart = nullptr;
    sqlite3_stmt* cell = nullptr;
    // Both statements are compiled once here and reused for all rows, so parsing SQL hardly counts
    // in the floor.
    sqlite3_prepare_v2(db, "INSERT INTO kranlast(id, idkran, ballast) VALUES (NULL, ?, ?);", -1, &chart, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge,"
                       " ausladung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, 'cw=10;');",
                       -1, &cell, nullptr);
    for (size_t i = 0; i < rows.charts.size(); ++i) {
        sqlite3_bind_int64(chart, 1, crane);
        sqlite3_bind_double(chart, 2, rows.charts[i]);
        sqlite3_step(chart);
        // A statement that has been stepped must be reset before new values can be bound;
        // otherwise the next bind fails and the old values stay in place.
        sqlite3_reset(chart);
        // Taken right after the chart insert, because the cell inserts below would overwrite it.
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
        const std::vector<double>& values = rows.cells[i];
        // Steps through whole groups of six: 3600 values make 600 cells, the last one starting at
        // 3594. The sum on the left keeps an empty chart out of the loop, where size() - 6 would
        // wrap round to a huge number.
        for (size_t v = 0; v + 6 <= values.size(); v += 6) {
            sqlite3_bind_int64(cell, 1, id);
            // Parameter 1 is the chart id, so value c goes to parameter c + 2: cellx to 2 and
            // ausladung to 7.
            for (int c = 0; c < 6; ++c)
                sqlite3_bind_double(cell, c + 2, values[v + size_t(c)]);
            sqlite3_step(cell);
            sqlite3_reset(cell);
        }
    }
    // Statements left open would make the later sqlite3_close refuse to close the connection.
    sqlite3_finalize(chart);
    sqlite3_finalize(cell);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

// Our connection and a bare one to the same file.
struct Connections
{
    // Both connections work on one file, and SQLite lets one of them write at a time, so the bare
    // side has to commit before the import begins.
    explicit Connections(const Setup& setup)
    {
        db.Open(setup.database);
        // SQLite expects the file name in UTF-8 on every platform.
        sqlite3_open(setup.database.toUtf8().constData(), &bare);
    }
    ~Connections() { sqlite3_close(bare); }
    // A copy would hold the same raw handle and close it a second time.
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    cSqliteDB db;
    sqlite3* bare = nullptr;
    SilentReport report;
    // Declared last because members are initialised in order of declaration and this one is built
    // from db and report. The first function returns each text key unchanged, the second an empty
    // string for any number, so no language tables are needed.
    CraneExchangeContext context{db, 0, [](const QString& key) { return key; }, [](int) { return QString(); }, report};
};

// Takes summed seconds and gives milliseconds per iteration: 1.5 seconds over 3 iterations are 500
// ms. A floor of zero gives a ratio of 0.
void ReportRatio(benchmark::State& state, double ours, double floor)
{
    state.counters["ours_ms"] = ours * 1000.0 / double(state.iterations());
    state.counters["floor_ms"] = floor * 1000.0 / double(state.iterations());
    state.counters["ratio"] = floor > 0 ? ours / floor : 0.0;
}

int NewestCrane(cSqliteDB& db)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT max(id) AS id FROM kran;"));
    // max() returns one row even for an empty table, so -1 means that the query itself gave no
    // result.
    return rows.empty() ? -1 : rows.front().value(u"id").toInt();
}

void BM_ImportAgainstBareInserts(benchmark::State& state)
{
    Setup& setup = Fixture();
    if (!setup.ok) {
        state.SkipWithError("database not built");
        return;
    }
    Connections connections(setup);
    cSqliteDB& db = connections.db;
    // Read once before the loop, so the floor pays for inserting only, while the import also pays
    // for reading and parsing its file.
    const PlainRows rows = ReadPlainRows(db);
    double ours = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The bare insert has to run first: the clean-up below takes the highest id for the import
        // and the one before it for this crane.
        BareInsert(connections.bare, rows);
        const auto between = Clock::now();
        CraneImportFile::ImportFile(connections.context, setup.file);
        const auto end = Clock::now();
        floor += Seconds(start, between);
        ours += Seconds(between, end);
        // Pauses only the benchmark's own clock. The two sums are already complete at this point,
        // so the deletions reach neither of them.
        state.PauseTiming();
        // The newest crane is the import, the one before the floor's.
        const int imported = NewestCrane(db);
        // Removing both cranes gives the next round a database with the same rows, and neither
        // uuid is there already when it is inserted again.
        CraneRecordDeletion::DeleteFromDB(db, imported);
        CraneRecordDeletion::DeleteFromDB(db, imported - 1);
        state.ResumeTiming();
    }
    // Checked once after the loop, so an error from any round marks the whole result as failed,
    // with the first text as the reason.
    if (!connections.report.errors.isEmpty())
        state.SkipWithError(connections.report.errors.first().toStdString().c_str());
    ReportRatio(state, ours, floor);
}
// A fixed count stops the library from repeating the slow run to find a suitable number of
// iterations.
BENCHMARK(BM_ImportAgainstBareInserts)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor of the export: the same rows read as text and the same
// elements saved by pugixml, without our layout rules and safe save.
void BareExport(sqlite3* db, int craneId, const std::string& path)
{
    // The whole document is built in memory and saved in one go at the end.
    pugi::xml_document doc;
    pugi::xml_node crane = doc.append_child("CraneExportFile").append_child("Crane");
    sqlite3_stmt* charts = nullptr;
    sqlite3_stmt* telescopes = nullptr;
    sqlite3_stmt* cells = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM kranlast WHERE idkran=?;", -1, &charts, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM teleskopzustand WHERE idkranlast=?;", -1, &telescopes, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM kranlastdaten WHERE idkranlast=?;", -1, &cells, nullptr);
    // Turns each row of a bound statement into a child element with one attribute per column,
    // named after the column and starting at index skip. The text pointer from SQLite is valid
    // only until the next step, which is enough because pugixml copies the value at once.
    const auto rows = [](sqlite3_stmt* statement, pugi::xml_node parent, const char* name, int skip) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            pugi::xml_node node = parent.append_child(name);
            for (int c = skip; c < sqlite3_column_count(statement); ++c)
                node.append_attribute(sqlite3_column_name(statement, c))
                    .set_value(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        }
        // Makes the statement ready for the next chart; binding a new id without the reset would
        // fail.
        sqlite3_reset(statement);
    };
    sqlite3_bind_int(charts, 1, craneId);
    while (sqlite3_step(charts) == SQLITE_ROW) {
        pugi::xml_node load = crane.append_child("Load");
        // Starts at column 2, so the first two columns of the chart table stay out of the file.
        // Column 0 is still read below as the key for the chart's telescoping states and cells.
        for (int c = 2; c < sqlite3_column_count(charts); ++c)
            load.append_attribute(sqlite3_column_name(charts, c))
                .set_value(reinterpret_cast<const char*>(sqlite3_column_text(charts, c)));
        const int id = sqlite3_column_int(charts, 0);
        sqlite3_bind_int(telescopes, 1, id);
        rows(telescopes, load, "Telescope", 2);
        sqlite3_bind_int(cells, 1, id);
        rows(cells, load, "LoadData", 2);
    }
    sqlite3_finalize(charts);
    sqlite3_finalize(telescopes);
    sqlite3_finalize(cells);
    // Indents by two spaces per level, so writing the white space is part of the floor as well.
    doc.save_file(path.c_str(), "  ");
}

void BM_ExportAgainstBareReadAndSave(benchmark::State& state)
{
    Setup& setup = Fixture();
    if (!setup.ok) {
        state.SkipWithError("database not built");
        return;
    }
    Connections connections(setup);
    const int crane = kSourceCrane;
    // Each side writes to a file of its own in the temporary folder, and each round uses the same
    // two names again.
    const QString ourFile = setup.dir.filePath(QStringLiteral("ours.kran"));
    const std::string bareFile = setup.dir.filePath(QStringLiteral("bare.kran")).toStdString();
    double ours = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        BareExport(connections.bare, crane, bareFile);
        const auto between = Clock::now();
        // Exporting adds no rows to the database, so this loop needs no clean-up between rounds,
        // unlike the import.
        CraneExport::WriteExportXML(connections.context, crane, ourFile);
        const auto end = Clock::now();
        floor += Seconds(start, between);
        ours += Seconds(between, end);
    }
    ReportRatio(state, ours, floor);
}
BENCHMARK(BM_ExportAgainstBareReadAndSave)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
