#include "platform/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace velmarond {

namespace {

bool Failed(const QString& reason, QString* errorText)
{
    if (errorText)
        *errorText = reason;
    return false;
}

// Every byte written, flushed and the size on disk checked: a full disk
// may let a write report success.
bool WriteChecked(QFileDevice& file, const QByteArrayList& pieces, QString* errorText)
{
    qint64 size = 0;
    for (const QByteArray& data : pieces) {
        qint64 written = 0;
        while (written < data.size()) {
            const qint64 n = file.write(data.constData() + written, data.size() - written);
            if (n <= 0)
                return Failed(file.errorString(), errorText);
            written += n;
        }
        size += written;
    }
    if (!file.flush())
        return Failed(file.errorString(), errorText);
    if (file.size() != size)
        return Failed(QStringLiteral("written %1 of %2 bytes").arg(file.size()).arg(size), errorText);
    return true;
}

} // namespace

bool SafeSaveFile(const QString& path, const QByteArray& data, QString* errorText)
{
    return SafeSaveFile(path, QByteArrayList{data}, errorText);
}

bool SafeSaveFile(const QString& path, const QByteArrayList& pieces, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(file.errorString(), errorText);
    if (!WriteChecked(file, pieces, errorText)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return Failed(file.errorString(), errorText);
    return true;
}

// The new file is made under a name of its own that did not exist before
// (never a link), and rename() replaces the entry at the name, not what a
// link there points to.
bool SafeSaveFileBeside(const QString& path, const QByteArray& data, QString* errorText,
                        QFileDevice::Permissions permissions)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return Failed(file.errorString(), errorText);
    if (!WriteChecked(file, QByteArrayList{data}, errorText))
        return false;
    if (!file.setPermissions(permissions) || ::fsync(file.handle()) != 0)
        return Failed(file.errorString(), errorText);
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return Failed(QStringLiteral("cannot rename %1 to %2").arg(file.fileName(), path), errorText);
    file.setAutoRemove(false);
    return true;
}

} // namespace velmarond
