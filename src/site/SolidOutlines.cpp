/*
 * Projects a solid's box to screen pixels and draws its outline or lists its grips for a 2D view.
 * ProjectSolid comes first: it turns the footprint points, sets the base and top rows and picks
 * the facing corner, all kept in a SolidProjection that the other functions only read.
 * DrawSolidFigure then chooses between the plan figure and a side figure by view and type. Roofs
 * are drawn from stroke tables indexed by the facing corner, the tank from ellipses and arcs at
 * its two ends. The view passed for drawing and grips has to be the one used for the projection,
 * as A to E mean different points in the top view.
 */
#include "site/SolidOutlines.h"

#include "platform/TCanvas.h"
#include "scene/IDrawLayer.h"
#include "site/ObjectKinds.h"
#include "site/ScreenPixels.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace velmarond {

namespace {

// Pixels from the footprint's far side to the rotation handle's knob.
constexpr int kHandleReach = 15;
// A turn below this shows the profile's middle grips only.
constexpr double kTurnedGrips = 0.01;

// A corner of the footprint at the base (false) or top (true) row.
struct Node
{
    // Index into SolidProjection::q, of which only the x is used; the row comes from top.
    int q;
    bool top;
};
// Draws one connected line through the nodes; an empty stroke draws nothing.
void DrawStroke(TCanvas& canvas, const SolidProjection& s, const std::vector<Node>& stroke)
{
    bool first = true;
    for (const Node& n : stroke) {
        const int y = n.top ? s.yt : s.yb;
        if (first)
            canvas.MoveTo(s.q[n.q].x(), y);
        else
            canvas.LineTo(s.q[n.q].x(), y);
        first = false;
    }
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void Path(TCanvas& canvas, std::initializer_list<QPoint> points)
{
    // Needs at least one point, since the first is read without a check.
    const QPoint* p = points.begin();
    canvas.MoveTo(p->x(), p->y());
    for (++p; p != points.end(); ++p)
        canvas.LineTo(p->x(), p->y());
}

// Compares the two ends of the side x = p1.x (q0, q3), then those of the side x = p2.x (q2, q1),
// and returns the end with the larger plan row. For q0 = (10, 40) and q3 = (5, 20) the result is
// 0. Ends on the same row give -1, as when the solid is square to the view and no vertical edge
// stands out between the outer ones.
int FacingCorner(const QPoint* q)
{
    if (q[0].x() > q[3].x()) {
        if (q[3].y() < q[0].y())
            return 0;
        return q[3].y() > q[0].y() ? 3 : -1;
    }
    if (q[2].x() < q[1].x()) {
        if (q[1].y() < q[2].y())
            return 2;
        return q[1].y() > q[2].y() ? 1 : -1;
    }
    return -1;
}

void BaseLine(TCanvas& canvas, const SolidProjection& s)
{
    Line(canvas, s.xmax, s.yb, s.xmin, s.yb);
}

void DrawTopFigure(TCanvas& canvas, int type, const SolidProjection& s)
{
    switch (type) {
    case otCylinder: case otSphere: case otCone:
        canvas.Ellipse(s.A.x(), s.A.y(), s.B.x(), s.B.y());
        return;
    case otLine3D:
        Path(canvas, {s.A, s.B});
        return;
    default:
        break;
    }
    // q0 and q1 are diagonal corners, so the round trip has to go A, D, B, C; in the order A, B,
    // C, D the lines would cross.
    Path(canvas, {s.A, s.D, s.B, s.C, s.A});
    if (type == otPyramid) {
        // The two diagonals are the sloping edges, which meet at the apex above the centre.
        Path(canvas, {s.A, s.B});
        Path(canvas, {s.C, s.D});
    } else if (type == otSaddleRoof) {
        // The ridge runs between the middles of the sides z = p1.z and z = p2.z.
        Path(canvas, {s.q[5], s.q[6]});
    }
}

void DrawCuboidSide(TCanvas& canvas, const SolidProjection& s)
{
    BaseLine(canvas, s);
    Line(canvas, s.xmax, s.yt, s.xmin, s.yt);
    Line(canvas, s.xmin, s.yb, s.xmin, s.yt);
    Line(canvas, s.xmax, s.yb, s.xmax, s.yt);
    // facing is -1 when no corner stands out, so it must be tested before it serves as an index.
    if (s.facing >= 0)
        Line(canvas, s.q[s.facing].x(), s.yb, s.q[s.facing].x(), s.yt);
}

void DrawPyramidSide(TCanvas& canvas, const SolidProjection& s)
{
    BaseLine(canvas, s);
    // Outside the top view E is the centre's column on the top row, which makes it the apex.
    Line(canvas, s.xmin, s.yb, s.E.x(), s.yt);
    Line(canvas, s.xmax, s.yb, s.E.x(), s.yt);
    if (s.facing >= 0)
        Line(canvas, s.q[s.facing].x(), s.yb, s.E.x(), s.yt);
}

// The round solids between the horizontal extent left..right; the rotating
// view draws their horizontal lines from the left.
void DrawRoundSide(TCanvas& canvas, int type, const SolidProjection& s, int left, int right,
                   bool fromLeft)
{
    // The sphere leaves before the base line, as it has no flat base to show.
    if (type == otSphere) {
        canvas.Ellipse(left, s.yb, right, s.yt);
        return;
    }
    const auto across = [&](int y) {
        if (fromLeft)
            Line(canvas, left, y, right, y);
        else
            Line(canvas, right, y, left, y);
    };
    across(s.yb);
    if (type == otCone) {
        Line(canvas, left, s.yb, s.E.x(), s.yt);
        Line(canvas, right, s.yb, s.E.x(), s.yt);
        return;
    }
    across(s.yt);
    Line(canvas, left, s.yb, left, s.yt);
    Line(canvas, right, s.yb, right, s.yt);
}

// The strokes of a roof after its base line: two for each facing corner,
// and without one, those seen with the gable towards the viewer (q5 and q6
// in line) or along the eaves.
using Strokes = std::vector<std::vector<Node>>;
// The facing array is indexed directly by SolidProjection::facing, so its four entries must stay
// in the order of the corners q0 to q3.
struct RoofStrokes
{
    Strokes facing[4];
    Strokes gable;
    Strokes eaves;
};

const RoofStrokes& SaddleRoof()
{
    // With q0 facing, the first stroke climbs from q3 to the ridge end q6, follows the ridge to q5
    // and drops to q2; the second joins q0 to q5. Together with the base line this shows one slope
    // and the gable q0, q5, q2. The other entries are the same figure seen from the other corners.
    static const RoofStrokes roof{
        {{{{3, false}, {6, true}, {5, true}, {2, false}}, {{0, false}, {5, true}}},
         {{{2, false}, {5, true}, {6, true}, {3, false}}, {{1, false}, {6, true}}},
         {{{0, false}, {5, true}, {6, true}, {1, false}}, {{2, false}, {5, true}}},
         {{{1, false}, {6, true}, {5, true}, {0, false}}, {{3, false}, {6, true}}}},
        {{{0, false}, {5, true}, {2, false}}},
        {{{5, false}, {5, true}, {6, true}, {6, false}}}};
    return roof;
}

// The high edge on the side x = p2.x.
const RoofStrokes& PentRoof()
{
    // Here the top nodes are the corners q1 and q2 themselves instead of the ridge ends. Seen
    // along the high edge the figure is a right triangle with its upright at q2; seen square to
    // it, a rectangle between q2 and q1.
    static const RoofStrokes roof{
        {{{{3, false}, {1, true}, {2, true}, {2, false}}, {{0, false}, {2, true}}},
         {{{2, false}, {2, true}, {1, true}, {3, false}}, {{1, false}, {1, true}}},
         {{{0, false}, {2, true}, {1, true}, {1, false}}, {{2, false}, {2, true}}},
         {{{1, false}, {1, true}, {2, true}, {0, false}}, {{3, false}, {1, true}}}},
        {{{0, false}, {2, true}, {2, false}}},
        {{{2, false}, {2, true}, {1, true}, {1, false}}}};
    return roof;
}

void DrawRoofSide(TCanvas& canvas, const SolidProjection& s, const RoofStrokes& roof)
{
    BaseLine(canvas, s);
    // A facing corner decides first. Without one, q5 and q6 in the same column mean that the ridge
    // direction points at the viewer, which leaves the gable; otherwise the long side is seen.
    const Strokes& strokes = s.facing >= 0                ? roof.facing[s.facing]
                             : s.q[6].x() == s.q[5].x() ? roof.gable
                                                          : roof.eaves;
    for (const std::vector<Node>& stroke : strokes)
        DrawStroke(canvas, s, stroke);
}

void Ellipse(TCanvas& canvas, const SolidProjection& s, int qa, int qb)
{
    canvas.Ellipse(s.q[qa].x(), s.yb, s.q[qb].x(), s.yt);
}

// The arc of the box qa..qb from the radial through (q[from], row) to the
// radial through (q[from], other row).
void Arc(TCanvas& canvas, const SolidProjection& s, int qa, int qb, int via, bool startTop)
{
    // Both radials share one column, so startTop only swaps start and end, and the swap selects
    // the other part of the same ellipse.
    const int x = s.q[via].x();
    canvas.Arc(s.q[qa].x(), s.yb, s.q[qb].x(), s.yt, x, startTop ? s.yt : s.yb, x,
               startTop ? s.yb : s.yt);
}

// The end nearer the viewer is drawn as a whole ellipse and the far end as an arc, so that the
// hidden part of the far rim stays out. Facing corners 0 and 3 belong to the end x = p1.x, 1 and 2
// to the end x = p2.x.
void DrawTankSide(TCanvas& canvas, const SolidProjection& s)
{
    // The upper and lower edges of the body join the middles of the two ends, q8 and q7, where the
    // ellipses have their highest and lowest points.
    const auto bodyLines = [&] {
        DrawStroke(canvas, s, {{8, false}, {7, false}});
        DrawStroke(canvas, s, {{8, true}, {7, true}});
    };
    switch (s.facing) {
    case 0: case 3:
        bodyLines();
        Ellipse(canvas, s, 0, 3);
        // The two corners of an end swap left and right between these cases, so the box corners
        // and the start of the arc are swapped with them to keep the outer half.
        if (s.facing == 3)
            Arc(canvas, s, 1, 2, 7, true);
        else
            Arc(canvas, s, 2, 1, 7, false);
        return;
    case 1: case 2:
        bodyLines();
        Ellipse(canvas, s, 1, 2);
        if (s.facing == 1)
            Arc(canvas, s, 0, 3, 8, false);
        else
            Arc(canvas, s, 3, 0, 8, true);
        return;
    default:
        break;
    }
    if (s.q[7].x() == s.q[8].x())  // looking along the axis
        Ellipse(canvas, s, 0, 3);
    else
        canvas.Rectangle(s.q[8].x(), s.yb, s.q[7].x(), s.yt);
}

} // namespace

SolidProjection ProjectSolid(const IDrawLayer& layer, const cVector3D& p1, const cVector3D& p2,
                             double rotation, int view, double viewAngle)
{
    SolidProjection s;
    QPoint* q = s.q;
    const int x1 = layer.WorldToPixelX(p1.x);
    const int x2 = layer.WorldToPixelX(p2.x);
    const int z1 = layer.WorldToPixelZ(p1.z);
    const int z2 = layer.WorldToPixelZ(p2.z);
    q[0] = {x1, z1};
    q[1] = {x2, z2};
    q[2] = {x2, z1};
    q[3] = {x1, z2};
    q[4] = Middle(q[0], q[1]);
    q[5] = {q[4].x(), q[0].y()};
    q[6] = {q[4].x(), q[1].y()};
    q[7] = {q[2].x(), q[4].y()};
    q[8] = {q[0].x(), q[4].y()};
    // The knob is placed before the turns, so it swings round with the footprint, and its reach is
    // in pixels, so it keeps its distance at each zoom.
    q[9] = {q[4].x(), q[1].y() - kHandleReach};

    // The centre is copied because the loop also writes q[4] while the remaining points still turn
    // about it.
    const QPoint centre = q[4];
    const PixelTurn own(rotation);
    for (QPoint& p : s.q)
        p = own.About(centre, p);
    if (view == 2 || view == 4) {
        // The view turns about pixel (0, 0) and not about the solid's centre, so that solids keep
        // their places relative to each other. It must follow the solid's own turn, whose centre
        // is still in unturned plan pixels.
        const PixelTurn byView(view == 2 ? 90.0 : viewAngle);
        for (QPoint& p : s.q)
            p = byView.About(QPoint(0, 0), p);
    }

    // Turns about the vertical leave heights alone, so the rows come straight from p1.y and p2.y.
    s.yb = layer.WorldToPixelY(p1.y);
    s.yt = layer.WorldToPixelY(p2.y);
    if (view == 1) {
        s.A = q[0];
        s.B = q[1];
        s.C = q[3];
        s.D = q[2];
        s.E = q[4];
    } else {
        // A and C lie on the base row, B and D on the top row, so A to B runs from p1 to p2 in
        // height too, as the 3D line needs.
        s.A = {q[0].x(), s.yb};
        s.B = {q[1].x(), s.yt};
        s.C = {q[3].x(), s.yb};
        s.D = {q[2].x(), s.yt};
        s.E = {q[4].x(), s.yt};
    }
    // With a braced list std::minmax returns its pair by value; the form with two arguments would
    // return references, here to temporaries.
    const auto [cMin, cMax] = std::minmax({q[0].x(), q[1].x(), q[2].x(), q[3].x()});
    const auto [mMin, mMax] = std::minmax({q[5].x(), q[6].x(), q[7].x(), q[8].x()});
    s.xmin = cMin;
    s.xmax = cMax;
    s.mmin = mMin;
    s.mmax = mMax;
    // Runs after both turns and on the plan rows of q, which stand for depth here; yb and yt play
    // no part.
    s.facing = FacingCorner(q);
    return s;
}

void DrawSolidFigure(TCanvas& canvas, int type, const SolidProjection& s, int view,
                     double halfWidth)
{
    if (view == 1) {
        DrawTopFigure(canvas, type, s);
        return;
    }
    const bool rotating = view == 4;
    switch (type) {
    case otCuboid:
        DrawCuboidSide(canvas, s);
        return;
    case otPyramid:
        DrawPyramidSide(canvas, s);
        return;
    case otCylinder: case otSphere: case otCone:
        // In the rotating view the width must not change with the angle. A circle 24 pixels wide
        // has a halfWidth of 12 and spans 88 to 112 about column 100, while its side middles at 45
        // degrees would span only about 17 pixels.
        if (rotating)
            DrawRoundSide(canvas, type, s, ScreenPixel(s.E.x() - halfWidth),
                          ScreenPixel(s.E.x() + halfWidth), true);
        else
            DrawRoundSide(canvas, type, s, s.mmin, s.mmax, false);
        return;
    case otLine3D:
        Path(canvas, {s.A, s.B});
        return;
    case otSaddleRoof:
        DrawRoofSide(canvas, s, SaddleRoof());
        return;
    case otPentRoof:
        DrawRoofSide(canvas, s, PentRoof());
        return;
    case otTank:
        DrawTankSide(canvas, s);
        return;
    default:
        return;
    }
}

QList<QPoint> SolidGripPoints(int type, const SolidProjection& s, int view, double rotation,
                              bool& handle)
{
    handle = false;
    if (view == 1) {
        // Cylinder and sphere offer no turning handle.
        handle = type != otCylinder && type != otSphere;
        const QPoint* q = s.q;
        return {q[0], q[1], q[2], q[3], q[5], q[6], q[7], q[8]};
    }
    const int xm = ScreenPixel((s.xmax + s.xmin) * 0.5);
    if (rotation > kTurnedGrips)
        return {{xm, s.yt}, {xm, s.yb}};
    // The corners come base row first here, whereas BoxGripPoints and the top view start with two
    // diagonal corners; a grip's index therefore depends on the view.
    const int ym = Half(s.yb, s.yt);
    return {{s.xmax, s.yb}, {s.xmin, s.yb}, {s.xmax, s.yt}, {s.xmin, s.yt},
            {xm, s.yt},     {xm, s.yb},     {s.xmax, ym},   {s.xmin, ym}};
}

QList<QPoint> BoxGripPoints(QPoint a, QPoint b)
{
    // For a = (0, 0) and b = (10, 20) the corners are (0, 0), (10, 20), (0, 20), (10, 0) and the
    // middles (5, 0), (5, 20), (0, 10), (10, 10).
    return {a,
            b,
            {a.x(), b.y()},
            {b.x(), a.y()},
            {Half(a.x(), b.x()), a.y()},
            {Half(a.x(), b.x()), b.y()},
            {a.x(), Half(a.y(), b.y())},
            {b.x(), Half(a.y(), b.y())}};
}

} // namespace velmarond
