#pragma once
// One state of a crane database as a connection reads it, for keeping what
// was read through that connection. It holds the file at the database's
// name (path, device, inode, size, time, the change counter in its header,
// and its write-ahead journal's size and time) and is only taken while that
// file is the one the connection has open: a file renamed over an open
// database has none until the database is opened again. With a rollback
// journal, SQLite raises the change counter at every commit, so the file
// tells every commit, also within one tick of the file clock and to a
// connection opened later. In write-ahead mode it does not: the state then
// also holds the connection and what it has seen committed (its own
// commits and SQLite's data version, which moves at every commit of any
// other connection), and a reopened connection is another state. Two equal
// states hold the same data.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class cSqliteDB;

namespace velmarond {

class DatabaseFileState
{
public:
    // No state: equal to no file's.
    DatabaseFileState() = default;
    // The state of the database `db` reads; none for a database in memory,
    // without a connection, while `db` holds writes it has not committed
    // (the file does not hold them yet), and while the file at its name is
    // not the one it has open (or either cannot be read).
    static DatabaseFileState Of(const cSqliteDB& db);

    bool IsValid() const { return !m_path.isEmpty(); }
    // The file's name as it was given (empty for no state).
    const QByteArray& Path() const { return m_path; }
    // Whether `other` (a connection of its own, such as a reader on a
    // worker) has the file of this state open.
    bool IsFileOf(const cSqliteDB& other) const;
    // Equal states of valid files; no state equals another.
    bool operator==(const DatabaseFileState& other) const;
    bool operator!=(const DatabaseFileState& other) const { return !(*this == other); }

private:
    // The file at `fileName`; none when it cannot be read.
    static DatabaseFileState OfFile(const QString& fileName);

    struct Stamp
    {
        qint64 size = -1;
        qint64 modifiedNs = -1;
        bool operator==(const Stamp&) const = default;
    };

    QByteArray m_path;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    Stamp m_file;
    Stamp m_wal;
    quint32 m_changes = 0;
    bool m_counterTellsCommits = false;
    // In write-ahead mode only.
    quint64 m_connection = 0;
    qint64 m_othersCommits = 0;
    quint64 m_ownCommits = 0;
};

} // namespace velmarond
