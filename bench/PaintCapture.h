/*
 * A QPainter opened on the device reaches the nested engine, which turns each state change and
 * each primitive into a closure and appends it to the device's list. Play() runs the closures in
 * order on another painter. They own copies of what they need, so the captured data may be gone by
 * then. State closures act on all that follow them, so the list makes sense only as a whole and in
 * its order.
 */
#pragma once
// The floor of the printing benchmarks: a paint device that keeps every
// painter call made on it (the primitives with the painter state in force)
// and plays them straight onto another painter. A picture drawn on it is
// kept scaled down to the device pixels of the box it is drawn into, as a
// page needs it; nothing is encoded. Capturing costs what it costs; the
// benchmarks time only the playing.
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

class PaintCapture : public QPaintDevice
{
public:
    using Call = std::function<void(QPainter&)>;

    // A device of size pixels at dotsPerInch.
    PaintCapture(QSize size, int dotsPerInch)
        : m_size(size), m_dotsPerInch(dotsPerInch), m_engine(std::make_unique<Engine>(m_calls))
    {
    }
    ~PaintCapture() override = default;

    QPaintEngine* paintEngine() const override { return m_engine.get(); }
    // Every call kept, in order, on painter.
    void Play(QPainter& painter) const
    {
        // The painter is not saved or restored: it ends with the state the last calls set, and the
        // recorded transforms replace its own world transform. A caller that needs its state back
        // must save it around Play().
        for (const Call& call : m_calls)
            call(painter);
    }
    size_t Calls() const { return m_calls.size(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Physical size follows from pixels and resolution: 2480 pixels at 300 dpi are 2480 x 25.4
        // / 300 = 209.97, reported as 210 mm. A dotsPerInch of 0 is not allowed.
        const double millimetresPerPixel = 25.4 / m_dotsPerInch;
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return int(std::lround(m_size.width() * millimetresPerPixel));
        case PdmHeightMM: return int(std::lround(m_size.height() * millimetresPerPixel));
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dotsPerInch;
        case PdmDevicePixelRatio: return 1;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // AllFeatures tells QPainter that the engine handles everything itself, so primitives
        // arrive as they were drawn and not broken down into simpler ones.
        explicit Engine(std::vector<Call>& calls) : QPaintEngine(AllFeatures), m_calls(calls) {}

        // The list is not cleared here, so a second painter on the same device adds its calls
        // after those of the first.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        // QPainter reports changed state before the next primitive, with flags for what changed.
        // Only flagged parts are kept. The transform goes first because a painter reads clip
        // regions and paths in the coordinates in force when they are set.
        void updateState(const QPaintEngineState& state) override
        {
            const DirtyFlags dirty = state.state();
            if (dirty & DirtyTransform) {
                // Remembered as well as recorded: drawImage needs it at capture time to find the
                // size of a picture's box in device pixels.
                m_transform = state.transform();
                Keep([t = m_transform](QPainter& p) { p.setWorldTransform(t); });
            }
            if (dirty & DirtyClipRegion)
                Keep([r = state.clipRegion(), op = state.clipOperation()](QPainter& p) { p.setClipRegion(r, op); });
            if (dirty & DirtyClipPath)
                Keep([c = state.clipPath(), op = state.clipOperation()](QPainter& p) { p.setClipPath(c, op); });
            // Must follow the region and the path, since setting either one turns clipping on
            // again.
            if (dirty & DirtyClipEnabled)
                Keep([on = state.isClipEnabled()](QPainter& p) { p.setClipping(on); });
            if (dirty & DirtyPen)
                Keep([pen = state.pen()](QPainter& p) { p.setPen(pen); });
            if (dirty & DirtyBrush)
                Keep([brush = state.brush()](QPainter& p) { p.setBrush(brush); });
            if (dirty & DirtyBrushOrigin)
                Keep([o = state.brushOrigin()](QPainter& p) { p.setBrushOrigin(o); });
            if (dirty & DirtyBackground)
                Keep([b = state.backgroundBrush()](QPainter& p) { p.setBackground(b); });
            if (dirty & DirtyBackgroundMode)
                Keep([m = state.backgroundMode()](QPainter& p) { p.setBackgroundMode(m); });
            if (dirty & DirtyFont)
                Keep([f = state.font()](QPainter& p) { p.setFont(f); });
            if (dirty & DirtyHints)
                Keep([h = state.renderHints()](QPainter& p) {
                    // setRenderHints with true only adds hints, so all are cleared first;
                    // otherwise hints from an earlier state would stay on.
                    p.setRenderHints(~QPainter::RenderHints(), false);
                    p.setRenderHints(h, true);
                });
            if (dirty & DirtyCompositionMode)
                Keep([m = state.compositionMode()](QPainter& p) { p.setCompositionMode(m); });
            if (dirty & DirtyOpacity)
                Keep([o = state.opacity()](QPainter& p) { p.setOpacity(o); });
        }

        void drawRects(const QRectF* rects, int count) override
        {
            // The array belongs to the caller and is valid only during this call, so the closure
            // takes a copy. Lines, points and polygons are treated the same way.
            Keep([r = std::vector<QRectF>(rects, rects + count)](QPainter& p) { p.drawRects(r.data(), int(r.size())); });
        }
        void drawLines(const QLineF* lines, int count) override
        {
            Keep([l = std::vector<QLineF>(lines, lines + count)](QPainter& p) { p.drawLines(l.data(), int(l.size())); });
        }
        void drawEllipse(const QRectF& r) override
        {
            Keep([r](QPainter& p) { p.drawEllipse(r); });
        }
        void drawPath(const QPainterPath& path) override
        {
            Keep([path](QPainter& p) { p.drawPath(path); });
        }
        void drawPoints(const QPointF* points, int count) override
        {
            Keep([v = std::vector<QPointF>(points, points + count)](QPainter& p) {
                p.drawPoints(v.data(), int(v.size()));
            });
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            Keep([v = std::vector<QPointF>(points, points + count), mode](QPainter& p) {
                // A polyline stays open and unfilled; the other modes are closed shapes, and the
                // last branch picks the fill rule.
                if (mode == PolylineMode)
                    p.drawPolyline(v.data(), int(v.size()));
                else if (mode == ConvexMode)
                    p.drawConvexPolygon(v.data(), int(v.size()));
                else
                    p.drawPolygon(v.data(), int(v.size()), mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            });
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // Only the string and its font are kept, so the playing painter lays the text out
            // again. Setting the font here makes each text independent of the font recorded before
            // it.
            Keep([at, text = item.text(), font = item.font()](QPainter& p) {
                p.setFont(font);
                p.drawText(at, text);
            });
        }
        void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
        {
            // Going through drawImage gives pixmaps the same reduction to the box.
            drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
        }
        void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override
        {
            // Tiles are kept at full size, without the reduction that single pictures get.
            Keep([r, pixmap, offset](QPainter& p) { p.drawTiledPixmap(r, pixmap, offset); });
        }
        void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
        {
            // toAlignedRect widens a fractional source to whole pixels. For a turned picture
            // mapRect gives the upright bounding box, so the size kept is that of the bounding
            // box. The crop is done here, which is why playing draws the whole kept picture into
            // r.
            const QImage kept = ForBox(image, source.toAlignedRect(), m_transform.mapRect(r).size().toSize());
            Keep([r, kept](QPainter& p) { p.drawImage(r, kept); });
        }

    private:
        void Keep(Call call) { m_calls.push_back(std::move(call)); }

        // The source area at the box's device pixels when it is larger.
        static QImage ForBox(const QImage& image, const QRect& source, QSize box)
        {
            const QImage area = source == image.rect() ? image : image.copy(source);
            // Pictures that fit the box, or whose box is empty, stay as they are. If either side
            // is too large, both sides take the box's size: 4000 x 3000 for a box of 1000 x 750 is
            // kept as 1000 x 750, and 4000 x 100 for 1000 x 200 becomes 1000 x 200.
            if (box.isEmpty() || (area.width() <= box.width() && area.height() <= box.height()))
                return area;
            return area.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }

        // Refers to the device's own list, which is declared before m_engine and so exists before
        // the engine and outlasts it.
        std::vector<Call>& m_calls;
        QTransform m_transform;
    };

    QSize m_size;
    int m_dotsPerInch;
    std::vector<Call> m_calls;
    std::unique_ptr<Engine> m_engine;
};

} // namespace bench
