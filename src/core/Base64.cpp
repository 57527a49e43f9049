/*
 * Turns bytes and pictures into Base64 text and back. Writing goes from ImageToBase64 through
 * GetEncoderClsid, which finds the writer, to Base64Encode; reading goes from Base64ToImage
 * through Base64ToStream to the strict Base64Decode. A failure at any step gives an empty or null
 * result, never half a picture.
 */
#include "core/Base64.h"

#include "platform/PictureUtils.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray Base64Encode(const char* bytes, qsizetype count)
{
    if (!bytes || count <= 0)
        return {};
    // fromRawData does not copy; bytes need only stay valid until toBase64 has built its own
    // array.
    return QByteArray::fromRawData(bytes, count).toBase64();
}

QByteArray Base64Encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

// Only the ends are trimmed: " QQ== " gives the one byte "A", while "QQ ==" is refused for the
// space inside. What was decoded before an error is thrown away.
QByteArray Base64Decode(const QByteArray& text, bool* ok)
{
    const auto result = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    const bool good = result.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    if (ok)
        *ok = good;
    return good ? result.decoded : QByteArray();
}

int GetEncoderClsid(const QString& mimeType, QByteArray& format)
{
    const QList<QByteArray> mimeTypes = QImageWriter::supportedMimeTypes();
    for (qsizetype i = 0; i < mimeTypes.size(); ++i) {
        if (QString::fromLatin1(mimeTypes[i]) != mimeType)
            continue;
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeTypes[i]);
        // A type without a format name counts as not found, and format stays as it was.
        if (formats.isEmpty())
            return -1;
        format = formats.first();
        return static_cast<int>(i);
    }
    return -1;
}

QByteArray ImageToBase64(const QImage& image, const QString& mimeType)
{
    QByteArray format;
    if (GetEncoderClsid(mimeType, format) < 0)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A failed save may leave part of a file behind; store nothing rather
    // than a broken picture.
    if (!writer.write(image))
        return {};
    return Base64Encode(bytes);
}

std::unique_ptr<QBuffer> Base64ToStream(const QByteArray& text)
{
    bool ok = false;
    const QByteArray bytes = Base64Decode(text, &ok);
    if (!ok)
        return nullptr;
    auto buffer = std::make_unique<QBuffer>();
    // The data must be set before open, as QBuffer ignores setData while it is open. Empty text
    // gives an empty buffer, not null.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

namespace velmarond {

bool Base64ToImage(const QByteArray& text, QImage& image)
{
    const std::unique_ptr<QBuffer> stream = Base64ToStream(text);
    if (stream)
        return ReadPicture(stream.get(), image);
    // Cleared so that the caller is not left with an earlier picture after bad text.
    image = QImage();
    return false;
}

} // namespace velmarond
