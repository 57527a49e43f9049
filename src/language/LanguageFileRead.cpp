/*
 * Applies the platform's bounded file access to language files, turning its optional result into a
 * flag and bytes that are emptied on failure.
 */
#include "language/LanguageFileRead.h"

#include "platform/PlainFile.h"

namespace velmarond {

bool IsBoundedRegularFile(const QString& path, qint64 maxBytes)
{
    return IsRegularFileWithin(path, maxBytes);
}

bool ReadBoundedRegularFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    std::optional<QByteArray> read = ReadRegularFile(path, maxBytes);
    bytes = read ? std::move(*read) : QByteArray();
    return read.has_value();
}

} // namespace velmarond
