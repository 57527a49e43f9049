#include "platform/TextMetricsCache.h"

#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>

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

namespace {

// Laid out as one line the text lays out as drawText lays it out; a break
// of any kind would not.
bool OneLine(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029)
            return false;
    }
    return true;
}

} // namespace

const TextMetricsCache::Entry::Glyphs* TextMetricsCache::Entry::GlyphsOf(const QString& text, QPaintDevice* device)
{
    // drawText draws the lines of a decorated font with the text's whole
    // width, glyph runs with their own.
    if (m_made.underline() || m_made.overline() || m_made.strikeOut() || text.isEmpty() || !OneLine(text))
        return nullptr;
    const auto found = m_glyphs.constFind(text);
    if (found != m_glyphs.constEnd())
        return &*found;
    if (m_glyphs.size() >= kMaxTextsPerFont)
        m_glyphs.clear();
    QTextLayout layout(text, m_made, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0.0, 0.0));
    layout.endLayout();
    Glyphs glyphs{layout.glyphRuns(), line.ascent()};
    return &*m_glyphs.insert(text, std::move(glyphs));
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
