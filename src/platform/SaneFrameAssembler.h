#pragma once
// Builds one 24-bit picture from the frames a SANE device sends: grey at 1
// bit (1 is black), 8 or 16 bits (16-bit samples in host byte order), RGB in
// one frame or three single-colour frames, and hand scanners that do not
// know their line count (all lines sent are kept).
// A device's description of its frame is outside input: a frame whose
// sizes do not add up, or pass the limits below, is refused before any of
// its bytes is read, so no line is ever read beyond the bytes delivered.
#include <QByteArray>
#include <QImage>
#include <QString>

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

    // What no real scanner or camera sends (27 inches at 4800 dpi is about
    // 130,000 pixels a line, three passes make a colour picture). Each
    // comes with the language key of its message; "%%" takes the limit.
    struct Limit
    {
        int value;
        const char* messageKey;
    };
    static constexpr Limit kPixelsPerLine{1 << 17, "planner.imagetwain.msg.linewidth"};
    static constexpr Limit kBytesPerLine{(1 << 17) * 6, "planner.imagetwain.msg.linebytes"};
    static constexpr Limit kFramesPerScan{8, "planner.imagetwain.msg.frames"};
    // A frame whose sizes do not add up; "%%" takes what the device said.
    static constexpr const char* kBadFrameKey = "planner.imagetwain.msg.frame";

    explicit SaneFrameAssembler(qint64 byteLimit);

    // False when the frame is not one this reader takes (RefusalKey() then
    // says why) or would go past the byte limit (TooLarge()).
    bool Begin(const Frame& frame);
    // False when the bytes would go past the limit, or no frame was begun.
    bool Append(const char* data, int length);
    bool TooLarge() const { return m_tooLarge; }
    // The language key and the "%%" argument of the last refusal; empty
    // when nothing was refused or the picture was only too large.
    QString RefusalKey() const { return m_refusalKey; }
    QString RefusalArgument() const { return m_refusalArgument; }
    // The picture after the last frame; null when nothing complete came
    // or a frame was refused.
    QImage Finish() const;

    // The bytes a line of the frame needs at least; -1 for a frame of no
    // known depth or format.
    static qint64 NeededBytesPerLine(const Frame& frame);

private:
    bool Refuse(const char* key, const QString& argument);
    bool CheckFrame(const Frame& frame);
    bool GrowPicture();
    int ChannelOf(Format format) const;
    void StoreLine(const uint8_t* line, int y);
    uint8_t Sample(const uint8_t* line, int index) const;

    qint64 m_limit;
    bool m_tooLarge = false;
    bool m_begun = false;
    QString m_refusalKey;
    QString m_refusalArgument;
    Frame m_frame;
    QByteArray m_pending;
    QImage m_picture;
    int m_line = 0;
    int m_maxLine = 0;
};
