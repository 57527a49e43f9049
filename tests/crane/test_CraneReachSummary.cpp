// The summary of what every crane can lift, read on its worker from copies
// of both sample databases: it answers as the database's own query does
// (reach row, cells stored as text, cells of no chart), and not at all once
// this program wrote to the database, for a database in memory or while a
// transaction is open. A summary read once is kept for the state of the
// database as the program's connection reads it: a reopened database finds
// it without reading; a changed database (also by a commit in write-ahead
// mode that leaves the file looking as it was) and another file are read
// again, and while another file stands at the open database's name nothing
// is read or answered.
#include <gtest/gtest.h>

#include "support/DatabaseFileTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "crane/core/CraneLookups.h"
#include "crane/core/CraneReachSummary.h"
#include "db/cSqliteDB.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

using velmarond::CraneReachSummary;

// Every crane, load and radius of the grid answered by the summary as by
// the query.
void ExpectSameAnswers(cSqliteDB& db, CraneReachSummary& summary, const char* file)
{
    ASSERT_TRUE(summary.Wait()) << file;
    const std::vector<int> cranes = {1, 2, 3, 4, 99};
    const double loads[] = {0.0, 0.5, 3.3, 3.31, 5.0, 20.0, 38.0, 39.0, 60.0, 60.1, 65.0, 100.0, 999.0, 132277.0,
                            132278.0};
    const double radii[] = {0.0, 3.0, 9.84, 10.0, 10.04, 12.0, 14.0, 30.0, 44.0, 44.5, 50.0, 100.0, 1000.0};
    for (const double load : loads) {
        for (const double radius : radii) {
            const auto lifting = velmarond::CranesThatCanLift(db, cranes, load, radius);
            for (const int crane : cranes)
                EXPECT_EQ(summary.CanLift(crane, load, radius), lifting.contains(crane))
                    << file << " crane " << crane << " load " << load << " radius " << radius;
            EXPECT_EQ(summary.CranesThatCanLift(cranes, load, radius), lifting)
                << file << " load " << load << " radius " << radius;
        }
    }
}

TEST(CraneReachSummary, AnswersAsTheDatabaseDoes)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    for (const char* file : {"Velmarond.dat", "Velmarond-us.dat"}) {
        cSqliteDB db;
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(file))));
        // Crane 4 gets a text load at 50 m, a great load in the reach row
        // and one in a chart that does not exist: none of them lifts. Nor
        // do 100 t at -2 m, the larger of 40 and 38 t at 12 m, a load at
        // 12 m beside one of -5 t, or 65 t at 10.08 m for 10.04 m (the
        // chart is read at 10.1 m).
        ASSERT_TRUE(db.Exec(QStringLiteral(
            "INSERT INTO kranlast(id, idkran, auslegertyp) VALUES (9001, 4, 0);"
            "INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, ausladung) VALUES"
            " (9001, 1, 1, 'viel', 50), (9001, 1, 2, 999, 1000), (9002, 1, 1, 999, 50), (9001, 2, 1, 3.31, 'far'),"
            " (9001, 3, 1, 100, -2), (9001, 4, 1, 40, 12), (9001, 4, 2, 38, 12), (9001, 5, 1, 60, 12),"
            " (9001, 5, 2, -5, 12), (9001, 6, 1, 65, 10.08);")));
        CraneReachSummary summary(db);
        ExpectSameAnswers(db, summary, file);
        EXPECT_EQ(summary.CanLift(4, 38.0, 12.0), true);
        EXPECT_EQ(summary.CanLift(4, 39.0, 12.0), false);
        EXPECT_EQ(summary.CanLift(4, 100.0, 0.0), false);
        EXPECT_EQ(summary.CanLift(4, 65.0, 10.0), true);
        EXPECT_EQ(summary.CanLift(4, 65.0, 10.04), false);
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CraneReachSummary, AWriteOfThisProgramEndsItsAnswers)
{
    QTemporaryDir dir;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"))));
    CraneReachSummary summary(db);
    ASSERT_TRUE(summary.Wait());
    EXPECT_EQ(summary.CanLift(3, 3.3, 14.0), true);
    EXPECT_EQ(summary.CanLift(3, 20.0, 14.0), false);
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast = 25 WHERE idkranlast IN"
                                       " (SELECT id FROM kranlast WHERE idkran = 3) AND ausladung >= 14"
                                       " AND ausladung <> 1000 AND cellx > 0;")));
    ASSERT_TRUE(velmarond::CranesThatCanLift(db, {3}, 20.0, 14.0).contains(3));
    EXPECT_FALSE(summary.Current());
    EXPECT_EQ(summary.CanLift(3, 20.0, 14.0), std::nullopt);
    EXPECT_EQ(summary.CranesThatCanLift({3}, 20.0, 14.0), std::nullopt);
    // A summary read after the write has it.
    CraneReachSummary again(db);
    ASSERT_TRUE(again.Wait());
    EXPECT_EQ(again.CanLift(3, 20.0, 14.0), true);
}

// Crane 3 lifts 3.3 t at 14 m; made to lift 25 t there.
const char* const kLiftMoreAt14m =
    "UPDATE kranlastdaten SET traglast = 25 WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran = 3)"
    " AND ausladung >= 14 AND ausladung <> 1000 AND cellx > 0;";

TEST(CraneReachSummary, KeptForTheFileStateAndReadAgainAfterAChange)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"));
    const QString otherPath = testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond-us.dat"));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    const QString liftMore = QString::fromLatin1(kLiftMoreAt14m);
    struct Step
    {
        const char* name;
        std::function<void()> change;
        bool kept;
    };
    const Step steps[] = {
        {"first opening", [] {}, false},
        {"opened again", [] {}, true},
        {"the database reopened",
         [&] {
             db.Close();
             ASSERT_TRUE(db.Open(path));
         },
         true},
        {"a write of the program", [&] { ASSERT_TRUE(db.Exec(liftMore)); }, false},
        {"opened again after the write", [] {}, true},
        {"a write of another program",
         [&] {
             cSqliteDB other;
             ASSERT_TRUE(other.Open(path));
             ASSERT_TRUE(other.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast = 26 WHERE traglast = 25;")));
         },
         false},
        {"another file",
         [&] {
             db.Close();
             ASSERT_TRUE(db.Open(otherPath));
         },
         false},
        {"the first file again",
         [&] {
             db.Close();
             ASSERT_TRUE(db.Open(path));
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        CraneReachSummary summary(db);
        EXPECT_EQ(summary.Kept(), step.kept);
        // A kept summary answers at once, without waiting for a worker.
        if (step.kept)
            EXPECT_TRUE(summary.Current());
        ExpectSameAnswers(db, summary, step.name);
    }
}

// A summary made now reads the database afresh, in which crane 3 lifts
// 20 t at 14 m.
void ExpectReadAfreshLiftingMore(cSqliteDB& db, const char* what)
{
    CraneReachSummary summary(db);
    EXPECT_FALSE(summary.Kept()) << what;
    ASSERT_TRUE(summary.Wait()) << what;
    EXPECT_EQ(summary.CanLift(3, 20.0, 14.0), true) << what;
    ExpectSameAnswers(db, summary, what);
}

TEST(CraneReachSummary, AFileRenamedOverTheOpenDatabaseIsNotAnsweredForUntilItIsOpened)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"));
    const QString newer = dir.filePath(QStringLiteral("newer.dat"));
    ASSERT_TRUE(QFile::copy(path, newer));
    testsupport::WriteAsAnotherProgram(newer, QString::fromLatin1(kLiftMoreAt14m));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    {
        CraneReachSummary first(db);
        ASSERT_TRUE(first.Wait());
        EXPECT_EQ(first.CanLift(3, 20.0, 14.0), false);
    }
    testsupport::RenameOver(newer, path);
    // The connection reads the old file, a reader at the name would read
    // the new one: no summary answers; the database itself does.
    CraneReachSummary renamed(db);
    EXPECT_FALSE(renamed.Kept());
    EXPECT_FALSE(renamed.Wait());
    EXPECT_EQ(renamed.CanLift(3, 20.0, 14.0), std::nullopt);
    EXPECT_FALSE(velmarond::CranesThatCanLift(db, {3}, 20.0, 14.0).contains(3));
    db.Close();
    ASSERT_TRUE(db.Open(path));
    ExpectReadAfreshLiftingMore(db, "reopened");
}

TEST(CraneReachSummary, ACommitOfAnotherProgramWithinOneTickEndsItsAnswers)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"));
    testsupport::MakeWriteAhead(path);
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    CraneReachSummary open(db);
    ASSERT_TRUE(open.Wait());
    EXPECT_EQ(open.CanLift(3, 20.0, 14.0), false);
    EXPECT_TRUE(CraneReachSummary(db).Kept());
    testsupport::WriteWithinOneTick(path, QString::fromLatin1(kLiftMoreAt14m));
    EXPECT_FALSE(open.Current());
    EXPECT_EQ(open.CanLift(3, 20.0, 14.0), std::nullopt);
    ExpectReadAfreshLiftingMore(db, "after the commit");
}

TEST(CraneReachSummary, ReadsNothingInMemoryOrInsideATransaction)
{
    cSqliteDB memory;
    ASSERT_TRUE(memory.Open(QStringLiteral(":memory:")));
    CraneReachSummary none(memory);
    EXPECT_FALSE(none.Wait());
    EXPECT_EQ(none.CanLift(1, 0.0, 0.0), std::nullopt);

    QTemporaryDir dir;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"))));
    db.Transaction([&] {
        CraneReachSummary inside(db);
        EXPECT_FALSE(inside.Wait());
        return true;
    });
}

} // namespace
