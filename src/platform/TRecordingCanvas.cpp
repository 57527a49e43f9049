/*
 * Turns each drawing hook into one TCanvasCall appended to m_calls. Record takes the snapshot of
 * the drawing state, RecordPoints and RecordBox flatten geometry into its coordinate list, and
 * hooks with extra data fill it in on the entry just added. Pixels are also kept in a map, so that
 * DoPixel can read back what the pixel setters wrote; other drawing calls leave that map alone.
 */
#include "platform/TRecordingCanvas.h"

#include <QPicture>

QString TCanvasCall::ToString() const
{
    QStringList numbers;
    for (int c : Coords)
        numbers << QString::number(c);
    QString result = Name + QLatin1Char('(') + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
    // Gives, for example, TextOut(3,4) "Hi"; an empty text prints like a call that has none.
    if (!Text.isEmpty())
        result += QStringLiteral(" \"") + Text + QLatin1Char('"');
    return result;
}

TRecordingCanvas::TRecordingCanvas(int charWidth, int textHeight, int pixelsPerInch)
    : TCanvas(pixelsPerInch), m_charWidth(charWidth), m_textHeight(textHeight)
{
}

QList<TCanvasCall> TRecordingCanvas::Calls(const QString& name) const
{
    QList<TCanvasCall> result;
    for (const TCanvasCall& call : m_calls)
        if (call.Name == name)
            result << call;
    return result;
}

QStringList TRecordingCanvas::Log() const
{
    QStringList lines;
    for (const TCanvasCall& call : m_calls)
        lines << call.ToString();
    return lines;
}

// Pixels are forgotten along with the calls, so DoPixel answers -1 again, while the text metrics
// and the raster flag stay.
void TRecordingCanvas::Clear()
{
    m_calls.clear();
    m_pixels.clear();
}

// Pen, brush and font are copied by value, so later changes to the canvas don't alter earlier
// entries. The returned reference points into m_calls: use it at once, before another call is
// appended or the list is cleared.
TCanvasCall& TRecordingCanvas::Record(const QString& name, const QList<int>& coords)
{
    TCanvasCall call;
    call.Name = name;
    call.Coords = coords;
    call.Pen = Pen();
    call.Brush = Brush();
    call.Font = Font();
    call.ArcDirection = ArcDirection();
    call.InPath = PathOpen();
    m_calls << call;
    return m_calls.last();
}

void TRecordingCanvas::RecordPoints(const QString& name, const QList<QPoint>& points)
{
    QList<int> coords;
    // Points (1,2) and (3,4) become 1, 2, 3, 4.
    for (const QPoint& p : points)
        coords << p.x() << p.y();
    Record(name, coords);
}

void TRecordingCanvas::RecordBox(const QString& name, const TRect& box, const QList<int>& more)
{
    // The box always fills the first four places, so extra values start at index 4.
    Record(name, QList<int>{box.Left, box.Top, box.Right, box.Bottom} + more);
}

void TRecordingCanvas::DoLine(QPoint from, QPoint to)
{
    Record(QStringLiteral("LineTo"), {from.x(), from.y(), to.x(), to.y()});
}

void TRecordingCanvas::DoPolyline(const QList<QPoint>& points) { RecordPoints(QStringLiteral("Polyline"), points); }
void TRecordingCanvas::DoPolygon(const QList<QPoint>& points) { RecordPoints(QStringLiteral("Polygon"), points); }
void TRecordingCanvas::DoRectangle(const TRect& rect) { RecordBox(QStringLiteral("Rectangle"), rect); }
void TRecordingCanvas::DoEllipse(const TRect& rect) { RecordBox(QStringLiteral("Ellipse"), rect); }
void TRecordingCanvas::DoFillRect(const TRect& rect) { RecordBox(QStringLiteral("FillRect"), rect); }
void TRecordingCanvas::DoFrameRect(const TRect& rect) { RecordBox(QStringLiteral("FrameRect"), rect); }

void TRecordingCanvas::DoArc(const TRect& box, QPoint start, QPoint end)
{
    RecordBox(QStringLiteral("Arc"), box, {start.x(), start.y(), end.x(), end.y()});
}

void TRecordingCanvas::DoPie(const TRect& box, QPoint start, QPoint end)
{
    RecordBox(QStringLiteral("Pie"), box, {start.x(), start.y(), end.x(), end.y()});
}

void TRecordingCanvas::DoArcTo(const TRect& box, QPoint start, QPoint end)
{
    RecordBox(QStringLiteral("ArcTo"), box, {start.x(), start.y(), end.x(), end.y()});
}

void TRecordingCanvas::DoSetArcDirection(TArcDirection direction)
{
    Record(QStringLiteral("SetArcDirection"), {static_cast<int>(direction)});
}

void TRecordingCanvas::DoBeginPath() { Record(QStringLiteral("BeginPath"), {}); }
void TRecordingCanvas::DoEndPath() { Record(QStringLiteral("EndPath"), {}); }
void TRecordingCanvas::DoStrokeAndFillPath(const QPainterPath& path)
{
    Record(QStringLiteral("StrokeAndFillPath"), {}).Path = path;
}

void TRecordingCanvas::DoTextOut(int x, int y, const QString& text)
{
    Record(QStringLiteral("TextOut"), {x, y}).Text = text;
}

void TRecordingCanvas::DoTextRect(const TRect& rect, int x, int y, const QString& text)
{
    // RecordBox returns nothing, so the text goes onto the entry it has just appended.
    RecordBox(QStringLiteral("TextRect"), rect, {x, y});
    m_calls.last().Text = text;
}

QSize TRecordingCanvas::DoTextExtent(const QString& text) const
{
    // Counts UTF-16 units: with the default metrics "abc" measures 18 by 13, and an empty text 0
    // by 13.
    return QSize(m_charWidth * static_cast<int>(text.size()), m_textHeight);
}

void TRecordingCanvas::DoDraw(int x, int y, const QImage& image)
{
    Record(QStringLiteral("Draw"), {x, y}).ImageSize = image.size();
}

void TRecordingCanvas::DoDrawPicture(int x, int y, const QPicture& picture)
{
    // Only the size of the bounding rectangle is kept; its offset and the picture's content are
    // not.
    Record(QStringLiteral("DrawPicture"), {x, y}).ImageSize = picture.boundingRect().size();
}

void TRecordingCanvas::DoStretchDraw(const TRect& rect, const QImage& image)
{
    RecordBox(QStringLiteral("StretchDraw"), rect);
    m_calls.last().ImageSize = image.size();
}

void TRecordingCanvas::DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source)
{
    // Shares its name with the plain stretch; eight coordinates instead of four tell them apart.
    RecordBox(QStringLiteral("StretchDraw"), rect, {source.Left, source.Top, source.Right, source.Bottom});
    m_calls.last().ImageSize = image.size();
}

TColor TRecordingCanvas::DoPixel(int x, int y) const
{
    // Looks up with find because a const method can't use operator[], which would also insert
    // missing pixels. A pixel that was not set since the last Clear reads as -1.
    const auto it = m_pixels.find({x, y});
    return it == m_pixels.end() ? -1 : it->second;
}

void TRecordingCanvas::DoSetPixel(int x, int y, TColor color)
{
    Record(QStringLiteral("SetPixel"), {x, y}).Color = color;
    // A later write to the same position replaces the colour here, while m_calls keeps both calls.
    m_pixels[{x, y}] = color;
}

void TRecordingCanvas::DoSetPixels(const QList<QPoint>& points, TColor color)
{
    QList<int> coords;
    coords.reserve(points.size() * 2);
    // The whole batch makes one entry, even when the list is empty. Repeated points stay repeated
    // in the coordinates but share one pixel in the map.
    for (const QPoint& p : points) {
        coords << p.x() << p.y();
        m_pixels[{p.x(), p.y()}] = color;
    }
    Record(QStringLiteral("SetPixels"), coords).Color = color;
}

void TRecordingCanvas::DoSetViewportOrigin(QPoint origin)
{
    // The origin is only noted: neither recorded coordinates nor the keys of m_pixels are shifted
    // by it here.
    Record(QStringLiteral("SetViewportOrigin"), {origin.x(), origin.y()});
}

bool TRecordingCanvas::DoNewPage()
{
    Record(QStringLiteral("NewPage"), {});
    // Reports success every time, as there is no device that could refuse a page.
    return true;
}
