/*
 * Turns a load's pixel sizes into nine plan points around the hook, rotates them, and draws them
 * on the canvas from above or from the side. The side view takes only their x to the screen and
 * uses their y just to find the corner nearest the viewer. That corner's code decides which edges,
 * tank end or roof slope show. Sizes of round shapes must be adjusted before the points are built.
 */
#include "crane/load/LoadOutline.h"

#include "core/DegreeMath.h"
#include "crane/core/PlanRotation.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <array>

namespace velmarond {

namespace {

// The values must stay contiguous, because DrawLoadOutline accepts the whole range from Box to
// Cone.
enum LoadType { Box = 0, Cylinder = 1, Tank = 2, Pyramid = 3, SaddleRoof = 4, Cone = 5 };
constexpr int kNoCode = -1;

using PlanPoints = std::array<QPoint, 9>;

// Round plans (standing cylinder, cone) are as long as wide; a lying
// cylinder is as high as wide.
LoadOutlinePixels Effective(LoadOutlinePixels body)
{
    // With the length equal to the width, P4 becomes the circle's centre. The caller's sizes are
    // untouched, since body is a copy.
    if (body.Type == Cylinder || body.Type == Cone)
        body.Length = body.Width;
    if (body.Type == Tank)
        body.Height = body.Width;
    return body;
}

PlanPoints Points(const LoadOutlinePixels& b)
{
    // Subtracting the centre puts the hook at (0, 0). Length 40, Width 20, CenterX 10 and CenterZ
    // 5 give P0 (-10, 5), P1 (30, -15) and P4 (10, -5).
    const QPoint p0(-b.CenterX, b.CenterZ);
    const QPoint p1(b.Length - b.CenterX, b.CenterZ - b.Width);
    const QPoint p2(b.Length - b.CenterX, b.CenterZ);
    const QPoint p3(-b.CenterX, b.CenterZ - b.Width);
    const QPoint p4((p0.x() + p1.x()) / 2, (p0.y() + p1.y()) / 2);
    return {p0, p1, p2, p3, p4, QPoint(p4.x(), p0.y()), QPoint(p4.x(), p1.y()), QPoint(p2.x(), p4.y()),
            QPoint(p0.x(), p4.y())};
}

PlanPoints Turned(const PlanPoints& points, double angle)
{
    const TPlanTurn turn = TPlanTurn::ByAngle(angle);
    PlanPoints turned;
    // The hook is the origin here, so turning about (0, 0) leaves it in place under the load.
    for (size_t i = 0; i < points.size(); ++i)
        turned[i] = PlanRotate(points[i].x(), points[i].y(), 0.0, 0.0, turn);
    return turned;
}

// Finds the corner with the largest turned y, the one nearest the viewer. P0 (17, 10) and P3 (7,
// -7) give 0. Where the two share an x or a y, as unturned, at a quarter turn or with zero width,
// the result is kNoCode.
int CornerCode(const PlanPoints& p)
{
    if (p[0].x() > p[3].x()) {
        if (p[3].y() < p[0].y())
            return 0;
        return p[3].y() > p[0].y() ? 3 : kNoCode;
    }
    if (p[2].x() < p[1].x()) {
        if (p[1].y() < p[2].y())
            return 2;
        return p[1].y() > p[2].y() ? 1 : kNoCode;
    }
    return kNoCode;
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}


void DrawTop(TCanvas& canvas, const LoadOutlinePixels& b, const PlanPoints& p, double x0, double y0)
{
    std::array<QPoint, 9> s;
    for (size_t i = 0; i < p.size(); ++i)
        s[i] = QPoint(TruncToInt(p[i].x() + x0), TruncToInt(p[i].y() + y0));
    if (b.Type == Cylinder || b.Type == Cone) {
        const int r = b.Width / 2;
        canvas.Ellipse(s[4].x() - r, s[4].y() - r, s[4].x() + r, s[4].y() + r);
        return;
    }
    // P0 and P1 are diagonal opposites, so the order 0, 2, 1, 3 walks round the edge; numeric
    // order would cross the body.
    canvas.Polyline({s[0], s[2], s[1], s[3], s[0]});
    if (b.Type == Pyramid) {
        Line(canvas, s[0].x(), s[0].y(), s[1].x(), s[1].y());
        Line(canvas, s[3].x(), s[3].y(), s[2].x(), s[2].y());
    } else if (b.Type == SaddleRoof) {
        // The ridge runs across the width, between the middles of the long sides.
        Line(canvas, s[5].x(), s[5].y(), s[6].x(), s[6].y());
    }
}


struct SideView
{
    std::array<int, 9> X;  // screen x of each plan point
    int Top;
    int Bottom;
    int MinX;              // of the corners
    int MaxX;
    // Doubles as an index into X, so kNoCode must be ruled out first.
    int Code;
};

// The four edges of a box seen from the side, between minX and maxX.
void DrawSideRectangle(TCanvas& canvas, int minX, int maxX, int top, int bottom)
{
    Line(canvas, maxX, bottom, minX, bottom);
    Line(canvas, maxX, top, minX, top);
    Line(canvas, minX, top, minX, bottom);
    Line(canvas, maxX, top, maxX, bottom);
}

void DrawSideTank(TCanvas& canvas, const SideView& v)
{
    const auto& x = v.X;
    const int t = v.Top;
    const int b = v.Bottom;
    if (v.Code == kNoCode) {
        // End-on the tank is its round end; side-on a plain rectangle.
        if (x[7] == x[8])
            canvas.Ellipse(x[0], t, x[3], b);
        else
            canvas.Rectangle(x[8], t, x[7], b);
        return;
    }
    Line(canvas, x[8], t, x[7], t);
    Line(canvas, x[8], b, x[7], b);
    switch (v.Code) {
    // Codes 0 and 3 show the P0-P3 end as a full ellipse, 1 and 2 the P1-P2 end; the far end is
    // only an arc. It lies on the left for codes 2 and 3 and on the right for 0 and 1, so the
    // arc's start and end points swap.
    case 3:
        canvas.Ellipse(x[0], t, x[3], b);
        canvas.Arc(x[1], t, x[2], b, x[7], t, x[7], b);
        break;
    case 0:
        canvas.Ellipse(x[0], t, x[3], b);
        canvas.Arc(x[2], t, x[1], b, x[7], b, x[7], t);
        break;
    case 1:
        canvas.Ellipse(x[1], t, x[2], b);
        canvas.Arc(x[0], t, x[3], b, x[8], b, x[8], t);
        break;
    default:  // 2
        canvas.Ellipse(x[1], t, x[2], b);
        canvas.Arc(x[3], t, x[0], b, x[8], t, x[8], b);
        break;
    }
}

void DrawSideSaddleRoof(TCanvas& canvas, const SideView& v)
{
    const auto& x = v.X;
    const int t = v.Top;
    const int b = v.Bottom;
    Line(canvas, v.MaxX, b, v.MinX, b);
    // The roof's near slope as a polyline over the ridge, the far end's edge
    // up to the ridge.
    switch (v.Code) {
    // In each coded case the single line starts at the coded corner and meets the ridge end on
    // that corner's long side: P5 for 0 and 2, P6 for 1 and 3.
    case 0:
        canvas.Polyline({QPoint(x[3], b), QPoint(x[6], t), QPoint(x[5], t), QPoint(x[2], b)});
        Line(canvas, x[0], b, x[5], t);
        break;
    case 3:
        canvas.Polyline({QPoint(x[1], b), QPoint(x[6], t), QPoint(x[5], t), QPoint(x[0], b)});
        Line(canvas, x[3], b, x[6], t);
        break;
    case 2:
        canvas.Polyline({QPoint(x[0], b), QPoint(x[5], t), QPoint(x[6], t), QPoint(x[1], b)});
        Line(canvas, x[2], b, x[5], t);
        break;
    case 1:
        canvas.Polyline({QPoint(x[2], b), QPoint(x[5], t), QPoint(x[6], t), QPoint(x[3], b)});
        Line(canvas, x[1], b, x[6], t);
        break;
    default:
        // Seen along the ridge, P5 and P6 coincide and the gable triangle shows. Otherwise a slope
        // faces the viewer as a rectangle, closed below by the base line already drawn.
        if (x[6] == x[5])
            canvas.Polyline({QPoint(x[0], b), QPoint(x[5], t), QPoint(x[2], b)});
        else
            canvas.Polyline({QPoint(x[5], b), QPoint(x[5], t), QPoint(x[6], t), QPoint(x[6], b)});
        break;
    }
}

void DrawSide(TCanvas& canvas, const LoadOutlinePixels& body, const PlanPoints& p, double x0, double y0)
{
    SideView v;
    for (size_t i = 0; i < p.size(); ++i)
        v.X[i] = TruncToInt(p[i].x() + x0);
    v.Top = TruncToInt(y0);
    v.Bottom = TruncToInt(y0 + body.Height);
    v.MinX = std::min({v.X[0], v.X[1], v.X[2], v.X[3]});
    v.MaxX = std::max({v.X[0], v.X[1], v.X[2], v.X[3]});
    v.Code = CornerCode(p);
    const int middle = v.X[4];
    const int radius = body.Width / 2;
    switch (body.Type) {
    case Box:
        DrawSideRectangle(canvas, v.MinX, v.MaxX, v.Top, v.Bottom);
        if (v.Code != kNoCode)
            Line(canvas, v.X[size_t(v.Code)], v.Top, v.X[size_t(v.Code)], v.Bottom);
        break;
    case Cylinder:
        // The corners of a turned square reach past its circle: width 20 at 45 degrees spans about
        // 28. The radius therefore sets the sides, not MinX and MaxX.
        DrawSideRectangle(canvas, middle - radius, middle + radius, v.Top, v.Bottom);
        break;
    case Tank:
        DrawSideTank(canvas, v);
        break;
    case Pyramid:
        Line(canvas, v.MaxX, v.Bottom, v.MinX, v.Bottom);
        Line(canvas, v.MinX, v.Bottom, middle, v.Top);
        Line(canvas, v.MaxX, v.Bottom, middle, v.Top);
        if (v.Code != kNoCode)
            Line(canvas, v.X[size_t(v.Code)], v.Bottom, middle, v.Top);
        break;
    case SaddleRoof:
        DrawSideSaddleRoof(canvas, v);
        break;
    case Cone:
        Line(canvas, middle - radius, v.Bottom, middle + radius, v.Bottom);
        Line(canvas, middle - radius, v.Bottom, middle, v.Top);
        Line(canvas, middle + radius, v.Bottom, middle, v.Top);
        break;
    default:
        break;
    }
}

} // namespace

void DrawLoadOutline(TCanvas& canvas, const LoadOutlinePixels& body, double x0, double y0, double angle,
                     bool topView)
{
    if (body.Type < Box || body.Type > Cone)
        return;
    const LoadOutlinePixels b = Effective(body);
    const PlanPoints p = Turned(Points(b), angle);
    if (topView)
        DrawTop(canvas, b, p, x0, y0);
    else
        DrawSide(canvas, b, p, x0, y0);
}

} // namespace velmarond
