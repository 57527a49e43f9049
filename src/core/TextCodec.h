#pragma once
// Text files of the system (language tables, the recent-file list, downloaded
// descriptions): the byte-order mark chooses the encoding, and UTF-16 from
// outside is checked before it is trusted.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmarond {

// Bytes to text. FF FE: UTF-16 little-endian, FE FF: big-endian, EF BB BF:
// UTF-8. Without a mark: UTF-8 when the bytes are valid UTF-8, else the
// Windows-1252 code page the files were written in. False (text empty) for
// UTF-16 with an odd byte count or a lone surrogate and for marked UTF-8 that
// is not valid.
bool DecodeTextBytes(const QByteArray& bytes, QString& text);

// Single-byte text in the Windows-1252 code page.
QString DecodeAnsi(const QByteArray& bytes);

// False when the file is missing, unreadable or fails DecodeTextBytes.
bool ReadTextFile(const QString& path, QString& text);

// Lines split at CR LF, a lone CR or a lone LF; a break at the very end adds
// no empty line.
QStringList SplitTextLines(const QString& text);

// UTF-16 little-endian with its mark, every line ended by CR LF.
QByteArray EncodeUtf16LeLines(const QStringList& lines);

} // namespace velmarond
