#include "db/DatabaseFileState.h"

#include "db/cSqliteDB.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarond {

namespace {

// Where SQLite keeps the file change counter: four bytes, big-endian.
constexpr off_t kChangeCounterOffset = 24;

qint64 ModifiedNs(const struct stat& info)
{
    return qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
}

bool ReadChangeCounter(const QByteArray& path, quint32& counter)
{
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    unsigned char bytes[4] = {};
    const bool read = ::pread(file, bytes, sizeof bytes, kChangeCounterOffset) == ssize_t(sizeof bytes);
    ::close(file);
    counter = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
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
    quint32 changes = 0;
    if (info.st_size >= kChangeCounterOffset + 4 && !ReadChangeCounter(path, changes))
        return state;
    state.m_device = quint64(info.st_dev);
    state.m_inode = quint64(info.st_ino);
    state.m_file = {qint64(info.st_size), ModifiedNs(info)};
    state.m_changes = changes;
    struct stat wal = {};
    if (::stat((path + "-wal").constData(), &wal) == 0)
        state.m_wal = {qint64(wal.st_size), ModifiedNs(wal)};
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
    state.m_connection = db.ConnectionId();
    state.m_othersCommits = commits->others;
    state.m_ownCommits = commits->own;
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
        && m_connection == other.m_connection && m_othersCommits == other.m_othersCommits
        && m_ownCommits == other.m_ownCommits;
}

} // namespace velmarond
