// Drawing the site's objects on the plan views.
//  - BM_ObjectsInThreeViews: 5,000 objects of every kind, all selected, drawn
//    by the drawing layer into the front, top and side views (1920 x 1080
//    each) against a bare QPainter loop that draws the same primitives,
//    recorded once beforehand: ratio = layer / bare loop (target <= 1.5).
//  - BM_PointGrid: a point grid of 3-pixel steps over a full HD view against
//    one bare drawPoints of the same points: ratio (target <= 1.2).
// Both sides run in the same iteration on the same images.
#include <benchmark/benchmark.h>

#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "site/ObjectKinds.h"
#include "site/cDraw.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <chrono>
#include <random>
#include <vector>

namespace {

// Compares the drawing layer with a plain QPainter on the same pictures. A Site fills one layer
// with seeded objects, selects them and records, for each view, the canvas calls that DrawObjects
// makes. Each iteration then paints white images twice, first through the layer and then by
// replaying the recorded calls, so the ratio shows what the layer costs on top of the painting
// itself. The point grid is measured the same way from its first recorded call. Clearing stays
// outside the timed spans, and both sums reach the counters through Report.
constexpr int kObjects = 5000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kZoom = 2.0;     // pixels per metre
constexpr double kSite = 900.0;   // metres across
// Painter translation for views 0 and 2: 20 pixels in from the left and 20 up from the bottom,
// which is (20, 1060).
const QPoint kOrigin(20, kHeight - 20);
const QPoint kTopOrigin(20, 20);

using Clock = std::chrono::steady_clock;

// The layer and the bare loop must both translate by this point. The recorded coordinates are
// relative to it, so a different offset on one side would shift its picture and change how much is
// clipped.
QPoint OriginOf(int view) { return view == 1 ? kTopOrigin : kOrigin; }

// Tells only Clear apart; every other style becomes a solid line in the pen's colour and width.
QPen PenOf(const TPen& pen)
{
    if (pen.Style() == TPenStyle::Clear)
        return QPen(Qt::NoPen);
    QPen q(velmarond::ToQColor(pen.Color()));
    q.setWidth(pen.Width());
    return q;
}

QBrush BrushOf(const TBrush& brush)
{
    return brush.Style() == TBrushStyle::Clear ? QBrush(Qt::NoBrush)
                                               : QBrush(velmarond::ToQColor(brush.Color()));
}

// Coordinates come as a flat x, y, x, y list. A last value without a partner is dropped: {1, 2, 3}
// gives the one point (1, 2), and an empty list gives none.
QList<QPoint> PointsOf(const QList<int>& c)
{
    QList<QPoint> points;
    for (qsizetype i = 0; i + 1 < c.size(); i += 2)
        points << QPoint(c[i], c[i + 1]);
    return points;
}

// The bare loop: each recorded primitive straight to the painter.
void Replay(QPainter& p, const QList<TCanvasCall>& calls)
{
    for (const TCanvasCall& call : calls) {
        const QList<int>& c = call.Coords;
        // Set for each call, even when the pen has not changed, so the cost of these state changes
        // counts in the bare time. The brush is set only for the shapes that are filled.
        p.setPen(PenOf(call.Pen));
        if (call.Name == QLatin1String("LineTo")) {
            p.drawLine(c[0], c[1], c[2], c[3]);
        } else if (call.Name == QLatin1String("Rectangle")) {
            p.setBrush(BrushOf(call.Brush));
            // The recorded right and bottom edges lie just outside the shape, while a QRect made
            // of two points includes both. Hence the minus 1: edges 10 and 20 cover pixels 10 to
            // 19, a width of 10.
            p.drawRect(QRect(QPoint(c[0], c[1]), QPoint(c[2] - 1, c[3] - 1)));
        } else if (call.Name == QLatin1String("Ellipse")) {
            p.setBrush(BrushOf(call.Brush));
            p.drawEllipse(QRect(QPoint(c[0], c[1]), QPoint(c[2] - 1, c[3] - 1)));
        } else if (call.Name == QLatin1String("Polygon")) {
            p.setBrush(BrushOf(call.Brush));
            const QList<QPoint> points = PointsOf(c);
            p.drawPolygon(points.constData(), int(points.size()));
        } else if (call.Name == QLatin1String("Polyline")) {
            const QList<QPoint> points = PointsOf(c);
            p.drawPolyline(points.constData(), int(points.size()));
        } else if (call.Name == QLatin1String("Arc")) {
            // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half ellipse starting
            // at three o'clock.
            p.drawArc(QRect(QPoint(c[0], c[1]), QPoint(c[2] - 1, c[3] - 1)), 0, 180 * 16);
        } else if (call.Name == QLatin1String("TextOut")) {
            p.setFont(call.Font.ToQFont());
            p.drawText(c[0], c[1], call.Text);
        }
    }
}

class Site
{
public:
    // The order matters: zoom, objects and selection must be final before the recording at the
    // end, or the replay would draw something other than the layer does.
    Site()
    {
        m_layer.Zoom = kZoom;
        cObjectList& list = *m_layer.GetObjectList();
        // The fixed seed gives each run with the same standard library the same objects, which
        // keeps results comparable.
        std::mt19937 random(22);
        // Start points lie below 450 metres and sizes add less than 25, so unrotated shapes end
        // before 475 metres, or 950 pixels at zoom 2, within the 1080 pixel height.
        std::uniform_real_distribution<double> place(0.0, kSite * 0.5);
        std::uniform_real_distribution<double> size(2.0, 25.0);
        std::uniform_int_distribution<int> view(0, 2);
        std::vector<int> kinds;
        for (const velmarond::ObjectKind& kind : velmarond::kObjectKinds)
            if (kind.Type != velmarond::otImage)
                kinds.push_back(kind.Type);
        for (int i = 0; i < kObjects; ++i) {
            // Takes the kinds in turn, so their shares differ by one object at most.
            const int type = kinds[size_t(i) % kinds.size()];
            const int v = view(random);
            const cVector2D a(place(random), place(random));
            const cVector2D b(a.x + size(random), a.y + size(random));
            if (type == velmarond::otText) {
                // Texts are made and added by the list itself, so they skip the line width and the
                // AddObject call below.
                list.AddText(v, a, QStringLiteral("Site text %1").arg(i));
                continue;
            }
            std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), type, v);
            if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get())) {
                solid->SetFromView(a, b, 1);
                // The rotation applies to solids at every third index and lies between 18 and 225,
                // from sizes of 2 to 25 times 9.
                if (i % 3 == 0)
                    solid->SetRotationY(size(random) * 9.0);
            } else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(object.get())) {
                flat->SetP1(a);
                flat->SetP2(b);
            } else if (auto* chain = dynamic_cast<cPolygone*>(object.get())) {
                // Each of the five points is offset from the start point, not from the point
                // before, so the chain stays within 25 metres of it.
                for (int k = 0; k < 5; ++k)
                    chain->AddPoint({a.x + size(random), a.y + size(random)});
            }
            object->SetLineWidth(0.5);
            list.AddObject(std::move(object));
        }
        // Selecting comes before the recording, so whatever the layer draws for selected objects
        // is in the replay too.
        for (int i = 0; i < list.Count(); ++i)
            list.Select(i);
        for (int v = 0; v < 3; ++v) {
            m_images[size_t(v)] = QImage(kWidth, kHeight, QImage::Format_RGB32);
            TRecordingCanvas recording;
            // View and last argument must match the call in DrawLayer for both sides to draw the
            // same primitives.
            m_layer.DrawObjects(&recording, &list, v, 0.0);
            m_calls[size_t(v)] = recording.Calls();
        }
    }

    void Clear()
    {
        for (QImage& image : m_images)
            image.fill(Qt::white);
    }

    void DrawLayer()
    {
        for (int v = 0; v < 3; ++v) {
            // One painter per image and view, made and ended inside the timed span, just as in
            // DrawBare.
            QPainter painter(&m_images[size_t(v)]);
            painter.translate(OriginOf(v));
            TCanvas canvas(&painter);
            m_layer.DrawObjects(&canvas, m_layer.GetObjectList(), v, 0.0);
        }
    }

    void DrawBare()
    {
        for (int v = 0; v < 3; ++v) {
            QPainter painter(&m_images[size_t(v)]);
            painter.translate(OriginOf(v));
            Replay(painter, m_calls[size_t(v)]);
        }
    }

    // Counts recorded canvas calls over the three views, not objects; one object can take several
    // calls.
    qsizetype Primitives() const
    {
        return m_calls[0].size() + m_calls[1].size() + m_calls[2].size();
    }

private:
    cDraw m_layer{nullptr, nullptr};
    std::array<QImage, 3> m_images;
    std::array<QList<TCanvasCall>, 3> m_calls;
};

void Report(benchmark::State& state, Clock::duration ours, Clock::duration bare)
{
    const double n = double(state.iterations());
    // A bare time of zero reports a ratio of 0 instead of dividing by it.
    state.counters["ratio"] = bare.count() > 0 ? double(ours.count()) / double(bare.count()) : 0.0;
    state.counters["ms_per_frame"] = std::chrono::duration<double, std::milli>(ours).count() / n;
    state.counters["bare_ms_per_frame"] = std::chrono::duration<double, std::milli>(bare).count() / n;
}

void BM_ObjectsInThreeViews(benchmark::State& state)
{
    Site site;
    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        site.Clear();
        const auto t0 = Clock::now();
        site.DrawLayer();
        const auto t1 = Clock::now();
        // The bare side also starts on white images, and this fill falls between t1 and t2, where
        // neither sum sees it. The benchmark's own time column covers both sides and the fills, so
        // the counters are the figures to read.
        site.Clear();
        const auto t2 = Clock::now();
        site.DrawBare();
        const auto t3 = Clock::now();
        ours += t1 - t0;
        bare += t3 - t2;
    }
    Report(state, ours, bare);
    state.counters["primitives"] = double(site.Primitives());
}
BENCHMARK(BM_ObjectsInThreeViews)->Unit(benchmark::kMillisecond);

void BM_PointGrid(benchmark::State& state)
{
    cDraw layer(nullptr, nullptr);
    layer.Zoom = 3.0;   // a grid step of 1 metre: 3 pixels
    layer.GridMode = 1;
    const TRect rect(0, 0, kWidth, kHeight);
    TRecordingCanvas recording;
    layer.DrawGridAndRulers(&recording, 1, rect, 10.0, true, false);
    // Relies on the grid points being the first recorded call, with all coordinates in one list.
    const QList<QPoint> points = PointsOf(recording.Calls()[0].Coords);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        image.fill(Qt::white);
        const auto t0 = Clock::now();
        {
            // The inner block destroys the canvas before t1 is taken, so its clean-up is timed
            // like that of the painter below, and the image is free for the next fill.
            TCanvas canvas(&image);
            layer.DrawGridAndRulers(&canvas, 1, rect, 10.0, true, false);
        }
        const auto t1 = Clock::now();
        image.fill(Qt::white);
        const auto t2 = Clock::now();
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1));
            // All points go out in one call with one pen, the least work a painter can do for this
            // grid.
            painter.drawPoints(points.constData(), int(points.size()));
        }
        const auto t3 = Clock::now();
        ours += t1 - t0;
        bare += t3 - t2;
    }
    Report(state, ours, bare);
    state.counters["points"] = double(points.size());
}
BENCHMARK(BM_PointGrid)->Unit(benchmark::kMillisecond);

} // namespace
