#include "crane/core/CraneReachSummary.h"

#include "crane/boom/ChartReadingRadius.h"
#include "db/ChartPointRules.h"
#include "db/cSqliteDB.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

namespace velmarond {

namespace {

constexpr int kNoId = -1;

// Chart and crane ids are whole numbers in int range; any other value in
// those columns joins nothing.
const QString kChartsSql = QStringLiteral(
    "SELECT id, idkran FROM kranlast WHERE id BETWEEN -2147483648 AND 2147483647"
    " AND typeof(idkran) = 'integer' AND idkran BETWEEN -2147483648 AND 2147483647;");

// The chart points CranesThatCanLift counts, each radius of a column with
// its smaller load (ChartPointRules.h).
const QString kCellsSql = QStringLiteral("SELECT idkranlast, ") + ChartPointGroupLoad(QStringLiteral("kranlastdaten"))
    + QStringLiteral(", ausladung FROM kranlastdaten"
                     " WHERE typeof(idkranlast) = 'integer' AND idkranlast BETWEEN -2147483648 AND 2147483647"
                     " AND ausladung <> 1000 AND ")
    + ChartPointCondition(QStringLiteral("kranlastdaten")) + QStringLiteral(" GROUP BY ")
    + ChartPointGroup(QStringLiteral("kranlastdaten")) + QStringLiteral(";");

// Files whose summaries are kept: the crane databases of both units and a
// few more.
constexpr size_t kKeptFiles = 4;

std::mutex& KeptLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

CraneReachSummary::CraneReachSummary(const cSqliteDB& db) : m_db(db), m_stamp(db.StateStamp())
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
    return m_read.load(std::memory_order_acquire) && m_db.StateStamp() == m_stamp;
}

std::optional<bool> CraneReachSummary::CanLift(int craneId, double load, double radius) const
{
    if (!Current())
        return std::nullopt;
    const auto found = m_reaches->find(craneId);
    if (found == m_reaches->end())
        return false;
    const Reach& reach = found->second;
    const auto from = std::lower_bound(reach.Radii.begin(), reach.Radii.end(), ChartReadingRadius(radius));
    return from != reach.Radii.end() && reach.LoadFrom[size_t(from - reach.Radii.begin())] >= load;
}

void CraneReachSummary::Read(const QString& fileName, const std::stop_token& stop)
{
    cSqliteDB reader;
    if (!reader.OpenReader(fileName))
        return;
    auto reaches = std::make_shared<Reaches>();
    // One snapshot of the file for both tables. The file's state was taken
    // before: were the file written in between, the summary would be kept
    // under a state the file no longer has, and so never be used again.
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

    // Per crane, the greatest load at each radius.
    std::unordered_map<int, std::map<double, double>> loadAt;
    cSqliteDB::Statement cells = reader.Prepare(kCellsSql);
    while (!stop.stop_requested() && cells.Step()) {
        const auto chart = craneOfChart.find(cells.Integer(0, kNoId));
        if (chart == craneOfChart.end())
            continue;
        const double load = cells.StoredNumber(1);
        auto [at, added] = loadAt[chart->second].try_emplace(cells.StoredNumber(2), load);
        if (!added)
            at->second = std::max(at->second, load);
    }
    if (!cells.IsValid() || cells.Failed() || stop.stop_requested())
        return false;

    for (const auto& [crane, loads] : loadAt) {
        Reach& reach = reaches[crane];
        reach.Radii.reserve(loads.size());
        reach.LoadFrom.resize(loads.size());
        for (const auto& entry : loads)
            reach.Radii.push_back(entry.first);
        // From the largest radius inwards, the greatest load so far.
        double greatest = -std::numeric_limits<double>::infinity();
        size_t i = loads.size();
        for (auto entry = loads.rbegin(); entry != loads.rend(); ++entry) {
            greatest = std::max(greatest, entry->second);
            reach.LoadFrom[--i] = greatest;
        }
    }
    return true;
}

} // namespace velmarond
