/*
 * Breaks text greedily into lines by measuring with the canvas, then draws them down a box until a
 * line would start at or below its bottom.
 */
#include "platform/WrappedText.h"

#include "platform/TCanvas.h"
#include "platform/TRect.h"

#include <algorithm>

QStringList WrapTextLines(const TCanvas& canvas, const QString& text, int width)
{
    QStringList lines;
    for (QString paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.endsWith(QLatin1Char('\r')))
            paragraph.chop(1);
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The first word goes in unmeasured. At 10 pixels a character and width 50, "aa bb cc"
            // gives "aa bb" (50 still fits) and "cc".
            if (!line.isEmpty() && canvas.TextWidth(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // A blank paragraph gives an empty line, which still takes its height when drawn.
        lines << line;
    }
    return lines;
}

void DrawWrappedText(TCanvas& canvas, const TRect& rect, const QString& text)
{
    const int h = canvas.TextHeight(QStringLiteral("W"));
    int y = rect.Top;
    for (const QString& line : WrapTextLines(canvas, text, rect.Width())) {
        if (y >= rect.Bottom)
            break;
        if (!line.isEmpty())
            canvas.TextRect(TRect(rect.Left, y, rect.Right, std::min(y + h, rect.Bottom)), rect.Left, y, line);
        y += h;
    }
}
