/*
 * Remembers a single measurement, so alternating between two texts measures anew each time.
 */
#include "platform/TextExtentCache.h"

#include "platform/TCanvas.h"

#include <typeinfo>

namespace {

std::uint64_t MetricsOwner(const TCanvas& canvas)
{
    // typeid sees the dynamic type, so any derived canvas is keyed by its serial, even if it
    // measures like the base.
    return typeid(canvas) == typeid(TCanvas) ? 0 : canvas.Serial();
}

} // namespace

QSize TextExtentCache::Extent(const TCanvas& canvas, const QString& text)
{
    const std::uint64_t owner = MetricsOwner(canvas);
    if (!m_measured || m_measured->canvas != owner || !(m_measured->font == canvas.Font())
        || m_measured->text != text)
        m_measured = Measured{text, canvas.Font(), owner, canvas.TextExtent(text)};
    return m_measured->size;
}
