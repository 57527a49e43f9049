/*
 * Classifies what stands at a file name and reads regular files up to a bound. KindOf uses lstat
 * and so sees a link itself. Both readers share ReadOpened, which checks the opened descriptor
 * before ReadAtMost takes any bytes; they differ only in O_NOFOLLOW. IsRegularFileWithin asks by
 * name with stat, which follows links as ReadRegularFile does.
 */
#include "platform/PlainFile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarond {

namespace {

FileKind KindOfMode(mode_t mode)
{
    if (S_ISLNK(mode))
        return FileKind::Link;
    if (S_ISREG(mode))
        return FileKind::Plain;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Special;
}

// Closes the descriptor on every way out of ReadOpened. Copying is deleted because two owners
// would close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileKind KindOf(const QString& path)
{
    struct stat info {};
    // Errors other than a missing name, such as a folder that may not be searched, count as
    // Special, so IsPlainOrMissing does not take them for a free name.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Special;
    return KindOfMode(info.st_mode);
}

bool IsPlainFile(const QString& path)
{
    return KindOf(path) == FileKind::Plain;
}

bool IsPlainOrMissing(const QString& path)
{
    const FileKind kind = KindOf(path);
    return kind == FileKind::Plain || kind == FileKind::Missing;
}

namespace {

// Reads at most maxBytes + 1 bytes: one more than allowed tells a file that
// grew past the bound.
std::optional<QByteArray> ReadAtMost(int fd, qint64 maxBytes)
{
    QByteArray bytes;
    char chunk[65536];
    while (bytes.size() <= maxBytes) {
        // With maxBytes 100000 the first request is for 65536 bytes and, if that is filled, the
        // next for 34465, which makes 100001 at most.
        const qint64 wanted = std::min<qint64>(qint64(sizeof chunk), maxBytes + 1 - bytes.size());
        const ssize_t n = ::read(fd, chunk, std::size_t(wanted));
        // A signal interrupted the read before any byte came; trying again loses nothing.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

// Opened without waiting for a writer to a pipe; what was opened is
// judged, not the name, so nothing can be swapped in between.
std::optional<QByteArray> ReadOpened(const QString& path, int flags, qint64 maxBytes)
{
    if (path.isEmpty())
        return std::nullopt;
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return std::nullopt;
    return ReadAtMost(fd.get(), maxBytes);
}

} // namespace

std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxBytes)
{
    return ReadOpened(path, O_NOFOLLOW, maxBytes);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    return ReadOpened(path, 0, maxBytes);
}

bool IsRegularFileWithin(const QString& path, qint64 maxBytes)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
        && info.st_size >= 0 && info.st_size <= maxBytes;
}

} // namespace velmarond
