#pragma once
// A canvas that paints nothing and records every drawing call with its
// integer coordinates and the pen, brush and font in force, so that tests
// check drawing code by its geometry. Text metrics are fixed (a width per
// character and one height), so no test depends on installed fonts.
#include "platform/TCanvas.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

struct TCanvasCall
{
    // The public call: "LineTo", "Polyline", "Polygon", "Rectangle",
    // "Ellipse", "FillRect", "FrameRect", "Arc", "Pie", "ArcTo",
    // "SetArcDirection", "SetViewportOrigin", "BeginPath", "EndPath",
    // "StrokeAndFillPath", "TextOut", "TextRect", "Draw", "StretchDraw",
    // "SetPixel", "SetPixels", "NewPage", "DrawPicture".
    QString Name;
    // In call order; LineTo records its start (the pen position) first:
    // x1, y1, x2, y2. Rectangles give Left, Top, Right, Bottom; Arc and Pie the
    // box and both radial points, and ArcTo too (its lead-in starts at the
    // pen position the call before left); SetArcDirection the direction's
    // value; SetViewportOrigin the new origin (the other calls keep the
    // coordinates passed, before the origin applies); TextRect the
    // rectangle, then x, y; StretchDraw of a source rectangle the target,
    // then the source.
    QList<int> Coords;
    QString Text;        // TextOut, TextRect
    QSize ImageSize;     // Draw, StretchDraw, DrawPicture (its bounding size)
    TColor Color = 0;    // SetPixel, SetPixels (x, y of every point in Coords)
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TArcDirection ArcDirection = TArcDirection::CounterClockwise;
    // Made between BeginPath and EndPath: it builds the path, paints nothing.
    bool InPath = false;
    QPainterPath Path;   // StrokeAndFillPath: the closed figures it paints

    // "Name(c1,c2,...)" plus the text in quotes when there is one.
    QString ToString() const;
};

class TRecordingCanvas : public TCanvas
{
public:
    explicit TRecordingCanvas(int charWidth = 6, int textHeight = 13, int pixelsPerInch = 96);

    const QList<TCanvasCall>& Calls() const { return m_calls; }
    // The calls of one name, in order.
    QList<TCanvasCall> Calls(const QString& name) const;
    // ToString of every call.
    QStringList Log() const;
    void Clear();
    // Whether the canvas stands for a raster target, where not-xor mixes
    // (the screen's bitmaps, the default), or for a printer or PDF.
    void SetRasterTarget(bool raster) { m_raster = raster; }

protected:
    void DoLine(QPoint from, QPoint to) override;
    void DoPolyline(const QList<QPoint>& points) override;
    void DoPolygon(const QList<QPoint>& points) override;
    void DoRectangle(const TRect& rect) override;
    void DoEllipse(const TRect& rect) override;
    void DoFillRect(const TRect& rect) override;
    void DoFrameRect(const TRect& rect) override;
    void DoArc(const TRect& box, QPoint start, QPoint end) override;
    void DoPie(const TRect& box, QPoint start, QPoint end) override;
    void DoArcTo(const TRect& box, QPoint start, QPoint end) override;
    void DoSetArcDirection(TArcDirection direction) override;
    void DoBeginPath() override;
    void DoEndPath() override;
    void DoStrokeAndFillPath(const QPainterPath& path) override;
    void DoTextOut(int x, int y, const QString& text) override;
    void DoTextRect(const TRect& rect, int x, int y, const QString& text) override;
    QSize DoTextExtent(const QString& text) const override;
    void DoDraw(int x, int y, const QImage& image) override;
    void DoStretchDraw(const TRect& rect, const QImage& image) override;
    void DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source) override;
    void DoDrawPicture(int x, int y, const QPicture& picture) override;
    TColor DoPixel(int x, int y) const override;
    void DoSetPixel(int x, int y, TColor color) override;
    void DoSetPixels(const QList<QPoint>& points, TColor color) override;
    void DoSetViewportOrigin(QPoint origin) override;
    bool DoNewPage() override;
    bool DoSupportsNotXor() const override { return m_raster; }

private:
    TCanvasCall& Record(const QString& name, const QList<int>& coords);
    void RecordPoints(const QString& name, const QList<QPoint>& points);
    void RecordBox(const QString& name, const TRect& box, const QList<int>& more = {});

    int m_charWidth;
    int m_textHeight;
    bool m_raster = true;
    QList<TCanvasCall> m_calls;
    std::map<std::pair<int, int>, TColor> m_pixels;
};
