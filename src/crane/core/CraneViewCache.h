#pragma once
// What a crane's side and top views drew, kept until the crane or the view
// changes, so that a repaint of the same view paints the kept shapes without
// working the crane's geometry out again. A view is kept under everything
// its drawing reads: the crane's values and the options (their revisions),
// the database's unit, the view's scale, origin and angle, and the canvas
// state the drawing starts from. A drawing that measures text, reads a
// pixel, or draws anything but plain lines and shapes is not kept: it is
// drawn anew every time.
#include "platform/TBrush.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/TPen.h"
#include "platform/TRecordingCanvas.h"

#include <QList>
#include <QStringList>
#include <QPoint>
#include <QPointF>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CraneViewCache
{
public:
    enum class View { Side, Top };

    // The state of the canvas a drawing starts from.
    struct CanvasState
    {
        TPen pen;
        TBrush brush;
        TFont font;
        QPoint penPos;
        TArcDirection arcDirection = TArcDirection::CounterClockwise;
        int pixelsPerInch = 96;
        bool rasterOps = true;

        static CanvasState Of(const TCanvas& canvas);
        bool operator==(const CanvasState& other) const = default;
    };

    // What a view is drawn from besides the canvas.
    struct Key
    {
        quint64 craneRevision = 0;
        quint64 optionsRevision = 0;
        int databaseUnit = 0;
        // Values the parts keep beside the crane's property list: the wheels'
        // spacing, the boom's record values and its lattices' names.
        std::vector<double> axleDistances;
        std::vector<double> boomNumbers;
        QStringList latticeNames;
        double scale = 0.0;
        QPointF origin;
        double viewAngle = 0.0;
        int dimensionMode = -1;
        CanvasState canvas;  // filled in by Paint

        bool operator==(const Key& other) const = default;
    };

    // Paints the view onto `canvas`: the shapes kept when what `keyOf`
    // gives, with the canvas's state, is what they were kept under;
    // otherwise the drawing of `draw`, kept when it can be and when drawing
    // changed nothing of what the key holds.
    void Paint(View view, TCanvas& canvas, const std::function<Key()>& keyOf,
               const std::function<void(TCanvas&)>& draw);

private:
    enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, FillRect, FrameRect, Arc, Pie, ArcDirection };
    struct Shape
    {
        Kind kind = Kind::Line;
        TPen pen;
        TBrush brush;
        QList<int> coords;
        QList<QPoint> points;  // of a polyline or polygon
    };
    struct Kept
    {
        Key key;
        bool keepable = false;  // false: drawn anew under this key
        std::vector<Shape> shapes;
        QPoint penPos;          // where the drawing left the pen
    };
    // The shapes of the calls; none when a call is no plain shape.
    static std::optional<std::vector<Shape>> ShapesOf(const QList<TCanvasCall>& calls);
    static void Replay(const Kept& kept, TCanvas& canvas);

    std::array<std::optional<Kept>, 2> m_kept;
};
