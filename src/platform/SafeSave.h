#pragma once
// The one way the system writes a file: through QSaveFile, checking every
// write's length, flushing and comparing the written size before commit().
// On any failure the old file stays as it was.
#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace velmarond {

bool SafeSaveFile(const QString& path, const QByteArray& data, QString* errorText = nullptr);
// The file made of the pieces, one after another.
bool SafeSaveFile(const QString& path, const QByteArrayList& pieces, QString* errorText = nullptr);

} // namespace velmarond
