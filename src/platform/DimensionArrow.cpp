#include "platform/DimensionArrow.h"

#include "platform/CanvasText.h"
#include "core/DegreeMath.h"
#include "core/cMath2d.h"
#include "platform/TCanvas.h"

#include <array>

using velmarond::TruncToInt;

namespace {

struct LocalPoint
{
    double x;
    double y;
};

// A point of the frame in which the line runs from p1 along +x, cut to whole
// pixels, turned onto the line about p1 and cut again.
QPoint Place(const cVector2D& p1, double angle, LocalPoint local)
{
    const cVector3D cut(TruncToInt(p1.x + local.x), TruncToInt(p1.y + local.y), 0.0);
    const cVector3D turned = RotatePoint2D(cVector3D(p1.x, p1.y, 0.0), cut, angle);
    return QPoint(TruncToInt(turned.x), TruncToInt(turned.y));
}

void Line(TCanvas& canvas, QPoint from, QPoint to)
{
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

} // namespace

void DrawDimensionArrow(TCanvas& canvas, const QString& text, const cVector2D& p1, const cVector2D& p2)
{
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double length = SafeSqrt(dx * dx + dy * dy);
    if (!(length >= 0.05))
        return;
    const double a = 7.0 * canvas.Pen().Width();
    const double angle = cMath2d::Angle(true, p1, p2);
    const double tw = canvas.TextWidth(text) / 2;
    const double th = canvas.TextHeight(text);

    const std::array<LocalPoint, 14> local = {{
        {length / 2 - tw, -a / 6 - th}, // 0 text origin, upright
        {0, 0},                         // 1 arrow tip at p1
        {length, 0},                    // 2 arrow tip at p2
        {0, a},                         // 3, 4 end tick at p1
        {0, -a},
        {length, a}, // 5, 6 end tick at p2
        {length, -a},
        {a, a / 4}, // 7, 8 arrowhead at p1
        {a, -a / 4},
        {length - a, a / 4}, // 9, 10 arrowhead at p2
        {length - a, -a / 4},
        {a, 0},                        // 11 start of the line
        {length - a, 0},               // 12 end of the line
        {length / 2 + tw, a / 6 + th}, // 13 text origin, turned
    }};
    std::array<QPoint, 14> p;
    for (size_t i = 0; i < local.size(); ++i)
        p[i] = Place(p1, angle, local[i]);

    Line(canvas, p[11], p[12]);
    Line(canvas, p[3], p[4]);
    Line(canvas, p[5], p[6]);

    canvas.Font().SetColor(clBlack);
    if (angle <= 135 || angle >= 315)
        TextOutRotated(text, canvas, p[0].x(), p[0].y(), angle);
    else
        TextOutRotated(text, canvas, p[13].x(), p[13].y(), angle - 180);

    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(canvas.Pen().Color());
    canvas.Pen().SetStyle(TPenStyle::Clear);
    canvas.Polygon({p[7], p[1], p[8]});
    canvas.Polygon({p[9], p[2], p[10]});
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
}
