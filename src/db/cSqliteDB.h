#pragma once
// The one way into SQLite database files: the crane database and the
// comparison cache. Failures never reach the caller as errors: they go to
// the error log and come back as return values and flags.
#include "db/SqlValue.h"
#include "db/SqliteResult.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class cSqliteDB
{
public:
    using Values = std::vector<velmarond::SqlValue>;

    cSqliteDB();
    ~cSqliteDB();
    cSqliteDB(const cSqliteDB&) = delete;
    cSqliteDB& operator=(const cSqliteDB&) = delete;

    // Opens an existing file (or ":memory:"); a missing file is never
    // created. A file the running user cannot write, or one without any
    // write permission, opens read-only (platform/FileAccess.h).
    // The file's structure is checked at once and a damaged file is reported
    // through IntegrityFailed(), never repaired. A file in which one of
    // `requiredTables` is missing or no plain table (a view, a virtual
    // table) is refused: such a name can answer without end.
    bool Open(const QString& fileName, const QStringList& requiredTables = {});
    // Makes a new, empty database file; refuses a file that exists.
    bool Create(const QString& fileName);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // Changes whenever another file is opened or a row is written, so that
    // callers can cache what they read from the database until then.
    quint64 StateStamp() const;

    // Both run every statement of the text in order and stop at the first
    // failure; Query returns the rows of all of them, Exec discards them.
    sqlite_result Query(const QString& sql);
    sqlite_result Query(const QString& sql, const Values& values);
    bool Exec(const QString& sql);
    bool Exec(const QString& sql, const Values& values);

    // `table` is one of the system's own table names.
    int Count(const QString& table);

    // Runs `work` in one transaction: committed when it returns true and no
    // statement inside failed, rolled back otherwise. Inside an open
    // transaction it joins that one.
    bool Transaction(const std::function<bool()>& work);

    // A statement that runs longer than this is stopped and fails like any
    // other: a crafted file must not freeze the window. No statement over a
    // sound crane database comes near it.
    static constexpr int kStatementTimeLimitMs = 20000;
    void SetStatementTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    bool ReadOnly() const { return m_readOnly; }
    bool OpenFailed() const { return m_openFailed; }
    bool IntegrityFailed() const { return m_integrityFailed; }
    // SQLite's message for the last failed call; empty after a success.
    QString ErrorText() const { return m_error; }

private:
    enum class LogStyle { Statement, StatementAndMessage };

    bool OpenConnection(const QByteArray& name, int flags);
    void ApplyDefensiveSettings();
    bool CheckIntegrity(const QString& fileName);
    bool CheckTables(const QStringList& requiredTables);
    static int OnProgress(void* self);
    bool Run(const QString& sql, const Values* values, sqlite_result* rows, LogStyle style);
    bool HasStatement(const char* tail, const char* end);
    bool BindValues(sqlite3_stmt* statement, const Values& values, size_t& next);
    bool StepStatement(sqlite3_stmt* statement, sqlite_result* rows);
    void Fail(const QString& sql, const QString& message, LogStyle style, bool ownTransaction);

    sqlite3* m_db = nullptr;
    quint64 m_openCount = 0;
    bool m_readOnly = false;
    bool m_openFailed = false;
    bool m_integrityFailed = false;
    int m_failures = 0;
    QString m_error;
    int m_timeLimitMs = kStatementTimeLimitMs;
    QElapsedTimer m_statementClock;  // runs while a statement of ours steps
};
