#pragma once
// One state of a crane database file, for keeping what was read from it:
// its path, size and modification time (as the structure check remembers a
// file), which file stands there (device and inode: a file replaced under
// the same name is another), and the change counter SQLite raises in the
// file's header at every committed write, so that a write that keeps the
// size and falls within one tick of the file clock still tells. A journal
// of a file in write-ahead mode counts with its size and time. Two equal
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
    // The state of the file at `fileName`; none when it cannot be read.
    static DatabaseFileState OfFile(const QString& fileName);
    // The state of the file `db` has open; none for a database in memory,
    // without a connection, or while `db` holds writes it has not committed
    // (the file does not hold them yet).
    static DatabaseFileState Of(const cSqliteDB& db);

    bool IsValid() const { return !m_path.isEmpty(); }
    // The file's name as it was given (empty for no state).
    const QByteArray& Path() const { return m_path; }
    // Equal states of valid files; no state equals another.
    bool operator==(const DatabaseFileState& other) const;
    bool operator!=(const DatabaseFileState& other) const { return !(*this == other); }

private:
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
};

} // namespace velmarond
