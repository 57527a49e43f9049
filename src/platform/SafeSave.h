#pragma once
// The one way the system writes a file: through QSaveFile, checking every
// write's length, flushing and comparing the written size before commit().
// On any failure the old file stays as it was.
#include <QByteArray>
#include <QByteArrayList>
#include <QFileDevice>
#include <QString>

namespace velmarond {

bool SafeSaveFile(const QString& path, const QByteArray& data, QString* errorText = nullptr);
// The file made of the pieces, one after another.
bool SafeSaveFile(const QString& path, const QByteArrayList& pieces, QString* errorText = nullptr);

// The same for a file in the user's folders, where a link may stand at the
// name: a new file is written beside it, with these permissions, and
// renamed over the name. Whatever stood there (a link too) is replaced
// itself; nothing is written through a link.
bool SafeSaveFileBeside(const QString& path, const QByteArray& data, QString* errorText = nullptr,
                        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                            | QFileDevice::ReadGroup | QFileDevice::ReadOther);

} // namespace velmarond
