/*
 * Sends both kinds of picture drawing through DoStretchDrawSource, which measures the box in
 * device pixels, gets a picture from the cache and leaves the painting to TCanvas.
 */
#include "platform/PrintCanvas.h"

#include "platform/ScaledPictureCache.h"

#include <QPainter>

#include <cmath>

namespace velmarond {

PrintCanvas::PrintCanvas(QPainter* painter, ScaledPictureCache& cache)
    : TCanvas(painter), m_painter(IsActive() ? painter : nullptr), m_cache(cache)
{
}

QSize PrintCanvas::DeviceSize(const TRect& rect) const
{
    if (!m_painter)
        return {};
    const TRect r = rect.Normalized();
    // At a scale of 2.5 a box 101 wide maps to 252.5 and gives 253.
    const QRectF box = m_painter->combinedTransform().mapRect(QRectF(r.Left, r.Top, r.Width(), r.Height()));
    // A hair above a whole pixel is floating noise, not one pixel more.
    const auto side = [](double length) { return int(std::ceil(length - 1e-6)); };
    return QSize(side(box.width()), side(box.height()));
}

void PrintCanvas::DoStretchDraw(const TRect& rect, const QImage& image)
{
    DoStretchDrawSource(rect, image, TRect(0, 0, image.width(), image.height()));
}

void PrintCanvas::DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source)
{
    const QImage picture = m_cache.ForBox(image, source, DeviceSize(rect));
    if (picture.isNull())
        return;
    // An equal key means the image came back itself, so source still applies. The qualified calls
    // bypass the overrides, which would lead back here.
    if (picture.cacheKey() == image.cacheKey())
        TCanvas::DoStretchDrawSource(rect, image, source);
    else
        TCanvas::DoStretchDraw(rect, picture);
}

} // namespace velmarond
