#pragma once
// The crane comparison's cache: for every compared crane the largest load
// per boom type and radius, worked out once from the crane database's chart
// cells and kept in a small SQLite file of its own ("VLMCompare.dat" in the
// database folder), and the list of cranes the comparison page shows.
//
// A crane's cached rows stand only for the charts they were made from: they
// are reused while the crane's UUID, the crane database's unit system and a
// checksum of the crane's chart cells (table "comparecheck") still match,
// and are made again otherwise. A crane without a UUID cannot be recognised
// in another database and is never cached. The rows of the listed cranes
// are copied into a table of the connection's temporary database, which the
// comparison view reads.
#include "db/CompareResults.h"
#include "db/cSqliteDB.h"

#include <QString>

#include <optional>
#include <vector>

class CompareCache
{
public:
    // One compared crane, as the crane database describes it.
    struct TKranData
    {
        int IdCranes = -1;  // cranes.id in the cache; -1 when not cached
        int CraneId = -1;   // kran.id in the crane database
        QString Uuid;
        QString Title;
        QString Manufacturer;
        QString LiftingCapacity;
        QString MaxBoomLength;
        QString SourceReference;
    };

    // What the chart cells of a crane sum up to (radius below 1000, number
    // cells only): their count, and sums over radius, load and boom type.
    struct Checksum
    {
        qint64 cells = 0;
        double radii = 0.0;
        double loads = 0.0;
        double moments = 0.0;     // radius x load
        double boomTypes = 0.0;   // boom-type code of every cell
        double boomLoads = 0.0;   // boom-type code x load
        // As kept in the cache.
        QString Text() const;
    };

    static constexpr const char* kFileName = "VLMCompare.dat";

    CompareCache() = default;
    CompareCache(const CompareCache&) = delete;
    CompareCache& operator=(const CompareCache&) = delete;

    enum class OpenResult { Opened, Created, CreateFailed, OpenFailed };
    // Opens the cache file in the folder (ending with "/"), or creates it
    // with its tables. A file that cannot be made or opened leaves the cache
    // without a connection: the cranes are listed without values.
    OpenResult Open(const QString& databaseFolder);
    QString FileName() const { return m_fileName; }
    cSqliteDB& CompareDB() { return m_db; }

    // The cache's two tables and two indexes, statement by statement.
    void CreateTables();

    // The crane's record; nothing when the crane database has no such row.
    static std::optional<TKranData> ReadCrane(cSqliteDB& craneDb, int craneId);
    // True when that crane is listed already: the same UUID, or for a crane
    // without one the same crane database id.
    bool InList(const TKranData& crane) const;
    // Lists the crane and makes its rows available to the view: from the
    // cache while they match, else worked out and (with a UUID) cached in
    // one transaction. A failing write lists the crane without values.
    void Add(cSqliteDB& craneDb, TKranData crane, int databaseUnit);
    void RemoveAll();
    const std::vector<TKranData>& KranList() const { return m_list; }

    // The comparison table and the chart's lines of the listed cranes.
    CompareResults FillResults(const CompareFilter& filter);

private:
    struct CachedCrane
    {
        int id = -1;
        bool matches = false;
    };
    struct MaxLoadRow
    {
        int boomType = 0;
        double radius = 0.0;
        double weight = 0.0;
    };
    struct ChartRows
    {
        std::vector<MaxLoadRow> rows;
        Checksum checksum;
    };

    void PrepareSessionTables();
    CachedCrane FindCached(const QString& uuid, int unit, const Checksum& checksum);
    int WriteRows(const QString& uuid, int cachedId, int unit, const Checksum& checksum,
                  const std::vector<MaxLoadRow>& rows);
    static ChartRows ReadCharts(cSqliteDB& craneDb, int craneId);
    bool InsertRows(const QString& sql, int key, const std::vector<MaxLoadRow>& rows);
    void ListRows(int slot, const std::vector<MaxLoadRow>& rows);
    void ListCachedRows(int slot, int idCranes);
    std::vector<double> Radii();
    std::vector<ComparePoint> Points(int slot, const CompareFilter& filter);

    cSqliteDB m_db;
    QString m_fileName;
    std::vector<TKranData> m_list;
};
