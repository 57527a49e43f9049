#include "platform/SafeSave.h"

#include <QSaveFile>

namespace velmarond {

namespace {

bool Fail(QSaveFile& file, const QString& reason, QString* errorText)
{
    if (errorText)
        *errorText = reason;
    file.cancelWriting();
    return false;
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
        return Fail(file, file.errorString(), errorText);
    qint64 size = 0;
    for (const QByteArray& data : pieces) {
        qint64 written = 0;
        while (written < data.size()) {
            const qint64 n = file.write(data.constData() + written, data.size() - written);
            if (n <= 0)
                return Fail(file, file.errorString(), errorText);
            written += n;
        }
        size += written;
    }
    // QSaveFile may report success on a full disk, so the size on disk is
    // checked before the old file is replaced.
    if (!file.flush())
        return Fail(file, file.errorString(), errorText);
    if (file.size() != size)
        return Fail(file, QStringLiteral("written %1 of %2 bytes").arg(file.size()).arg(size), errorText);
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace velmarond
