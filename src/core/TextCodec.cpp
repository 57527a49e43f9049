/*
 * Turns the bytes of a text file into a QString, splits text into lines and encodes lines as
 * UTF-16. A byte order mark settles the encoding; without one the bytes are tried as strict UTF-8
 * and, failing that, read as windows-1252. So decoding fails only for marked bytes that break
 * their own encoding.
 */
#include "core/TextCodec.h"

#include <QFile>
#include <QtEndian>
#include <QStringDecoder>

namespace velmarond {

namespace {

bool HasPrefix(const QByteArray& bytes, const char* prefix, int length)
{
    return bytes.size() >= length && bytes.left(length) == QByteArray(prefix, length);
}

bool HasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return true;
            // Steps over the low half, which would otherwise count as lone.
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

bool DecodeUtf16(const QByteArray& body, bool littleEndian, QString& text)
{
    if (body.size() % 2 != 0)
        return false;
    QString result(body.size() / 2, Qt::Uninitialized);
    // The code units as they stand, in one pass (a plain copy where the
    // byte order is the machine's own).
    if (littleEndian)
        qFromLittleEndian<char16_t>(body.constData(), result.size(), result.data());
    else
        qFromBigEndian<char16_t>(body.constData(), result.size(), result.data());
    if (HasLoneSurrogate(result))
        return false;
    text = result;
    return true;
}

bool DecodeUtf8(const QByteArray& body, QString& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode gives a proxy that converts only when it becomes a QString, so hasError is meaningful
    // only after this line.
    QString result = decoder.decode(body);
    if (decoder.hasError())
        return false;
    text = result;
    return true;
}

} // namespace

QString DecodeAnsi(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252");
    // Qt may be built without this codec; Latin-1 differs from it only in bytes 0x80 to 0x9F.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

bool DecodeTextBytes(const QByteArray& bytes, QString& text)
{
    text.clear();
    if (HasPrefix(bytes, "\xFF\xFE", 2))
        return DecodeUtf16(bytes.mid(2), true, text);
    if (HasPrefix(bytes, "\xFE\xFF", 2))
        return DecodeUtf16(bytes.mid(2), false, text);
    if (HasPrefix(bytes, "\xEF\xBB\xBF", 3))
        return DecodeUtf8(bytes.mid(3), text);
    // UTF-8 goes first because it can refuse: C3 A9 reads as one "é", while a lone E9 is an error
    // there and becomes "é" in windows-1252.
    if (!DecodeUtf8(bytes, text))
        text = DecodeAnsi(bytes);
    return true;
}

bool ReadTextFile(const QString& path, QString& text)
{
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so a half-read file is caught here.
    if (file.error() != QFileDevice::NoError)
        return false;
    return DecodeTextBytes(bytes, text);
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // "a\r\n" gives one line, without an empty second one; "a\n\nb" keeps its empty middle line.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QByteArray EncodeUtf16LeLines(const QStringList& lines)
{
    QByteArray bytes("\xFF\xFE", 2);
    // With a break after the last line too, SplitTextLines gives back the same list, if no line
    // holds a break itself; an empty list leaves just the mark.
    const QString text = lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace velmarond
