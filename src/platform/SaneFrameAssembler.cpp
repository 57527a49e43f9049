#include "platform/SaneFrameAssembler.h"

#include <cstring>

SaneFrameAssembler::SaneFrameAssembler(qint64 byteLimit) : m_limit(byteLimit) {}

bool SaneFrameAssembler::Begin(const Frame& frame)
{
    const bool depthOk = frame.depth == 1 || frame.depth == 8 || frame.depth == 16;
    if (!depthOk || frame.pixelsPerLine <= 0 || frame.bytesPerLine <= 0 || (frame.format == Format::Rgb && frame.depth == 1))
        return false;
    const int knownLines = frame.lines > 0 ? frame.lines : 1;
    if (qint64(frame.pixelsPerLine) * knownLines * 4 > m_limit) {
        m_tooLarge = true;
        return false;
    }
    if (m_picture.isNull() || m_picture.width() != frame.pixelsPerLine) {
        m_picture = QImage(frame.pixelsPerLine, knownLines, QImage::Format_RGB888);
        m_picture.fill(Qt::white);
        m_maxLine = 0;
    }
    m_frame = frame;
    m_pending.clear();
    m_line = 0;
    return true;
}

bool SaneFrameAssembler::Append(const char* data, int length)
{
    m_pending.append(data, length);
    const int bpl = m_frame.bytesPerLine;
    int offset = 0;
    while (m_pending.size() - offset >= bpl) {
        if (m_line >= m_picture.height()) {
            if (qint64(m_picture.width()) * (m_line + 1) * 4 > m_limit) {
                m_tooLarge = true;
                return false;
            }
            const int grown = std::max(m_line + 1, m_picture.height() * 2);
            QImage bigger(m_picture.width(), grown, QImage::Format_RGB888);
            bigger.fill(Qt::white);
            for (int y = 0; y < m_picture.height(); ++y)
                std::memcpy(bigger.scanLine(y), m_picture.constScanLine(y), m_picture.bytesPerLine());
            m_picture = bigger;
        }
        StoreLine(reinterpret_cast<const uint8_t*>(m_pending.constData() + offset), m_line);
        ++m_line;
        m_maxLine = std::max(m_maxLine, m_line);
        offset += bpl;
    }
    m_pending.remove(0, offset);
    return true;
}

uint8_t SaneFrameAssembler::Sample(const uint8_t* line, int index) const
{
    switch (m_frame.depth) {
    case 1:
        // A set bit is black.
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
    case 16: {
        uint16_t value;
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
            out[3 * x + ChannelOf(m_frame.format)] = Sample(line, x);
            break;
        }
    }
}

QImage SaneFrameAssembler::Finish() const
{
    if (m_picture.isNull() || m_maxLine == 0 || m_tooLarge)
        return {};
    return m_picture.copy(0, 0, m_picture.width(), m_maxLine);
}
