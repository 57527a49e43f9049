// The load chart of a configuration, on a copy of the sample database with
// two synthetic charts added here:
//  - loading a 3,000-point chart (60 rows x 49 columns and the radius
//    cells) against a bare sqlite3_step loop reading the same rows as text
//    (counter "ratio") and as typed values (counter "ratio_typed");
//  - one look-up with automatic telescoping on a 40 x 60 chart (40 columns,
//    two telescoping states per boom length, 60 radii), in nanoseconds;
//  - the user's radius step on the same chart of a self-erecting crane (the
//    trolley moved): the radius set, the chart inspector's refresh (the
//    boom kept in range, its lines and hook point, the update, the panel's
//    figures) and the load information panel, all timed, against the same
//    look-up and interpolation over plain vectors of the chart's points
//    that writes no keys (counter "ratio", target <= 3); and the step with
//    the 3D view shown, the boom's 3D built as a drawing builds it after the
//    step, against the boom's own 3D build alone (counter "ratio_3d",
//    target <= 1.3).
//  - cKran::LoadFromDB of a sample crane against the bare reads it makes
//    (the crane's row and its manufacturer's name, prepared and stepped as
//    it does, every value read as text) and the cut of the dimension text
//    into the fields of its sections that the crane's parts are handed:
//    counter "ratio", target <= 2.
// Targets: "ratio_typed" of the load <= 1.5.
#include <benchmark/benchmark.h>

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneInspectorRefresh.h"
#include "crane/core/cKran.h"
#include "planner/LoadInfoPanel.h"
#include "platform/PlanWindowModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLoadChart = 1001;
constexpr int kUpdateChart = 1002;
constexpr int kTrolleyChart = 1003;
constexpr int kRows = 60;

constexpr const char* kPointsSql =
    "SELECT DISTINCT cellx, celly, auslegerlaenge, ausladung, traglast, stuetzkraft, sonstiges"
    " FROM kranlastdaten WHERE idkranlast=? ORDER BY id;";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double Radius(int row)
{
    return 3.0 + row;
}

// Column c of a chart: states in pairs share one boom length.
double ColumnLength(int column, int statesPerLength)
{
    return 10.0 + 1.5 * ((column - 1) / statesPerLength);
}

void AddChart(cSqliteDB& db, int id, int columns, int statesPerLength, int boomType = 0)
{
    db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, ballast, sonstiges)"
                           " VALUES (?, 1, ?, 12, 'otlu=kN;');"),
            {id, boomType});
    for (int c = 1; c <= columns; ++c) {
        db.Exec(QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand, sonstiges)"
                               " VALUES (?, ?, ?, ?, 'wind=9.0;');"),
                {id, c, ColumnLength(c, statesPerLength), QStringLiteral("%1;%1;0;0").arg(c)});
    }
    for (int y = 1; y <= kRows; ++y) {
        db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, ausladung, sonstiges)"
                               " VALUES (?, 0, ?, ?, ' ');"),
                {id, y, Radius(y)});
        for (int c = 1; c <= columns; ++c) {
            const double load = 200.0 / (Radius(y) + 1.0) * (1.0 - 0.004 * c);
            db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                                   " auslegerlaenge, ausladung) VALUES (?, ?, ?, ?, ?, ?, ?);"),
                    {id, c, y, load, 150.0 + 1.2 * load * Radius(y), ColumnLength(c, statesPerLength),
                     Radius(y)});
        }
    }
}

// The sample database with both charts, built once in a temporary folder.
class BenchDatabase
{
public:
    static const BenchDatabase& Get()
    {
        static const BenchDatabase database;
        return database;
    }
    QString Path() const { return m_path; }
    bool Valid() const { return m_valid; }

private:
    BenchDatabase() : m_path(m_dir.filePath(QStringLiteral("chart.dat")))
    {
        const QString sample =
            QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
        if (!QFile::copy(sample, m_path))
            return;
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        cSqliteDB db;
        if (!db.Open(m_path))
            return;
        m_valid = db.Transaction([&db] {
            AddChart(db, kLoadChart, 49, 1);
            AddChart(db, kUpdateChart, 40, 2);
            AddChart(db, kTrolleyChart, 40, 2, 60);
            return true;
        });
    }

    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};

class RawStatementOf
{
public:
    RawStatementOf(sqlite3* db, const char* sql, int id)
    {
        sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
        sqlite3_bind_int(m_statement, 1, id);
    }
    ~RawStatementOf() { sqlite3_finalize(m_statement); }
    RawStatementOf(const RawStatementOf&) = delete;
    RawStatementOf& operator=(const RawStatementOf&) = delete;
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

class RawStatement : public RawStatementOf
{
public:
    RawStatement(sqlite3* db, int id) : RawStatementOf(db, kPointsSql, id) {}
};

size_t BareTextLoop(sqlite3* db, int id)
{
    RawStatement query(db, id);
    size_t rows = 0;
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        for (int i = 0; i < 7; ++i) {
            benchmark::DoNotOptimize(sqlite3_column_text(query.get(), i));
            benchmark::DoNotOptimize(sqlite3_column_bytes(query.get(), i));
        }
        ++rows;
    }
    return rows;
}

size_t BareTypedLoop(sqlite3* db, int id)
{
    RawStatement query(db, id);
    size_t rows = 0;
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int(query.get(), 0));
        benchmark::DoNotOptimize(sqlite3_column_int(query.get(), 1));
        for (int i = 2; i < 6; ++i)
            benchmark::DoNotOptimize(sqlite3_column_double(query.get(), i));
        benchmark::DoNotOptimize(sqlite3_column_text(query.get(), 6));
        ++rows;
    }
    return rows;
}

sqlite3* OpenRaw(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

// A crane on the benchmark database, its chart on main boom charts.
struct BenchCrane
{
    cSqliteDB db;
    cPropertyList config;
    cOptions options{&config};
    cKran crane{nullptr, options};
    cKranChart& chart = *crane.GetChart();
};

std::unique_ptr<BenchCrane> OpenOrSkip(benchmark::State& state)
{
    const BenchDatabase& database = BenchDatabase::Get();
    auto bench = std::make_unique<BenchCrane>();
    if (!database.Valid() || !bench->db.Open(database.Path())) {
        state.SkipWithError("benchmark database not built");
        return nullptr;
    }
    bench->chart.SetBoomType(0);
    return bench;
}

void BM_ChartLoadAgainstBareStep(benchmark::State& state)
{
    const std::unique_ptr<BenchCrane> bench = OpenOrSkip(state);
    if (!bench)
        return;
    cKranChart& chart = bench->chart;
    sqlite3* raw = OpenRaw(BenchDatabase::Get().Path());
    BareTextLoop(raw, kLoadChart);  // warm the page cache for both sides
    double ours = 0.0;
    double text = 0.0;
    double typed = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        chart.Load(bench->db, kLoadChart);
        const auto t1 = Clock::now();
        const size_t rows = BareTextLoop(raw, kLoadChart);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(BareTypedLoop(raw, kLoadChart));
        const auto t3 = Clock::now();
        if (chart.GetLoads().size() != 3000 || rows != 3000) {
            state.SkipWithError("the chart does not hold 3,000 points");
            break;
        }
        ours += Seconds(t0, t1);
        text += Seconds(t1, t2);
        typed += Seconds(t2, t3);
    }
    sqlite3_close(raw);
    state.counters["ratio"] = text > 0.0 ? ours / text : 0.0;
    state.counters["ratio_typed"] = typed > 0.0 ? ours / typed : 0.0;
}
BENCHMARK(BM_ChartLoadAgainstBareStep)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ChartUpdateWithAutomaticTelescoping(benchmark::State& state)
{
    const std::unique_ptr<BenchCrane> bench = OpenOrSkip(state);
    if (!bench)
        return;
    cKranChart& chart = bench->chart;
    cKranBoom& boom = *bench->crane.GetBoom();
    boom.SetMainLength(QStringLiteral("25"), false);  // columns 21 and 22
    chart.Load(bench->db, kUpdateChart);
    int step = 0;
    for (auto _ : state) {
        // Radii between the chart's rows, so that every look-up interpolates.
        boom.SetRadius(10.25 + (step++ % 40));
        chart.Update();
        benchmark::DoNotOptimize(chart.GetLoad());
    }
    if (chart.GetTelescopeCellX() != 21 || chart.GetLoad() <= 0.0)
        state.SkipWithError("the look-up did not pick the better column");
}
BENCHMARK(BM_ChartUpdateWithAutomaticTelescoping)->Unit(benchmark::kNanosecond);

// The floor of an update: the chart's points by column in plain vectors,
// the bracket search and the interpolation, the better column kept.
class PlainChart
{
public:
    explicit PlainChart(const cKranChart& chart) : m_minRadius(chart.GetMinRadius())
    {
        for (const cKranChart::TTelescope& telescope : chart.GetTelescopes()) {
            Column& column = m_columns.emplace_back();
            column.length = telescope.BoomLength;
            for (const cKranChart::TLoad& point : chart.GetLoads()) {
                if (point.CellX == telescope.CellX)
                    column.points.push_back(point);
            }
        }
    }

    // A call of its own, for instruction counts.
    [[gnu::noinline]] double BestLoad(double length, double radius) const
    {
        const double r = std::max(std::round(radius * 10.0) / 10.0, m_minRadius);
        double best = -1.0;
        for (const Column& column : m_columns) {
            if (column.length == length)
                best = std::max(best, Load(column, r));
        }
        return best;
    }

private:
    struct Column
    {
        double length = 0.0;
        std::vector<cKranChart::TLoad> points;
    };

    static double Load(const Column& column, double r)
    {
        const cKranChart::TLoad* lower = nullptr;
        const cKranChart::TLoad* upper = nullptr;
        for (const cKranChart::TLoad& point : column.points) {
            if (point.BoomLength != column.length)
                continue;
            if (point.Radius <= r && (lower == nullptr || point.Radius > lower->Radius))
                lower = &point;
            if (point.Radius >= r && (upper == nullptr || point.Radius < upper->Radius))
                upper = &point;
        }
        if (lower == nullptr)
            return -1.0;
        if (upper == nullptr || upper->Radius == 1000.0)
            return r > lower->Radius ? 0.0 : lower->Load;
        if (upper->Radius == lower->Radius)
            return lower->Load;
        return lower->Load + (upper->Load - lower->Load) * (r - lower->Radius) / (upper->Radius - lower->Radius);
    }

    std::vector<Column> m_columns;
    double m_minRadius;
};

// A self-erecting crane on the trolley chart: a 30 m tower, its jib on the
// two columns of 25 m, the plan window's panel beside it.
struct TrolleyCrane
{
    std::unique_ptr<BenchCrane> bench;
    velmarond::PlanWindowModel panel;
    std::unique_ptr<PlainChart> plain;
    double length = 0.0;

    explicit TrolleyCrane(benchmark::State& state) : bench(OpenOrSkip(state))
    {
        if (!bench)
            return;
        cKranChart& chart = bench->chart;
        chart.SetBoomType(60);
        cKranBoom& boom = *bench->crane.GetBoom();
        boom.SetHeight(QStringLiteral("30"), false);
        boom.SetJibLength(QStringLiteral("25"), false);
        chart.Load(bench->db, kTrolleyChart);
        plain = std::make_unique<PlainChart>(chart);
        length = chart.GetTelescopeBoomLength();
        if (chart.GetTelescopeCellX() != 21 || length != 25.0) {
            state.SkipWithError("the trolley chart did not select its 25 m columns");
            bench.reset();
        }
    }

    // The trolley moved to `radius` as the plan window moves it: the radius
    // as its caption shows it, the chart inspector refreshed and the load
    // information panel after it. A call of its own, for instruction counts.
    [[gnu::noinline]] void Step(double radius)
    {
        const QString caption = FormatFloat(QStringLiteral("0.00"), radius);
        panel.SetCaption(QStringLiteral("pnlSelfErectingMobilCraneRopePosition"), caption);
        bench->crane.GetBoom()->SetRadius(StrToFloatLocale(caption));
        velmarond::RefreshChartInspector(bench->crane, panel);
        velmarond::UpdateLoadInfoPanel(panel);
    }

    // The load the step left is the plain look-up's at the radius.
    bool Agrees(double radius, double expected) const
    {
        return std::fabs(bench->chart.GetLoad() - expected) <= 1e-9
            && std::fabs(bench->crane.GetBoom()->GetRadius() - radius) <= 1e-9;
    }
};

// Radii between the chart's rows, so that every look-up interpolates.
double TrolleyRadius(int step)
{
    return 10.25 + (step % 40);
}

// The ratio of the two sides and each side's nanoseconds a run.
void ReportNanoseconds(benchmark::State& state, double ours, double floor, const char* ratio,
                       const char* oursName, const char* floorName)
{
    const double n = double(state.iterations());
    state.counters[ratio] = floor > 0.0 ? ours / floor : 0.0;
    state.counters[oursName] = n > 0 ? 1e9 * ours / n : 0.0;
    state.counters[floorName] = n > 0 ? 1e9 * floor / n : 0.0;
}

void BM_RadiusStepAgainstPlainLookup(benchmark::State& state)
{
    TrolleyCrane trolley(state);
    if (!trolley.bench)
        return;
    double ours = 0.0;
    double floor = 0.0;
    int step = 0;
    for (auto _ : state) {
        const double radius = TrolleyRadius(step++);
        const auto t0 = Clock::now();
        trolley.Step(radius);
        const auto t1 = Clock::now();
        const double expected = trolley.plain->BestLoad(trolley.length, radius);
        benchmark::DoNotOptimize(expected);
        const auto t2 = Clock::now();
        if (!trolley.Agrees(radius, expected)) {
            state.SkipWithError("the chart and the plain look-up disagree");
            break;
        }
        ours += Seconds(t0, t1);
        floor += Seconds(t1, t2);
    }
    ReportNanoseconds(state, ours, floor, "ratio", "step_ns", "plain_ns");
}
BENCHMARK(BM_RadiusStepAgainstPlainLookup)->Unit(benchmark::kNanosecond);

// With the 3D view shown the step ends in the boom's 3D, built as the
// view's drawing builds it; the floor is the boom's own build alone.
void BM_RadiusStepWith3DViewAgainstBoomBuild(benchmark::State& state)
{
    TrolleyCrane trolley(state);
    if (!trolley.bench)
        return;
    cKranBoom& boom = *trolley.bench->crane.GetBoom();
    double ours = 0.0;
    double floor = 0.0;
    int step = 0;
    for (auto _ : state) {
        const double radius = TrolleyRadius(step++);
        const int partsBefore = boom.PartCount();
        const auto t0 = Clock::now();
        trolley.Step(radius);
        boom.Build3DIfStale();
        const auto t1 = Clock::now();
        boom.Build3D();
        const auto t2 = Clock::now();
        if (!trolley.Agrees(radius, trolley.plain->BestLoad(trolley.length, radius)) || boom.PartCount() == 0
            || (partsBefore != 0 && partsBefore != boom.PartCount())) {
            state.SkipWithError("the step did not leave the boom built at the chart's load");
            break;
        }
        ours += Seconds(t0, t1);
        floor += Seconds(t1, t2);
    }
    ReportNanoseconds(state, ours, floor, "ratio_3d", "step_3d_ns", "build_ns");
}
BENCHMARK(BM_RadiusStepWith3DViewAgainstBoomBuild)->Unit(benchmark::kNanosecond);

} // namespace

namespace {

// A dimension text cut as the crane's parts are handed it: the fields of
// each section that is not blank, every ":" and "," a cut.
QList<QStringList> BareSections(const QString& text)
{
    QList<QStringList> sections;
    for (const QStringView section : QStringView(text).split(u';')) {
        if (section.trimmed().isEmpty())
            continue;
        QStringList fields;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= section.size(); ++i) {
            if (i == section.size() || section[i] == u':' || section[i] == u',') {
                fields << section.mid(start, i - start).toString();
                start = i + 1;
            }
        }
        sections << fields;
    }
    return sections;
}

// Every value of the rows read as text; the column named `dimensions`, where
// given, also cut into its sections' fields.
size_t BareRows(sqlite3* db, const char* sql, int id, const char* dimensions = nullptr)
{
    RawStatementOf query(db, sql, id);
    size_t bytes = 0;
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(query.get());
        for (int i = 0; i < columns; ++i) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), i));
            const int size = sqlite3_column_bytes(query.get(), i);
            benchmark::DoNotOptimize(text);
            bytes += size_t(size);
            if (dimensions != nullptr && text != nullptr
                && std::strcmp(sqlite3_column_name(query.get(), i), dimensions) == 0)
                bytes += size_t(BareSections(QString::fromUtf8(text, size)).size());
        }
    }
    return bytes;
}

void BM_LoadFromDBAgainstRawReads(benchmark::State& state)
{
    const std::unique_ptr<BenchCrane> bench = OpenOrSkip(state);
    if (!bench)
        return;
    const sqlite_result first = bench->db.Query(QStringLiteral("SELECT id, idhersteller FROM kran ORDER BY id LIMIT 1;"));
    if (first.empty()) {
        state.SkipWithError("no sample crane");
        return;
    }
    const int id = velmarond::StrToIntDef(first.front().value(u"id"), -1);
    const int manufacturer = velmarond::StrToIntDef(first.front().value(u"idhersteller"), -1);
    sqlite3* raw = OpenRaw(BenchDatabase::Get().Path());
    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool loaded = bench->crane.LoadFromDB(bench->db, id);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BareRows(raw, "SELECT * FROM kran WHERE id=?;", id, "abmessungen"));
        benchmark::DoNotOptimize(BareRows(raw, "SELECT name FROM hersteller WHERE id=?;", manufacturer));
        const auto t2 = Clock::now();
        if (!loaded) {
            state.SkipWithError("the sample crane did not load");
            break;
        }
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    sqlite3_close(raw);
    const double n = double(state.iterations());
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["load_us"] = n > 0 ? 1e6 * ours / n : 0.0;
}
BENCHMARK(BM_LoadFromDBAgainstRawReads)->Unit(benchmark::kMicrosecond);

} // namespace
