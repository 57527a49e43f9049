// cKranBoom::AssistantSearch on the sample database and on small crane
// databases made from schema.sql: one crane with its boom pivot at (-1, 2),
// charts written for each case. The lift is 5 t at radius 20 unless said.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationSearch.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using velmarond::SqlValue;

// Runs the configuration search on small SQLite databases and on a copy of the sample database,
// and compares the found flag, boom type, chart id and outline. A test describes a chart as a
// Chart with its Cell points, SearchDatabase::Add stores it and returns its id, and Search runs
// one lift and returns an Answer. Without an obstacle the lowest boom type with a carrying chart
// wins; with one, the geometry of the boom type must also clear the edge. The last tests hold the
// search against the chart look-up, so that it offers no lift the look-up would refuse.
struct Cell
{
    double length;
    double radius;
    double load;
};

// Several tests fill this by position in braces, so the order of the fields must not change.
struct Chart
{
    // An SqlValue, so a test can store the type as a number or as text.
    SqlValue boomType = 0;
    double mainLength = 0.0;
    double addOnLength = 0.0;
    double angle = 0.0;
    // Upper end of an angle range that begins at angle; the cases without a range leave it 0.
    double angleTo = 0.0;
    double height = 0.0;
    double minHook = 0.0;
    // Pairs of jib length and distance, separated by semicolons: in "18.0,1;12.0,2" a jib of 12
    // bends 2 beyond the boom head.
    const char* angleDistances = "";
    const char* mountingAngles = "";
    std::vector<Cell> cells;
};

// What one search gave.
struct Answer
{
    bool found = false;
    // 7 and 8 are marks, not results: a search that gives up early leaves them, one that tried
    // candidates in vain writes -1 to both.
    int boomType = 7;
    int chartId = 8;
    std::vector<cVector2D> outline;
};

// A crane database of one crane, made from the shipped schema; a file
// made elsewhere may declare a column otherwise (`schemaChanges`: texts of
// the schema and what they become).
class SearchDatabase
{
public:
    explicit SearchDatabase(const std::vector<std::pair<QString, QString>>& schemaChanges = {})
    {
        EXPECT_TRUE(db.Create(dir.filePath(QStringLiteral("cranes.dat"))));
        // A scratch file: no waiting for the disk after every statement.
        EXPECT_TRUE(db.Exec(QStringLiteral("PRAGMA synchronous=OFF;")));
        QFile file(testsupport::SourceDir() + QStringLiteral("/data/database/schema.sql"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString schema = QString::fromUtf8(file.readAll());
        for (const auto& [from, to] : schemaChanges) {
            // A replacement whose text is not found would change nothing, and the test would then
            // run on the plain schema without notice.
            EXPECT_TRUE(schema.contains(from)) << from.toStdString();
            schema.replace(from, to);
        }
        EXPECT_TRUE(db.Exec(schema));
        EXPECT_TRUE(db.Exec(QStringLiteral("INSERT INTO programm VALUES ('Unit', '0');")));
        // The dimensions text is the only geometry of this crane, so the pivot comes from it.
        // Changing it moves every expected outline and the heights from Above().
        EXPECT_TRUE(db.Exec(QStringLiteral("INSERT INTO kran(id, bezeichnung, abmessungen) VALUES"
                                           " (1, 'Test crane', 'MN:3.00,2.00,1.00;AB:;');")));
    }

    // Charts get rising ids in the order they are added, which the tests use to put a tempting
    // wrong chart first.
    int Add(const Chart& chart)
    {
        db.Exec(QStringLiteral("INSERT INTO kranlast(idkran, auslegertyp, hauptauslegerlaenge, verlaengerung,"
                               " abgewinkelt, abgewinkeltbis, auslegerhoehe, minhaken, winkelabstand,"
                               " montagespitzenwinkel) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                {chart.boomType, chart.mainLength, chart.addOnLength, chart.angle, chart.angleTo, chart.height,
                 chart.minHook, chart.angleDistances, chart.mountingAngles});
        // The highest id is the new row only while id is the table's integer key. The test that
        // drops that key writes its rows itself.
        const int id = velmarond::StrToIntDef(
            testsupport::FirstValue(db, QStringLiteral("SELECT max(id) FROM kranlast;")), -1);
        // All points go into column 1, each in a row of its own, counted from 1.
        int y = 0;
        for (const Cell& cell : chart.cells) {
            db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, auslegerlaenge,"
                                   " ausladung) VALUES (?, 1, ?, ?, ?, ?);"),
                    {id, ++y, cell.load, cell.length, cell.radius});
        }
        return id;
    }

    // Load and radius are passed as the text a user types, so number reading is part of what is
    // tested. An obstacle of (-1, -1) means none.
    Answer Search(double obstacleX, double obstacleY, const char* load = "5", const char* radius = "20",
                  int craneId = 1)
    {
        Answer answer;
        answer.found = cKranBoom::AssistantSearch(db, craneId, QString::fromLatin1(load),
                                                  QString::fromLatin1(radius), obstacleX, obstacleY,
                                                  answer.boomType, answer.chartId, answer.outline);
        return answer;
    }

    // Declared before db, so the database object is destroyed first and the directory it lies in
    // is removed afterwards.
    QTemporaryDir dir;
    cSqliteDB db;
};

// A chart that carries the lift with one long boom.
Chart Carrying(SqlValue boomType)
{
    Chart chart;
    chart.boomType = boomType;
    // 6 t at 22 m leaves room over the usual 5 t at 20 m, and 60 m is long enough for the main
    // boom test at the edges used with it.
    chart.cells = {{60.0, 22.0, 6.0}};
    return chart;
}

void ExpectOutline(const std::vector<cVector2D>& outline, const std::vector<cVector2D>& expected)
{
    // Stops this helper before the loop could index past the shorter outline.
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // The expected points are written with six decimals, hence the tolerance.
        EXPECT_NEAR(outline[i].x, expected[i].x, 1e-5) << "point " << i;
        EXPECT_NEAR(outline[i].y, expected[i].y, 1e-5) << "point " << i;
    }
}

// Height of an edge at x = 0 that is seen from the pivot at the given angle. The edge lies 1 m
// ahead of the pivot, so its rise is the tangent itself: Above(58) is 2 + 1.60 = 3.60. It holds
// only with an obstacleX of 0.
double Above(double degrees) { return 2.0 + std::tan(degrees * M_PI / 180.0); }

TEST(ConfigurationSearch, EveryBoomTypeWithItsOutline)
{
    struct Case
    {
        const char* name;
        Chart chart;
        double obstacleX, obstacleY;
        std::vector<cVector2D> outline;  // empty: no configuration passes
    };
    // The tip is 20 + 1 = 21 m ahead of the pivot. The boom of 25 rises sqrt(625 - 441) = 13.56
    // there, which gives 15.56. The edge at (10, 24) lies at 63.4 degrees and would need 21 / cos
    // 63.4 = 47 m, more than the 35 there is.
    const Chart mainBoom{0, 0, 0, 0, 0, 0, 0, "", "", {{25.0, 22.0, 6.0}, {35.0, 22.0, 6.0}}};
    // The boom of 30 stands at 65.3 degrees and the 12 m extension 20 degrees flatter, so that the
    // tip meets radius 20. The edge at (10, 40) is seen at 73.9 degrees, above the boom.
    const Chart extension{10, 30.0, 0, 20.0, 0, 0, 0, "", "", {{12.0, 22.0, 6.0}}};
    // The larger bend lets the boom stand steeper at the same radius. At 7 degrees it reaches
    // 61.95 and clears the edge at 61.8; at 6 it stays near 61.7, which is why the next chart
    // fails.
    const Chart jibRange{20, 30.0, 0, 5.5, 7.0, 0, 0, "", "", {{12.0, 22.0, 6.0}, {20.0, 22.0, 6.0}}};
    const Chart jibRangeToSix{20, 30.0, 0, 5.5, 6.0, 0, 0, "", "", {{12.0, 22.0, 6.0}}};
    // The length 12 selects a distance of 2, so the straight part is 30 + 4 + 2 = 36 and the bent
    // part 12 - 2 = 10, the lengths of the two expected segments.
    const Chart jib{30, 30.0, 4.0, 10.0, 0, 0, 0, "18.0,1;12.0,2", "", {{12.0, 22.0, 6.0}}};
    // Here the chart's angle is the boom's own: at 60 degrees the head is at (14, 27.98), and the
    // jib of 10 rises 8 over the remaining 6 m. At x = 17 its line is 31.98 high, above the edge
    // at 30 but below 32.5.
    const Chart luffing{40, 30.0, 0, 60.0, 0, 0, 0, "", "", {{10.0, 22.0, 6.0}}};
    // Boom 40 and jib 8 in one line give cos = 21 / 48, or 64.1 degrees, above the edge at 58. The
    // boom of 30 in line reaches only 56.5.
    const Chart shortJib{50, 8.0, 0, 0, 0, 0, 0, "", "0;20", {{30.0, 22.0, 6.0}, {40.0, 22.0, 6.0}}};
    const Chart shortJibOf30{50, 8.0, 0, 0, 0, 0, 0, "", "0;20", {{30.0, 22.0, 6.0}}};
    // The shortest boom that carries the load at the radius: 18, not 25
    // and not the 12 that carries it only closer in.
    const Chart selfErecting{60, 0, 0, 0, 0, 20.0, 3.0, "", "",
                             {{25.0, 22.0, 6.0}, {18.0, 22.0, 6.0}, {12.0, 10.0, 6.0}}};
    // The self-erecting outline goes up the mast to 20 and then level for the 18 m of its jib. The
    // hook hangs 3 below, at 17, and must be higher than the edge: 16.9 passes, 17.0 does not.
    const Case cases[] = {
        {"main boom", mainBoom, 10.0, 2.0, {{-1, 2}, {20, 15.564660}}},
        {"main boom too short", mainBoom, 10.0, 24.0, {}},
        {"extension", extension, 10.0, 15.0, {{-1, 2}, {11.553722, 29.247093}, {20, 37.771199}}},
        {"extension below the edge", extension, 10.0, 40.0, {}},
        {"jib range", jibRange, 0.0, Above(61.8), {{-1, 2}, {13.108169, 28.475641}, {20, 38.299218}}},
        {"jib range too low", jibRangeToSix, 0.0, Above(61.8), {}},
        {"jib bent 2 beyond the head", jib, 10.0, 15.0, {{-1, 2}, {14.254207, 34.608422}, {20, 42.792911}}},
        {"jib below the edge", jib, 10.0, 60.0, {}},
        {"luffing jib", luffing, 17.0, 30.0, {{-1, 2}, {14, 27.980762}, {20, 35.980762}}},
        {"luffing jib line below the edge", luffing, 17.0, 32.5, {}},
        {"short jib", shortJib, 0.0, Above(58.0), {{-1, 2}, {16.5, 37.968736}, {20, 45.162484}}},
        {"short jib below the edge", shortJibOf30, 0.0, Above(65.0), {}},
        {"self-erecting", selfErecting, 10.0, 16.9, {{-1, 2}, {-1, 20}, {17, 20}}},
        {"self-erecting hook too high", selfErecting, 10.0, 17.0, {}},
    };
    testsupport::ScopedErrorLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a database with just its own chart, so no other chart can supply the
        // answer.
        SearchDatabase fixture;
        const int id = fixture.Add(c.chart);
        const Answer answer = fixture.Search(c.obstacleX, c.obstacleY);
        // Charts that carry the lift but cannot clear the edge end in -1 for both values, not in
        // the marks from Answer.
        if (c.outline.empty()) {
            EXPECT_FALSE(answer.found);
            EXPECT_EQ(answer.boomType, -1);
            EXPECT_EQ(answer.chartId, -1);
            EXPECT_TRUE(answer.outline.empty());
            continue;
        }
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.boomType, c.chart.boomType.integer());
        EXPECT_EQ(answer.chartId, id);
        ExpectOutline(answer.outline, c.outline);
    }
    // Finding no configuration is a normal result too, so the failing cases must not write to the
    // error log either.
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(ConfigurationSearch, WithoutAnObstacleTheLowestBoomTypeOnTheSampleDatabase)
{
    struct Case
    {
        int crane;
        const char* load;
        const char* radius;
        int boomType;
    };
    const Case cases[] = {
        {1, "5", "12", 0},
        {2, "14", "45.5", 0},
        {3, "1", "14", 60},
    };
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    // The radius "45.5" needs the dot as the decimal separator.
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    for (const Case& c : cases) {
        int boomType = 7;
        int chartId = 8;
        std::vector<cVector2D> outline;
        ASSERT_TRUE(cKranBoom::AssistantSearch(db, c.crane, QString::fromLatin1(c.load),
                                               QString::fromLatin1(c.radius), -1.0, -1.0, boomType, chartId,
                                               outline))
            << "crane " << c.crane;
        EXPECT_EQ(boomType, c.boomType) << "crane " << c.crane;
        // The outline is worked out for an obstacle only; without one it stays empty although a
        // chart was found.
        EXPECT_TRUE(outline.empty());
        // The first chart of that type (by id) that carries the lift.
        const QString expected = testsupport::FirstValue(
            db,
            QStringLiteral("SELECT min(kranlast.id) FROM kranlast JOIN kranlastdaten ON idkranlast = kranlast.id"
                           " WHERE idkran = ? AND auslegertyp = ? AND traglast >= ? AND ausladung >= ?"
                           " AND ausladung <> 1000;"),
            {c.crane, c.boomType, QString::fromLatin1(c.load).toDouble(), QString::fromLatin1(c.radius).toDouble()});
        // This plain query asks for one point at or beyond the radius. The search demands more of
        // a chart, but for these three lifts both name the same one.
        EXPECT_EQ(QString::number(chartId), expected) << "crane " << c.crane;
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(ConfigurationSearch, OverAnObstacleOnTheSampleDatabase)
{
    QTemporaryDir dir;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    int boomType = 7;
    int chartId = 8;
    std::vector<cVector2D> outline;
    // The truck crane's pivot lies 1.20 behind the slewing axis, 3.05 high.
    ASSERT_TRUE(cKranBoom::AssistantSearch(db, 1, QStringLiteral("5"), QStringLiteral("12"), 6.0,
                                           8.0, boomType, chartId, outline));
    EXPECT_EQ(boomType, 0);
    // Asserted because the lines below index both points.
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_NEAR(outline[0].x, -1.2, 1e-9);
    EXPECT_NEAR(outline[0].y, 3.05, 1e-9);
    EXPECT_NEAR(outline[1].x, 12.0, 1e-9);
    // Only the clearance over the edge is checked, so the test does not depend on which boom
    // length the sample chart offers.
    EXPECT_GT(outline[1].y, 8.0);
}

TEST(ConfigurationSearch, FailuresAndWhatTheyLeave)
{
    struct Case
    {
        const char* name;
        int crane;
        const char* load;
        const char* radius;
        int boomType;  // after the search; 7 and 8 were there before
        int chartId;
    };
    // Only the unknown crane writes -1. The other cases find no candidate chart and leave the
    // caller's values as they were.
    const Case cases[] = {
        {"no such crane", 99, "5", "20", -1, -1},
        {"load above every chart point", 1, "6.1", "20", 7, 8},
        {"load that is no number", 1, "5 t", "20", 7, 8},
        {"radius that is no number", 1, "5", "", 7, 8},
        {"carried only closer in", 1, "5", "22.5", 7, 8},
        // The reach row carries more, but it is no radius.
        {"only the reach row", 1, "9", "20", 7, 8},
    };
    SearchDatabase fixture;
    Chart chart = Carrying(0);
    // Taken as an ordinary point, this row would carry 9 t at any radius asked for here.
    chart.cells.push_back({60.0, 1000.0, 50.0});
    fixture.Add(chart);
    for (const Case& c : cases) {
        const Answer answer = fixture.Search(-1.0, -1.0, c.load, c.radius, c.crane);
        EXPECT_FALSE(answer.found) << c.name;
        EXPECT_EQ(answer.boomType, c.boomType) << c.name;
        EXPECT_EQ(answer.chartId, c.chartId) << c.name;
        EXPECT_TRUE(answer.outline.empty()) << c.name;
    }
}

TEST(ConfigurationSearch, LoadAndRadiusAreTheUsersNumbers)
{
    SearchDatabase fixture;
    const int id = fixture.Add(Carrying(0));
    {
        testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
        const Answer answer = fixture.Search(-1.0, -1.0, "5,5", "21,5");
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.chartId, id);
        // Read only up to the comma, "6,5" would be 6 and would match the chart's 6 t; refusing it
        // shows that the decimals count.
        EXPECT_FALSE(fixture.Search(-1.0, -1.0, "6,5", "21,5").found);
    }
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    const Answer answer = fixture.Search(-1.0, -1.0, "5,5", "21.5");
    // With the dot set, "5,5" is no number, so the search stops before it touches the chart id.
    EXPECT_FALSE(answer.found);
    EXPECT_EQ(answer.chartId, 8);
}

TEST(ConfigurationSearch, OnlyChartsThatCarryTheLiftAreCandidates)
{
    // Each of the main boom charts carries more than the extension's, but
    // not at the radius: the extension's chart is the answer.
    const std::vector<Cell> notCarrying[] = {
        {{60.0, 19.5, 20.0}},                      // only closer in
        {{60.0, 1000.0, 50.0}, {60.0, 22.0, 4.0}},  // the reach row is no radius
    };
    for (const std::vector<Cell>& cells : notCarrying) {
        SearchDatabase fixture;
        Chart mainBoom = Carrying(0);
        mainBoom.cells = cells;
        fixture.Add(mainBoom);
        // Added second and of a higher type, so it can win only if the main boom chart is no
        // candidate at all.
        const int extension = fixture.Add(Carrying(10));
        const Answer answer = fixture.Search(-1.0, -1.0);
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.boomType, 10);
        EXPECT_EQ(answer.chartId, extension);
    }
}

TEST(ConfigurationSearch, BoomTypesOrderAsNumbersWhateverTheFileStores)
{
    for (const QString& declaration : {QStringLiteral("INTEGER"), QStringLiteral("TEXT")}) {
        SCOPED_TRACE(declaration.toStdString());
        SearchDatabase fixture({{QStringLiteral("auslegertyp INTEGER"), QStringLiteral("auslegertyp ") + declaration}});
        // As text the order would be 100, 11, 60. The first search could then return 100, and so
        // could the second after 11 is gone; as numbers the answers are 11 and then 60.
        fixture.Add(Carrying(QStringLiteral("100")));
        fixture.Add(Carrying(QStringLiteral("11")));
        const int sixty = fixture.Add(Carrying(QStringLiteral("60")));
        // Makes sure the column really stores what the case is about: SQLite turns '100' into an
        // integer in an INTEGER column and keeps it as text in a TEXT column.
        ASSERT_EQ(testsupport::FirstValue(fixture.db, QStringLiteral("SELECT typeof(auslegertyp) FROM kranlast;")),
                  declaration == QLatin1String("TEXT") ? QStringLiteral("text") : QStringLiteral("integer"));
        Answer answer = fixture.Search(-1.0, -1.0);
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.boomType, 11);
        fixture.db.Exec(QStringLiteral("DELETE FROM kranlast WHERE auslegertyp = '11';"));
        answer = fixture.Search(-1.0, -1.0);
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.boomType, 60);
        EXPECT_EQ(answer.chartId, sixty);
    }
}

TEST(ConfigurationSearch, OfSeveralLuffingJibRowsOfOneIdTheSteepest)
{
    // A file whose chart ids are not its key: two rows of id 5, the main
    // boom at 50 and at 70 degrees; the edge lies at 55.
    SearchDatabase fixture({{QStringLiteral("CREATE TABLE kranlast(\n  id INTEGER PRIMARY KEY,"),
                             QStringLiteral("CREATE TABLE kranlast(\n  id INTEGER NOT NULL DEFAULT 0,")}});
    for (const double angle : {50.0, 70.0}) {
        fixture.db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, hauptauslegerlaenge, abgewinkelt)"
                                       " VALUES (5, 1, 40, 30, ?);"),
                        {angle});
    }
    // A single chart point belongs to both rows through the shared id, so the rows differ only in
    // the boom angle.
    fixture.db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, auslegerlaenge,"
                                   " ausladung) VALUES (5, 1, 1, 6, 20, 22);"));
    const Answer answer = fixture.Search(0.0, Above(55.0));
    ASSERT_TRUE(answer.found);
    EXPECT_EQ(answer.chartId, 5);
    ASSERT_EQ(answer.outline.size(), 3u);
    // The head lies where the 70 degree row puts it; the 50 degree row stays below the edge at 55.
    EXPECT_NEAR(answer.outline[1].x, -1.0 + 30.0 * std::cos(70.0 * M_PI / 180.0), 1e-6);
    EXPECT_NEAR(answer.outline[1].y, 2.0 + 30.0 * std::sin(70.0 * M_PI / 180.0), 1e-6);
}

TEST(ConfigurationSearch, CodesWithoutATestPassOnWithAnObstacle)
{
    SearchDatabase fixture;
    // The import's "no boom type" sorts first; free movement last.
    const int unknown = fixture.Add(Carrying(-1));
    fixture.Add(Carrying(100));
    Answer answer = fixture.Search(-1.0, -1.0);
    ASSERT_TRUE(answer.found);
    // The boom type cannot tell here, since -1 is also what a failed search writes; the chart id
    // can.
    EXPECT_EQ(answer.chartId, unknown);
    answer = fixture.Search(10.0, 2.0);
    EXPECT_FALSE(answer.found);
    EXPECT_EQ(answer.boomType, -1);
    EXPECT_EQ(answer.chartId, -1);

    const int mainBoom = fixture.Add(Carrying(0));
    fixture.Add(Carrying(30));
    answer = fixture.Search(10.0, 2.0);
    ASSERT_TRUE(answer.found);
    // Type 0 passes the test for the edge and comes before the jib, while -1 sorts ahead of both
    // and is passed over.
    EXPECT_EQ(answer.boomType, 0);
    EXPECT_EQ(answer.chartId, mainBoom);
}

TEST(ConfigurationSearch, AnEdgeStraightAboveThePivot)
{
    // No slope to the edge: 90 degrees, which no boom rises above; the
    // self-erecting crane's hook height does not look at the angle.
    SearchDatabase fixture;
    fixture.Add(Carrying(0));
    Chart jib = Carrying(30);
    jib.mainLength = 30.0;
    jib.angle = 10.0;
    fixture.Add(jib);
    EXPECT_FALSE(fixture.Search(-1.0, 5.0).found);
    Chart selfErecting = Carrying(60);
    // With no minimum hook distance the hook is at 20, well above the edge at 5.
    selfErecting.height = 20.0;
    const int id = fixture.Add(selfErecting);
    const Answer answer = fixture.Search(-1.0, 5.0);
    ASSERT_TRUE(answer.found);
    EXPECT_EQ(answer.chartId, id);
}

TEST(ConfigurationSearch, ASingleMinusOneIsAnObstacle)
{
    // Only the pair (-1, -1) means no obstacle. Even (0, 0) is a real edge.
    const std::pair<velmarond::AssistantLift, bool> cases[] = {
        {{QString(), QString(), -1.0, -1.0}, false},
        {{QString(), QString(), -1.0, 5.0}, true},
        {{QString(), QString(), 5.0, -1.0}, true},
        {{QString(), QString(), 0.0, 0.0}, true},
    };
    for (const auto& [lift, obstacle] : cases)
        EXPECT_EQ(lift.HasObstacle(), obstacle) << lift.obstacleX << ", " << lift.obstacleY;

    // With either edge the main boom's test runs: at (5, -1) it needs a
    // boom of 21 / cos 26.6 = 23.5, above the pivot none is long enough.
    SearchDatabase fixture;
    Chart mainBoom = Carrying(0);
    // 22 m is chosen between the two needs: enough for the 21 m to the radius without an obstacle,
    // too short for the 23.5 m with the edge at (5, -1).
    mainBoom.cells = {{22.0, 22.0, 6.0}};
    fixture.Add(mainBoom);
    EXPECT_TRUE(fixture.Search(-1.0, -1.0).found);
    EXPECT_FALSE(fixture.Search(-1.0, 5.0).found);
    EXPECT_FALSE(fixture.Search(5.0, -1.0).found);
}

TEST(ConfigurationSearch, ChartValuesStoredAsTextCarryNothing)
{
    // A text compares above every number in SQLite.
    SearchDatabase fixture;
    // Both spoiled charts have the lowest type and the lowest ids, so either would win if its text
    // passed the comparison.
    const int textLoad = fixture.Add(Carrying(0));
    fixture.db.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast = 'heavy' WHERE idkranlast = ?;"), {textLoad});
    const int textRadius = fixture.Add(Carrying(0));
    fixture.db.Exec(QStringLiteral("UPDATE kranlastdaten SET ausladung = 'far' WHERE idkranlast = ?;"), {textRadius});
    const int extension = fixture.Add(Carrying(10));
    const Answer answer = fixture.Search(-1.0, -1.0);
    ASSERT_TRUE(answer.found);
    EXPECT_EQ(answer.chartId, extension);
    // Nor does a boom length stored as text reach the length the main boom needs.
    fixture.db.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast = 6, ausladung = 22, auslegerlaenge = 'long'"
                                   " WHERE idkranlast IN (?, ?);"),
                    {textLoad, textRadius});
    // Removes the one proper chart. The other two have numeric loads and radii again, so only the
    // text in the boom length can stop them.
    fixture.db.Exec(QStringLiteral("DELETE FROM kranlast WHERE id = ?;"), {extension});
    EXPECT_FALSE(fixture.Search(10.0, 2.0).found);
}

TEST(ConfigurationSearch, TheChartCellIndexServesTheCandidateQuery)
{
    SearchDatabase fixture;
    // Explains the very statement the search uses, with crane, load and radius bound, so the test
    // follows any change to that statement.
    const sqlite_result plan =
        fixture.db.Query(QStringLiteral("EXPLAIN QUERY PLAN ") + velmarond::ConfigurationCandidatesStatement(),
                         {1, 5.0, 20.0});
    QStringList details;
    for (const sqlite_fields& row : plan)
        details << row.value(u"detail");
    const QString text = details.join(QLatin1Char('\n'));
    // Fails when the plan no longer names this index, for example after a changed condition or a
    // renamed index.
    EXPECT_TRUE(text.contains(QStringLiteral("kld_load"))) << text.toStdString();
}

// What the plan made from an answer permits: the chart looked up for a main
// boom of the chart's one column at the lift's radius.
double PlanPermits(cSqliteDB& db, int chartId, double radius)
{
    // Declared before the crane, which is given these options and is destroyed first.
    cranetest::DefaultOptions defaults;
    cKran crane(nullptr, defaults.options);
    crane.GetChart()->SetBoomType(0);
    crane.GetChart()->SetID(db, chartId);
    crane.GetBoom()->SetRadius(radius);
    // Boom type, chart and radius are all set before this call, and the load is read after it.
    crane.GetChart()->Update();
    return crane.GetChart()->GetLoad();
}

TEST(ConfigurationSearch, OffersOnlyLiftsTheLookUpPermits)
{
    // A row typed at 10.08 m lies between 10.04 m and the tenth the look-up
    // reads it at, 10.1 m, where the chart gives 19.43 t. A point without a
    // load, or a load that rises with the radius, lies between the radius
    // and a point that carries the load.
    const std::vector<Cell> typed = {{30.0, 10.0, 20.0}, {30.0, 10.08, 19.5}, {30.0, 10.2, 19.1}};
    const std::vector<Cell> noLoad = {{30.0, 8.0, 50.0}, {30.0, 10.0, -1.0}, {30.0, 12.0, 40.0}};
    const std::vector<Cell> rising = {{30.0, 8.0, 185.0}, {30.0, 10.0, 145.0}, {30.0, 12.0, 165.0}};
    struct Case
    {
        const std::vector<Cell>* cells;
        const char* load;
        const char* radius;
        bool offered;
    };
    // The look-up goes up to the next tenth: 10.04 and 10.08 both become 10.1, where 19.5 - 0.4 *
    // 0.02 / 0.12 = 19.43 t, and 10.11 becomes 10.2 with 19.1 t. In the rising chart 150 t is not
    // offered at 9 or 11, because the point at 10 m carries only 145, although 12 m has 165. A
    // radius before the first point, such as 7, is served by that point.
    const Case cases[] = {
        {&typed, "19.5", "10.04", false}, {&typed, "19.5", "10.08", false}, {&typed, "19.5", "10", true},
        {&typed, "19.1", "10.04", true},  {&typed, "19.1", "10.2", true},   {&typed, "19.2", "10.11", false},
        {&noLoad, "30", "9", false},      {&noLoad, "30", "12", true},      {&noLoad, "30", "7", true},
        {&rising, "150", "11", false},    {&rising, "150", "9", false},     {&rising, "140", "9", true},
        {&rising, "165", "12", true},
    };
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.load) + " t at " + c.radius + " m");
        SearchDatabase fixture;
        Chart chart;
        chart.cells = *c.cells;
        const int id = fixture.Add(chart);
        // Gives column 1, where Add puts every point, a boom length of 30 like that of the points.
        fixture.db.Exec(
            QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge) VALUES (?, 1, 30);"), {id});
        const Answer answer = fixture.Search(-1.0, -1.0, c.load, c.radius);
        EXPECT_EQ(answer.found, c.offered);
        const double permitted = PlanPermits(fixture.db, id, QString::fromLatin1(c.radius).toDouble());
        if (answer.found) {
            EXPECT_EQ(answer.chartId, id);
            // Checked in one direction only: what is offered must be permitted. A lift that is not
            // offered may still be permitted by the look-up.
            EXPECT_GE(permitted, QString::fromLatin1(c.load).toDouble());
        }
        if (c.cells == &typed && QString::fromLatin1(c.radius) == QLatin1String("10.04"))
            EXPECT_NEAR(permitted, 19.4333, 1e-4);
    }
}

TEST(ConfigurationSearch, ChartValuesThatAreNoPointOrTheLargerAtARadiusCarryNothing)
{
    // Each chart carries 30 t at 12 m only by a value the look-up does not
    // read: the extension's chart is the answer.
    const std::vector<Cell> notCarrying[] = {
        {{60.0, -2.0, 100.0}, {60.0, 5.0, 20.0}},  // a radius below 0
        {{60.0, 12.0, 40.0}, {60.0, 12.0, 28.0}},  // the smaller of two loads at 12 m
        {{60.0, 12.0, 40.0}, {60.0, 12.0, -1.0}},  // no load at 12 m
        {{60.0, 12.0, 40.0}, {60.0, 12.0, -5.0}},  // a load below 0 is none
    };
    for (const std::vector<Cell>& cells : notCarrying) {
        SearchDatabase fixture;
        // Lowest type and first id, so this chart would be the answer if its extra value counted.
        Chart mainBoom = Carrying(0);
        mainBoom.cells = cells;
        fixture.Add(mainBoom);
        Chart extension = Carrying(10);
        extension.cells = {{60.0, 12.0, 30.0}};
        const int carrying = fixture.Add(extension);
        // At radius 0 no point is too close in, so only the loads decide. The extension carries
        // exactly 30 t, which is enough.
        const Answer answer = fixture.Search(-1.0, -1.0, "30", "0");
        ASSERT_TRUE(answer.found);
        EXPECT_EQ(answer.chartId, carrying);
        // Slightly more than the extension carries: the 100 t and 40 t entries of the main boom
        // charts must not answer for it either.
        EXPECT_FALSE(fixture.Search(-1.0, -1.0, "30.1", "0").found);
    }
}

} // namespace
