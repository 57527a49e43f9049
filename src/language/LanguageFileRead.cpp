#include "language/LanguageFileRead.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarond {

namespace {

bool IsBoundedRegular(const struct stat& status, qint64 maxBytes)
{
    return S_ISREG(status.st_mode) && status.st_size >= 0 && status.st_size <= maxBytes;
}

// Reads at most maxBytes + 1 bytes: one more than allowed tells a file that
// grew past the bound.
bool ReadAtMost(int file, qint64 maxBytes, QByteArray& bytes)
{
    QByteArray buffer;
    qint64 total = 0;
    char chunk[65536];
    while (total <= maxBytes) {
        const qint64 wanted = std::min<qint64>(sizeof chunk, maxBytes + 1 - total);
        const ssize_t got = ::read(file, chunk, static_cast<size_t>(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        buffer.append(chunk, got);
        total += got;
    }
    if (total > maxBytes)
        return false;
    bytes = buffer;
    return true;
}

} // namespace

bool IsBoundedRegularFile(const QString& path, qint64 maxBytes)
{
    struct stat status {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0
           && IsBoundedRegular(status, maxBytes);
}

bool ReadBoundedRegularFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    if (path.isEmpty())
        return false;
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    const bool read = ::fstat(file, &status) == 0 && IsBoundedRegular(status, maxBytes)
                      && ReadAtMost(file, maxBytes, bytes);
    ::close(file);
    if (!read)
        bytes.clear();
    return read;
}

} // namespace velmarond
