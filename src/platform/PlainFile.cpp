#include "platform/PlainFile.h"

#include <QFile>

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

// Opened without following a link and without waiting for a writer to a
// pipe; what was opened is judged, not the name, so nothing can be swapped
// in between.
std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxBytes)
{
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return std::nullopt;
    // One byte past the bound tells a file that grew while being read.
    QByteArray bytes(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > maxBytes)
        return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}

} // namespace velmarond
