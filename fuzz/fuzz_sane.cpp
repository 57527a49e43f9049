// The frames a scanner or camera sends through SANE, as the frame reader
// takes them: any description of a frame (format, depth, bytes and pixels
// a line, lines) with any bytes, in pieces of any size. No line is read
// beyond the bytes delivered, and a picture comes only from frames that
// add up.
// Input: frames one after another, each a 16-byte header (format, depth,
// then bytes per line, pixels per line and lines as 32-bit little-endian
// integers, then the length of its bytes as 16 bits) and up to that many
// bytes; the last frame is the one the input ends in.
#include "support/FuzzInput.h"

#include "platform/SaneFrameAssembler.h"

#include <cstring>

namespace {

constexpr size_t kHeaderBytes = 16;
// A small byte limit keeps each input cheap.
constexpr qint64 kByteLimit = 1 << 22;

qint32 Int32(const uint8_t* at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | at[i];
    qint32 result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

SaneFrameAssembler::Frame FrameOf(const uint8_t* header)
{
    SaneFrameAssembler::Frame frame;
    frame.format = SaneFrameAssembler::Format(header[0] % 5);
    frame.depth = header[1];
    frame.bytesPerLine = Int32(header + 2);
    frame.pixelsPerLine = Int32(header + 6);
    frame.lines = Int32(header + 10);
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SaneFrameAssembler assembler(kByteLimit);
    size_t at = 0;
    int width = -1;
    while (size - at >= kHeaderBytes) {
        const SaneFrameAssembler::Frame frame = FrameOf(data + at);
        const size_t length = std::min<size_t>(size_t(data[at + 14]) | size_t(data[at + 15]) << 8, size - at - kHeaderBytes);
        at += kHeaderBytes;
        if (!assembler.Begin(frame))
            break;
        if (width < 0)
            width = frame.pixelsPerLine;
        // Pieces of 1, 2, 3 ... bytes: lines arrive split anywhere.
        for (size_t piece = 1, done = 0; done < length; ++piece) {
            const size_t n = std::min(piece, length - done);
            if (!assembler.Append(reinterpret_cast<const char*>(data + at + done), int(n)))
                break;
            done += n;
        }
        at += length;
    }
    const QImage picture = assembler.Finish();
    fuzzinput::Require(picture.isNull() || (picture.width() == width && picture.depth() == 24),
                       "a picture is as wide as its frames");
    return 0;
}
