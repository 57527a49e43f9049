#pragma once
// Pictures and their file bytes for the picture tests: generated pictures,
// their PNG and JPEG files, a cut PNG and one whose header claims more
// pixels than any reader may allocate; a draw layer of a fixed scale.
#include "core/DegreeMath.h"
#include "scene/IDrawLayer.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <array>

namespace picturetest {

// Each pixel a colour of its position, so that pixels can be told apart.
inline QImage MakePicture(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + seed) & 0xFF, (y * 5 + seed * 3) & 0xFF, ((x + y) * 3) & 0xFF);
    }
    return image;
}

inline QByteArray Encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

inline QImage Decode(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}

inline quint32 Crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char b : bytes)
        crc = table[(crc ^ static_cast<quint8>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A sound PNG file whose header says width x height: the checksum fits, so
// only the size can make a reader refuse it.
inline QByteArray PngClaiming(int width, int height)
{
    QByteArray png = Encode(MakePicture(8, 8), "png");
    // Signature (8), length (4), "IHDR" (4), width and height, ..., checksum.
    qToBigEndian<quint32>(static_cast<quint32>(width), png.data() + 16);
    qToBigEndian<quint32>(static_cast<quint32>(height), png.data() + 20);
    const quint32 crc = Crc32(png.mid(12, 4 + 13));
    qToBigEndian<quint32>(crc, png.data() + 12 + 4 + 13);
    return png;
}

class FixedScale : public IDrawLayer
{
public:
    explicit FixedScale(double z = 10.0) : zoom(z) {}
    double GetZoom() const override { return zoom; }
    int WorldToPixelX(double length) const override { return velmarond::TruncToInt(length * zoom); }
    int WorldToPixelZ(double length) const override { return velmarond::TruncToInt(length * zoom); }
    int WorldToPixelY(double length) const override { return velmarond::TruncToInt(-length * zoom); }
    int PrepareLabelFont(TCanvas*) override { return 0; }
    double zoom;
};

} // namespace picturetest
