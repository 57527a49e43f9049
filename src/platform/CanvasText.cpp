/*
 * Draws report text on a canvas by measuring it in the current font, cutting the positions to
 * whole pixels and then drawing. The two functions that take a position only unpack it and forward
 * to the ones that take x and y. Font changes last for one call: the turn goes back to 0, the
 * style to what it was at the start.
 */
#include "platform/CanvasText.h"

#include "core/DegreeMath.h"
#include "core/cVector2D.h"
#include "platform/TCanvas.h"

#include <algorithm>

using velmarond::TruncToInt;

void TextOutRotated(const QString& text, TCanvas& canvas, int x, int y, double angle)
{
    // The font takes tenths of a degree: 12.34 degrees become 123.4, cut to 123.
    canvas.Font().SetOrientation(TruncToInt(angle * 10));
    canvas.TextOut(x, y, text);
    canvas.Font().SetOrientation(0);
}

void DrawFraction(TCanvas& canvas, double x, double y, const QString& prefix, const QString& numerator,
                  const QString& denominator, const QString& suffix)
{
    const QString gap = QStringLiteral("  ");
    // Two spaces are measured but only one is drawn, in front of the text, so the bar sticks out
    // by a space on both sides.
    const int numeratorWidth = canvas.TextWidth(numerator + gap);
    const int denominatorWidth = canvas.TextWidth(denominator + gap);
    const int w = std::max(numeratorWidth, denominatorWidth);
    const int h = canvas.TextHeight(QStringLiteral("W"));
    const int top = TruncToInt(y);

    int start = TruncToInt(x);
    if (!prefix.isEmpty()) {
        const QString lead = prefix + QStringLiteral(" = ");
        canvas.TextOut(start, top, lead);
        start += canvas.TextWidth(lead);
    }
    const int bar = TruncToInt(y + h / 2);
    canvas.MoveTo(start, bar);
    canvas.LineTo(start + w, bar);
    // Each line is centred on the bar. With h = 20 the numerator starts at y - 12 and ends at y +
    // 8, the bar lies at y + 10 and the denominator starts at y + 12.
    canvas.TextOut(TruncToInt(start + (w - numeratorWidth) / 2.0), TruncToInt(y - 0.6 * h),
                   QLatin1Char(' ') + numerator);
    canvas.TextOut(TruncToInt(start + (w - denominatorWidth) / 2.0), TruncToInt(y + 0.6 * h),
                   QLatin1Char(' ') + denominator);
    if (!suffix.isEmpty())
        canvas.TextOut(start + w, top, QStringLiteral(" = ") + suffix);
}

void DrawLabelValue(TCanvas& canvas, double x, double y, int width, const QString& label,
                    const QString& value)
{
    const TFontStyles style = canvas.Font().Style();
    if (!label.isEmpty())
        canvas.TextOut(TruncToInt(x), TruncToInt(y), label);
    if (!value.isEmpty()) {
        canvas.Font().SetStyle(style | TFontStyle::Bold);
        // Measured after bold is set, as bold text may be wider and would otherwise run past x +
        // width.
        canvas.TextOut(TruncToInt(x + width - canvas.TextWidth(value)), TruncToInt(y), value);
    }
    canvas.Font().SetStyle(style);
}

void DrawFractionLine(TCanvas& canvas, const cVector2D& position, const QString& prefix,
                      const QString& numerator, const QString& denominator, const QString& result)
{
    DrawFraction(canvas, position.x, position.y, prefix, numerator, denominator, result);
}

void DrawLabelValueLine(TCanvas& canvas, const cVector2D& position, int width, const QString& label,
                        const QString& value)
{
    DrawLabelValue(canvas, position.x, position.y, width, label, value);
}
