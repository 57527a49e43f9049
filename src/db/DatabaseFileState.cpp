#include "db/DatabaseFileState.h"

#include "db/cSqliteDB.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarond {

namespace {

// The header bytes read: the file format's write and read versions (1 for
// a rollback journal, 2 for write-ahead) at 18 and 19, and the change
// counter, four bytes big-endian, at 24.
constexpr off_t kHeaderFrom = 18;
constexpr off_t kChangeCounterOffset = 24;
constexpr off_t kHeaderEnd = kChangeCounterOffset + 4;

qint64 ModifiedNs(const struct stat& info)
{
    return qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
}

struct Header
{
    quint32 changes = 0;
    bool rollbackJournal = true;
};

bool ReadHeader(const QByteArray& path, Header& header)
{
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    unsigned char bytes[kHeaderEnd - kHeaderFrom] = {};
    const bool read = ::pread(file, bytes, sizeof bytes, kHeaderFrom) == ssize_t(sizeof bytes);
    ::close(file);
    const unsigned char* counter = bytes + (kChangeCounterOffset - kHeaderFrom);
    header.changes = (quint32(counter[0]) << 24) | (quint32(counter[1]) << 16) | (quint32(counter[2]) << 8)
        | quint32(counter[3]);
    header.rollbackJournal = bytes[0] == 1 && bytes[1] == 1;
    return read;
}

} // namespace

DatabaseFileState DatabaseFileState::OfFile(const QString& fileName)
{
    DatabaseFileState state;
    if (fileName.isEmpty())
        return state;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return state;
    // A file too short for a header is an empty database: counter 0.
    Header header;
    if (info.st_size >= kHeaderEnd && !ReadHeader(path, header))
        return state;
    state.m_device = quint64(info.st_dev);
    state.m_inode = quint64(info.st_ino);
    state.m_file = {qint64(info.st_size), ModifiedNs(info)};
    state.m_changes = header.changes;
    struct stat wal = {};
    const bool writeAhead = ::stat((path + "-wal").constData(), &wal) == 0;
    if (writeAhead)
        state.m_wal = {qint64(wal.st_size), ModifiedNs(wal)};
    state.m_counterTellsCommits = header.rollbackJournal && !writeAhead;
    state.m_path = path;
    return state;
}

DatabaseFileState DatabaseFileState::Of(const cSqliteDB& db)
{
    if (!db.IsOpen() || db.HasUncommittedWrites() || !db.OpenFile())
        return {};
    // What was committed, before the file is looked at: a commit in between
    // makes a state that no later one equals, never one of older data.
    const std::optional<cSqliteDB::Commits> commits = db.CommitsSeen();
    if (!commits)
        return {};
    DatabaseFileState state = OfFile(db.FileName());
    if (!state.IsFileOf(db))
        return {};
    // With a rollback journal every commit raises the change counter, which
    // SQLite itself goes by: the file tells, also to the next connection.
    // In write-ahead mode it does not: only this connection can tell.
    if (!state.m_counterTellsCommits) {
        state.m_connection = db.ConnectionId();
        state.m_othersCommits = commits->others;
        state.m_ownCommits = commits->own;
    }
    return state;
}

bool DatabaseFileState::IsFileOf(const cSqliteDB& other) const
{
    const std::optional<cSqliteDB::FileIdentity>& file = other.OpenFile();
    return IsValid() && file && file->device == m_device && file->inode == m_inode;
}

bool DatabaseFileState::operator==(const DatabaseFileState& other) const
{
    return IsValid() && m_path == other.m_path && m_device == other.m_device && m_inode == other.m_inode
        && m_file == other.m_file && m_wal == other.m_wal && m_changes == other.m_changes
        && m_counterTellsCommits == other.m_counterTellsCommits && m_connection == other.m_connection && m_othersCommits == other.m_othersCommits
        && m_ownCommits == other.m_ownCommits;
}

} // namespace velmarond
