#pragma once
// The one way into SQLite database files: the crane database and the
// comparison cache. Failures never reach the caller as errors: they go to
// the error log and come back as return values and flags.
#include "db/CraneRecordChanges.h"
#include "db/SqlValue.h"
#include "db/SqliteResult.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class cSqliteDB
{
public:
    using Values = std::vector<velmarond::SqlValue>;

    // One statement prepared once and run as often as needed: bind, step
    // through the rows reading typed columns, bind again. Failures are
    // logged and reported like those of Query. A statement of a connection
    // that was closed (or replaced by Open) runs no more.
    class Statement
    {
    public:
        Statement() = default;
        ~Statement();
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        bool IsValid() const { return m_statement != nullptr; }
        // Resets the statement and binds the values to its placeholders in
        // order; false when their number does not match.
        bool Bind(const Values& values);
        // The next row; false when there is none left or the statement
        // failed (then Failed() is true). After the last row the next Step
        // runs the statement again with the same values.
        bool Step();
        bool Failed() const { return m_failed; }
        // Ends the current run before its last row, so that the statement
        // holds no read of the file; the values stay bound.
        void Reset();

        // The columns of the current row. Numbers stored as numbers are read
        // as numbers; every other value as its text, so the results are
        // those of reading Query's text (a number text with the display
        // separator included).
        int ColumnCount() const;
        // The column of that name (an "AS" alias where one is given); of
        // two of the same name the later; -1 when there is none, which
        // then reads as NULL.
        int ColumnIndex(QAnyStringView name) const;
        bool IsNull(int column) const;
        // The number StrToFloatLocale reads from the value's text.
        double Number(int column) const;
        // The stored number exactly as SQLite compares it, unrounded; 0 for
        // a value that is no number.
        double StoredNumber(int column) const;
        // The value when it is a whole number in int range, else `none`
        // (StrToIntDef of the value's text).
        int Integer(int column, int none) const;
        QString Text(int column) const;
        // The column's text as SQLite holds it, UTF-8 and ending in a NUL,
        // without a copy: valid until the next Step, Bind or Reset. Empty
        // for NULL.
        const char* RawText(int column) const;

    private:
        friend class cSqliteDB;
        Statement(cSqliteDB* db, sqlite3_stmt* statement, const QString& sql);
        void Finalize();
        bool Usable() const;
        bool Readable(int column) const;

        cSqliteDB* m_db = nullptr;  // only while m_connection lives
        std::weak_ptr<const int> m_connection;
        sqlite3_stmt* m_statement = nullptr;
        QString m_sql;
        bool m_failed = false;
        bool m_done = false;
        int m_columns = 0;
    };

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
    // table) is refused: such a name can answer without end. So is one whose
    // columns are computed (generated columns), which can cost any time and
    // memory at every read.
    bool Open(const QString& fileName, const QStringList& requiredTables = {});
    // Open without the structure check, for a file whose state was checked
    // before (CheckFile) and found clean.
    enum class StructureCheck { Run, Skip };
    bool Open(const QString& fileName, const QStringList& requiredTables, StructureCheck check);
    // ReadOnly opens the file read-only (and reports it so) even where its
    // permissions would allow writing: a file the program must not change.
    enum class Access { AsTheFileAllows, ReadOnly };
    bool Open(const QString& fileName, const QStringList& requiredTables, StructureCheck check, Access access);

    // The structure check on its own connection, read-only: safe on any
    // thread while this program writes nothing to the file. Logs nothing.
    struct CheckResult
    {
        bool ran = false;    // the file opened and the check ran to its end
        bool clean = false;  // and found nothing
        QString error;       // why it did not run
    };
    static CheckResult CheckFile(const QString& fileName, int timeLimitMs = kStatementTimeLimitMs);
    // A read-only connection to a file another connection of this program
    // opened and checked, for reading it on a worker thread: no structure
    // check, nothing logged when it cannot open.
    bool OpenReader(const QString& fileName);
    // The file of the open database; empty for one in memory.
    QString FileName() const;
    // Makes a new, empty database file; refuses a file that exists.
    bool Create(const QString& fileName);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // Changes whenever another file is opened or a row is written, so that
    // callers can cache what they read from the database until then.
    quint64 StateStamp() const;
    // True while a transaction of this connection is open.
    bool InTransaction() const;
    // True while a transaction of this connection holds writes it has not
    // committed: what it reads then is not what the file holds.
    bool HasUncommittedWrites() const;

    // The file the connection has open, by device and inode: the file that
    // stood at its name when it opened. None for a database in memory, and
    // none when the name was given to another file while it opened.
    struct FileIdentity
    {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    const std::optional<FileIdentity>& OpenFile() const { return m_file; }
    // No two connections the program opens share this number; 0 without one.
    quint64 ConnectionId() const { return m_db ? m_connectionId : 0; }
    // What the connection has seen committed to its database: SQLite's data
    // version, which moves when any other connection (of this program or
    // another) committed, and the connection's own commits. The same twice
    // on one connection exactly while nobody committed in between. None
    // without a connection, or when the file cannot be read now.
    struct Commits
    {
        qint64 others = 0;
        quint64 own = 0;
        bool operator==(const Commits&) const = default;
    };
    std::optional<Commits> CommitsSeen() const;

    // Both run every statement of the text in order and stop at the first
    // failure; Query returns the rows of all of them, Exec discards them.
    sqlite_result Query(const QString& sql);
    sqlite_result Query(const QString& sql, const Values& values);
    bool Exec(const QString& sql);
    bool Exec(const QString& sql, const Values& values);

    // One statement (a trailing ";" allowed); an invalid Statement, the
    // failure logged, when it does not prepare.
    Statement Prepare(const QString& sql);
    // The connection's own prepared copy of a statement the program runs
    // again and again (a look-up per crane): prepared on first use, kept
    // until the connection closes. Null when it does not prepare.
    Statement* Cached(const QString& sql);
    // Query of one statement on its Cached copy: the same rows, failures
    // logged the same way, without preparing the text again.
    sqlite_result QueryCached(const QString& sql, const Values& values);

    // The rowid of the row the last successful INSERT of this connection
    // wrote; -1 without a connection or before any insert.
    qint64 LastInsertRowId() const;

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
    // No text or blob a statement reads, writes or computes may be longer:
    // the longest value of a crane database has some thousand bytes. A
    // statement that would make a longer one fails.
    static constexpr int kMaxValueBytes = 1 << 20;
    void SetStatementTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    int StatementTimeLimit() const { return m_timeLimitMs; }

    // Whoever writes a crane's records through this connection tells its
    // readers here, the open plans among them.
    velmarond::CraneRecordChanges& CraneChanges() { return m_craneChanges; }

    bool ReadOnly() const { return m_readOnly; }
    bool OpenFailed() const { return m_openFailed; }
    bool IntegrityFailed() const { return m_integrityFailed; }
    // SQLite's message for the last failed call; empty after a success.
    QString ErrorText() const { return m_error; }

private:
    enum class LogStyle { Statement, StatementAndMessage };

    bool OpenConnection(const QByteArray& name, int flags);
    void NoteOpenFile();
    static int OnCommit(void* self);
    void ApplyDefensiveSettings();
    bool CheckIntegrity(const QString& fileName);
    bool QuickCheck(QStringList& findings);
    bool CheckTables(const QStringList& requiredTables);
    static int OnProgress(void* self);
    bool Run(const QString& sql, const Values* values, sqlite_result* rows, LogStyle style);
    bool HasStatement(const char* tail, const char* end);
    bool BindValues(sqlite3_stmt* statement, const Values& values, size_t& next);
    bool StepStatement(sqlite3_stmt* statement, sqlite_result* rows);
    QString ErrorMessage(int rc);
    void Fail(const QString& sql, const QString& message, LogStyle style, bool ownTransaction);

    sqlite3* m_db = nullptr;
    quint64 m_openCount = 0;
    quint64 m_connectionId = 0;
    quint64 m_commits = 0;  // of this connection, counted as they are made
    std::optional<FileIdentity> m_file;
    bool m_readOnly = false;
    bool m_openFailed = false;
    bool m_integrityFailed = false;
    int m_failures = 0;
    bool m_limitPassed = false;  // the failure being told is a limit's
    QString m_error;
    int m_timeLimitMs = kStatementTimeLimitMs;
    QElapsedTimer m_statementClock;  // runs while a statement of ours steps
    // Lives exactly as long as the open connection: statements ask it.
    std::shared_ptr<const int> m_connection;
    std::vector<std::pair<QString, std::unique_ptr<Statement>>> m_cached;
    velmarond::CraneRecordChanges m_craneChanges;
};
