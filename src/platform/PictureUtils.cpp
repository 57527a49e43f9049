/*
 * Fits pictures into rectangles for drawing and reads them from devices or bytes. The drawing
 * calls end in TCanvas::StretchDraw, and ProportionalRect supplies the target where proportions
 * must hold. For reading, a caller can take size and format from ReadPictureHeader, weigh
 * DecodedBytes against PictureMemoryBudget and then decode with ReadPictureAt.
 */
#include "platform/PictureUtils.h"

#include "core/DegreeMath.h"
#include "platform/TCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

using velmarond::TruncToInt;

void PrintBitmapStretched(TCanvas& canvas, int x, int y, int width, int height, const QImage& bitmap)
{
    canvas.StretchDraw(TRect(x, y, x + width, y + height), bitmap);
}

void DrawGraphicRect(TCanvas& canvas, int x1, int y1, int x2, int y2, const QImage& bitmap)
{
    PrintBitmapStretched(canvas, x1, y1, x2 - x1, y2 - y1, bitmap);
}

void StretchDrawProportional(TCanvas& canvas, const TRect& rect, const QImage& picture)
{
    if (picture.isNull())
        return;
    canvas.StretchDraw(velmarond::ProportionalRect(rect, picture.width(), picture.height()), picture);
}

namespace velmarond {

bool ReadPicture(QIODevice* device, QImage& image)
{
    image = QImage();
    if (!device)
        return false;
    QImageReader reader(device);
    return reader.read(&image) && !image.isNull();
}

qint64 PictureHeader::DecodedBytes() const
{
    // At 1 bit a pixel, 100 x 80 pixels make 1000 bytes; with no format, 32 bits make it 32000.
    // The product is formed in qint64 because two int sides could overflow.
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(size.width()) * size.height() * std::max(bits, 1) / 8;
}

std::optional<PictureHeader> ReadPictureHeader(const QByteArray& fileBytes)
{
    QBuffer buffer;
    buffer.setData(fileBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return PictureHeader{size, reader.imageFormat()};
}

bool ReadPictureAt(const QByteArray& fileBytes, QSize size, QImage& image)
{
    image = QImage();
    QBuffer buffer;
    buffer.setData(fileBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!size.isEmpty() && size != reader.size())
        reader.setScaledSize(size);
    return reader.read(&image) && !image.isNull();
}

qint64 PictureMemoryBudget()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    qint64 memory = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : qint64(4) << 30;
    // An unlimited or unreadable limit changes nothing. With 8 GiB of memory and an address-space
    // limit of 2 GiB the budget is 512 MiB.
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min<qint64>(memory, qint64(limit.rlim_cur));
    }
    return memory / 4;
}

TRect ProportionalRect(const TRect& rect, int pictureWidth, int pictureHeight)
{
    const int w = rect.Width();
    const int h = rect.Height();
    // Both ratios below divide by a width, so zero sides must leave here.
    if (w <= 0 || h <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return TRect(rect.Left, rect.Top, rect.Left, rect.Top);
    const double pictureRatio = static_cast<double>(pictureHeight) / pictureWidth;
    // A 100 x 100 picture in a 100 x 50 rectangle at (0, 0) has ratio 1 against 0.5: half is 25
    // around centre 50, so it spans x 25 to 75 at full height.
    if (pictureRatio > static_cast<double>(h) / w) {
        const double centre = rect.Left + w / 2;
        const double half = h / pictureRatio / 2;
        return TRect(TruncToInt(centre - half), rect.Top, TruncToInt(centre + half), rect.Bottom);
    }
    const double centre = rect.Top + h / 2;
    const double half = w * pictureRatio / 2;
    return TRect(rect.Left, TruncToInt(centre - half), rect.Right, TruncToInt(centre + half));
}

QImage PictureForBox(const QImage& picture, const TRect& source, QSize box)
{
    const QRect area = QRect(source.Left, source.Top, source.Width(), source.Height()).intersected(picture.rect());
    if (picture.isNull() || area.isEmpty() || box.isEmpty())
        return QImage();
    // Each side is capped on its own: a 400 x 300 area and a 200 x 500 box give 200 x 300.
    const QSize size(std::min(area.width(), box.width()), std::min(area.height(), box.height()));
    const QImage cut = area == picture.rect() ? picture : picture.copy(area);
    if (size == cut.size())
        return cut;
    return cut.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace velmarond
