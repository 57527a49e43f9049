/*
 * Converts between point sizes and pixel heights, and builds the QFont that paints. Only the
 * height is stored; points are worked out from it at each call, so a size may come back rounded.
 * The sign of the height selects how ToQFont reads it, and zero means the default size.
 */
#include "platform/TFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace {

constexpr int kDefaultPoints = 8;

// a * b / c rounded half away from zero; 0 for c == 0.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // The product is formed in double, so large factors don't overflow int.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

// At 96 pixels per inch, 8 * 96 / 72 = 10.67 gives a height of -11.
TFont::TFont(int pixelsPerInch)
    : m_height(-MulDiv(kDefaultPoints, pixelsPerInch, 72)), m_pixelsPerInch(pixelsPerInch)
{
}

int TFont::Size() const
{
    // A height of -11 at 96 gives 8.25, hence 8; a positive cell height comes out as a negative
    // size.
    return -MulDiv(m_height, 72, m_pixelsPerInch);
}

void TFont::SetSize(int points)
{
    m_height = -MulDiv(points, m_pixelsPerInch, 72);
}

QString TFont::FamilyFor(const QString& name)
{
    static const QHash<QString, QString> standIns = {
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("segoe ui"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    return standIns.value(name.toLower(), name);
}

QFont TFont::ToQFont() const
{
    QFont font(FamilyFor(m_name));
    font.setBold(m_style.testFlag(TFontStyle::Bold));
    font.setItalic(m_style.testFlag(TFontStyle::Italic));
    font.setUnderline(m_style.testFlag(TFontStyle::Underline));
    font.setStrikeOut(m_style.testFlag(TFontStyle::StrikeOut));
    int pixels = m_height < 0 ? -m_height : m_height;
    if (m_height == 0)
        pixels = MulDiv(kDefaultPoints, m_pixelsPerInch, 72);
    if (m_height > 0) {
        // A cell height: scale the em size by the face's em / (ascent + descent).
        QFont probe = font;
        // The large probe keeps rounding small: if its cell measures 1250, a height of 20 gives 16
        // pixels.
        probe.setPixelSize(1000);
        const double cell = QFontMetricsF(probe).height();
        if (cell > 0.0)
            pixels = static_cast<int>(std::lround(m_height * 1000.0 / cell));
    }
    // Qt rejects pixel sizes of zero or less.
    font.setPixelSize(pixels > 0 ? pixels : 1);
    return font;
}
