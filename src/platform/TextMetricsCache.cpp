#include "platform/TextMetricsCache.h"

#include <QPaintDevice>

namespace {

// Bounds that keep the cache small however many sizes and texts a plan
// holds; past them the cache starts again.
constexpr std::size_t kMaxFonts = 32;
constexpr qsizetype kMaxTextsPerFont = 4096;

} // namespace

TextMetricsCache::Entry::Entry(const TFont& font, int dpi, const QFont& made, const QFontMetrics& metrics)
    : m_font(font), m_dpi(dpi), m_made(made), m_metrics(metrics), m_height(metrics.height())
{
}

bool TextMetricsCache::Entry::Matches(const TFont& font, int dpi) const
{
    return m_dpi == dpi && m_font == font;
}

int TextMetricsCache::Entry::Width(const QString& text)
{
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return *found;
    if (m_widths.size() >= kMaxTextsPerFont)
        m_widths.clear();
    const int width = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

TextMetricsCache& TextMetricsCache::ForThisThread()
{
    thread_local TextMetricsCache cache;
    return cache;
}

TFont TextMetricsCache::MetricPart(const TFont& font)
{
    TFont part = font;
    part.SetColor(clBlack);
    part.SetOrientation(0);
    return part;
}

int TextMetricsCache::ResolutionOf(const QPaintDevice* device)
{
    return device ? device->logicalDpiY() : 0;
}

std::shared_ptr<TextMetricsCache::Entry> TextMetricsCache::Find(const TFont& font, const QPaintDevice* device)
{
    const TFont part = MetricPart(font);
    const int dpi = ResolutionOf(device);
    for (const std::shared_ptr<Entry>& entry : m_entries)
        if (entry->Matches(part, dpi))
            return entry;
    if (m_entries.size() >= kMaxFonts)
        m_entries.clear();
    const QFont made = part.ToQFont();
    // QFontMetrics takes only the device's vertical resolution.
    const QFontMetrics metrics = device ? QFontMetrics(made, device) : QFontMetrics(made);
    m_entries.push_back(std::make_shared<Entry>(part, dpi, made, metrics));
    return m_entries.back();
}
