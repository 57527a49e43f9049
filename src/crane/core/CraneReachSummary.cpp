#include "crane/core/CraneReachSummary.h"

#include "crane/boom/ChartReadingRadius.h"
#include "db/ChartPointRules.h"
#include "db/cSqliteDB.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace velmarond {

namespace {

constexpr int kNoId = -1;

// Chart and crane ids are whole numbers in int range; any other value in
// those columns joins nothing.
const QString kChartsSql = QStringLiteral(
    "SELECT id, idkran FROM kranlast WHERE id BETWEEN -2147483648 AND 2147483647"
    " AND typeof(idkran) = 'integer' AND idkran BETWEEN -2147483648 AND 2147483647;");

// The chart points CranesThatCanLift counts (ChartPointRules.h), with the
// column each belongs to.
const QString kCellsSql = QStringLiteral("SELECT idkranlast, cellx, auslegerlaenge, ausladung, traglast"
                                         " FROM kranlastdaten WHERE typeof(idkranlast) = 'integer'"
                                         " AND idkranlast BETWEEN -2147483648 AND 2147483647 AND ausladung <> 1000 AND ")
    + ChartPointCondition(QStringLiteral("kranlastdaten")) + QStringLiteral(";");

constexpr double kNone = -std::numeric_limits<double>::infinity();

// One column of a chart: its loads by radius, a point without a load as none.
using ColumnLoads = std::map<double, double>;

// What the look-up of a column permits between its points `lower` and
// `upper` (either may be missing): the smaller of the two, none beyond the
// column, the first point's nearer the crane than it.
double Between(const ColumnLoads& column, ColumnLoads::const_iterator lower, ColumnLoads::const_iterator upper)
{
    if (upper == column.end())
        return kNone;
    if (lower == column.end())
        return upper->second;
    return std::min(lower->second, upper->second);
}

// At a radius of the column or between two.
double PermittedAt(const ColumnLoads& column, double radius)
{
    const auto upper = column.lower_bound(radius);
    if (upper != column.end() && upper->first == radius)
        return upper->second;
    return Between(column, upper == column.begin() ? column.end() : std::prev(upper), upper);
}

// Strictly between `from` (none: nearer the crane than `to`) and `to`, no
// radius of the column lying between them.
double PermittedBefore(const ColumnLoads& column, std::optional<double> from, double to)
{
    const auto upper = column.lower_bound(to);
    const auto lower = from ? column.upper_bound(*from) : column.begin();
    return Between(column, lower == column.begin() ? column.end() : std::prev(lower), upper);
}

// Files whose summaries are kept: the crane databases of both units and a
// few more.
constexpr size_t kKeptFiles = 4;

std::mutex& KeptLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

CraneReachSummary::CraneReachSummary(const cSqliteDB& db) : m_db(db)
{
    if (db.InTransaction())
        return;
    m_state = DatabaseFileState::Of(db);
    if (!m_state.IsValid())
        return;
    m_reaches = KeptFor(m_state);
    if (m_reaches) {
        m_kept = true;
        m_read.store(true, std::memory_order_release);
        return;
    }
    const QString file = db.FileName();
    m_worker = std::jthread([this, file](std::stop_token stop) { Read(file, stop); });
}

CraneReachSummary::~CraneReachSummary()
{
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

bool CraneReachSummary::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
    return m_read.load(std::memory_order_acquire);
}

bool CraneReachSummary::Current() const
{
    return m_read.load(std::memory_order_acquire) && DatabaseFileState::Of(m_db) == m_state;
}

std::optional<bool> CraneReachSummary::CanLift(int craneId, double load, double radius) const
{
    if (!Current())
        return std::nullopt;
    return Lifts(craneId, load, radius);
}

std::optional<std::unordered_set<int>> CraneReachSummary::CranesThatCanLift(const std::vector<int>& craneIds,
                                                                            double load, double radius) const
{
    if (!Current())
        return std::nullopt;
    std::unordered_set<int> lifting;
    for (const int id : craneIds) {
        if (Lifts(id, load, radius))
            lifting.insert(id);
    }
    return lifting;
}

bool CraneReachSummary::Lifts(int craneId, double load, double radius) const
{
    const auto found = m_reaches->find(craneId);
    if (found == m_reaches->end())
        return false;
    const Reach& reach = found->second;
    const double at = ChartReadingRadius(radius);
    const auto next = std::lower_bound(reach.Radii.begin(), reach.Radii.end(), at);
    if (next == reach.Radii.end())
        return false;
    const size_t i = size_t(next - reach.Radii.begin());
    return (*next == at ? reach.AtRadius[i] : reach.Before[i]) >= load;
}

void CraneReachSummary::Read(const QString& fileName, const std::stop_token& stop)
{
    cSqliteDB reader;
    // The reader opens the file at the name: it must be the one the
    // program's connection reads.
    if (!reader.OpenReader(fileName) || !m_state.IsFileOf(reader))
        return;
    auto reaches = std::make_shared<Reaches>();
    // One snapshot of the file for both tables. The state was taken before:
    // were the file written in between, the summary would be kept under a
    // state the database no longer has, and so never answer.
    const bool read = reader.Transaction([&] { return ReadCells(reader, stop, *reaches); });
    if (!read || stop.stop_requested())
        return;
    m_reaches = std::move(reaches);
    Keep(m_state, m_reaches);
    m_read.store(true, std::memory_order_release);
}

CraneReachSummary::KeptList& CraneReachSummary::KeptSummaries()
{
    static KeptList kept;
    return kept;
}

CraneReachSummary::SharedReaches CraneReachSummary::KeptFor(const DatabaseFileState& state)
{
    const std::lock_guard lock(KeptLock());
    for (const auto& [kept, reaches] : KeptSummaries()) {
        if (kept == state)
            return reaches;
    }
    return nullptr;
}

void CraneReachSummary::Keep(const DatabaseFileState& state, const SharedReaches& reaches)
{
    const std::lock_guard lock(KeptLock());
    auto& kept = KeptSummaries();
    std::erase_if(kept, [&](const auto& entry) { return entry.first.Path() == state.Path(); });
    kept.insert(kept.begin(), {state, reaches});
    if (kept.size() > kKeptFiles)
        kept.pop_back();
}

bool CraneReachSummary::ReadCells(cSqliteDB& reader, const std::stop_token& stop, Reaches& reaches)
{
    std::unordered_map<int, int> craneOfChart;
    cSqliteDB::Statement charts = reader.Prepare(kChartsSql);
    while (charts.Step())
        craneOfChart[charts.Integer(0, kNoId)] = charts.Integer(1, kNoId);
    if (!charts.IsValid() || charts.Failed())
        return false;

    // Per crane, its columns.
    using ColumnKey = std::tuple<int, int, double>;
    std::unordered_map<int, std::map<ColumnKey, ColumnLoads>> columnsOf;
    cSqliteDB::Statement cells = reader.Prepare(kCellsSql);
    while (!stop.stop_requested() && cells.Step()) {
        const int chartId = cells.Integer(0, kNoId);
        const auto chart = craneOfChart.find(chartId);
        if (chart == craneOfChart.end())
            continue;
        // Of two loads at one radius the smaller.
        const double stored = cells.StoredNumber(4);
        const double load = ChartPointLoad(stored) == kNoChartLoad ? kNone : stored;
        ColumnLoads& column = columnsOf[chart->second][{chartId, cells.Integer(1, kNoId), cells.StoredNumber(2)}];
        const auto [at, added] = column.try_emplace(cells.StoredNumber(3), load);
        if (!added)
            at->second = std::min(at->second, load);
    }
    if (!cells.IsValid() || cells.Failed() || stop.stop_requested())
        return false;

    for (const auto& [crane, columns] : columnsOf) {
        std::set<double> radii;
        for (const auto& entry : columns) {
            for (const auto& point : entry.second)
                radii.insert(point.first);
        }
        Reach& reach = reaches[crane];
        reach.Radii.assign(radii.begin(), radii.end());
        reach.AtRadius.assign(radii.size(), kNone);
        reach.Before.assign(radii.size(), kNone);
        for (const auto& entry : columns) {
            const ColumnLoads& column = entry.second;
            for (size_t i = 0; i < reach.Radii.size(); ++i) {
                const std::optional<double> from = i == 0 ? std::nullopt : std::optional(reach.Radii[i - 1]);
                reach.AtRadius[i] = std::max(reach.AtRadius[i], PermittedAt(column, reach.Radii[i]));
                reach.Before[i] = std::max(reach.Before[i], PermittedBefore(column, from, reach.Radii[i]));
            }
        }
    }
    return true;
}

} // namespace velmarond
