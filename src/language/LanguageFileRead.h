#pragma once
// Reading a file of a language folder (a table, an agreement text, a help
// page). The user's folders are outside input: another program, a sync tool
// or a broken disk may have put a FIFO, a device or a link to an endless
// stream where a text file belongs. Such a file is never read, and a regular
// file only when it is no larger than the bound (the shipped tables are far
// below it).
#include <QByteArray>
#include <QString>

namespace velmarond {

inline constexpr qint64 kLanguageFileMaxBytes = 4 * 1024 * 1024;

// True when path names a regular file (a link to one counts as that file)
// of at most maxBytes. Nothing is opened.
bool IsBoundedRegularFile(const QString& path, qint64 maxBytes = kLanguageFileMaxBytes);

// The whole content of such a file. False, with no bytes, for anything
// else: a missing file, a folder, a FIFO or a device (opened without
// waiting, so a FIFO never blocks, and never read), a file larger than the
// bound or one that grows past it while being read.
bool ReadBoundedRegularFile(const QString& path, QByteArray& bytes, qint64 maxBytes = kLanguageFileMaxBytes);

} // namespace velmarond
