#pragma once
// Test helpers that change a crane database file under an open connection
// as other programs do: another file renamed over it, and a commit in
// write-ahead mode checkpointed into the file within one tick of the file
// clock, which leaves the file looking as it did.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace testsupport {

// Puts the database file into write-ahead mode, which its header keeps.
inline void MakeWriteAhead(const QString& path)
{
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_EQ(FirstValue(db, QStringLiteral("PRAGMA journal_mode=WAL;")), QStringLiteral("wal"));
}

// Runs `sql` on a connection of its own to the database, as another program
// does.
inline void WriteAsAnotherProgram(const QString& path, const QString& sql)
{
    cSqliteDB other;
    ASSERT_TRUE(other.Open(path));
    ASSERT_TRUE(other.Exec(sql));
}

// Gives the file `from` the name `path`, as a program that saves by
// renaming does.
inline void RenameOver(const QString& from, const QString& path)
{
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()), 0);
}

// Runs `sql` on a connection of its own to a database in write-ahead mode
// and checkpoints it into the file, emptying the journal again; then sets
// the times of file and journal back as one tick of the file clock leaves
// them. The file keeps its size and the change counter of its header, the
// journal its size: nothing of the file tells of the commit.
inline void WriteWithinOneTick(const QString& path, const QString& sql)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray journal = file + "-wal";
    const auto header = [&] {
        QFile db(path);
        return db.open(QIODevice::ReadOnly) ? db.read(28).mid(24) : QByteArray();
    };
    struct stat fileBefore = {}, journalBefore = {};
    ASSERT_EQ(::stat(file.constData(), &fileBefore), 0);
    ASSERT_EQ(::stat(journal.constData(), &journalBefore), 0) << "the journal of the open database";
    const QByteArray counter = header();
    {
        cSqliteDB other;
        ASSERT_TRUE(other.Open(path));
        ASSERT_TRUE(other.Exec(sql));
        ASSERT_EQ(FirstValue(other, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")), QStringLiteral("0"));
    }
    for (const auto& [name, before] : {std::pair{file, fileBefore}, std::pair{journal, journalBefore}}) {
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        struct stat after = {};
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        ASSERT_EQ(after.st_size, before.st_size) << name.constData();
        ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << name.constData();
    }
    ASSERT_EQ(header(), counter) << "the change counter";
}

} // namespace testsupport
