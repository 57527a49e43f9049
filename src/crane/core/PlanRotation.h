#pragma once
// The plan rotation shared by the 2D views of every crane part: a point laid
// out in the crane's unturned plan, turned about a centre by an angle. Each
// turned coordinate is truncated toward zero to a whole pixel, so every part
// lands on the same pixels for the same turn.
#include <QPoint>

namespace velmarond {

struct TPlanTurn
{
    double Sine = 0.0;
    double Cosine = 1.0;
    // The turn by angle degrees (sine and cosine through SinDeg/CosDeg).
    static TPlanTurn ByAngle(double angle);
};

// (px, py) turned about (cx, cy): (T(c·px + s·py + (1 − c)·cx − s·cy),
// T(c·py − s·px + (1 − c)·cy + s·cx)). In a side view the first coordinate is
// the screen x and the second the depth (larger is nearer to the viewer).
QPoint PlanRotate(double px, double py, double cx, double cy, const TPlanTurn& turn);
QPoint PlanRotate(const QPoint& p, const QPoint& centre, const TPlanTurn& turn);

} // namespace velmarond
