#pragma once
// Pictures for the picture benchmarks.
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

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

} // namespace bench
