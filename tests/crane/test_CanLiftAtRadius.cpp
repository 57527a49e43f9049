// cKran::CanLiftAtRadius on copies of both sample databases: loads and radii
// in the display form, the reach row never counts; a list of cranes asked
// at once.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "db/cSqliteDB.h"
#include "crane/core/CraneLookups.h"
#include "crane/core/cKran.h"

#include <QTemporaryDir>

#include <unordered_set>
#include <vector>

namespace {

// Load and radius are texts, as a user would type them, so the same number needs a different
// spelling under each separator.
struct Case
{
    const char* file;
    QChar separator;
    int crane;
    const char* load;
    const char* radius;
    bool expected;
};

TEST(CanLiftAtRadius, AnswersFromTheChartCells)
{
    // Neighbouring rows close in on a limit, and the limit itself still counts: crane 3 lifts 3.30
    // at radius 14 but not 3.31. A load of 0 is no free pass either, as cranes 4 and 99 are
    // refused even at radius 0.
    const Case cases[] = {
        {"Velmarond.dat", '.', 1, "60", "3", true},
        {"Velmarond.dat", '.', 1, "60.1", "3", false},
        {"Velmarond.dat", '.', 1, "5", "12", true},
        {"Velmarond.dat", '.', 1, "0.5", "44", true},
        {"Velmarond.dat", '.', 1, "0.5", "44.5", false},
        // Radius 1000 is the reach row, not a radius: only it would do.
        {"Velmarond.dat", '.', 1, "1", "100", false},
        {"Velmarond.dat", '.', 3, "3.30", "14", true},
        {"Velmarond.dat", '.', 3, "3.31", "14", false},
        {"Velmarond.dat", ',', 3, "3,30", "14", true},
        {"Velmarond.dat", ',', 3, "3,31", "14", false},
        {"Velmarond.dat", ',', 2, "14", "45,5", true},
        {"Velmarond.dat", '.', 2, "301", "", false},
        {"Velmarond.dat", '.', 4, "0", "0", false},
        {"Velmarond.dat", '.', 99, "0", "0", false},
        {"Velmarond-us.dat", '.', 1, "132277", "9.8", true},
        // The row at 9.84 lies below the tenth the look-up reads 9.84 at,
        // 9.9, where the chart gives less.
        {"Velmarond-us.dat", '.', 1, "132277", "9.84", false},
        {"Velmarond-us.dat", '.', 1, "1", "1000", false},
    };
    // Declared ahead of the databases, so the directory is removed only after each of them has
    // been destroyed.
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    for (const Case& c : cases) {
        // Has to be in force before the call, which reads "3,30" as a number by this separator.
        testsupport::ScopedDecimalSeparator separator(c.separator);
        cSqliteDB db;
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(c.file))));
        EXPECT_EQ(cKran::CanLiftAtRadius(db, c.crane, QString::fromLatin1(c.load), QString::fromLatin1(c.radius)),
                  c.expected)
            << c.file << " crane " << c.crane << " load " << c.load << " radius " << c.radius;
    }
    // A failed query also answers false, as the last test shows, so the empty log proves that the
    // false rows were decided by the chart data.
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CanLiftAtRadius, ALoadOrRadiusThatIsNoNumberClaimsNothing)
{
    // Read as 0, any of these would let every crane lift it.
    const char* const notNumbers[] = {"", " ", "5 t", "abc", "5,5", "1.2.3", "-", "nan", "inf"};
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    // The point is fixed here because "5,5" would be a valid number under a comma.
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"))));
    // This pair is liftable, so each false in the loop can come only from the one text that was
    // replaced.
    ASSERT_TRUE(cKran::CanLiftAtRadius(db, 1, QStringLiteral("5"), QStringLiteral("12")));
    for (const char* text : notNumbers) {
        const QString bad = QString::fromLatin1(text);
        EXPECT_FALSE(cKran::CanLiftAtRadius(db, 1, bad, QStringLiteral("12"))) << "load '" << text << "'";
        EXPECT_FALSE(cKran::CanLiftAtRadius(db, 1, QStringLiteral("5"), bad)) << "radius '" << text << "'";
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CanLiftAtRadius, OneStatementAsksEveryCraneOfAList)
{
    struct ListCase
    {
        std::vector<int> cranes;
        double load;
        double radius;
        std::unordered_set<int> lifting;
    };
    // Crane 3 is listed twice and 99 is refused in the chart test too; neither disturbs the
    // answer, which is a set. At radius 14 crane 3 ends at 3.30, so it drops out for a load of 5
    // and is in for 3.3. An empty list gives an empty set without a logged error.
    const ListCase cases[] = {
        {{1, 2, 3, 4, 99, 3}, 5.0, 14.0, {1, 2}},
        {{1, 2, 3, 4, 99, 3}, 3.3, 14.0, {1, 2, 3}},
        {{3, 4}, 3.3, 30.0, {}},
        {{}, 0.0, 0.0, {}},
    };
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    // Load and radius are plain numbers here, so no decimal separator has to be set.
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"))));
    for (const ListCase& c : cases)
        EXPECT_EQ(velmarond::CranesThatCanLift(db, c.cranes, c.load, c.radius), c.lifting) << c.load << " " << c.radius;
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CanLiftAtRadius, FailedQueryIsFalse)
{
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    // A new in-memory SQLite database opens without trouble but has no tables, so it is the query
    // that fails. The caller gets a plain false, and the one log line is what tells it apart from
    // a crane that cannot lift the load.
    ASSERT_TRUE(db.Open(QStringLiteral(":memory:")));
    EXPECT_FALSE(cKran::CanLiftAtRadius(db, 1, QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_EQ(log.Lines().size(), 1);
}

} // namespace
