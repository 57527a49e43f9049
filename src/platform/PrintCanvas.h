#pragma once
// A canvas on a print target's painter: the printer's or the PDF writer's
// page, the preview's or the clipboard's page picture. It paints as paper
// takes it: the not-xor pen paints as copy, and a picture is handed to the
// painter scaled down to the device pixels of the box it is drawn into
// (ScaledPictureCache), never at its full size when the box is smaller.
#include "platform/TCanvas.h"

namespace velmarond {

class ScaledPictureCache;

class PrintCanvas : public TCanvas
{
public:
    // Paints with the caller's active painter; its state is restored when
    // the canvas goes. Pictures are scaled through cache.
    PrintCanvas(QPainter* painter, ScaledPictureCache& cache);

    QPainter* Painter() const { return m_painter; }
    ScaledPictureCache& Pictures() const { return m_cache; }
    // The device pixels a rectangle of this canvas covers, each side
    // rounded up.
    QSize DeviceSize(const TRect& rect) const;

protected:
    void DoStretchDraw(const TRect& rect, const QImage& image) override;
    void DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source) override;
    bool DoSupportsNotXor() const override { return false; }

private:
    QPainter* m_painter;
    ScaledPictureCache& m_cache;
};

} // namespace velmarond
