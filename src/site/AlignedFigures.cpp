/*
 * Lays each figure out along an untilted line from A and lets AlignedFrame::At turn every corner
 * into place. Lines use the canvas's pen as the caller set it, whereas filled heads change the
 * brush and leave the pen style solid.
 */
#include "site/AlignedFigures.h"

#include "platform/CanvasText.h"
#include "platform/TCanvas.h"

#include <QList>

namespace velmarond {

namespace {

// The text turns with the line, but never stands upside down.
constexpr double kUprightFrom = 135.0;
constexpr double kUprightTo = 315.0;

// The clear pen keeps an outline from widening the head. Afterwards the pen is solid, whatever
// style it had before.
void FilledHead(TCanvas& canvas, const QList<QPoint>& points, TColor color)
{
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(color);
    canvas.Pen().SetStyle(TPenStyle::Clear);
    canvas.Polygon(points);
    canvas.Pen().SetStyle(TPenStyle::Solid);
}

void Line(TCanvas& canvas, QPoint from, QPoint to)
{
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

} // namespace

AlignedFrame::AlignedFrame(QPoint a, double length, double head, double angle)
    : m_a(a), m_length(length), m_head(head), m_angle(angle), m_turn(angle)
{
}

QPoint AlignedFrame::At(double x, double y) const
{
    return m_turn.About(m_a, ScreenPixel(m_a.x() + x), ScreenPixel(m_a.y() + y));
}

void DrawTapeMeasureHeads(TCanvas& canvas, const AlignedFrame& f)
{
    const double l = f.Length();
    const double w = f.Head();
    // A head is w long and w / 2 wide at its base: with w = 12 the corners are (12, 3), (0, 0) and
    // (12, -3).
    FilledHead(canvas, {f.At(w, w / 4), f.At(0, 0), f.At(w, -w / 4)}, clBlack);
    FilledHead(canvas, {f.At(l - w, w / 4), f.At(l, 0), f.At(l - w, -w / 4)}, clBlack);
}

void DrawDimensioningFigure(TCanvas& canvas, const AlignedFrame& f, const QString& text,
                            TColor penColor)
{
    const double l = f.Length();
    const double w = f.Head();
    // The line joins the bases of the heads, not their tips: with l = 100 and w = 12 it runs from
    // 12 to 88.
    Line(canvas, f.At(w, 0), f.At(l - w, 0));
    Line(canvas, f.At(0, w), f.At(0, -w));
    Line(canvas, f.At(l, w), f.At(l, -w));
    canvas.Font().SetColor(penColor);
    if (!text.isEmpty()) {
        // Half the width, to centre the text, but the full height, to lift it clear of the line.
        const int tw = canvas.TextWidth(text) / 2;
        const int th = canvas.TextHeight(text);
        const double a = f.Angle();
        // Both limits still count as upright. Between them the text is turned by a further half
        // circle and starts from the opposite corner: at 180 degrees, with l = 100 and text 40
        // wide, it is anchored at x = 70 instead of 30 and drawn at angle 0.
        if (a <= kUprightFrom || a >= kUprightTo) {
            const QPoint at = f.At(l / 2 - tw, -w / 6 - th);
            TextOutRotated(text, canvas, at.x(), at.y(), a);
        } else {
            const QPoint at = f.At(l / 2 + tw, w / 6 + th);
            TextOutRotated(text, canvas, at.x(), at.y(), a - 180.0);
        }
    }
    canvas.Font().SetColor(clBlack);
    FilledHead(canvas, {f.At(w, w / 4), f.At(0, 0), f.At(w, -w / 4)}, penColor);
    FilledHead(canvas, {f.At(l - w, w / 4), f.At(l, 0), f.At(l - w, -w / 4)}, penColor);
}

void DrawArrowFigure(TCanvas& canvas, const AlignedFrame& f, TColor penColor)
{
    const double l = f.Length();
    const double w = f.Head();
    Line(canvas, f.A(), f.At(l - w, 0));
    const QPoint r2 = f.At(l - w, w / 4);
    FilledHead(canvas, {r2, f.At(l, 0), f.At(l - w, -w / 4), r2}, penColor);
}

} // namespace velmarond
