/*
 * Turns plan points about a centre; ByAngle takes sine and cosine once, so that many points can
 * share one turn, and the QPoint overload hands its coordinates on to the double one.
 */
#include "crane/core/PlanRotation.h"

#include "core/DegreeMath.h"

namespace velmarond {

TPlanTurn TPlanTurn::ByAngle(double angle)
{
    return {SinDeg(angle), CosDeg(angle)};
}

QPoint PlanRotate(double px, double py, double cx, double cy, const TPlanTurn& turn)
{
    const double c = turn.Cosine;
    const double s = turn.Sine;
    return QPoint(TruncToInt(c * px + s * py + (1.0 - c) * cx - s * cy),
                  TruncToInt(c * py - s * px + (1.0 - c) * cy + s * cx));
}

QPoint PlanRotate(const QPoint& p, const QPoint& centre, const TPlanTurn& turn)
{
    return PlanRotate(p.x(), p.y(), centre.x(), centre.y(), turn);
}

} // namespace velmarond
