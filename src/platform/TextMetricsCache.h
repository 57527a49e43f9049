#pragma once
// The fonts a canvas has made and the widths of the texts measured with
// them, kept for the thread that draws. Every view draws the same labels
// again and again (ruler figures, crane numbers, dimension texts) in a
// handful of fonts; resolving a font and shaping a text is most of a
// label's cost, and neither depends on anything but the font, the device's
// resolution and the text. The glyphs of a text are kept too, laid out once
// as QPainter::drawText lays them out at every call.
#include "platform/TFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;

class TextMetricsCache
{
public:
    // One made font: the font as Qt takes it, its metrics at one device
    // resolution and the widths measured with it.
    class Entry
    {
    public:
        Entry(const TFont& font, int dpi, const QFont& made, const QFontMetrics& metrics);

        bool Matches(const TFont& font, int dpi) const;
        const QFont& Font() const { return m_made; }
        const QFontMetrics& Metrics() const { return m_metrics; }
        int Height() const { return m_height; }
        int Width(const QString& text);

        // A text shaped in this font: its glyph runs and how far below the
        // runs' origin their baseline lies.
        struct Glyphs
        {
            QList<QGlyphRun> runs;
            qreal baseline = 0.0;
        };
        // The text's glyphs, shaped for the device on first use; null for
        // what only drawText itself draws alike: a font with lines under,
        // over or through the text, a text with control characters or
        // separators of lines.
        const Glyphs* GlyphsOf(const QString& text, QPaintDevice* device);

    private:
        TFont m_font;
        int m_dpi = 0;
        QFont m_made;
        QFontMetrics m_metrics;
        int m_height = 0;
        QHash<QString, int> m_widths;
        QHash<QString, Glyphs> m_glyphs;
    };

    // The drawing thread's cache.
    static TextMetricsCache& ForThisThread();

    // The entry of the font on a device (none: the screen's default), made
    // on first use. Fonts on devices of one resolution share their entry.
    std::shared_ptr<Entry> Find(const TFont& font, const QPaintDevice* device);

    // The resolution the entries are told apart by.
    static int ResolutionOf(const QPaintDevice* device);

    // Only what shapes the text decides its metrics: the name, the size and
    // the style, not its colour or its turn.
    static TFont MetricPart(const TFont& font);

private:
    std::vector<std::shared_ptr<Entry>> m_entries;
};
