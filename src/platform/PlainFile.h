#pragma once
// Files in the user's folders are outside input: another program, a sync
// tool, a broken disk or a download may have put a link, a pipe or a
// device where the program expects a file of its own. These look at the
// name itself (a link is never followed) and read without waiting on a
// pipe and without reading past a bound.
#include <QByteArray>
#include <QString>

#include <optional>

namespace velmarond {

enum class FileKind
{
    Missing,  // nothing at the name
    Plain,    // a regular file, not a link
    Folder,   // a folder, not a link
    Link,     // a symbolic link, whatever it points to (or nothing)
    Special,  // a pipe, a socket or a device
};

FileKind KindOf(const QString& path);
bool IsPlainFile(const QString& path);
// Nothing, or a plain file: what the program may write itself.
bool IsPlainOrMissing(const QString& path);

// The bytes of a plain file of at most maxBytes; nothing when the name is
// anything else or the file is larger.
std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxBytes);

// The same for a file the program only reads, where a link to a regular
// file counts as that file: its bytes, or nothing for a pipe, a device, a
// folder or a file larger than maxBytes (also one that grows past it while
// being read).
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);
// Whether the name is such a file; nothing is opened.
bool IsRegularFileWithin(const QString& path, qint64 maxBytes);

} // namespace velmarond
