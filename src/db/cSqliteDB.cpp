#include "db/cSqliteDB.h"

#include "app/ErrorLog.h"
#include "core/NumberText.h"
#include "core/DecimalRounding.h"
#include "platform/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace {

const QString kNoDatabase = QStringLiteral("no open database");
constexpr qsizetype kBlockTextLimit = qsizetype(1) << 30;
// How often a running statement looks at its clock, in virtual machine
// steps: tens of thousands of times a second, too seldom to cost anything.
// A step is short because no value may pass kMaxValueBytes, so the clock
// is seen well within the time limit whatever a file's schema computes.
constexpr int kProgressSteps = 1000;

// Starts the statement clock for the lifetime of the object, unless an
// outer one runs already; statements the class runs for itself outside one
// (a rollback) are never stopped.
class StatementClock
{
public:
    explicit StatementClock(QElapsedTimer& clock)
        : m_clock(clock), m_started(!clock.isValid())
    {
        if (m_started)
            m_clock.start();
    }
    ~StatementClock()
    {
        if (m_started)
            m_clock.invalidate();
    }
    StatementClock(const StatementClock&) = delete;
    StatementClock& operator=(const StatementClock&) = delete;

private:
    QElapsedTimer& m_clock;
    bool m_started;
};

QString Utf8(const char* text) { return QString::fromUtf8(text ? text : ""); }

// Appends one value to the statement's block. Most values are ASCII
// (numbers, codes), which skip the decoder.
void AppendValue(QString& text, const char* data, int size, QStringDecoder& decoder)
{
    const qsizetype used = text.size();
    if (text.capacity() < used + size)
        text.reserve(std::max<qsizetype>(2 * text.capacity(), used + size));
    text.resize(used + size);
    char16_t* const out = reinterpret_cast<char16_t*>(text.data()) + used;
    int i = 0;
    while (i < size && static_cast<unsigned char>(data[i]) < 0x80) {
        out[i] = char16_t(static_cast<unsigned char>(data[i]));
        ++i;
    }
    if (i < size) {
        const QChar* end = decoder.appendToBuffer(reinterpret_cast<QChar*>(out) + i, QByteArrayView(data + i, size - i));
        text.truncate(end - text.constData());
    }
}

sqlite_fields ReadRow(sqlite3_stmt* statement, const std::shared_ptr<velmarond::SqliteBlock>& block,
                      QStringDecoder& decoder)
{
    const int count = int(block->names.size());
    const int first = int(block->ends.size());
    const int begin = int(block->text.size());
    for (int i = 0; i < count; ++i) {
        // Text first, then its length: the order SQLite asks for.
        const char* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        const int size = sqlite3_column_bytes(statement, i);
        if (data && size > 0)
            AppendValue(block->text, data, size, decoder);
        block->ends.push_back(int(block->text.size()));
    }
    return sqlite_fields(block, first, begin);
}

std::shared_ptr<velmarond::SqliteBlock> NewBlock(sqlite3_stmt* statement)
{
    auto block = std::make_shared<velmarond::SqliteBlock>();
    const int count = sqlite3_column_count(statement);
    block->names.reserve(count);
    for (int i = 0; i < count; ++i)
        block->names.append(Utf8(sqlite3_column_name(statement, i)));
    return block;
}

} // namespace

cSqliteDB::cSqliteDB() = default;

cSqliteDB::~cSqliteDB() { Close(); }

bool cSqliteDB::Open(const QString& fileName, const QStringList& requiredTables)
{
    return Open(fileName, requiredTables, StructureCheck::Run);
}

bool cSqliteDB::Open(const QString& fileName, const QStringList& requiredTables, StructureCheck check)
{
    return Open(fileName, requiredTables, check, Access::AsTheFileAllows);
}

bool cSqliteDB::Open(const QString& fileName, const QStringList& requiredTables, StructureCheck check,
                     Access access)
{
    Close();
    m_error.clear();
    m_integrityFailed = false;
    if (fileName == QLatin1String(":memory:"))
        return OpenConnection(QByteArrayLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    // Opening never creates: a missing crane database must not turn into an
    // empty one that later looks like a database without cranes.
    const QFileInfo info(fileName);
    m_readOnly = false;
    m_openFailed = true;
    if (!info.isFile()) {
        m_error = QStringLiteral("no such file");
        WriteErrorLog(QStringLiteral("Can't open database file ") + fileName + QStringLiteral(": ") + m_error);
        return false;
    }
    m_readOnly = access == Access::ReadOnly || velmarond::IsReadOnlyFile(fileName);
    if (m_readOnly)
        WriteErrorLog(QStringLiteral("Filename ") + fileName + QStringLiteral(" is readonly!"));
    if (!OpenConnection(QFile::encodeName(fileName), m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
        || (check == StructureCheck::Run && !CheckIntegrity(fileName)) || !CheckTables(requiredTables)) {
        WriteErrorLog(QStringLiteral("Can't open database file ") + fileName + QStringLiteral(": ") + m_error);
        Close();
        return false;
    }
    m_openFailed = false;
    return true;
}

bool cSqliteDB::Create(const QString& fileName)
{
    Close();
    m_error.clear();
    m_integrityFailed = false;
    m_readOnly = false;
    m_openFailed = true;
    if (QFileInfo::exists(fileName))
        m_error = QStringLiteral("file exists");
    else if (OpenConnection(QFile::encodeName(fileName), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        m_openFailed = false;
    if (m_openFailed)
        WriteErrorLog(QStringLiteral("Can't create database file ") + fileName + QStringLiteral(": ") + m_error);
    return !m_openFailed;
}

void cSqliteDB::Close()
{
    if (!m_db)
        return;
    m_cached.clear();
    m_connection.reset();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_file.reset();
    ++m_openCount;
}

quint64 cSqliteDB::StateStamp() const
{
    const quint64 changes = m_db ? static_cast<quint64>(sqlite3_total_changes64(m_db)) : 0;
    return (m_openCount << 40) ^ changes;
}

bool cSqliteDB::InTransaction() const
{
    return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0;
}

bool cSqliteDB::HasUncommittedWrites() const
{
    return m_db != nullptr && sqlite3_txn_state(m_db, nullptr) == SQLITE_TXN_WRITE;
}

bool cSqliteDB::OpenReader(const QString& fileName)
{
    Close();
    m_error.clear();
    m_readOnly = true;
    return !fileName.isEmpty() && OpenConnection(QFile::encodeName(fileName), SQLITE_OPEN_READONLY);
}

std::optional<cSqliteDB::Commits> cSqliteDB::CommitsSeen() const
{
    if (!m_db)
        return std::nullopt;
    // The pragma reads the file's header (or the journal's index) afresh,
    // so it sees what was committed since the last read.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA main.data_version;", -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    const bool read = sqlite3_step(statement) == SQLITE_ROW;
    const qint64 others = read ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (!read)
        return std::nullopt;
    return Commits{others, m_commits};
}

int cSqliteDB::OnCommit(void* self)
{
    ++static_cast<cSqliteDB*>(self)->m_commits;
    return 0;  // the commit goes ahead
}

// The file at the connection's name, taken as the one it opened only when
// SQLite finds the same file there afterwards.
void cSqliteDB::NoteOpenFile()
{
    m_file.reset();
    const char* name = sqlite3_db_filename(m_db, "main");
    struct stat info = {};
    if (name == nullptr || *name == '\0' || ::stat(name, &info) != 0)
        return;
    int moved = 1;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved != 0)
        return;
    m_file = FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

QString cSqliteDB::FileName() const
{
    const char* file = m_db ? sqlite3_db_filename(m_db, "main") : nullptr;
    return file ? QFile::decodeName(file) : QString();
}

bool cSqliteDB::OpenConnection(const QByteArray& name, int flags)
{
    sqlite3* db = nullptr;
    // One connection serves one thread (a check on a worker has its own):
    // no lock around every call, which the typed reads make by the row.
    const int rc = sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        m_error = db ? Utf8(sqlite3_errmsg(db)) : Utf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return false;
    }
    m_db = db;
    m_connection = std::make_shared<const int>(0);
    static std::atomic<quint64> connections{0};
    m_connectionId = ++connections;
    sqlite3_commit_hook(m_db, &cSqliteDB::OnCommit, this);
    NoteOpenFile();
    ApplyDefensiveSettings();
    return true;
}

void cSqliteDB::ApplyDefensiveSettings()
{
    // A database file is outside input: no schema tricks, no functions run
    // from views or triggers the file brings along.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_progress_handler(m_db, kProgressSteps, &cSqliteDB::OnProgress, this);
    // No text or blob, stored or computed by a file's schema (a generated
    // column, a default), may grow past what any real value comes near.
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    // Room for the load charts of a large crane database: a search over
    // every crane reads them all, and a small cache would throw away what
    // the next search reads again. Pages are taken only as they are read.
    const StatementClock clock(m_statementClock);
    sqlite3_exec(m_db, "PRAGMA cache_size=-65536;", nullptr, nullptr, nullptr);
}

int cSqliteDB::OnProgress(void* self)
{
    const cSqliteDB* db = static_cast<const cSqliteDB*>(self);
    return db->m_statementClock.isValid() && db->m_statementClock.hasExpired(db->m_timeLimitMs) ? 1 : 0;
}

bool cSqliteDB::CheckIntegrity(const QString& fileName)
{
    QStringList findings;
    if (!QuickCheck(findings))
        return false;
    if (findings != QStringList{QStringLiteral("ok")}) {
        m_integrityFailed = true;
        WriteErrorLog(QStringLiteral("Filename ") + fileName + QStringLiteral(" failed the integrity check: ")
                      + findings.join(QStringLiteral("; ")));
    }
    return true;
}

// quick_check reads every page but skips the index cross-check. A file that
// is no database at all fails here already.
bool cSqliteDB::QuickCheck(QStringList& findings)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check;", -1, &statement, nullptr) != SQLITE_OK) {
        m_error = Utf8(sqlite3_errmsg(m_db));
        return false;
    }
    const StatementClock clock(m_statementClock);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        findings << Utf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    if (rc != SQLITE_DONE)
        m_error = Utf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

cSqliteDB::CheckResult cSqliteDB::CheckFile(const QString& fileName, int timeLimitMs)
{
    CheckResult result;
    if (!QFileInfo(fileName).isFile()) {
        result.error = QStringLiteral("no such file");
        return result;
    }
    cSqliteDB db;
    db.SetStatementTimeLimit(timeLimitMs);
    QStringList findings;
    result.ran = db.OpenConnection(QFile::encodeName(fileName), SQLITE_OPEN_READONLY) && db.QuickCheck(findings);
    result.clean = result.ran && findings == QStringList{QStringLiteral("ok")};
    result.error = db.m_error;
    return result;
}

bool cSqliteDB::CheckTables(const QStringList& requiredTables)
{
    // The schema's own judgement: "table" is a plain table, apart from
    // "view", "virtual" and "shadow".
    for (const QString& table : requiredTables) {
        const sqlite_result found = Query(QStringLiteral("SELECT type FROM pragma_table_list"
                                                         " WHERE schema = 'main' AND name = ? COLLATE NOCASE;"),
                                          {table});
        if (found.size() != 1 || found.front().value(u"type") != QLatin1String("table")) {
            m_error = QStringLiteral("table ") + table + QStringLiteral(" is missing or no plain table");
            return false;
        }
        // A generated column computes its value at every read, as long and
        // as slowly as the file's schema says: a crane table only stores.
        const sqlite_result generated = Query(QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden IN (2, 3);"),
                                              {table});
        if (!generated.empty()) {
            m_error = QStringLiteral("table ") + table + QStringLiteral(" computes its column ")
                      + generated.front().value(u"name");
            return false;
        }
    }
    return true;
}

sqlite_result cSqliteDB::Query(const QString& sql)
{
    sqlite_result rows;
    Run(sql, nullptr, &rows, LogStyle::Statement);
    return rows;
}

sqlite_result cSqliteDB::Query(const QString& sql, const Values& values)
{
    sqlite_result rows;
    Run(sql, &values, &rows, LogStyle::Statement);
    return rows;
}

bool cSqliteDB::Exec(const QString& sql) { return Run(sql, nullptr, nullptr, LogStyle::StatementAndMessage); }

bool cSqliteDB::Exec(const QString& sql, const Values& values)
{
    return Run(sql, &values, nullptr, LogStyle::StatementAndMessage);
}

int cSqliteDB::Count(const QString& table)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(table).hasMatch()) {
        m_error = QStringLiteral("not a table name");
        WriteErrorLog(QStringLiteral("Count: not a table name: ") + table);
        return 0;
    }
    const sqlite_result rows = Query(QStringLiteral("SELECT count(*) AS anz FROM ") + table + QStringLiteral(";"));
    return rows.empty() ? 0 : velmarond::StrToIntDef(rows.front().value(u"anz"), 0);
}

cSqliteDB::Statement cSqliteDB::Prepare(const QString& sql)
{
    m_error.clear();
    if (!m_db) {
        m_error = kNoDatabase;
        return Statement();
    }
    const QByteArray utf8 = sql.toUtf8();
    const char* const end = utf8.constData() + utf8.size();
    sqlite3_stmt* statement = nullptr;
    const char* rest = end;
    const StatementClock clock(m_statementClock);
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &statement, &rest)
        != SQLITE_OK) {
        Fail(sql, ErrorMessage(sqlite3_errcode(m_db)), LogStyle::Statement, false);
        return Statement();
    }
    if (!statement || HasStatement(rest, end)) {
        sqlite3_finalize(statement);
        Fail(sql, statement ? QStringLiteral("more than one statement") : QStringLiteral("no statement"),
             LogStyle::Statement, false);
        return Statement();
    }
    return Statement(this, statement, sql);
}

cSqliteDB::Statement* cSqliteDB::Cached(const QString& sql)
{
    for (auto& [text, statement] : m_cached) {
        if (text == sql)
            return statement.get();
    }
    Statement statement = Prepare(sql);
    if (!statement.IsValid())
        return nullptr;
    m_cached.emplace_back(sql, std::make_unique<Statement>(std::move(statement)));
    return m_cached.back().second.get();
}

sqlite_result cSqliteDB::QueryCached(const QString& sql, const Values& values)
{
    sqlite_result rows;
    Statement* cached = Cached(sql);
    if (!cached || !cached->Usable())
        return rows; // the failure to prepare is logged
    m_error.clear();
    const bool ownTransaction = sqlite3_get_autocommit(m_db) != 0;
    sqlite3_stmt* statement = cached->m_statement;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    size_t next = 0;
    bool ok = BindValues(statement, values, next);
    if (ok && next < values.size()) {
        m_error = QStringLiteral("more values than placeholders");
        ok = false;
    }
    ok = ok && StepStatement(statement, &rows);
    // Holds no read of the file between look-ups.
    sqlite3_reset(statement);
    if (!ok)
        Fail(sql, m_error, LogStyle::Statement, ownTransaction);
    return rows;
}

qint64 cSqliteDB::LastInsertRowId() const
{
    if (!m_db)
        return -1;
    const sqlite3_int64 id = sqlite3_last_insert_rowid(m_db);
    return id == 0 ? -1 : qint64(id);
}

bool cSqliteDB::Transaction(const std::function<bool()>& work)
{
    if (!m_db) {
        m_error = kNoDatabase;
        return false;
    }
    const int failuresBefore = m_failures;
    if (!sqlite3_get_autocommit(m_db))
        return work() && m_failures == failuresBefore;
    if (!Exec(QStringLiteral("BEGIN;")))
        return false;
    if (work() && m_failures == failuresBefore && Exec(QStringLiteral("COMMIT;")))
        return true;
    const QString error = m_error;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    m_error = error.isEmpty() ? QStringLiteral("transaction rolled back") : error;
    return false;
}

bool cSqliteDB::Run(const QString& sql, const Values* values, sqlite_result* rows, LogStyle style)
{
    m_error.clear();
    if (!m_db) {
        m_error = kNoDatabase;
        return false;
    }
    // A text that opens a transaction and fails half-way must not leave it
    // open: every later write would land in it and be lost at close.
    const bool ownTransaction = sqlite3_get_autocommit(m_db) != 0;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* const end = tail + utf8.size();
    size_t next = 0;
    while (tail < end) {
        // Each statement of the text under the clock: preparing (which may
        // read the schema) as well as stepping.
        const StatementClock clock(m_statementClock);
        sqlite3_stmt* statement = nullptr;
        const char* rest = end;
        if (sqlite3_prepare_v2(m_db, tail, int(end - tail), &statement, &rest) != SQLITE_OK) {
            Fail(sql, ErrorMessage(sqlite3_errcode(m_db)), style, ownTransaction);
            return false;
        }
        tail = rest;
        if (!statement)
            continue; // only blanks or a comment were left
        bool ok = !values || BindValues(statement, *values, next);
        if (ok && values && next < values->size() && !HasStatement(rest, end)) {
            m_error = QStringLiteral("more values than placeholders");
            ok = false;
        }
        ok = ok && StepStatement(statement, rows);
        sqlite3_finalize(statement);
        if (!ok) {
            Fail(sql, m_error, style, ownTransaction);
            return false;
        }
    }
    return true;
}

// Left-over values must find a later statement; when none follows, the
// current one does not run at all.
bool cSqliteDB::HasStatement(const char* tail, const char* end)
{
    while (tail < end) {
        sqlite3_stmt* statement = nullptr;
        const char* rest = end;
        if (sqlite3_prepare_v2(m_db, tail, int(end - tail), &statement, &rest) != SQLITE_OK)
            return true; // it fails on its own turn
        sqlite3_finalize(statement);
        if (statement)
            return true;
        tail = rest;
    }
    return false;
}

bool cSqliteDB::BindValues(sqlite3_stmt* statement, const Values& values, size_t& next)
{
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i, ++next) {
        if (next >= values.size()) {
            m_error = QStringLiteral("fewer values than placeholders");
            return false;
        }
        const velmarond::SqlValue& value = values[next];
        int rc = SQLITE_OK;
        switch (value.kind()) {
        case velmarond::SqlValue::Kind::Null:
            rc = sqlite3_bind_null(statement, i);
            break;
        case velmarond::SqlValue::Kind::Text: {
            const QByteArray text = value.text().toUtf8();
            rc = sqlite3_bind_text64(statement, i, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        case velmarond::SqlValue::Kind::Integer:
            rc = sqlite3_bind_int64(statement, i, value.integer());
            break;
        case velmarond::SqlValue::Kind::Real:
            rc = sqlite3_bind_double(statement, i, value.real());
            break;
        }
        if (rc != SQLITE_OK) {
            m_error = Utf8(sqlite3_errmsg(m_db));
            return false;
        }
    }
    return true;
}

bool cSqliteDB::StepStatement(sqlite3_stmt* statement, sqlite_result* rows)
{
    const StatementClock clock(m_statementClock);
    std::shared_ptr<velmarond::SqliteBlock> block;
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW) {
            m_error = ErrorMessage(rc);
            return false;
        }
        if (!rows)
            continue;
        // Offsets into a block are ints: a huge result spreads over blocks.
        if (!block || block->text.size() > kBlockTextLimit)
            block = NewBlock(statement);
        rows->push_back(ReadRow(statement, block, decoder));
    }
}

// SQLite's message, with the limit a statement ran into.
QString cSqliteDB::ErrorMessage(int rc)
{
    QString message = Utf8(sqlite3_errmsg(m_db));
    m_limitPassed = rc == SQLITE_INTERRUPT || (rc & 0xff) == SQLITE_TOOBIG;
    if (rc == SQLITE_INTERRUPT)
        message += QStringLiteral(": ran longer than %1 ms").arg(m_timeLimitMs);
    else if ((rc & 0xff) == SQLITE_TOOBIG)
        message += QStringLiteral(": a value would pass %1 bytes").arg(kMaxValueBytes);
    return message;
}

void cSqliteDB::Fail(const QString& sql, const QString& message, LogStyle style, bool ownTransaction)
{
    m_error = message;
    ++m_failures;
    // A limit a statement ran into is named even where only the statement
    // is logged otherwise.
    WriteErrorLog(style == LogStyle::Statement && !m_limitPassed ? sql : sql + message);
    m_limitPassed = false;
    if (ownTransaction && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

// --- prepared statements ---------------------------------------------------

cSqliteDB::Statement::Statement(cSqliteDB* db, sqlite3_stmt* statement, const QString& sql)
    : m_db(db), m_connection(db->m_connection), m_statement(statement), m_sql(sql),
      m_columns(sqlite3_column_count(statement))
{
}

cSqliteDB::Statement::~Statement() { Finalize(); }

cSqliteDB::Statement::Statement(Statement&& other) noexcept { *this = std::move(other); }

cSqliteDB::Statement& cSqliteDB::Statement::operator=(Statement&& other) noexcept
{
    if (this == &other)
        return *this;
    Finalize();
    m_db = std::exchange(other.m_db, nullptr);
    m_connection = std::move(other.m_connection);
    m_statement = std::exchange(other.m_statement, nullptr);
    m_sql = std::move(other.m_sql);
    m_failed = std::exchange(other.m_failed, false);
    m_done = std::exchange(other.m_done, false);
    m_columns = std::exchange(other.m_columns, 0);
    return *this;
}

void cSqliteDB::Statement::Finalize()
{
    // A statement of a closed connection is finalized all the same: SQLite
    // keeps such a connection until its last statement goes.
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

bool cSqliteDB::Statement::Usable() const { return m_statement && !m_connection.expired(); }

bool cSqliteDB::Statement::Bind(const Values& values)
{
    m_failed = false;
    m_done = false;
    if (!Usable()) {
        m_failed = true;
        return false;
    }
    sqlite3_reset(m_statement);
    size_t next = 0;
    if (!m_db->BindValues(m_statement, values, next) || next != values.size()) {
        m_failed = true;
        m_db->Fail(m_sql, next != values.size() ? QStringLiteral("more values than placeholders") : m_db->m_error,
                   LogStyle::Statement, false);
        return false;
    }
    return true;
}

bool cSqliteDB::Statement::Step()
{
    if (!Usable()) {
        m_failed = true;
        return false;
    }
    if (m_done) {
        sqlite3_reset(m_statement);
        m_done = false;
    }
    m_failed = false;
    int rc = SQLITE_OK;
    {
        const StatementClock clock(m_db->m_statementClock);
        rc = sqlite3_step(m_statement);
    }
    if (rc == SQLITE_ROW)
        return true;
    m_done = true;
    if (rc == SQLITE_DONE)
        return false;
    m_failed = true;
    m_db->Fail(m_sql, m_db->ErrorMessage(rc), LogStyle::Statement, false);
    return false;
}

void cSqliteDB::Statement::Reset()
{
    if (Usable())
        sqlite3_reset(m_statement);
    m_done = false;
}

int cSqliteDB::Statement::ColumnCount() const { return m_statement ? m_columns : 0; }

int cSqliteDB::Statement::ColumnIndex(QAnyStringView name) const
{
    for (int i = ColumnCount() - 1; i >= 0; --i) {
        if (QAnyStringView::equal(QUtf8StringView(sqlite3_column_name(m_statement, i)), name))
            return i;
    }
    return -1;
}

bool cSqliteDB::Statement::IsNull(int column) const
{
    return !Readable(column) || sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

bool cSqliteDB::Statement::Readable(int column) const
{
    return m_statement && column >= 0 && column < m_columns;
}

// SQLite writes a real as text with 15 significant digits; near a tie,
// where its rounding is not known, the text itself is read.
double cSqliteDB::Statement::Number(int column) const
{
    if (!Readable(column))
        return 0.0;
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT: {
        double number = 0.0;
        if (velmarond::TryRoundToFifteenDigits(sqlite3_column_double(m_statement, column), number))
            return number;
        break;
    }
    case SQLITE_NULL:
        return 0.0;
    default:
        break;
    }
    return StrToFloatLocale(Text(column));
}

double cSqliteDB::Statement::StoredNumber(int column) const
{
    if (!Readable(column))
        return 0.0;
    const int type = sqlite3_column_type(m_statement, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT ? sqlite3_column_double(m_statement, column) : 0.0;
}

int cSqliteDB::Statement::Integer(int column, int none) const
{
    if (Readable(column) && sqlite3_column_type(m_statement, column) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(m_statement, column);
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value)
                                                                                                      : none;
    }
    return velmarond::StrToIntDef(Text(column), none);
}

const char* cSqliteDB::Statement::RawText(int column) const
{
    if (!Readable(column))
        return "";
    const char* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return data ? data : "";
}

QString cSqliteDB::Statement::Text(int column) const
{
    if (!Readable(column))
        return QString();
    // Text first, then its length: the order SQLite asks for.
    const char* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return data ? QString::fromUtf8(data, size) : QString();
}
