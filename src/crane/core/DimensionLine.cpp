/*
 * Draws a dimension line as three separate strokes, the two end ticks first and then the line
 * joining them.
 */
#include "crane/core/DimensionLine.h"

#include "platform/TCanvas.h"

namespace {

constexpr int kTick = 5;

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace

void DrawDimensionLine(TCanvas& canvas, const QString& orientation, int from, int to, int at)
{
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    if (orientation == QLatin1String("h")) {
        // With from 10, to 50 and at 20, the ticks stand at x 10 and x 50 and run from y 15 to y
        // 25.
        Line(canvas, from, at - kTick, from, at + kTick);
        Line(canvas, to, at - kTick, to, at + kTick);
        Line(canvas, from, at, to, at);
    } else if (orientation == QLatin1String("v")) {
        Line(canvas, at - kTick, from, at + kTick, from);
        Line(canvas, at - kTick, to, at + kTick, to);
        Line(canvas, at, from, at, to);
    }
}
