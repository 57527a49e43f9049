#include "platform/FileAccess.h"

#include <QFileInfo>

namespace velmarond {

bool IsReadOnlyFile(const QString& path)
{
    // isWritable asks the system for this user's access to the file; the
    // owner's bit alone would call another user's file writable.
    const QFileInfo info(path);
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

} // namespace velmarond
