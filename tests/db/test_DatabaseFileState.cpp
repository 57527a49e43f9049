// The state of a crane database file that what is read from it is kept
// by: the same while nothing writes the file, another after any committed
// write or when another file takes its place, none where the file cannot
// tell what the connection reads.
#include <gtest/gtest.h>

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

TEST(DatabaseFileState, TheSameUntilTheFileChanges)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    const DatabaseFileState first = DatabaseFileState::Of(db);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(DatabaseFileState::Of(db), first);
    EXPECT_EQ(DatabaseFileState::OfFile(path), first);
    db.Close();
    ASSERT_TRUE(db.Open(path));
    EXPECT_EQ(DatabaseFileState::Of(db), first) << "reopened";

    // A write that keeps the size, its time set back: the change counter tells.
    const struct stat before = StatOf(path);
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kran SET bezeichnung = 'QT 60-5' WHERE bezeichnung = 'QT 60-4';")));
    SetTimes(path, before);
    ASSERT_EQ(StatOf(path).st_size, before.st_size);
    const DatabaseFileState written = DatabaseFileState::Of(db);
    EXPECT_NE(written, first);

    // Another file in its place, with the same bytes and times.
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    db.Close();
    ASSERT_TRUE(QFile::copy(path, copy));
    const struct stat original = StatOf(path);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(copy, path));
    SetTimes(path, original);
    EXPECT_NE(DatabaseFileState::OfFile(path), written);
}

TEST(DatabaseFileState, NoneWhereTheFileDoesNotTell)
{
    QTemporaryDir dir;
    EXPECT_FALSE(DatabaseFileState::OfFile(dir.filePath(QStringLiteral("missing.dat"))).IsValid());
    EXPECT_FALSE(DatabaseFileState::OfFile(dir.path()).IsValid());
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
