#pragma once
// The solids on the 2D views: the top view shows the footprint, the front,
// side and rotating views the outline between base and top height with the
// vertical edge or roof line that faces the viewer. The footprint's points
// are turned by the solid's own rotation about its centre, then by the
// view (90 degrees in the side view, the view angle in the rotating view).
#include "core/cVector3D.h"

#include <QList>
#include <QPoint>

class IDrawLayer;
class TCanvas;

namespace velmarond {

struct SolidProjection
{
    // q0 corner of p1, q1 corner of p2, q2 (p2.x, p1.z), q3 (p1.x, p2.z),
    // q4 centre, q5/q6 middles of the sides z = p1.z / p2.z, q7/q8 middles
    // of the sides x = p2.x / p1.x, q9 the knob of the rotation handle;
    // all turned.
    QPoint q[10];
    int yb = 0;  // base row
    int yt = 0;  // top row
    // The outline points of the view; A and B also carry the grips of the
    // grip modes 1 to 3.
    QPoint A, B, C, D, E;
    int xmin = 0, xmax = 0;  // x extent of the corners q0..q3
    int mmin = 0, mmax = 0;  // x extent of the side middles q5..q8
    int facing = -1;         // the corner facing the viewer, -1 for none
};

SolidProjection ProjectSolid(const IDrawLayer& layer, const cVector3D& p1, const cVector3D& p2,
                             double rotation, int view, double viewAngle);

// The outline of a solid type; halfWidth is the pixel half width of the
// round solids in the rotating view (view 4).
void DrawSolidFigure(TCanvas& canvas, int type, const SolidProjection& s, int view,
                     double halfWidth);

// The full set of grips of a selected cuboid, pyramid, cylinder, sphere,
// saddle roof, pent roof or tank in views 0, 1 and 2; handle tells whether
// the rotation handle from q4 to q9 follows (top view, turnable kinds).
QList<QPoint> SolidGripPoints(int type, const SolidProjection& s, int view, double rotation,
                              bool& handle);

// The eight grips of the box spanned by a and b: the corners, then the
// side middles.
QList<QPoint> BoxGripPoints(QPoint a, QPoint b);

} // namespace velmarond
