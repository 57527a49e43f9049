#pragma once
// Base64 text of pictures: the plan's image store keeps every picture inside
// the plan file as PNG bytes in Base64 (standard alphabet, "=" padding, no
// line breaks).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QBuffer;

QByteArray Base64Encode(const char* bytes, qsizetype count);
QByteArray Base64Encode(const QByteArray& bytes);

// Strict: the text comes from files. White space around the text is allowed
// (XML indentation); any other character outside the alphabet or misplaced
// padding rejects the whole text with ok false and an empty result. A
// missing final padding is accepted. Empty text decodes to no bytes.
QByteArray Base64Decode(const QByteArray& text, bool* ok = nullptr);

// The index of the picture writer for the MIME type (exact, case-sensitive)
// among the supported ones, or -1; format receives its format name only when
// one is found.
int GetEncoderClsid(const QString& mimeType, QByteArray& format);

// The picture saved with the writer of the MIME type ("image/png" for the
// image store), as Base64; empty when there is no such writer or the save
// fails.
QByteArray ImageToBase64(const QImage& image, const QString& mimeType);

// The decoded bytes in a buffer opened for reading at its start, or null for
// text that is not strict Base64.
std::unique_ptr<QBuffer> Base64ToStream(const QByteArray& text);

namespace velmarond {

// Decodes and reads the picture; false for bad text or a picture that cannot
// be read (see ReadPicture).
bool Base64ToImage(const QByteArray& text, QImage& image);

} // namespace velmarond
