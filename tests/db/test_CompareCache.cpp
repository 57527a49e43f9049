// The crane comparison's cache beside copies of both sample databases: its
// schema, the rows it keeps and when it makes them again, a failing write,
// cranes without UUID, the figures the comparison view shows, and that they
// are the crane database's as it is when they are shown.
#include <gtest/gtest.h>

#include "db/CompareCache.h"
#include "support/DatabaseFileTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using testsupport::FirstValue;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

constexpr const char* kMetricUuid = "{00000000-0000-4000-8000-0000000000A1}";

// One chart cell of a crane made for a test: radius and load as stored text.
struct Cell
{
    int chart;
    int boomType;
    const char* radius;
    const char* load;
};

class CompareCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(metric.Open(testsupport::CopySampleDatabase(dir)));
        ASSERT_TRUE(imperial.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond-us.dat"))));
    }

    // A cache as a new comparison page opens it.
    std::unique_ptr<CompareCache> OpenCache()
    {
        auto cache = std::make_unique<CompareCache>();
        cache->Open(folder);
        return cache;
    }

    static void Add(CompareCache& cache, cSqliteDB& db, int craneId, int unit)
    {
        const std::optional<CompareCache::TKranData> crane = CompareCache::ReadCrane(db, craneId);
        ASSERT_TRUE(crane.has_value()) << craneId;
        cache.Add(db, *crane, unit);
    }

    static int MaxLoadRows(CompareCache& cache, int idCranes)
    {
        return FirstValue(cache.CompareDB(), QStringLiteral("SELECT count(*) FROM maxload WHERE idcranes=?;"),
                          {idCranes})
            .toInt();
    }

    // (boom type, radius) -> largest load, read from the crane database on
    // its own.
    static std::map<std::pair<int, double>, double> Expected(cSqliteDB& db, int craneId)
    {
        std::map<std::pair<int, double>, double> loads;
        for (const sqlite_fields& row :
             db.Query(QStringLiteral("SELECT k.auslegertyp, d.ausladung, d.traglast FROM kranlastdaten d"
                                     " JOIN kranlast k ON d.idkranlast=k.id WHERE k.idkran=? AND d.ausladung<1000;"),
                      {craneId})) {
            const std::pair<int, double> key{row.value(0).toInt(), row.value(1).toDouble()};
            const double load = row.value(2).toDouble();
            loads[key] = loads.count(key) ? std::max(loads[key], load) : load;
        }
        return loads;
    }

    static std::map<std::pair<int, double>, double> Cached(CompareCache& cache, int idCranes)
    {
        std::map<std::pair<int, double>, double> loads;
        for (const sqlite_fields& row : cache.CompareDB().Query(
                 QStringLiteral("SELECT boomtype, radius, weight FROM maxload WHERE idcranes=?;"), {idCranes}))
            loads[{row.value(0).toInt(), row.value(1).toDouble()}] = row.value(2).toDouble();
        return loads;
    }

    // The largest load that the comparison shows for the crane in the
    // column at the radius: in its list cell and as a point of its line.
    static std::optional<double> ShownAt(const CompareResults& results, std::size_t column, double radius)
    {
        const auto row = std::find(results.Radii.begin(), results.Radii.end(), radius);
        if (row == results.Radii.end() || column >= results.Columns.size())
            return std::nullopt;
        const CompareColumn& crane = results.Columns[column];
        const std::optional<double> cell = crane.Weights[std::size_t(row - results.Radii.begin())];
        const auto point = std::find_if(crane.Points.begin(), crane.Points.end(),
                                        [radius](const ComparePoint& p) { return p.Radius == radius; });
        EXPECT_EQ(point == crane.Points.end() ? std::nullopt : std::optional<double>(point->Weight), cell) << radius;
        return cell;
    }

    // Sample crane 1's first main-boom chart holds 50 t and 41 t at 4 m, the
    // largest loads of any chart there. Made 46 t and 45 t, the crane keeps
    // its number of cells and every sum over its radii, loads and boom
    // types; its largest load at 4 m is now 46 t.
    void MoveLoadBetweenTheTwoCellsAt4m()
    {
        const QString cells = QStringLiteral(
            " FROM kranlastdaten WHERE ausladung=4 AND traglast IN (50, 41)"
            " AND idkranlast=(SELECT min(id) FROM kranlast WHERE idkran=1 AND auslegertyp=0)");
        ASSERT_EQ(FirstValue(metric, QStringLiteral("SELECT count(*)") + cells), QStringLiteral("2"));
        ASSERT_TRUE(metric.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast=CASE traglast WHEN 50 THEN 46 ELSE 45 END"
                                               " WHERE id IN (SELECT id") + cells + QStringLiteral(");")));
        ASSERT_EQ(Expected(metric, 1).at({0, 4.0}), 46.0);
    }

    // Counts the rows written into the cache's maxload table from now on.
    static void CountWrites(CompareCache& cache)
    {
        ASSERT_TRUE(cache.CompareDB().Exec(QStringLiteral("CREATE TEMP TABLE written(n INTEGER);")));
        ASSERT_TRUE(cache.CompareDB().Exec(QStringLiteral(
            "CREATE TEMP TRIGGER count_writes AFTER INSERT ON main.maxload BEGIN INSERT INTO written VALUES (1); END;")));
    }
    static int Writes(CompareCache& cache)
    {
        return FirstValue(cache.CompareDB(), QStringLiteral("SELECT count(*) FROM temp.written;")).toInt();
    }

    // A crane of the test's own in the metric copy.
    void MakeCrane(int craneId, const QString& uuid, const std::vector<Cell>& cells)
    {
        ASSERT_TRUE(metric.Exec(QStringLiteral("INSERT INTO kran(id, uuid, bezeichnung, idhersteller) VALUES (?, ?, ?, 1);"),
                                {craneId, uuid, QStringLiteral("Test %1").arg(craneId)}));
        for (const Cell& cell : cells) {
            const int chart = craneId * 100 + cell.chart;
            ASSERT_TRUE(metric.Exec(QStringLiteral("INSERT OR IGNORE INTO kranlast(id, idkran, auslegertyp) VALUES (?, ?, ?);"),
                                    {chart, craneId, cell.boomType}));
            ASSERT_TRUE(metric.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, ausladung)"
                                                   " VALUES (?, 1, 1, ?, ?);"),
                                    {chart, QString::fromLatin1(cell.load), QString::fromLatin1(cell.radius)}));
        }
    }

    QTemporaryDir dir;
    QString folder;
    testsupport::ScopedErrorLog log;
    cSqliteDB metric;
    cSqliteDB imperial;
};

TEST_F(CompareCacheTest, ANewCacheFileHoldsTheTablesAndIndexesOfTheFourStatements)
{
    {
        CompareCache cache;
        EXPECT_EQ(cache.Open(folder), CompareCache::OpenResult::Created);
    }
    ASSERT_TRUE(QFile::exists(folder + QLatin1String(CompareCache::kFileName)));
    cSqliteDB file;
    ASSERT_TRUE(file.Open(folder + QLatin1String(CompareCache::kFileName)));
    const struct
    {
        const char* name;
        const char* sql;
    } expected[] = {
        {"cranes", "CREATE TABLE cranes(id INTEGER PRIMARY KEY,uuid TEXT)"},
        {"maxload", "CREATE TABLE maxload(id INTEGER PRIMARY KEY,idcranes INTEGER,boomtype INTEGER,radius FLOAT,weight FLOAT)"},
        {"maxload_radius", "CREATE INDEX maxload_radius ON maxload(radius)"},
        {"maxload_boomtype", "CREATE INDEX maxload_boomtype ON maxload(boomtype)"},
    };
    for (const auto& entry : expected)
        EXPECT_EQ(FirstValue(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name=?;"), {entry.name}),
                  QLatin1String(entry.sql));
    file.Close();
    CompareCache again;
    EXPECT_EQ(again.Open(folder), CompareCache::OpenResult::Opened);
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CompareCacheTest, ACraneIsCachedOnceWithTheLargestLoadOfEachBoomTypeAndRadius)
{
    int id = -1;
    {
        auto cache = OpenCache();
        Add(*cache, metric, 1, 0);
        id = cache->KranList().front().IdCranes;
        ASSERT_GT(id, 0);
        EXPECT_EQ(Cached(*cache, id), Expected(metric, 1));
        EXPECT_EQ(cache->KranList().front().Title, QStringLiteral("QT 60-4"));
        EXPECT_EQ(cache->KranList().front().SourceReference, QStringLiteral("Sample chart book p.12"));
    }
    // A later page finds the rows as they are: any write to them would fail.
    auto cache = OpenCache();
    ASSERT_TRUE(cache->CompareDB().Exec(QStringLiteral(
        "CREATE TEMP TRIGGER nowrite BEFORE INSERT ON main.maxload BEGIN SELECT RAISE(ABORT, 'no write'); END;")));
    Add(*cache, metric, 1, 0);
    EXPECT_EQ(cache->KranList().front().IdCranes, id);
    EXPECT_EQ(FirstValue(cache->CompareDB(), QStringLiteral("SELECT count(*) FROM cranes;")), QStringLiteral("1"));
    const CompareResults results = cache->FillResults(metric, 0, {});
    ASSERT_EQ(results.Columns.size(), 1u);
    EXPECT_FALSE(results.Columns.front().Points.empty());
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(CompareCacheTest, TheImperialFileNeverReusesAMetricRow)
{
    // The same crane in both files: one UUID.
    ASSERT_TRUE(imperial.Exec(QStringLiteral("UPDATE kran SET uuid=? WHERE id=1;"), {kMetricUuid}));
    auto cache = OpenCache();
    Add(*cache, metric, 1, 0);
    const int metricId = cache->KranList().front().IdCranes;
    cache->RemoveAll();
    Add(*cache, imperial, 1, 1);
    const int imperialId = cache->KranList().front().IdCranes;
    ASSERT_GT(imperialId, 0);
    EXPECT_NE(imperialId, metricId);
    EXPECT_EQ(Cached(*cache, imperialId), Expected(imperial, 1));
    EXPECT_NE(Cached(*cache, imperialId), Cached(*cache, metricId));
    // And back: the metric rows are still the metric crane's.
    cache->RemoveAll();
    Add(*cache, metric, 1, 0);
    EXPECT_EQ(cache->KranList().front().IdCranes, metricId);
    EXPECT_EQ(Cached(*cache, metricId), Expected(metric, 1));
}

TEST_F(CompareCacheTest, AnEditedChartCellRebuildsTheCranesRows)
{
    auto cache = OpenCache();
    Add(*cache, metric, 2, 0);
    const int id = cache->KranList().front().IdCranes;
    const int rows = MaxLoadRows(*cache, id);
    ASSERT_TRUE(metric.Exec(QStringLiteral(
        "UPDATE kranlastdaten SET traglast=traglast+7.5 WHERE id=(SELECT d.id FROM kranlastdaten d JOIN kranlast k"
        " ON d.idkranlast=k.id WHERE k.idkran=2 AND d.ausladung<1000 ORDER BY d.traglast DESC LIMIT 1);")));
    auto later = OpenCache();
    Add(*later, metric, 2, 0);
    EXPECT_EQ(later->KranList().front().IdCranes, id);
    EXPECT_EQ(Cached(*later, id), Expected(metric, 2));
    EXPECT_EQ(MaxLoadRows(*later, id), rows);
}

TEST_F(CompareCacheTest, LoadMovedBetweenTwoCellsOfOneRadiusShowsTheNewLargestLoad)
{
    int id = -1;
    {
        auto page = OpenCache();
        Add(*page, metric, 1, 0);
        id = page->KranList().front().IdCranes;
        EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {}), 0, 4.0), 50.0);
    }
    MoveLoadBetweenTheTwoCellsAt4m();
    auto page = OpenCache();
    Add(*page, metric, 1, 0);
    EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {}), 0, 4.0), 46.0);
    EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {false, {0}}), 0, 4.0), 46.0);
    EXPECT_EQ(page->KranList().front().IdCranes, id);
    EXPECT_EQ(Cached(*page, id), Expected(metric, 1));
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

// The charts' points as the look-up reads them: of 40 and 38 t at 12 m of
// one column the smaller, no point at -2 m, and a load of -5 t no load.
TEST_F(CompareCacheTest, TheCacheHoldsTheChartPointsTheLookUpReads)
{
    MakeCrane(70, QStringLiteral("{00000000-0000-4000-8000-000000000070}"),
              {{1, 0, "11", "44"}, {1, 0, "12", "40"}, {1, 0, "12", "38"}, {1, 0, "13", "34"}, {1, 0, "-2", "100"},
               {1, 0, "5", "-5"}, {2, 0, "5", "30"}});
    auto page = OpenCache();
    Add(*page, metric, 70, 0);
    const std::map<std::pair<int, double>, double> expected{
        {{0, 5.0}, 30.0}, {{0, 11.0}, 44.0}, {{0, 12.0}, 38.0}, {{0, 13.0}, 34.0}};
    EXPECT_EQ(Cached(*page, page->KranList().front().IdCranes), expected);
    EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {}), 0, 12.0), 38.0);
}

// A cache file of an earlier version: with the crane's unit and a checksum
// of sums beside its rows, or with its rows alone. Rows that still are the
// charts' are used as they stand; any others are made again.
TEST_F(CompareCacheTest, ACacheOfAnEarlierVersionIsUsedWhileItsRowsHoldAndMadeAgainOtherwise)
{
    // The sums that version kept for sample crane 1: cells, radii, loads,
    // radius x load, boom types, boom type x load. The edit keeps them all.
    const char* const sums =
        "UPDATE comparecheck SET checksum='277;4730;2598.3000000000006;22345.999999999993;530;989';";
    const struct
    {
        const char* name;
        const char* earlierChecks;  // what stands beside the rows
        bool chartsEdited;
        double shownAt4m;
    } cases[] = {
        {"sums, charts as cached", sums, false, 50.0},
        {"sums, charts edited", sums, true, 46.0},
        {"rows alone, charts as cached", "DELETE FROM comparecheck;", false, 50.0},
        {"rows alone, charts edited", "DELETE FROM comparecheck;", true, 46.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        folder = caseDir.path() + QLatin1Char('/');
        metric.Close();
        ASSERT_TRUE(metric.Open(testsupport::CopySampleDatabase(caseDir)));
        int id = -1;
        {
            auto earlier = OpenCache();
            Add(*earlier, metric, 1, 0);
            id = earlier->KranList().front().IdCranes;
            ASSERT_TRUE(earlier->CompareDB().Exec(QString::fromLatin1(c.earlierChecks)));
        }
        if (c.chartsEdited)
            MoveLoadBetweenTheTwoCellsAt4m();
        auto page = OpenCache();
        CountWrites(*page);
        Add(*page, metric, 1, 0);
        EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {}), 0, 4.0), c.shownAt4m);
        EXPECT_EQ(page->KranList().front().IdCranes, id);
        EXPECT_EQ(Cached(*page, id), Expected(metric, 1));
        EXPECT_EQ(Writes(*page) > 0, c.chartsEdited);
    }
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CompareCacheTest, AFailingThirdInsertKeepsNoRowsForThatCraneAndIsLogged)
{
    auto cache = OpenCache();
    ASSERT_TRUE(cache->CompareDB().Exec(QStringLiteral(
        "CREATE TEMP TRIGGER third BEFORE INSERT ON main.maxload"
        " WHEN (SELECT count(*) FROM main.maxload WHERE idcranes=NEW.idcranes)=2"
        " BEGIN SELECT RAISE(ABORT, 'third row refused'); END;")));
    Add(*cache, metric, 1, 0);
    ASSERT_EQ(cache->KranList().size(), 1u);
    EXPECT_EQ(cache->KranList().front().IdCranes, -1);
    EXPECT_EQ(FirstValue(cache->CompareDB(), QStringLiteral("SELECT count(*) FROM maxload;")), QStringLiteral("0"));
    EXPECT_EQ(FirstValue(cache->CompareDB(), QStringLiteral("SELECT count(*) FROM cranes;")), QStringLiteral("0"));
    EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("maxload")));
    const CompareResults results = cache->FillResults(metric, 0, {});
    ASSERT_EQ(results.Columns.size(), 1u);
    EXPECT_TRUE(results.Columns.front().Points.empty());
    EXPECT_TRUE(results.Radii.empty());
}

TEST_F(CompareCacheTest, CranesWithoutUuidAreComparedByIdAndNeverCached)
{
    ASSERT_TRUE(metric.Exec(QStringLiteral("UPDATE kran SET uuid='' WHERE id IN (1, 2);")));
    auto cache = OpenCache();
    Add(*cache, metric, 1, 0);
    const std::optional<CompareCache::TKranData> second = CompareCache::ReadCrane(metric, 2);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(cache->InList(*second));
    cache->Add(metric, *second, 0);
    EXPECT_TRUE(cache->InList(*second));
    ASSERT_EQ(cache->KranList().size(), 2u);
    EXPECT_EQ(FirstValue(cache->CompareDB(), QStringLiteral("SELECT count(*) FROM cranes;")), QStringLiteral("0"));
    EXPECT_EQ(FirstValue(cache->CompareDB(), QStringLiteral("SELECT count(*) FROM maxload;")), QStringLiteral("0"));
    const CompareResults results = cache->FillResults(metric, 0, {});
    ASSERT_EQ(results.Columns.size(), 2u);
    for (const CompareColumn& column : results.Columns)
        EXPECT_FALSE(column.Points.empty()) << column.Title.toStdString();
}

TEST_F(CompareCacheTest, AUuidIsBoundAsItStands)
{
    const QString uuid = QStringLiteral("x'); DROP TABLE cranes; --");
    ASSERT_TRUE(metric.Exec(QStringLiteral("UPDATE kran SET uuid=? WHERE id=3;"), {uuid}));
    auto cache = OpenCache();
    Add(*cache, metric, 3, 0);
    EXPECT_GT(cache->KranList().front().IdCranes, 0);
    EXPECT_EQ(FirstValue(cache->CompareDB(), QStringLiteral("SELECT uuid FROM cranes;")), uuid);
}

TEST_F(CompareCacheTest, RadiiMatchByValueAndEveryRadiusShowsItsLargestLoad)
{
    MakeCrane(50, QStringLiteral("{test-50}"),
              {{1, 0, "3.0", "50"}, {1, 0, "3.5", "40"}, {1, 0, "4.0", "45"}, {1, 0, "2.75", "60"},
               {1, 0, "2.8", "55"}, {1, 0, "1000", "99"}, {1, 0, "n/a", "70"}, {1, 0, "5.0", "n/a"},
               {2, 0, "3.0", "52"}, {3, 10, "3.0", "30"}});
    auto cache = OpenCache();
    Add(*cache, metric, 50, 0);
    const int id = cache->KranList().front().IdCranes;
    // Two boom types at 3.0 stay two rows; two charts of one boom type give one.
    EXPECT_EQ(MaxLoadRows(*cache, id), 6);
    EXPECT_EQ(Cached(*cache, id).at({0, 3.0}), 52.0);
    const CompareResults results = cache->FillResults(metric, 0, {});
    EXPECT_EQ(results.Radii, (std::vector<double>{2.75, 2.8, 3.0, 3.5, 4.0}));
    // The load at 3.5 is below the one at 4.0, as the chart gives it: its
    // cell and its point stay.
    for (const auto& [radius, load] : {std::pair{2.75, 60.0}, {2.8, 55.0}, {3.0, 52.0}, {3.5, 40.0}, {4.0, 45.0}})
        EXPECT_EQ(ShownAt(results, 0, radius), load) << radius;
    EXPECT_EQ(results.Columns.front().Points.size(), 5u);
}

// Sample crane 2 (VK 300) lifts 185 t at 8 m, 145 t at 10 m and 165.2 t at
// 12 m in every chart that reaches there; beside sample crane 1, each of
// its radii shows what its charts give, and its line passes through every
// one of them.
TEST_F(CompareCacheTest, ALoadThatRisesWithTheRadiusIsShownAsTheChartsGiveIt)
{
    auto cache = OpenCache();
    Add(*cache, metric, 1, 0);
    Add(*cache, metric, 2, 0);
    const CompareResults results = cache->FillResults(metric, 0, {});
    for (const auto& [radius, load] : {std::pair{8.0, 185.0}, {10.0, 145.0}, {12.0, 165.2}})
        EXPECT_EQ(ShownAt(results, 1, radius), load) << radius;
    // Over all boom types, the largest load at each radius.
    std::map<double, double> byRadius;
    for (const auto& [key, load] : Expected(metric, 2)) {
        const auto [at, added] = byRadius.try_emplace(key.second, load);
        at->second = std::max(at->second, load);
    }
    ASSERT_EQ(results.Columns[1].Points.size(), byRadius.size());
    for (const ComparePoint& point : results.Columns[1].Points)
        EXPECT_EQ(point.Weight, byRadius[point.Radius]) << point.Radius;
    std::size_t cells = 0;
    for (const std::optional<double>& weight : results.Columns[1].Weights)
        cells += weight.has_value();
    EXPECT_EQ(cells, byRadius.size()) << "no cell emptied";
}

// Every chart of sample crane 2 lifts 145 t at 10 m; made 140 t.
const char* const kLiftLessAt10m =
    "UPDATE kranlastdaten SET traglast=140 WHERE ausladung=10 AND traglast=145"
    " AND idkranlast IN (SELECT id FROM kranlast WHERE idkran=2);";

// What a new comparison page of the crane shows at the radius.
std::optional<double> FreshAt(const QString& folder, cSqliteDB& db, int craneId, double radius)
{
    CompareCache fresh;
    fresh.Open(folder);
    fresh.Add(db, *CompareCache::ReadCrane(db, craneId), 0);
    const CompareResults results = fresh.FillResults(db, 0, {});
    const auto row = std::find(results.Radii.begin(), results.Radii.end(), radius);
    return row == results.Radii.end() ? std::nullopt : results.Columns.front().Weights[std::size_t(row - results.Radii.begin())];
}

TEST_F(CompareCacheTest, ACommitOfAnotherProgramWithinOneTickIsShown)
{
    QTemporaryDir walDir;
    const QString path = testsupport::CopySampleDatabase(walDir);
    testsupport::MakeWriteAhead(path);
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    auto page = OpenCache();
    Add(*page, db, 2, 0);
    EXPECT_EQ(ShownAt(page->FillResults(db, 0, {}), 0, 10.0), 145.0);
    testsupport::WriteWithinOneTick(path, QString::fromLatin1(kLiftLessAt10m));
    EXPECT_EQ(ShownAt(page->FillResults(db, 0, {}), 0, 10.0), 140.0);
    EXPECT_EQ(ShownAt(page->FillResults(db, 0, {false, {0}}), 0, 10.0), 140.0);
    EXPECT_EQ(FreshAt(folder, db, 2, 10.0), 140.0);
}

TEST_F(CompareCacheTest, AFileRenamedOverTheCraneDatabaseIsShownOnceItIsOpened)
{
    const QString path = metric.FileName();
    const QString newer = dir.filePath(QStringLiteral("newer.dat"));
    ASSERT_TRUE(QFile::copy(path, newer));
    // Under crane 1's id the new file holds another crane.
    testsupport::WriteAsAnotherProgram(
        newer, QString::fromLatin1(kLiftLessAt10m) + QStringLiteral("UPDATE kran SET uuid='{another}' WHERE id=1;"));
    auto page = OpenCache();
    Add(*page, metric, 2, 0);
    Add(*page, metric, 1, 0);
    EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {}), 0, 10.0), 145.0);
    testsupport::RenameOver(newer, path);
    // The connection reads the file it opened, as a new page would.
    EXPECT_EQ(ShownAt(page->FillResults(metric, 0, {}), 0, 10.0), 145.0);
    EXPECT_EQ(FreshAt(folder, metric, 2, 10.0), 145.0);
    metric.Close();
    ASSERT_TRUE(metric.Open(path));
    const CompareResults reopened = page->FillResults(metric, 0, {});
    EXPECT_EQ(ShownAt(reopened, 0, 10.0), 140.0);
    EXPECT_EQ(FreshAt(folder, metric, 2, 10.0), 140.0);
    // Crane 1 is no crane of this file: its column keeps its record and
    // shows no load.
    ASSERT_EQ(reopened.Columns.size(), 2u);
    EXPECT_EQ(reopened.Columns[1].Title, QStringLiteral("QT 60-4"));
    EXPECT_TRUE(reopened.Columns[1].Points.empty());
    EXPECT_EQ(page->KranList()[1].IdCranes, -1);
}

TEST_F(CompareCacheTest, TheBoomTypeFilterKeepsEveryRadiusRow)
{
    MakeCrane(51, QStringLiteral("{test-51}"), {{1, 0, "3.0", "50"}, {1, 0, "4.0", "45"}, {2, 10, "6.0", "20"}});
    auto cache = OpenCache();
    Add(*cache, metric, 51, 0);
    Add(*cache, metric, 1, 0);
    const struct
    {
        CompareFilter filter;
        std::vector<std::optional<double>> first;  // crane 51 at 3.0, 4.0, 6.0
    } cases[] = {
        {{true, {}}, {50.0, 45.0, 20.0}},
        {{false, {0}}, {50.0, 45.0, std::nullopt}},
        {{false, {10, 30}}, {std::nullopt, std::nullopt, 20.0}},
        {{false, {}}, {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        const CompareResults results = cache->FillResults(metric, 0, c.filter);
        ASSERT_EQ(results.Columns.size(), 2u);
        std::vector<std::optional<double>> first;
        for (double radius : {3.0, 4.0, 6.0}) {
            const auto row = std::find(results.Radii.begin(), results.Radii.end(), radius);
            ASSERT_NE(row, results.Radii.end()) << radius;
            first.push_back(results.Columns[0].Weights[std::size_t(row - results.Radii.begin())]);
        }
        EXPECT_EQ(first, c.first) << c.filter.BoomTypes.size();
        EXPECT_EQ(results.Columns[1].Weights.size(), results.Radii.size());
    }
    EXPECT_TRUE(cache->FillResults(metric, 0, {false, {}}).Columns[1].Points.empty());
}

TEST_F(CompareCacheTest, ACacheFileWithoutItsTablesListsCranesWithoutValues)
{
    {
        cSqliteDB alien;
        ASSERT_TRUE(alien.Create(folder + QLatin1String(CompareCache::kFileName)));
        ASSERT_TRUE(alien.Exec(QStringLiteral("CREATE TABLE other(x);")));
    }
    auto cache = OpenCache();
    Add(*cache, metric, 1, 0);
    ASSERT_EQ(cache->KranList().size(), 1u);
    EXPECT_EQ(cache->KranList().front().IdCranes, -1);
    EXPECT_TRUE(cache->FillResults(metric, 0, {}).Columns.front().Points.empty());
    EXPECT_FALSE(log.Lines().isEmpty());
}

TEST_F(CompareCacheTest, AFolderThatCannotTakeTheFileIsReported)
{
    CompareCache cache;
    EXPECT_EQ(cache.Open(folder + QStringLiteral("missing/")), CompareCache::OpenResult::CreateFailed);
    Add(cache, metric, 1, 0);
    EXPECT_EQ(cache.KranList().size(), 1u);
    EXPECT_TRUE(cache.FillResults(metric, 0, {}).Columns.front().Points.empty());
}

// A link at the cache's name, or at a name SQLite keeps beside it, would
// have SQLite write into what it points to: another database of the user's.
TEST_F(CompareCacheTest, ALinkInPlaceOfTheCacheIsReportedAndNeverWrittenThrough)
{
    const QString cacheFile = folder + QLatin1String(CompareCache::kFileName);
    const QString other = dir.filePath(QStringLiteral("other.dat"));
    {
        cSqliteDB db;
        ASSERT_TRUE(db.Create(other));
        ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE cranes(id INTEGER PRIMARY KEY,uuid TEXT);")));
    }
    const QByteArray otherBytes = FileBytes(other);
    const struct
    {
        const char* name;
        QString link;
        QString target;
    } cases[] = {
        {"the cache a link to another SQLite file", cacheFile, other},
        {"the cache a dangling link", cacheFile, dir.filePath(QStringLiteral("gone.dat"))},
        {"its write-ahead log a link", cacheFile + QStringLiteral("-wal"), other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(cacheFile);
        QFile::remove(cacheFile + QStringLiteral("-wal"));
        ASSERT_TRUE(QFile::link(c.target, c.link));
        const qsizetype linesBefore = log.Lines().size();
        for (int open = 0; open < 2; ++open) {
            CompareCache cache;
            EXPECT_EQ(cache.Open(folder), CompareCache::OpenResult::Refused);
            EXPECT_FALSE(cache.CompareDB().IsOpen());
            Add(cache, metric, 1, 0);
            EXPECT_EQ(cache.KranList().size(), 1u);
        }
        EXPECT_EQ(FileBytes(other), otherBytes);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone.dat"))));
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
        const QStringList lines = log.Lines().mid(linesBefore);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.front().contains(cacheFile)) << lines.front().toStdString();
        QFile::remove(c.link);
    }
}

TEST(CompareResults, TheLineColoursRepeatAfterNineteenCranes)
{
    const struct
    {
        int crane;  // from 1
        TColor colour;
    } cases[] = {{1, clBlue}, {2, clRed}, {3, clGray}, {16, clGray}, {17, clSilver}, {19, clLime}, {20, clBlue}, {22, clGray}};
    for (const auto& c : cases)
        EXPECT_EQ(velmarond::CompareSeriesColor(c.crane - 1), c.colour) << c.crane;
}

TEST_F(CompareCacheTest, ADipAtEitherEndOfTheCurveKeepsEveryPoint)
{
    MakeCrane(52, QStringLiteral("{test-52}"), {{1, 0, "1.0", "10"}, {1, 0, "2.0", "20"}, {1, 0, "3.0", "5"}, {1, 0, "4.0", "8"}});
    auto cache = OpenCache();
    Add(*cache, metric, 52, 0);
    const CompareResults results = cache->FillResults(metric, 0, {});
    const std::vector<std::optional<double>> weights{10.0, 20.0, 5.0, 8.0};
    EXPECT_EQ(results.Columns.front().Weights, weights);
    ASSERT_EQ(results.Columns.front().Points.size(), 4u);
    EXPECT_EQ(results.Columns.front().Points[2].Weight, 5.0);
}

} // namespace
