#pragma once
// The crane comparison's cache: for every compared crane the largest load
// per boom type and radius, worked out once from the crane database's chart
// cells and kept in a small SQLite file of its own ("VLMCompare.dat" in the
// database folder), and the list of cranes the comparison page shows.
//
// A crane's cached rows stand only for the charts they were made from: each
// time the crane is added its rows are worked out from its chart cells
// again, and the cached rows of its UUID and the crane database's unit
// system (table "comparecheck") are used only while they equal those rows
// one by one; otherwise they are made again. A crane without a UUID cannot
// be recognised in another database and is never cached. The rows of the
// listed cranes are copied into a table of the connection's temporary
// database, which the comparison view reads. They stand for the crane
// database in the state it was in when they were listed (DatabaseFileState
// of its connection): in another state, and always while its state cannot
// be told, every listed crane's rows are read again before they are shown.
#include "db/CompareResults.h"
#include "db/DatabaseFileState.h"
#include "db/cSqliteDB.h"

#include <QString>
#include <QStringList>

#include <compare>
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

    static constexpr const char* kFileName = "VLMCompare.dat";
    // The cache's file and the files SQLite keeps beside it.
    static QStringList FileNames();

    CompareCache() = default;
    CompareCache(const CompareCache&) = delete;
    CompareCache& operator=(const CompareCache&) = delete;

    // Refused: a link or a special file stands at the cache's name (or at a
    // name SQLite keeps beside it); it is left alone and logged.
    enum class OpenResult { Opened, Created, CreateFailed, OpenFailed, Refused };
    // Opens the cache file in the folder (ending with "/"), or creates it
    // with its tables. A file that cannot be made, opened or is refused
    // leaves the cache without a connection: the cranes are listed without
    // values.
    OpenResult Open(const QString& databaseFolder);
    QString FileName() const { return m_fileName; }
    // After a refused Open: the name found holding a link or special file.
    QString RefusedName() const { return m_refusedName; }
    cSqliteDB& CompareDB() { return m_db; }

    // The cache's two tables and two indexes, statement by statement.
    void CreateTables();

    // The crane's record; nothing when the crane database has no such row.
    static std::optional<TKranData> ReadCrane(cSqliteDB& craneDb, int craneId);
    // True when that crane is listed already: the same UUID, or for a crane
    // without one the same crane database id.
    bool InList(const TKranData& crane) const;
    // Lists the crane and makes its rows available to the view: from the
    // cache while they equal the rows its charts give now, else (with a
    // UUID) cached anew in one transaction. A failing write lists the crane
    // without values.
    void Add(cSqliteDB& craneDb, TKranData crane, int databaseUnit);
    void RemoveAll();
    const std::vector<TKranData>& KranList() const { return m_list; }

    // The comparison table and the chart's lines of the listed cranes, as
    // the crane database gives them now.
    CompareResults FillResults(cSqliteDB& craneDb, int databaseUnit, const CompareFilter& filter);

private:
    // One boom type at one radius: the largest load of the crane's charts.
    struct MaxLoadRow
    {
        int boomType = 0;
        double radius = 0.0;
        double weight = 0.0;
        auto operator<=>(const MaxLoadRow&) const = default;
    };
    // A crane's rows in the order of boom type, radius and load, so that two
    // lists of the same rows compare equal.
    using MaxLoadRows = std::vector<MaxLoadRow>;

    void PrepareSessionTables();
    void List(cSqliteDB& craneDb, TKranData& crane, int slot, int databaseUnit);
    void ListAgainIfChanged(cSqliteDB& craneDb, int databaseUnit);
    int FindCached(const QString& uuid, int unit);
    MaxLoadRows CachedRows(int idCranes);
    int WriteRows(const QString& uuid, int cachedId, int unit, const MaxLoadRows& rows);
    static MaxLoadRows ReadCharts(cSqliteDB& craneDb, int craneId);
    static MaxLoadRows Sorted(MaxLoadRows rows);
    bool InsertRows(const QString& sql, int key, const MaxLoadRows& rows);
    void ListRows(int slot, const MaxLoadRows& rows);
    void ListCachedRows(int slot, int idCranes);
    std::vector<double> Radii();
    std::vector<ComparePoint> Points(int slot, const CompareFilter& filter);

    cSqliteDB m_db;
    QString m_fileName;
    QString m_refusedName;
    std::vector<TKranData> m_list;
    velmarond::DatabaseFileState m_listedFrom;  // the crane database's, when listed
};
