#pragma once
// Builds one 24-bit picture from the frames a SANE device sends: grey at 1
// bit (1 is black), 8 or 16 bits (16-bit samples in host byte order), RGB in
// one frame or three single-colour frames, and hand scanners that do not
// know their line count (all lines sent are kept).
#include <QByteArray>
#include <QImage>

#include <cstdint>

class SaneFrameAssembler
{
public:
    enum class Format { Gray, Rgb, Red, Green, Blue };
    struct Frame
    {
        Format format = Format::Gray;
        int bytesPerLine = 0;
        int pixelsPerLine = 0;
        int lines = 0;   // -1 when unknown
        int depth = 8;
    };

    explicit SaneFrameAssembler(qint64 byteLimit);

    // False when the frame is not one this reader takes or would go past
    // the limit.
    bool Begin(const Frame& frame);
    // False when the bytes would go past the limit.
    bool Append(const char* data, int length);
    bool TooLarge() const { return m_tooLarge; }
    // The picture after the last frame; null when nothing complete came.
    QImage Finish() const;

private:
    int ChannelOf(Format format) const;
    void StoreLine(const uint8_t* line, int y);
    uint8_t Sample(const uint8_t* line, int index) const;

    qint64 m_limit;
    bool m_tooLarge = false;
    Frame m_frame;
    QByteArray m_pending;
    QImage m_picture;
    int m_line = 0;
    int m_maxLine = 0;
};
