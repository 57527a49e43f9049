/*
 * Paints a load chart as a side view and marks where the current load can be lifted.
 * ChartDiagramInputOf gathers the values from the chart and its boom, so the drawing works from a
 * ChartDiagramInput alone. DrawChartDiagram picks one scale for both directions, paints the ground
 * from the top left corner, then moves the viewport origin to the slewing axis at ground level;
 * what is drawn after that counts from there. Boom type 60 gets filled areas and a rope, the other
 * types a mark at each point with a hook position.
 */
#include "crane/boom/ChartDiagram.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKranLines.h"
#include "crane/load/cKranLoad.h"
#include "platform/TCanvas.h"
#include "platform/TCanvasStateGuard.h"

#include <cmath>
#include <limits>

namespace velmarond {

namespace {

// Pixels in the drawing, but length units in ChartDiagramScale.
constexpr int kMargin = 10;
constexpr TColor kAxisColor = 0x808080;
constexpr TColor kCanLiftColor = 0x008000;
// Red sits in the low byte of these colours, so 0x0000FF is red, not blue.
constexpr TColor kCannotLiftColor = 0x0000FF;
constexpr TColor kLiftAreaColor = 0x60FFD9;      // light green
constexpr TColor kBorderAreaColor = 0x99FFFF;    // light yellow
constexpr TColor kBeyondAreaColor = 0x81E1FF;    // light orange
// Start value of a nearest-point search; a hook at x 1000 or beyond never replaces it.
constexpr double kNoX = 1000.0;

// Puts the viewport origin back with the pen, brush and font.
class DiagramStateGuard
{
public:
    explicit DiagramStateGuard(TCanvas& canvas) : m_canvas(canvas), m_state(&canvas), m_origin(canvas.ViewportOrigin()) {}
    ~DiagramStateGuard() { m_canvas.SetViewportOrigin(m_origin); }
    DiagramStateGuard(const DiagramStateGuard&) = delete;
    DiagramStateGuard& operator=(const DiagramStateGuard&) = delete;

private:
    TCanvas& m_canvas;
    TCanvasStateGuard m_state;
    QPoint m_origin;
};

bool HasHook(const cKranChart::TLoad& point)
{
    return point.Hook.x != -1.0 && point.Hook.y != -1.0 && std::isfinite(point.Hook.x) && std::isfinite(point.Hook.y);
}

// Pixels from the slewing axis at ground level.
struct DiagramPixels
{
    double s;
    // Pixel x of the boom pivot, from which Hook.x counts. With pivotX -2 and s 5 it is 10, and a
    // hook at x 8 lands at 50: radius 10 times 5.
    int footX;

    QPoint At(double x, double y) const { return QPoint(TruncToInt(footX + x * s), TruncToInt(-y * s)); }
    QPoint Ground(double x) const { return QPoint(TruncToInt(footX + x * s), 0); }
};

bool CanLift(const ChartDiagramInput& in, const cKranChart::TLoad& point)
{
    // Equality still lifts; an infinite totalLoad fails against any finite chart load.
    return in.totalLoad <= point.Load;
}

void DrawGround(TCanvas& canvas, int w, int h, TColor lineColor, TColor fillColor)
{
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(fillColor);
    canvas.FillRect(TRect(0, h - kMargin, w, h));
    canvas.Pen().SetColor(lineColor);
    canvas.MoveTo(0, h - kMargin);
    canvas.LineTo(w, h - kMargin);
}

void DrawAxis(TCanvas& canvas)
{
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Pen().SetColor(kAxisColor);
    canvas.Pen().SetStyle(TPenStyle::DashDot);
    canvas.MoveTo(0, kMargin);
    canvas.LineTo(0, -10 * kMargin);
    // The point marks set a pen colour but no style, so the dash-dot must not outlast the axis.
    canvas.Pen().SetStyle(TPenStyle::Solid);
}

void DrawArea(TCanvas& canvas, TColor color, const DiagramPixels& px, const cVector3D& from, const cVector3D& to)
{
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(color);
    canvas.Polygon({px.At(from.x, from.y), px.At(to.x, to.y), px.Ground(to.x), px.Ground(from.x)});
}

// A and B the points nearest and farthest, C the farthest that can lift and
// D the nearest that cannot, among the points of the selected boom length.
struct SelfErectingReach
{
    cVector3D a{kNoX, 0.0, 0.0};
    cVector3D b{0.0, 0.0, 0.0};
    cVector3D c{0.0, 0.0, 0.0};
    cVector3D d{kNoX, 0.0, 0.0};
};

// Hooks at x 5, 10, 15 and 20 with chart loads 30, 20, 12 and 8 and a total load of 15 give a = 5,
// c = 10, d = 15, b = 20: green from 5 to 10, yellow to 15, orange to 20.
SelfErectingReach FindReach(const ChartDiagramInput& in)
{
    SelfErectingReach r;
    for (const cKranChart::TLoad& point : in.loads) {
        if (point.BoomLength != in.selectedBoomLength || !HasHook(point))
            continue;
        const cVector3D& hook = point.Hook;
        if (hook.x < r.a.x)
            r.a = hook;
        if (hook.x > r.b.x)
            r.b = hook;
        if (CanLift(in, point)) {
            if (hook.x > r.c.x)
                r.c = hook;
        } else if (hook.x < r.d.x) {
            r.d = hook;
        }
    }
    return r;
}

void DrawSelfErecting(TCanvas& canvas, const DiagramPixels& px, const ChartDiagramInput& in)
{
    const SelfErectingReach r = FindReach(in);
    canvas.Pen().SetStyle(TPenStyle::Clear);
    DrawArea(canvas, kLiftAreaColor, px, r.a, r.c);
    // d keeps kNoX when no point of this length is too weak; green then already reaches the
    // farthest point.
    if (r.d.x != kNoX) {
        DrawArea(canvas, kBorderAreaColor, px, r.c, r.d);
        DrawArea(canvas, kBeyondAreaColor, px, r.d, r.b);
    }
    canvas.Pen().SetColor(in.ropeColor);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    // The radius counts from the slewing axis, which is pixel 0, so footX is not added here.
    const int x = TruncToInt(in.hookRadius * px.s);
    canvas.MoveTo(x, TruncToInt(-in.hookHeight * px.s));
    canvas.LineTo(x, 0);
}

void DrawPointMarks(TCanvas& canvas, const DiagramPixels& px, const ChartDiagramInput& in)
{
    for (const cKranChart::TLoad& point : in.loads) {
        if (!HasHook(point))
            continue;
        const QPoint p = px.At(point.Hook.x, point.Hook.y);
        const bool canLift = CanLift(in, point);
        canvas.Pen().SetColor(canLift ? kCanLiftColor : kCannotLiftColor);
        canvas.MoveTo(p.x() - 2, p.y());
        canvas.LineTo(p.x() + 2, p.y());
        if (canLift) {
            canvas.MoveTo(p.x(), p.y() + 2);
            canvas.LineTo(p.x(), p.y() - 2);
        }
    }
}

} // namespace

// The input owns neither the points nor the lines, so it must not outlive them. Without a boom the
// pivot, hook and load values stay 0.
ChartDiagramInput ChartDiagramInputOf(const cKranChart& chart, TColor ropeColor)
{
    ChartDiagramInput in;
    in.loads = chart.GetLoads();
    in.maxRadius = chart.GetMaxRadius();
    in.maxLengthHeight = chart.GetMaxLengthHeight();
    in.boomType = chart.GetBoomType();
    in.selectedBoomLength = chart.GetSelectedBoomLength();
    in.lines = chart.GetLines();
    in.ropeColor = ropeColor;
    if (const cKranBoom* boom = chart.GetBoom()) {
        in.pivotX = boom->GetRotationPointX();
        in.hookRadius = boom->GetRadius();
        in.hookHeight = boom->GetRadiusHeight();
        // A weight left unknown: no point of the chart is shown as lifting it.
        if (const cKranLoad* load = boom->GetLoad())
            in.totalLoad = load->GetLiftedWeight().value_or(std::numeric_limits<double>::infinity());
    }
    return in;
}

double ChartDiagramScale(const ChartDiagramInput& in, int w, int h)
{
    // The smaller of the two fits wins. With radius 30, height 40 and 500 x 300 pixels, the width
    // gives 500 / 50 = 10, but 60 * 10 exceeds 300, so s becomes 300 / 60 = 5.
    double s = w / (in.maxRadius + 2 * kMargin);
    if ((in.maxLengthHeight + 2 * kMargin) * s > h)
        s = h / (in.maxLengthHeight + 2 * kMargin);
    return s;
}

void DrawChartDiagram(TCanvas& canvas, TRect rect, TColor groundLineColor, TColor groundFillColor,
                      const ChartDiagramInput& in)
{
    if (in.maxLengthHeight == 0.0)
        return;
    // Must stand before the origin moves, since it remembers the origin found here.
    const DiagramStateGuard guard(canvas);
    canvas.Pen().SetMode(TPenMode::Copy);
    const int w = rect.Width();
    const int h = rect.Height();
    const double s = ChartDiagramScale(in, w, h);
    DrawGround(canvas, w, h, groundLineColor, groundFillColor);
    // Added to the present origin, so an offset set by the caller is kept. DrawGround counts from
    // the corner and has to come first.
    canvas.SetViewportOrigin(canvas.ViewportOrigin() + QPoint(TruncToInt(in.pivotX * s + kMargin), h - kMargin));
    DrawAxis(canvas);
    if (in.lines)
        in.lines->DrawSide(&canvas, s);
    canvas.Pen().SetWidth(TruncToInt(s * 0.25));
    const DiagramPixels px{s, TruncToInt(-in.pivotX * s)};
    if (in.boomType == kChartDiagramSelfErecting)
        DrawSelfErecting(canvas, px, in);
    else
        DrawPointMarks(canvas, px, in);
}

} // namespace velmarond
