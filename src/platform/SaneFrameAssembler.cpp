#include "platform/SaneFrameAssembler.h"

#include <algorithm>
#include <cstring>

namespace {

int ChannelsOf(SaneFrameAssembler::Format format)
{
    return format == SaneFrameAssembler::Format::Rgb ? 3 : 1;
}

} // namespace

SaneFrameAssembler::SaneFrameAssembler(qint64 byteLimit) : m_limit(byteLimit) {}

// Rounds up to whole bytes: 10 grey pixels at 1 bit need (10 + 7) / 8 = 2. A width of zero or less
// gives 0, which CheckFrame refuses as it does -1.
qint64 SaneFrameAssembler::NeededBytesPerLine(const Frame& frame)
{
    const bool depthOk = frame.depth == 1 || frame.depth == 8 || frame.depth == 16;
    if (!depthOk || (frame.format == Format::Rgb && frame.depth == 1))
        return -1;
    // In 64 bits: the product of three device values cannot overflow.
    const qint64 bits = qint64(std::max(frame.pixelsPerLine, 0)) * frame.depth * ChannelsOf(frame.format);
    return (bits + 7) / 8;
}

// Returns false so that a check can refuse and leave in one statement. Bytes still waiting are
// dropped, and Append takes none afterwards.
bool SaneFrameAssembler::Refuse(const char* key, const QString& argument)
{
    m_refusalKey = QString::fromLatin1(key);
    m_refusalArgument = argument;
    m_begun = false;
    m_pending.clear();
    return false;
}

bool SaneFrameAssembler::CheckFrame(const Frame& frame)
{
    const QString said = QStringLiteral("%1 px × %2 bit × %3, %4 B/line, %5 lines")
                             .arg(frame.pixelsPerLine)
                             .arg(frame.depth)
                             .arg(ChannelsOf(frame.format))
                             .arg(frame.bytesPerLine)
                             .arg(frame.lines);
    if (frame.pixelsPerLine > kPixelsPerLine.value)
        return Refuse(kPixelsPerLine.messageKey, QString::number(kPixelsPerLine.value));
    if (frame.bytesPerLine > kBytesPerLine.value)
        return Refuse(kBytesPerLine.messageKey, QString::number(kBytesPerLine.value));
    const qint64 needed = NeededBytesPerLine(frame);
    if (needed <= 0 || frame.bytesPerLine < needed || frame.lines < -1)
        return Refuse(kBadFrameKey, said);
    // The passes of one picture cover the same lines.
    if (!m_picture.isNull() && m_picture.width() != frame.pixelsPerLine)
        return Refuse(kBadFrameKey, said);
    return true;
}

bool SaneFrameAssembler::Begin(const Frame& frame)
{
    if (!m_refusalKey.isEmpty() || m_tooLarge || !CheckFrame(frame))
        return false;
    // A count of 0 or -1 starts the picture at one line, and GrowPicture extends it as lines
    // arrive.
    const int knownLines = frame.lines > 0 ? frame.lines : 1;
    if (qint64(frame.pixelsPerLine) * knownLines * 4 > m_limit) {
        m_tooLarge = true;
        return false;
    }
    if (m_picture.isNull()) {
        m_picture = QImage(frame.pixelsPerLine, knownLines, QImage::Format_RGB888);
        if (m_picture.isNull()) {
            m_tooLarge = true;
            return false;
        }
        m_picture.fill(Qt::white);
        m_maxLine = 0;
    }
    m_frame = frame;
    m_begun = true;
    m_pending.clear();
    // The line count restarts for each pass, while m_maxLine keeps the longest pass so far.
    m_line = 0;
    return true;
}

bool SaneFrameAssembler::GrowPicture()
{
    if (qint64(m_picture.width()) * (m_line + 1) * 4 > m_limit) {
        m_tooLarge = true;
        return false;
    }
    // Doubling keeps the number of copies low: a full picture of 4 lines grows to 8, unless the
    // limit allows fewer. The check above ensures that the capped height still has room for line
    // m_line.
    const qint64 doubled = qint64(m_picture.height()) * 2;
    const int grown = int(std::min<qint64>(std::max<qint64>(m_line + 1, doubled), m_limit / (4 * m_picture.width())));
    QImage bigger(m_picture.width(), grown, QImage::Format_RGB888);
    if (bigger.isNull()) {
        m_tooLarge = true;
        return false;
    }
    bigger.fill(Qt::white);
    // Equal width and format give both pictures the same line stride, so whole lines can be
    // copied.
    for (int y = 0; y < m_picture.height(); ++y)
        std::memcpy(bigger.scanLine(y), m_picture.constScanLine(y), size_t(m_picture.bytesPerLine()));
    m_picture = bigger;
    return true;
}

bool SaneFrameAssembler::Append(const char* data, int length)
{
    if (!m_begun || length < 0 || (length > 0 && data == nullptr))
        return false;
    m_pending.append(data, length);
    // Every line is taken whole from the bytes delivered: bytesPerLine was
    // checked to hold at least what StoreLine reads.
    const int bpl = m_frame.bytesPerLine;
    // Deliveries need not end at a line's end. With 300 bytes a line, 700 pending bytes store two
    // lines and leave 100 for the next call; the used bytes are removed once, after the loop.
    qsizetype offset = 0;
    while (m_pending.size() - offset >= bpl) {
        if (m_line >= m_picture.height() && !GrowPicture())
            return false;
        StoreLine(reinterpret_cast<const uint8_t*>(m_pending.constData() + offset), m_line);
        ++m_line;
        m_maxLine = std::max(m_maxLine, m_line);
        offset += bpl;
    }
    m_pending.remove(0, offset);
    return true;
}

// The index counts samples, not pixels. At 1 bit, index 10 reads byte 1, bit 5, as the highest bit
// comes first.
uint8_t SaneFrameAssembler::Sample(const uint8_t* line, int index) const
{
    switch (m_frame.depth) {
    case 1:
        // A set bit is black.
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
    case 16: {
        uint16_t value;
        // Copied bytewise because the line may start at an odd address; the high byte is kept, so
        // 0xABCD becomes 0xAB.
        std::memcpy(&value, line + 2 * index, 2);
        return uint8_t(value >> 8);
    }
    default:
        return line[index];
    }
}

int SaneFrameAssembler::ChannelOf(Format format) const
{
    return format == Format::Red ? 0 : format == Format::Green ? 1 : 2;
}

void SaneFrameAssembler::StoreLine(const uint8_t* line, int y)
{
    uint8_t* out = m_picture.scanLine(y);
    const int w = m_picture.width();
    for (int x = 0; x < w; ++x) {
        switch (m_frame.format) {
        case Format::Gray:
            out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = Sample(line, x);
            break;
        case Format::Rgb:
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = Sample(line, 3 * x + c);
            break;
        default:
            // A single-colour pass sets its own channel only. The others keep what earlier passes
            // stored, or the white fill.
            out[3 * x + ChannelOf(m_frame.format)] = Sample(line, x);
            break;
        }
    }
}

QImage SaneFrameAssembler::Finish() const
{
    if (m_picture.isNull() || m_maxLine == 0 || m_tooLarge || !m_refusalKey.isEmpty())
        return {};
    // Cuts off the lines made in advance by doubling or by a declared count that was not reached.
    return m_picture.copy(0, 0, m_picture.width(), m_maxLine);
}
