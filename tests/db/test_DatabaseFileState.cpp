// The state of a crane database that what is read from it is kept by: the
// same while nobody commits, another after any committed write (also one in
// write-ahead mode that leaves the file looking as it was, and there after
// a reopen), none while another file stands at the database's name or the
// connection cannot tell what it reads.
#include <gtest/gtest.h>

#include "support/DatabaseFileTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "db/DatabaseFileState.h"
#include "db/cSqliteDB.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using velmarond::DatabaseFileState;

// Gives the file the times of `times` again.
void SetTimes(const QString& path, const struct stat& times)
{
    const struct timespec both[2] = {times.st_atim, times.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), both, 0), 0);
}

struct stat StatOf(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info;
}

TEST(DatabaseFileState, TheSameUntilTheDatabaseChanges)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    const DatabaseFileState first = DatabaseFileState::Of(db);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(DatabaseFileState::Of(db), first);
    db.Close();
    ASSERT_TRUE(db.Open(path));
    const DatabaseFileState reopened = DatabaseFileState::Of(db);
    EXPECT_EQ(reopened, first) << "with a rollback journal the file tells every commit";

    // A write that keeps the size, its time set back: the change counter
    // tells, and the connection's own commit.
    const struct stat before = StatOf(path);
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kran SET bezeichnung = 'QT 60-5' WHERE bezeichnung = 'QT 60-4';")));
    SetTimes(path, before);
    ASSERT_EQ(StatOf(path).st_size, before.st_size);
    const DatabaseFileState written = DatabaseFileState::Of(db);
    EXPECT_NE(written, reopened);
    // A commit that changes no row.
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE INDEX kran_name ON kran(bezeichnung);")));
    EXPECT_NE(DatabaseFileState::Of(db), written);
}

TEST(DatabaseFileState, ACommitOfAnotherProgramWithinOneTickOfTheFileClockTells)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    testsupport::MakeWriteAhead(path);
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    const DatabaseFileState before = DatabaseFileState::Of(db);
    ASSERT_TRUE(before.IsValid());
    testsupport::WriteWithinOneTick(path, QStringLiteral("UPDATE kran SET bezeichnung = 'QT 60-5' WHERE id = 1;"));
    const DatabaseFileState after = DatabaseFileState::Of(db);
    ASSERT_TRUE(after.IsValid());
    EXPECT_NE(after, before);
    EXPECT_EQ(DatabaseFileState::Of(db), after);
    // Nothing of the file tells what another program did while it was closed.
    db.Close();
    ASSERT_TRUE(db.Open(path));
    EXPECT_NE(DatabaseFileState::Of(db), after) << "reopened";
}

TEST(DatabaseFileState, NoneWhileAnotherFileStandsAtTheName)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    ASSERT_TRUE(QFile::copy(path, copy));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    const DatabaseFileState first = DatabaseFileState::Of(db);
    ASSERT_TRUE(first.IsValid());
    // The same bytes and times, another file.
    const struct stat original = StatOf(path);
    testsupport::RenameOver(copy, path);
    SetTimes(path, original);
    EXPECT_FALSE(DatabaseFileState::Of(db).IsValid());
    db.Close();
    ASSERT_TRUE(db.Open(path));
    const DatabaseFileState reopened = DatabaseFileState::Of(db);
    ASSERT_TRUE(reopened.IsValid());
    EXPECT_NE(reopened, first);
    // A reader opened on the name now has the new file open, not the old.
    cSqliteDB reader;
    ASSERT_TRUE(reader.OpenReader(path));
    EXPECT_TRUE(reopened.IsFileOf(reader));
    EXPECT_FALSE(first.IsFileOf(reader));

    // The open file deleted: nothing at the name.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(DatabaseFileState::Of(db).IsValid());
}

TEST(DatabaseFileState, NoneWhereTheFileDoesNotTell)
{
    QTemporaryDir dir;
    EXPECT_NE(DatabaseFileState(), DatabaseFileState());

    cSqliteDB memory;
    ASSERT_TRUE(memory.Open(QStringLiteral(":memory:")));
    EXPECT_FALSE(DatabaseFileState::Of(memory).IsValid());

    cSqliteDB db;
    EXPECT_FALSE(DatabaseFileState::Of(db).IsValid());
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    db.Transaction([&] {
        EXPECT_TRUE(DatabaseFileState::Of(db).IsValid()) << "a transaction that only reads";
        EXPECT_TRUE(db.Exec(QStringLiteral("UPDATE kran SET bezeichnung = bezeichnung;")));
        EXPECT_FALSE(DatabaseFileState::Of(db).IsValid()) << "writes not yet committed";
        return false;
    });
    EXPECT_TRUE(DatabaseFileState::Of(db).IsValid());
}

} // namespace
