#include "db/CompareCache.h"

#include "app/ErrorLog.h"

#include "core/NumberText.h"
#include "db/ChartPointRules.h"
#include "db/CraneQueries.h"
#include "db/DatabaseFileState.h"
#include "db/SqliteSideFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// The chart cells a crane's comparison is made of: number cells of its
// charts below the reach row's radius. A cell whose radius or load is text
// carries no value the comparison could show; SQLite orders every text
// after every number, so the two comparisons leave such cells out.
constexpr const char* kCellsOfCrane =
    " FROM kranlast INNER JOIN kranlastdaten ON kranlastdaten.idkranlast=kranlast.id"
    " WHERE kranlast.idkran=? AND kranlastdaten.ausladung<1000 AND kranlastdaten.traglast<1e308";

// The crane's chart cells that are points of a chart (ChartPointRules.h),
// with the column each belongs to.
QString ChartPointsQuery()
{
    return QStringLiteral("SELECT kranlast.auslegertyp, kranlastdaten.idkranlast, kranlastdaten.cellx,"
                          " kranlastdaten.auslegerlaenge, kranlastdaten.ausladung, kranlastdaten.traglast")
        + QLatin1String(kCellsOfCrane) + QStringLiteral(" AND ")
        + velmarond::ChartPointCondition(QStringLiteral("kranlastdaten")) + QLatin1Char(';');
}

// A radius of a column of a chart.
struct ColumnRadius
{
    double chart;
    double cellX;
    double length;
    double radius;
    bool operator==(const ColumnRadius&) const = default;
};

struct ColumnRadiusHash
{
    std::size_t operator()(const ColumnRadius& key) const
    {
        return qHashMulti(0, key.chart, key.cellX, key.length, key.radius);
    }
};

QString Placeholders(std::size_t count)
{
    QString text;
    for (std::size_t i = 0; i < count; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return text;
}

} // namespace

QStringList CompareCache::FileNames()
{
    QStringList names{QLatin1String(kFileName)};
    for (const char* ending : velmarond::kSqliteSideFileEndings)
        names << QLatin1String(kFileName) + QLatin1String(ending);
    return names;
}

CompareCache::OpenResult CompareCache::Open(const QString& databaseFolder)
{
    m_fileName = databaseFolder + QLatin1String(kFileName);
    m_list.clear();
    m_refusedName = velmarond::DatabaseNameNotPlain(m_fileName);
    if (!m_refusedName.isEmpty()) {
        m_db.Close();
        WriteErrorLog(QStringLiteral("Comparison cache: ") + m_refusedName
                      + QStringLiteral(" is a link or no plain file, left as it is"));
        return OpenResult::Refused;
    }
    OpenResult result = OpenResult::Opened;
    if (QFileInfo::exists(m_fileName)) {
        if (!m_db.Open(m_fileName))
            result = OpenResult::OpenFailed;
    } else if (!m_db.Create(m_fileName) || !QFileInfo::exists(m_fileName)) {
        m_db.Close();
        result = OpenResult::CreateFailed;
    } else {
        CreateTables();
        result = OpenResult::Created;
    }
    PrepareSessionTables();
    return result;
}

void CompareCache::CreateTables()
{
    m_db.Exec(QStringLiteral("CREATE TABLE cranes(id INTEGER PRIMARY KEY,uuid TEXT);"));
    m_db.Exec(QStringLiteral(
        "CREATE TABLE maxload(id INTEGER PRIMARY KEY,idcranes INTEGER,boomtype INTEGER,radius FLOAT,weight FLOAT);"));
    m_db.Exec(QStringLiteral("CREATE INDEX maxload_radius ON maxload(radius);"));
    m_db.Exec(QStringLiteral("CREATE INDEX maxload_boomtype ON maxload(boomtype);"));
}

// The unit system of each cached crane's rows (beside a checksum column
// that earlier versions filled), a reach into a crane's rows, and the listed
// cranes' rows for the view (gone with the connection).
void CompareCache::PrepareSessionTables()
{
    if (!m_db.IsOpen())
        return;
    if (!m_db.ReadOnly()) {
        // A crane's rows are written while the user waits: a commit does
        // not wait for the disk. A lost last commit only means the rows are
        // made again; the write-ahead log keeps the file whole.
        m_db.Exec(QStringLiteral("PRAGMA journal_mode=WAL;"));
        m_db.Exec(QStringLiteral("PRAGMA synchronous=NORMAL;"));
        m_db.Exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS comparecheck(idcranes INTEGER PRIMARY KEY,unit INTEGER,checksum TEXT);"));
        m_db.Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS maxload_cranes ON maxload(idcranes);"));
    }
    m_db.Exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS compareload(slot INTEGER,boomtype INTEGER,"
                             "radius REAL,weight REAL);"));
    m_db.Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.compareload_slot ON compareload(slot,boomtype);"));
}

std::optional<CompareCache::TKranData> CompareCache::ReadCrane(cSqliteDB& craneDb, int craneId)
{
    const sqlite_result rows = craneDb.Query(
        QStringLiteral("SELECT bezeichnung, idhersteller, tragfaehigkeit, auslegerlaenge, quelle, uuid"
                       " FROM kran WHERE id=?;"),
        {craneId});
    if (rows.empty())
        return std::nullopt;
    const sqlite_fields& row = rows.front();
    TKranData crane;
    crane.CraneId = craneId;
    crane.Uuid = row.value("uuid");
    crane.Title = row.value("bezeichnung");
    crane.Manufacturer = GetManufacturerName(craneDb, velmarond::StrToIntDef(row.value("idhersteller"), -1));
    crane.LiftingCapacity = row.value("tragfaehigkeit");
    crane.MaxBoomLength = row.value("auslegerlaenge");
    crane.SourceReference = row.value("quelle");
    return crane;
}

bool CompareCache::InList(const TKranData& crane) const
{
    const bool byId = crane.Uuid.trimmed().isEmpty();
    for (const TKranData& listed : m_list) {
        if (byId ? listed.Uuid.trimmed().isEmpty() && listed.CraneId == crane.CraneId : listed.Uuid == crane.Uuid)
            return true;
    }
    return false;
}

void CompareCache::Add(cSqliteDB& craneDb, TKranData crane, int databaseUnit)
{
    ListAgainIfChanged(craneDb, databaseUnit);
    List(craneDb, crane, int(m_list.size()), databaseUnit);
    m_list.push_back(std::move(crane));
}

void CompareCache::List(cSqliteDB& craneDb, TKranData& crane, int slot, int databaseUnit)
{
    crane.IdCranes = -1;
    const MaxLoadRows rows = ReadCharts(craneDb, crane.CraneId);
    if (crane.Uuid.trimmed().isEmpty()) {
        ListRows(slot, rows);
    } else {
        const int cached = FindCached(crane.Uuid, databaseUnit);
        const bool holds = cached >= 0 && CachedRows(cached) == rows;
        crane.IdCranes = holds ? cached : WriteRows(crane.Uuid, cached, databaseUnit, rows);
        if (crane.IdCranes != -1)
            ListCachedRows(slot, crane.IdCranes);
    }
}

// The state is taken before anything is read: a commit in between leaves a
// state that the next look does not find, and so reads again.
void CompareCache::ListAgainIfChanged(cSqliteDB& craneDb, int databaseUnit)
{
    const velmarond::DatabaseFileState now = velmarond::DatabaseFileState::Of(craneDb);
    if (now == m_listedFrom)
        return;
    m_listedFrom = now;
    if (m_list.empty())
        return;
    if (m_db.IsOpen())
        m_db.Exec(QStringLiteral("DELETE FROM temp.compareload;"));
    for (int slot = 0; slot < int(m_list.size()); ++slot) {
        TKranData& listed = m_list[std::size_t(slot)];
        // Under its id the database may hold another crane now (another
        // file at the name): that one's loads never stand for the listed.
        std::optional<TKranData> record = ReadCrane(craneDb, listed.CraneId);
        if (!record || record->Uuid != listed.Uuid) {
            listed.IdCranes = -1;
            continue;
        }
        List(craneDb, *record, slot, databaseUnit);
        listed = std::move(*record);
    }
}

void CompareCache::RemoveAll()
{
    m_list.clear();
    if (m_db.IsOpen())
        m_db.Exec(QStringLiteral("DELETE FROM temp.compareload;"));
}

// The crane's cache id of this unit system; else one made before the unit
// was kept beside the rows; else -1.
int CompareCache::FindCached(const QString& uuid, int unit)
{
    cSqliteDB::Statement query = m_db.Prepare(QStringLiteral(
        "SELECT cranes.id, c.unit FROM cranes LEFT JOIN comparecheck c ON c.idcranes=cranes.id"
        " WHERE cranes.uuid=? ORDER BY cranes.id;"));
    if (!query.Bind({uuid}))
        return -1;
    int unchecked = -1;
    while (query.Step()) {
        const int id = query.Integer(0, -1);
        if (id < 0)
            continue;
        if (query.IsNull(1)) {
            if (unchecked < 0)
                unchecked = id;
        } else if (query.Integer(1, -1) == unit) {
            return id;
        }
    }
    return unchecked;
}

// The rows the cache holds under the id, read as the charts' rows are.
CompareCache::MaxLoadRows CompareCache::CachedRows(int idCranes)
{
    MaxLoadRows rows;
    cSqliteDB::Statement query =
        m_db.Prepare(QStringLiteral("SELECT boomtype, radius, weight FROM main.maxload WHERE idcranes=?;"));
    if (!query.Bind({idCranes}))
        return rows;
    while (query.Step())
        rows.push_back({query.Integer(0, -1), query.Number(1), query.Number(2)});
    return query.Failed() ? MaxLoadRows{} : Sorted(std::move(rows));
}

// Writes the crane's rows, its unit and (for a crane new to the cache) its
// cranes row in one transaction: the crane's cache id, or -1 when any of it
// failed and nothing was kept. The checksum column is left empty: a version
// that trusted its sums finds none to trust and makes the rows again.
int CompareCache::WriteRows(const QString& uuid, int cachedId, int unit, const MaxLoadRows& rows)
{
    int id = cachedId;
    const bool written = m_db.Transaction([&] {
        if (id < 0) {
            if (!m_db.Exec(QStringLiteral("INSERT INTO cranes(uuid) VALUES (?);"), {uuid}))
                return false;
            id = int(m_db.LastInsertRowId());
        } else if (!m_db.Exec(QStringLiteral("DELETE FROM maxload WHERE idcranes=?;"), {id})) {
            return false;
        }
        if (!m_db.Exec(QStringLiteral("INSERT OR REPLACE INTO comparecheck(idcranes,unit,checksum) VALUES (?,?,'');"),
                       {id, unit}))
            return false;
        return InsertRows(QStringLiteral("INSERT INTO maxload(idcranes,boomtype,radius,weight) VALUES (?,?,?,?);"), id,
                          rows);
    });
    return written ? id : -1;
}

// Each row under the key, by the statement's four placeholders.
bool CompareCache::InsertRows(const QString& sql, int key, const MaxLoadRows& rows)
{
    cSqliteDB::Statement insert = m_db.Prepare(sql);
    for (const MaxLoadRow& row : rows) {
        if (!insert.Bind({key, row.boomType, row.radius, row.weight}))
            return false;
        insert.Step();
        if (insert.Failed())
            return false;
    }
    return true;
}

// The largest load of every boom type at every radius of the crane, over
// all its charts (radii that differ in value stay apart).
CompareCache::MaxLoadRows CompareCache::ReadCharts(cSqliteDB& craneDb, int craneId)
{
    MaxLoadRows rows;
    cSqliteDB::Statement query = craneDb.Prepare(ChartPointsQuery());
    if (!query.Bind({craneId}))
        return rows;
    // Of the loads at one radius of a column the smaller; of the columns'
    // the largest at each radius of each boom type.
    std::unordered_map<ColumnRadius, MaxLoadRow, ColumnRadiusHash> points;
    while (query.Step()) {
        const MaxLoadRow point{query.Integer(0, -1), query.Number(4), velmarond::ChartPointLoad(query.Number(5))};
        const auto [at, added] = points.try_emplace(
            ColumnRadius{query.Number(1), query.Number(2), query.Number(3), point.radius}, point);
        if (!added)
            at->second.weight = std::min(at->second.weight, point.weight);
    }
    std::map<std::pair<int, double>, double> largest;
    for (const auto& entry : points) {
        const MaxLoadRow& point = entry.second;
        const auto [at, added] = largest.try_emplace({point.boomType, point.radius}, point.weight);
        if (!added)
            at->second = std::max(at->second, point.weight);
    }
    rows.reserve(largest.size());
    for (const auto& [key, weight] : largest)
        rows.push_back({key.first, key.second, weight});
    return Sorted(std::move(rows));
}

CompareCache::MaxLoadRows CompareCache::Sorted(MaxLoadRows rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CompareCache::ListRows(int slot, const MaxLoadRows& rows)
{
    const bool listed = m_db.Transaction([&] {
        return InsertRows(
            QStringLiteral("INSERT INTO temp.compareload(slot,boomtype,radius,weight) VALUES (?,?,?,?);"), slot, rows);
    });
    if (!listed && m_db.IsOpen())
        m_db.Exec(QStringLiteral("DELETE FROM temp.compareload WHERE slot=?;"), {slot});
}

void CompareCache::ListCachedRows(int slot, int idCranes)
{
    m_db.Exec(QStringLiteral("INSERT INTO temp.compareload(slot,boomtype,radius,weight)"
                             " SELECT ?, boomtype, radius, weight FROM main.maxload WHERE idcranes=?;"),
              {slot, idCranes});
}

std::vector<double> CompareCache::Radii()
{
    std::vector<double> radii;
    cSqliteDB::Statement query = m_db.Prepare(QStringLiteral("SELECT DISTINCT radius FROM temp.compareload ORDER BY radius;"));
    while (query.Step())
        radii.push_back(query.Number(0));
    return radii;
}

std::vector<ComparePoint> CompareCache::Points(int slot, const CompareFilter& filter)
{
    std::vector<ComparePoint> points;
    if (!filter.AllBoomTypes && filter.BoomTypes.empty())
        return points;
    QString sql = QStringLiteral("SELECT radius, max(weight) FROM temp.compareload WHERE slot=?");
    cSqliteDB::Values values{slot};
    if (!filter.AllBoomTypes) {
        sql += QStringLiteral(" AND boomtype IN (") + Placeholders(filter.BoomTypes.size()) + QLatin1Char(')');
        values.insert(values.end(), filter.BoomTypes.begin(), filter.BoomTypes.end());
    }
    sql += QStringLiteral(" GROUP BY radius ORDER BY radius;");
    cSqliteDB::Statement query = m_db.Prepare(sql);
    if (!query.Bind(values))
        return points;
    while (query.Step())
        points.push_back({query.Number(0), query.Number(1)});
    return points;
}

CompareResults CompareCache::FillResults(cSqliteDB& craneDb, int databaseUnit, const CompareFilter& filter)
{
    CompareResults results;
    ListAgainIfChanged(craneDb, databaseUnit);
    if (m_list.empty())
        return results;
    results.Radii = Radii();
    for (int slot = 0; slot < int(m_list.size()); ++slot) {
        CompareColumn column;
        column.Title = m_list[std::size_t(slot)].Title;
        column.Color = velmarond::CompareSeriesColor(slot);
        column.Points = Points(slot, filter);
        column.Weights.resize(results.Radii.size());
        std::size_t next = 0;
        for (std::size_t row = 0; row < results.Radii.size() && next < column.Points.size(); ++row) {
            while (next < column.Points.size() && column.Points[next].Radius < results.Radii[row])
                ++next;
            if (next < column.Points.size() && column.Points[next].Radius == results.Radii[row])
                column.Weights[row] = column.Points[next].Weight;
        }
        results.Columns.push_back(std::move(column));
    }
    return results;
}
