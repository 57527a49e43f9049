// The crane list of the catalogue page and the selection dialog over a
// synthetic crane database of 2,000 cranes of five manufacturers (the
// tables and indexes of the shipped crane database, no charts):
//  - a keystroke in the search field: the rows read for the node filtered
//    by the text typed so far, counter "ms" (target < 100), and its ratio to
//    reading the rows with a bare sqlite3_step loop over their query
//    ("ratio_to_query": what the kept rows spare per key);
//  - the first fill of the all-cranes node: reading and formatting its rows
//    against a bare sqlite3_step loop over the same query reading every
//    column as text, counter "ratio" (target <= 1.5).
#include <benchmark/benchmark.h>

#include "db/CraneList.h"
#include "db/CraneRowCache.h"
#include "db/cSqliteDB.h"
#include "SearchCatalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kCranes = 2000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

class CraneTable
{
public:
    CraneTable() : m_path(m_dir.filePath(QStringLiteral("cranes.dat")))
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
            != SQLITE_OK) {
            sqlite3_close(db);
            return;
        }
        sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
        if (searchbench::CopySchema(db, false)) {
            Fill(db);
            m_valid = searchbench::CopySchema(db, true);
        }
        sqlite3_close(db);
    }
    bool Valid() const { return m_valid; }
    QString Path() const { return m_path; }

private:
    static void Fill(sqlite3* db)
    {
        searchbench::Statement maker(db, QStringLiteral("INSERT INTO hersteller(id, name, info) VALUES (?, ?, '');"));
        const char* const names[] = {"Quarnel", "Vestrik", "Ombrelo", "Tarnholm", "Zelmor"};
        for (int m = 1; m <= 5; ++m) {
            maker.Bind({double(m)});
            maker.BindText(2, names[m - 1]);
            sqlite3_step(maker.get());
        }
        searchbench::Statement crane(
            db, QStringLiteral("INSERT INTO kran(id, idhersteller, seriennr, quelltyp, quelle, krantyp, bezeichnung,"
                               " tragfaehigkeit, auslegerlaenge) VALUES (?, ?, 'S-1', 1, 'flyer', 0, ?, ?, ?);"));
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        for (int k = 1; k <= kCranes; ++k) {
            crane.Bind({double(k), double(1 + k % 5)});
            const QByteArray title = QStringLiteral("QX %1-%2").arg(20 + k % 400).arg(k % 7).toUtf8();
            crane.BindText(3, title.constData());
            sqlite3_bind_double(crane.get(), 4, 20.0 + (k % 400) * 2.5);
            sqlite3_bind_double(crane.get(), 5, 30.0 + (k % 50) * 0.7);
            sqlite3_step(crane.get());
        }
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }

    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};

const CraneTable* TableOrSkip(benchmark::State& state)
{
    static const CraneTable table;
    if (table.Valid())
        return &table;
    state.SkipWithError("synthetic crane table not built");
    return nullptr;
}

// The query the list reads for the all-cranes node.
const char kAllCranes[] =
    "SELECT kran.id AS kranid, kran.idhersteller, kran.seriennr, kran.quelltyp, kran.quelle, kran.krantyp,"
    " kran.bezeichnung, kran.tragfaehigkeit, kran.auslegerlaenge FROM kran"
    " ORDER BY kran.tragfaehigkeit, kran.bezeichnung, kran.auslegerlaenge;";

// The floor: every column of every row of the query, as text.
size_t BareRead(sqlite3* raw)
{
    size_t sum = 0;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, kAllCranes, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            sum += static_cast<size_t>(sqlite3_column_bytes(statement, i)) + (sqlite3_column_text(statement, i) != nullptr);
    }
    sqlite3_finalize(statement);
    return sum;
}

sqlite3* OpenBare(const CraneTable& table)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(table.Path()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    return raw;
}

void BM_KeystrokeOnTwoThousandCranes(benchmark::State& state)
{
    const CraneTable* table = TableOrSkip(state);
    if (!table)
        return;
    cSqliteDB db;
    db.Open(table->Path());
    velmarond::CraneRowCache cache;
    const velmarond::CraneNodeData all{0, -1};
    cache.Rows(db, all);
    // The text as it grows key by key, one search per key.
    const QStringList typed{QStringLiteral("q"), QStringLiteral("qu"), QStringLiteral("qua"), QStringLiteral("2"),
                            QStringLiteral("25"), QStringLiteral("257")};
    sqlite3* raw = OpenBare(*table);
    double ours = 0.0;
    double bare = 0.0;
    int keys = 0;
    size_t kept = 0;
    for (auto _ : state) {
        for (const QString& text : typed) {
            const auto t0 = Clock::now();
            const std::vector<velmarond::CraneListRow> rows = cache.Filtered(db, all, text);
            const auto t1 = Clock::now();
            kept += rows.size() + BareRead(raw);
            const auto t2 = Clock::now();
            ours += Seconds(t0, t1);
            bare += Seconds(t1, t2);
            ++keys;
        }
    }
    sqlite3_close(raw);
    benchmark::DoNotOptimize(kept);
    state.counters["ms"] = 1000.0 * ours / keys;
    state.counters["ratio_to_query"] = bare > 0.0 ? ours / bare : 0.0;
}
BENCHMARK(BM_KeystrokeOnTwoThousandCranes)->Unit(benchmark::kMillisecond);

void BM_FirstFillAgainstItsQuery(benchmark::State& state)
{
    const CraneTable* table = TableOrSkip(state);
    if (!table)
        return;
    cSqliteDB db;
    db.Open(table->Path());
    sqlite3* raw = OpenBare(*table);
    double ours = 0.0;
    double bare = 0.0;
    size_t sum = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        velmarond::CraneRowCache cache;
        sum += cache.Reload(db, {0, -1}).size();
        const auto t1 = Clock::now();
        sum += BareRead(raw);
        const auto t2 = Clock::now();
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    sqlite3_close(raw);
    benchmark::DoNotOptimize(sum);
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["ms"] = 1000.0 * ours / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1000.0 * bare / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstFillAgainstItsQuery)->Unit(benchmark::kMillisecond);

} // namespace
