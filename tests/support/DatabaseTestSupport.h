#pragma once
// Test helpers around the crane database: private copies of the sample
// databases, and an error log redirected into a temporary folder.
#include "support/TestSupport.h"

#include "app/ErrorLog.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// Copies a sample database as the build made it (ShareDir()) into `dir` and
// makes the copy writable; empty when the sample is missing.
inline QString CopySampleDatabase(const QTemporaryDir& dir, const QString& name = QStringLiteral("Velmarond.dat"))
{
    const QString target = dir.filePath(name);
    QFile::remove(target);
    if (!QFile::copy(QDir(ShareDir()).filePath(name), target))
        return {};
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

// The first value of the first row; empty when there is none.
inline QString FirstValue(cSqliteDB& db, const QString& sql, const cSqliteDB::Values& values = {})
{
    const sqlite_result rows = db.Query(sql, values);
    return rows.empty() ? QString() : rows.front().value(0);
}

// A chain of fleet folders, each inside the one before: "Chain 1" at the top
// level with id `firstId`, "Chain <length>" at the bottom.
inline bool AddFleetFolderChain(cSqliteDB& db, int firstId, int length)
{
    return db.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                                  " INSERT INTO fleettree(id, idparent, reserved, text)"
                                  " SELECT ? + i - 1, CASE WHEN i = 1 THEN -1 ELSE ? + i - 2 END, -1, 'Chain ' || i"
                                  " FROM n;"),
                   {length, firstId, firstId});
}

// Sends the error log into a folder of its own for the lifetime of the
// object and reads back what was written.
class ScopedErrorLog
{
public:
    ScopedErrorLog() { velmarond::SetErrorLogFolder(m_dir.path()); }
    ~ScopedErrorLog() { velmarond::SetErrorLogFolder(QString()); }
    ScopedErrorLog(const ScopedErrorLog&) = delete;
    ScopedErrorLog& operator=(const ScopedErrorLog&) = delete;

    QString FilePath() const { return m_dir.filePath(QStringLiteral("error.log")); }
    QStringList Lines() const
    {
        QFile file(FilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
