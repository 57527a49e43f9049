#pragma once
// The drawing surface of the system. Its conventions are those every
// drawing routine of the program is written against:
//  - pen, brush and font are state objects read at every call;
//  - integer device coordinates; LineTo and Polyline leave out their end
//    pixel; Rectangle, Ellipse, Arc and Pie cover their box without its right
//    and bottom edge (x1..x2-1);
//  - polygons fill with the alternate (even-odd) rule;
//  - Arc, Pie and ArcTo run from the radial through (x3, y3) to the radial
//    through (x4, y4), counter-clockwise on the screen unless the arc
//    direction is set to clockwise;
//  - paths: between BeginPath and EndPath the lines and arcs build a path
//    instead of painting; StrokeAndFillPath closes its figures, outlines and
//    fills it;
//  - TextOut places the top-left of the text cell at (x, y), fills the cell
//    with the brush unless it is clear, and moves the pen position behind the
//    text;
//  - the not-xor pen mode on raster targets;
//  - a viewport origin: the device pixel where the coordinates' (0, 0) lies.
//
// TCanvas paints with a QPainter on any paint device: images, widgets in
// their paint event, printers and PDF writers. Subclasses replace the
// protected hooks; TRecordingCanvas records every call for tests.
#include "platform/TBrush.h"
#include "platform/TFont.h"
#include "platform/TPen.h"
#include "platform/TRect.h"
#include "platform/TextMetricsCache.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class QImage;
class QPaintDevice;
class QPicture;
class QPainter;

// The values are those of the GDI arc directions.
enum class TArcDirection { CounterClockwise = 1, Clockwise = 2 };

namespace velmarond {

// The painter's pen and brush that paint as the canvas's state asks.
QPen ToQPen(const TPen& pen);
QBrush ToQBrush(const TBrush& brush);

} // namespace velmarond

class TCanvas
{
public:
    // Paints on the device with a painter of its own, ended with the canvas.
    explicit TCanvas(QPaintDevice* device);
    // Paints with the caller's active painter (a widget's paint event); its
    // state is restored when the canvas goes.
    explicit TCanvas(QPainter* painter);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // False when the painter could not begin on the device.
    bool IsActive() const;
    // True when the canvas paints on a picture in memory (not a widget, a
    // printer or a recording), which any one thread at a time may paint on.
    bool PaintsOnImage() const { return RasterImage() != nullptr; }
    // The resolution fonts are sized for.
    int PixelsPerInch() const { return m_pixelsPerInch; }

    TPen& Pen() { return m_pen; }
    const TPen& Pen() const { return m_pen; }
    TBrush& Brush() { return m_brush; }
    const TBrush& Brush() const { return m_brush; }
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }

    QPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const QList<QPoint>& points);
    void Polygon(const QList<QPoint>& points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& rect);
    // Brush only, no outline; covers Left..Right-1.
    void FillRect(const TRect& rect);
    // A one-pixel border in the brush colour.
    void FrameRect(const TRect& rect);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // A straight line from the pen position to the arc's start, then the arc
    // (box and radials as for Arc); the pen moves to the arc's end, rounded
    // to the pixel. An empty box draws nothing and leaves the pen.
    void ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // For Arc, Pie and ArcTo; returns the direction that was set before.
    TArcDirection SetArcDirection(TArcDirection direction);
    TArcDirection ArcDirection() const { return m_arcDirection; }

    // A new, empty path: until EndPath, MoveTo starts a new figure, LineTo
    // and ArcTo extend the figure from the pen position, and Polyline and
    // Polygon add figures of their own; none of them paints. Other calls
    // paint as usual.
    void BeginPath();
    // False when no path was begun.
    bool EndPath();
    // Closes every figure of the ended path, outlines it with the pen, fills
    // it with the brush (alternate rule) and discards it; false, painting
    // nothing, when no path was ended.
    bool StrokeAndFillPath();
    // Between BeginPath and EndPath.
    bool PathOpen() const { return m_pathState == PathState::Open; }

    void TextOut(int x, int y, const QString& text);
    // The text at (x, y), clipped to the rectangle, which the brush fills first
    // unless it is clear.
    void TextRect(const TRect& rect, int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QSize TextExtent(const QString& text) const;

    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const TRect& rect, const QImage& image);
    // Only the source rectangle of the picture (picture pixels, cut to the
    // picture) stretched into rect; nothing when no pixel of it is left.
    void StretchDraw(const TRect& rect, const QImage& image, const TRect& source);

    // A recorded picture with its top-left corner at (x, y): one recorded
    // pixel on one pixel of this canvas, whatever the two resolutions.
    void DrawPicture(int x, int y, const QPicture& picture);

    // Raster targets only: the colour at (x, y), -1 elsewhere or outside.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    // One colour at many pixels in one call: a grid of points.
    void SetPixels(const QList<QPoint>& points, TColor color);

    // Places the coordinates' (0, 0) on the device pixel `origin` (the
    // device's (0, 0) at first); returns the origin set before.
    QPoint SetViewportOrigin(QPoint origin);
    QPoint ViewportOrigin() const { return m_viewportOrigin; }

    // Ends the page on printers and PDF writers; false on other targets.
    bool NewPage();
    // Whether the not-xor pen mode mixes here (raster targets); elsewhere it
    // paints as copy.
    bool SupportsNotXor() const;

    // Where painting can land: the part of the device inside the painter's
    // clip, in this canvas's coordinates, and the device pixels one unit of
    // them takes. None on canvases without a painter; a device without
    // bounds of its own (a recorded picture) is bounded by the clip only.
    struct PaintArea
    {
        std::optional<TRect> visible;
        double pixelsPerUnit = 1.0;
    };
    std::optional<PaintArea> PaintedArea() const;
    // The device pixels a rectangle of this canvas's coordinates covers,
    // within the device's bounds; none on canvases without a painter or
    // devices without bounds.
    std::optional<QRect> DeviceArea(const TRect& rect) const;
    // Painting lands only inside the region, given in device pixels
    // whatever the viewport origin; an empty region lifts the limit. The
    // limit only spares drawing what has not changed: PaintedArea leaves it
    // out, so what is drawn inside it is drawn as without it.
    void SetDeviceClip(const QRegion& region);
    // The device painted on, as a key to name it by.
    const void* DeviceKey() const { return m_device; }

    // A number no other canvas of this run has had: what was measured on
    // this canvas may be kept under it.
    std::uint64_t Serial() const { return m_serial; }

protected:
    // For canvases without a painter.
    explicit TCanvas(int pixelsPerInch);

    // One hook per call; the pen position is kept by the public calls.
    virtual void DoLine(QPoint from, QPoint to);
    virtual void DoPolyline(const QList<QPoint>& points);
    virtual void DoPolygon(const QList<QPoint>& points);
    virtual void DoRectangle(const TRect& rect);
    virtual void DoEllipse(const TRect& rect);
    virtual void DoFillRect(const TRect& rect);
    virtual void DoFrameRect(const TRect& rect);
    virtual void DoArc(const TRect& box, QPoint start, QPoint end);
    virtual void DoPie(const TRect& box, QPoint start, QPoint end);
    // Called before the pen moves to the arc's end.
    virtual void DoArcTo(const TRect& box, QPoint start, QPoint end);
    virtual void DoSetArcDirection(TArcDirection direction);
    virtual void DoBeginPath();
    virtual void DoEndPath();
    virtual void DoStrokeAndFillPath(const QPainterPath& path);
    virtual void DoTextOut(int x, int y, const QString& text);
    virtual void DoTextRect(const TRect& rect, int x, int y, const QString& text);
    virtual QSize DoTextExtent(const QString& text) const;
    virtual void DoDraw(int x, int y, const QImage& image);
    virtual void DoStretchDraw(const TRect& rect, const QImage& image);
    virtual void DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source);
    virtual void DoDrawPicture(int x, int y, const QPicture& picture);
    virtual TColor DoPixel(int x, int y) const;
    virtual void DoSetPixel(int x, int y, TColor color);
    virtual void DoSetPixels(const QList<QPoint>& points, TColor color);
    virtual bool DoNewPage();
    virtual bool DoSupportsNotXor() const;
    // Called before the new origin is taken.
    virtual void DoSetViewportOrigin(QPoint origin);

private:
    enum class ArcKind { Arc, Pie };
    enum class PathState { None, Open, Ended };
    void StartFigureAtPen();
    void PathLineTo(QPoint to);
    void PathFigure(const QList<QPoint>& points);
    void CloseFigure();
    bool EngineMixesRasterOps() const;
    // The painter's pen, brush and font with its metrics, made anew only
    // when the canvas's state differs from the one they were made for.
    const QPen& PainterPen() const;
    const QBrush& PainterBrush() const;
    TextMetricsCache::Entry& MadeFont() const;
    void PrepareShape(bool filled);
    TextMetricsCache::Entry& PrepareText();
    void PaintLine(QPoint from, QPoint to);
    void PaintArc(ArcKind kind, const TRect& box, QPoint start, QPoint end);
    void PaintText(int x, int y, const QString& text);
    QImage* RasterImage() const;
    static std::uint64_t NewSerial();

    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;
    QPaintDevice* m_device = nullptr;
    bool m_deviceClipped = false;
    int m_pixelsPerInch = 96;
    bool m_rasterOps = false;
    TPen m_pen;
    TBrush m_brush;
    TFont m_font;
    QPoint m_penPos;
    QPoint m_viewportOrigin;
    TArcDirection m_arcDirection = TArcDirection::CounterClockwise;
    PathState m_pathState = PathState::None;
    QPainterPath m_path;
    // The last figure of the path has begun and is not yet closed.
    bool m_figureOpen = false;
    const std::uint64_t m_serial = NewSerial();

    mutable std::optional<std::pair<TPen, QPen>> m_madePen;
    mutable std::optional<std::pair<TBrush, QBrush>> m_madeBrush;
    mutable std::shared_ptr<TextMetricsCache::Entry> m_madeFont;
};
