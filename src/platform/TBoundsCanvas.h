#pragma once
// A canvas that paints nothing and keeps the box around everything drawn
// on it, in the coordinates the calls pass (before the viewport origin
// applies): what a drawing covers, measured before it is drawn for real.
// Texts are measured with the canvas font at its resolution, unturned.
#include "platform/TCanvas.h"

#include <QRect>

#include <optional>

class TBoundsCanvas : public TCanvas
{
public:
    explicit TBoundsCanvas(int pixelsPerInch = 96);

    // The box of everything drawn; none before the first call that draws.
    std::optional<QRect> Bounds() const;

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
    void DoStrokeAndFillPath(const QPainterPath& path) override;
    void DoTextOut(int x, int y, const QString& text) override;
    void DoTextRect(const TRect& rect, int x, int y, const QString& text) override;
    void DoDraw(int x, int y, const QImage& image) override;
    void DoStretchDraw(const TRect& rect, const QImage& image) override;
    void DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source) override;
    void DoDrawPicture(int x, int y, const QPicture& picture) override;
    TColor DoPixel(int x, int y) const override;
    void DoSetPixel(int x, int y, TColor color) override;
    void DoSetPixels(const QList<QPoint>& points, TColor color) override;
    bool DoNewPage() override;
    bool DoSupportsNotXor() const override { return false; }

private:
    void Add(QPoint point);
    void Add(const TRect& rect);

    bool m_any = false;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};
