#pragma once
// Pictures for the picture benchmarks.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <random>

namespace bench {

// Something like a photograph: soft gradients, shapes and grain, so the PNG
// is neither tiny nor incompressible.
inline QImage MakePhoto(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + seed * 40) & 0xFF, (y * 255 / height) & 0xFF, ((x + y) / 16 + seed) & 0xFF);
    }
    QPainter painter(&image);
    QRandomGenerator random(static_cast<quint32>(seed) + 1);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        painter.setPen(Qt::NoPen);
        painter.drawRect(random.bounded(width), random.bounded(height), random.bounded(1, 300), random.bounded(1, 300));
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; x += 3)
            line[x] ^= random.bounded(8u) * 0x010101u;
    }
    return image;
}

// Soft colour ramps with grain up to `grain`, stored as JPEG, as a
// photograph compresses.
inline QByteArray PhotoJpeg(int width, int height, unsigned seed, int grain = 23)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(0, grain);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x / 16 + int(seed) * 40 + noise(random)) & 0xFF, (y / 12 + noise(random)) & 0xFF,
                           ((x + y) / 28 + noise(random)) & 0xFF);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return bytes;
}

} // namespace bench
