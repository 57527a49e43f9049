/*
 * Collects the extent of a drawing: the overridden canvas hooks pass points to one accumulator
 * instead of painting. Rectangles, texts and images are reduced to two corner points, and Add
 * widens four edges that Bounds reads back. The edges mean something only once m_any is set, and
 * they never shrink, so one canvas measures all that is drawn in its lifetime.
 */
#include "platform/TBoundsCanvas.h"

#include <QPainterPath>
#include <QPicture>

#include <algorithm>

TBoundsCanvas::TBoundsCanvas(int pixelsPerInch) : TCanvas(pixelsPerInch) {}

std::optional<QRect> TBoundsCanvas::Bounds() const
{
    if (!m_any)
        return std::nullopt;
    // QRect counts both corners as inside, so a single point at (4, 7) gives a box one pixel wide
    // and high.
    return QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
}

void TBoundsCanvas::Add(QPoint point)
{
    // The first point sets all four edges. Taking the minimum with the initial zeros would stretch
    // a drawing around (50, 50) out to the origin.
    if (!m_any) {
        m_any = true;
        m_left = m_right = point.x();
        m_top = m_bottom = point.y();
        return;
    }
    m_left = std::min(m_left, point.x());
    m_right = std::max(m_right, point.x());
    m_top = std::min(m_top, point.y());
    m_bottom = std::max(m_bottom, point.y());
}

void TBoundsCanvas::Add(const TRect& rect)
{
    const TRect r = rect.Normalized();
    Add(QPoint(r.Left, r.Top));
    Add(QPoint(r.Right, r.Bottom));
}

void TBoundsCanvas::DoLine(QPoint from, QPoint to)
{
    Add(from);
    Add(to);
}

void TBoundsCanvas::DoPolyline(const QList<QPoint>& points)
{
    for (QPoint p : points)
        Add(p);
}

void TBoundsCanvas::DoPolygon(const QList<QPoint>& points) { DoPolyline(points); }
void TBoundsCanvas::DoRectangle(const TRect& rect) { Add(rect); }
void TBoundsCanvas::DoEllipse(const TRect& rect) { Add(rect); }
void TBoundsCanvas::DoFillRect(const TRect& rect) { Add(rect); }
void TBoundsCanvas::DoFrameRect(const TRect& rect) { Add(rect); }
// An arc lies within its box; its radial points only give directions.
void TBoundsCanvas::DoArc(const TRect& box, QPoint, QPoint) { Add(box); }
void TBoundsCanvas::DoPie(const TRect& box, QPoint, QPoint) { Add(box); }

void TBoundsCanvas::DoArcTo(const TRect& box, QPoint, QPoint)
{
    // The pen has not moved yet when this hook runs, so its position is where the lead-in line
    // starts.
    Add(PenPos());
    Add(box);
}

void TBoundsCanvas::DoStrokeAndFillPath(const QPainterPath& path)
{
    if (path.isEmpty())
        return;
    // Rounded outwards, so that curves ending between two pixels stay inside.
    const QRect box = path.boundingRect().toAlignedRect();
    Add(box.topLeft());
    Add(box.bottomRight());
}

void TBoundsCanvas::DoTextOut(int x, int y, const QString& text)
{
    const QSize size = TextExtent(text);
    Add(TRect(x, y, x + size.width(), y + size.height()));
}

void TBoundsCanvas::DoTextRect(const TRect& rect, int, int, const QString&) { Add(rect); }

void TBoundsCanvas::DoDraw(int x, int y, const QImage& image)
{
    Add(TRect(x, y, x + image.width(), y + image.height()));
}

void TBoundsCanvas::DoStretchDraw(const TRect& rect, const QImage&) { Add(rect); }
void TBoundsCanvas::DoStretchDrawSource(const TRect& rect, const QImage&, const TRect&) { Add(rect); }

void TBoundsCanvas::DoDrawPicture(int x, int y, const QPicture& picture)
{
    const QRect box = picture.boundingRect().translated(x, y);
    Add(box.topLeft());
    Add(box.bottomRight());
}

TColor TBoundsCanvas::DoPixel(int, int) const { return -1; }
void TBoundsCanvas::DoSetPixel(int x, int y, TColor) { Add(QPoint(x, y)); }

void TBoundsCanvas::DoSetPixels(const QList<QPoint>& points, TColor)
{
    for (QPoint p : points)
        Add(p);
}

bool TBoundsCanvas::DoNewPage() { return false; }
