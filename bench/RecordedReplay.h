#pragma once
// The floor of the drawing benchmarks: the calls a recording canvas took,
// replayed on a bare QPainter. Pens, brushes, fonts and shapes are turned
// into the painter's own values once, beforehand, so that the replay is only
// what any painter loop drawing the same primitives must do: set the pen and
// brush (and font) of each primitive and draw it.
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace bench {

class RecordedReplay
{
public:
    explicit RecordedReplay(const QList<TCanvasCall>& calls)
    {
        for (const TCanvasCall& call : calls)
            if (!call.InPath)
                Add(call);
    }

    size_t Count() const { return m_steps.size(); }

    void Paint(QPainter& painter) const
    {
        for (const Step& step : m_steps) {
            painter.setPen(step.pen);
            painter.setBrush(step.brush);
            switch (step.kind) {
            case Kind::Line: painter.drawLine(step.points[0], step.points[1]); break;
            case Kind::Polyline: painter.drawPolyline(step.points.constData(), int(step.points.size())); break;
            case Kind::Polygon:
                painter.drawPolygon(step.points.constData(), int(step.points.size()), Qt::OddEvenFill);
                break;
            case Kind::Rectangle: painter.drawRect(step.rect); break;
            case Kind::Ellipse: painter.drawEllipse(step.rect); break;
            case Kind::Arc: painter.drawArc(step.rect, step.from16, step.span16); break;
            case Kind::Pie: painter.drawPie(step.rect, step.from16, step.span16); break;
            case Kind::Path: painter.drawPath(step.path); break;
            case Kind::Text:
                painter.setFont(step.font);
                if (step.degrees == 0.0) {
                    painter.drawText(step.points[0], step.text);
                    break;
                }
                // Turned text turns the painter about the text's corner.
                painter.save();
                painter.translate(step.rect.topLeft());
                painter.rotate(step.degrees);
                painter.drawText(step.points[0], step.text);
                painter.restore();
                break;
            case Kind::Origin: painter.setTransform(QTransform::fromTranslate(step.points[0].x(), step.points[0].y())); break;
            case Kind::Fill: painter.fillRect(step.rect, step.brush); break;
            case Kind::Points:
                painter.setPen(step.pen);
                painter.drawPoints(step.points.constData(), int(step.points.size()));
                break;
            case Kind::Image:
                if (step.source.isNull())
                    painter.drawImage(step.rect, step.image);
                else
                    painter.drawImage(step.rect, step.image, step.source);
                break;
            }
        }
    }

private:
    enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, Arc, Pie, Path, Text, Origin, Fill, Points, Image };
    struct Step
    {
        Kind kind = Kind::Line;
        QPen pen;
        QBrush brush;
        QFont font;
        QList<QPoint> points;
        QRect rect;
        int from16 = 0;
        int span16 = 0;
        QPainterPath path;
        QString text;
        // A picture of the recorded size: what it shows costs the same.
        QImage image;
        QRect source;
        double degrees = 0.0;  // a turned text's turn of the painter
    };

    static QList<QPoint> Points(const QList<int>& c, qsizetype count)
    {
        QList<QPoint> points;
        for (qsizetype i = 0; i + 1 < count; i += 2)
            points << QPoint(c[i], c[i + 1]);
        return points;
    }

    static QRect Box(const QList<int>& c)
    {
        return QRect(QPoint(std::min(c[0], c[2]), std::min(c[1], c[3])),
                     QPoint(std::max(c[0], c[2]) - 1, std::max(c[1], c[3]) - 1));
    }

    static double Degrees(const QRect& box, int x, int y)
    {
        const QPointF c = QRectF(box).center();
        return std::atan2(-(y - c.y()), x - c.x()) * 180.0 / std::numbers::pi;
    }

    void Add(const TCanvasCall& call)
    {
        Step step;
        step.pen = velmarond::ToQPen(call.Pen);
        step.brush = velmarond::ToQBrush(call.Brush);
        const QList<int>& c = call.Coords;
        const QString& name = call.Name;
        if (name == QLatin1String("LineTo")) {
            step.kind = Kind::Line;
            step.points = Points(c, 4);
        } else if (name == QLatin1String("Polyline") || name == QLatin1String("Polygon")) {
            step.kind = name == QLatin1String("Polygon") ? Kind::Polygon : Kind::Polyline;
            step.points = Points(c, c.size());
        } else if (name == QLatin1String("Rectangle") || name == QLatin1String("Ellipse")) {
            step.kind = name == QLatin1String("Ellipse") ? Kind::Ellipse : Kind::Rectangle;
            step.rect = Box(c);
        } else if (name == QLatin1String("Arc") || name == QLatin1String("Pie") || name == QLatin1String("ArcTo")) {
            step.kind = name == QLatin1String("Pie") ? Kind::Pie : Kind::Arc;
            step.rect = Box(c);
            const double from = Degrees(step.rect, c[4], c[5]);
            double sweep = Degrees(step.rect, c[6], c[7]) - from;
            if (sweep <= 0)
                sweep += 360;
            step.from16 = int(std::lround(from * 16));
            step.span16 = int(std::lround(sweep * 16));
        } else if (name == QLatin1String("StrokeAndFillPath")) {
            step.kind = Kind::Path;
            step.path = call.Path;
        } else if (name == QLatin1String("SetViewportOrigin")) {
            step.kind = Kind::Origin;
            step.points = Points(c, 2);
        } else if (name == QLatin1String("FillRect")) {
            step.kind = Kind::Fill;
            step.rect = Box(c);
        } else if (name == QLatin1String("SetPixels")) {
            step.kind = Kind::Points;
            step.pen = QPen(velmarond::ToQColor(call.Color), 1);
            step.points = Points(c, c.size());
        } else if (name == QLatin1String("Draw") || name == QLatin1String("StretchDraw")) {
            step.kind = Kind::Image;
            step.image = QImage(call.ImageSize, QImage::Format_RGB32);
            step.image.fill(Qt::gray);
            step.rect = name == QLatin1String("Draw") ? QRect(QPoint(c[0], c[1]), call.ImageSize) : Box(c);
            if (c.size() >= 8)
                step.source = Box(c.mid(4));
        } else if (name == QLatin1String("TextOut")) {
            step.kind = Kind::Text;
            step.font = call.Font.ToQFont();
            step.pen = QPen(velmarond::ToQColor(call.Font.Color()));
            step.text = call.Text;
            const int ascent = QFontMetrics(step.font).ascent();
            step.points = {QPoint(c[0], c[1] + ascent)};
            if (call.Font.Orientation() != 0) {
                step.degrees = -call.Font.Orientation() / 10.0;
                step.rect = QRect(c[0], c[1], 0, 0);
                step.points = {QPoint(0, ascent)};
            }
        } else {
            return;
        }
        m_steps.push_back(std::move(step));
    }

    std::vector<Step> m_steps;
};

// Times `draw` through TCanvas into a width x height picture against the
// replay of its calls, recorded once beforehand, on a bare QPainter into a
// picture of the same size; both in every iteration. Counters: "ratio"
// (TCanvas / replay), the milliseconds per frame of both, the calls.
// recordedTextHeight is the text height the recording measures with: the
// real one where a layout follows it (the rulers of the plan views).
inline void MeasureAgainstReplay(benchmark::State& state, int width, int height,
                                 const std::function<void(TCanvas&)>& draw, int recordedTextHeight = 13)
{
    using Clock = std::chrono::steady_clock;
    TRecordingCanvas recording(6, recordedTextHeight);
    draw(recording);
    const RecordedReplay replay(recording.Calls());
    QImage ours(width, height, QImage::Format_RGB32);
    QImage bare(width, height, QImage::Format_RGB32);
    Clock::duration oursTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        // Each picture is filled just before it is painted, so that both
        // start from the same state of the processor's caches.
        ours.fill(Qt::white);
        const auto t0 = Clock::now();
        {
            TCanvas canvas(&ours);
            draw(canvas);
        }
        const auto t1 = Clock::now();
        bare.fill(Qt::white);
        const auto t2 = Clock::now();
        {
            QPainter painter(&bare);
            replay.Paint(painter);
        }
        const auto t3 = Clock::now();
        oursTime += t1 - t0;
        bareTime += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = bareTime.count() > 0 ? double(oursTime.count()) / double(bareTime.count()) : 0.0;
    state.counters["ms_per_frame"] = std::chrono::duration<double, std::milli>(oursTime).count() / n;
    state.counters["bare_ms_per_frame"] = std::chrono::duration<double, std::milli>(bareTime).count() / n;
    state.counters["calls"] = static_cast<double>(replay.Count());
}

} // namespace bench
