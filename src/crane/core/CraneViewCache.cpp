/*
 * Paints a crane view from the shapes kept of its last drawing as long as its key, which includes
 * the canvas state, is unchanged. On a new key Paint lets the view draw into a ViewRecording,
 * ShapesOf turns the recorded calls into shapes, and Replay puts them on the real canvas. A
 * drawing that cannot be repeated this way goes straight to the canvas, and that finding is kept
 * under the key too, so the next paint does not record it in vain.
 */
#include "crane/core/CraneViewCache.h"

#include <QHash>

namespace {

// A recording that starts from the canvas's state and notes whether the
// drawing asked the canvas anything a recording cannot answer as the
// canvas would (text sizes, pixels).
class ViewRecording : public TRecordingCanvas
{
public:
    explicit ViewRecording(const TCanvas& canvas) : TRecordingCanvas(6, 13, canvas.PixelsPerInch())
    {
        SetRasterTarget(canvas.SupportsNotXor());
        Pen() = canvas.Pen();
        Brush() = canvas.Brush();
        Font() = canvas.Font();
        MoveTo(canvas.PenPos().x(), canvas.PenPos().y());
        SetArcDirection(canvas.ArcDirection());
        Clear();
    }

    bool Asked() const { return m_asked; }

protected:
    QSize DoTextExtent(const QString& text) const override
    {
        m_asked = true;
        return TRecordingCanvas::DoTextExtent(text);
    }
    TColor DoPixel(int x, int y) const override
    {
        m_asked = true;
        return TRecordingCanvas::DoPixel(x, y);
    }

private:
    // Mutable because the queries that set it are const overrides.
    mutable bool m_asked = false;
};

TRect Box(const QList<int>& c) { return TRect(c[0], c[1], c[2], c[3]); }

} // namespace

CraneViewCache::CanvasState CraneViewCache::CanvasState::Of(const TCanvas& canvas)
{
    return {canvas.Pen(),          canvas.Brush(),         canvas.Font(),          canvas.PenPos(),
            canvas.ArcDirection(), canvas.PixelsPerInch(), canvas.SupportsNotXor()};
}

void CraneViewCache::Paint(View view, TCanvas& canvas, const std::function<Key()>& keyOf,
                           const std::function<void(TCanvas&)>& draw)
{
    std::optional<Kept>& kept = m_kept[static_cast<size_t>(view)];
    // The canvas state is filled in here, over whatever `keyOf` put there. Paint takes the key
    // before and after recording to notice a drawing that changes its own input.
    const auto keyNow = [&] {
        Key key = keyOf();
        key.canvas = CanvasState::Of(canvas);
        return key;
    };
    const Key key = keyNow();
    if (kept && kept->key == key) {
        if (kept->keepable)
            Replay(*kept, canvas);
        else
            draw(canvas);
        return;
    }
    ViewRecording recording(canvas);
    draw(recording);
    std::optional<std::vector<Shape>> shapes;
    if (!recording.Asked())
        shapes = ShapesOf(recording.Calls());
    // The second key must be taken before anything reaches the canvas: replaying or drawing
    // changes its pen, brush and pen position, and the key would then differ from the first one.
    Kept made{keyNow(), shapes.has_value(), shapes ? std::move(*shapes) : std::vector<Shape>{},
              recording.PenPos()};
    // Without usable shapes `draw` runs a second time in the same paint, now on the canvas itself,
    // so it has to bear being called twice.
    if (made.keepable)
        Replay(made, canvas);
    else
        draw(canvas);
    // A drawing that changed what it was drawn from is drawn again next time.
    if (made.key == key)
        kept = std::move(made);
    else
        kept.reset();
}

// One call of another name, or one inside a path, gives up the whole drawing, since replaying the
// rest would show an incomplete picture. A drawing without calls gives an empty list, which is
// still a valid result.
std::optional<std::vector<CraneViewCache::Shape>> CraneViewCache::ShapesOf(const QList<TCanvasCall>& calls)
{
    static const QHash<QString, Kind> kinds = {
        {QStringLiteral("LineTo"), Kind::Line},
        {QStringLiteral("Polyline"), Kind::Polyline},
        {QStringLiteral("Polygon"), Kind::Polygon},
        {QStringLiteral("Rectangle"), Kind::Rectangle},
        {QStringLiteral("Ellipse"), Kind::Ellipse},
        {QStringLiteral("FillRect"), Kind::FillRect},
        {QStringLiteral("FrameRect"), Kind::FrameRect},
        {QStringLiteral("Arc"), Kind::Arc},
        {QStringLiteral("Pie"), Kind::Pie},
        {QStringLiteral("SetArcDirection"), Kind::ArcDirection},
    };
    std::vector<Shape> shapes;
    shapes.reserve(static_cast<size_t>(calls.size()));
    for (const TCanvasCall& call : calls) {
        const auto kind = kinds.constFind(call.Name);
        if (call.InPath || kind == kinds.cend())
            return std::nullopt;
        Shape shape{*kind, call.Pen, call.Brush, call.Coords, {}};
        if (shape.kind == Kind::Polyline || shape.kind == Kind::Polygon) {
            // The coordinates are x, y pairs: 1, 2, 3, 4 become the points (1, 2) and (3, 4).
            for (qsizetype i = 0; i + 1 < call.Coords.size(); i += 2)
                shape.points << QPoint(call.Coords[i], call.Coords[i + 1]);
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void CraneViewCache::Replay(const Kept& kept, TCanvas& canvas)
{
    for (const Shape& shape : kept.shapes) {
        const QList<int>& c = shape.coords;
        canvas.Pen() = shape.pen;
        canvas.Brush() = shape.brush;
        switch (shape.kind) {
        case Kind::Line:
            // The recorded line holds its start as well as its end, so it does not depend on where
            // the shape before left the pen.
            canvas.MoveTo(c[0], c[1]);
            canvas.LineTo(c[2], c[3]);
            break;
        case Kind::Polyline: canvas.Polyline(shape.points); break;
        case Kind::Polygon: canvas.Polygon(shape.points); break;
        case Kind::Rectangle: canvas.Rectangle(Box(c)); break;
        case Kind::Ellipse: canvas.Ellipse(Box(c)); break;
        case Kind::FillRect: canvas.FillRect(Box(c)); break;
        case Kind::FrameRect: canvas.FrameRect(Box(c)); break;
        case Kind::Arc: canvas.Arc(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]); break;
        case Kind::Pie: canvas.Pie(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]); break;
        // Replayed in its place among the shapes, so that it governs the arcs and pies after it
        // and not those before.
        case Kind::ArcDirection: canvas.SetArcDirection(static_cast<TArcDirection>(c[0])); break;
        }
    }
    // Leaves the pen where the recorded drawing ended, which need not be the end of its last
    // shape.
    canvas.MoveTo(kept.penPos.x(), kept.penPos.y());
}
