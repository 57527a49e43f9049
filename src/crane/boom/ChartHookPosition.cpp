#include "crane/boom/ChartHookPosition.h"

#include "core/DegreeMath.h"
#include "crane/boom/ChartGeometry.h"

#include <cmath>

namespace velmarond {

namespace {

const cVector3D kNoHook(-1.0, -1.0, 0.0);

bool IsReachRow(double radius)
{
    return TruncToInt(radius) == 1000;
}

// Height of the tip of a boom of reach `d` above the pivot at horizontal x;
// -1 where the exact result 0 means the point is out of reach.
double TipHeight(double pivotY, double d, double x, bool zeroMeansNone)
{
    const double y = pivotY + SafeSqrt(d * d - x * x);
    return zeroMeansNone && y == 0.0 ? -1.0 : y;
}

cVector3D Compute(const ChartHookInput& in)
{
    const double x = in.pivotX + in.radius;
    const double lower = in.mainLength + in.addOnLength;
    const double L = in.boomLength;
    switch (in.boomType) {
    case 0:
        if (IsReachRow(in.radius))
            return {L, in.pivotY, 0.0};
        return {x, in.pivotY + SafeSqrt(L * L - x * x), 0.0};
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
        return {x, TipHeight(in.pivotY, BentBoomReach(lower, 0.0, L, in.angle), x, true), 0.0};
    case 20:
        return {x, TipHeight(in.pivotY, BentBoomReach(lower, in.angleDistance, L, in.jibAngle), x, true), 0.0};
    case 30:
    case 31:
        return {x, TipHeight(in.pivotY, BentBoomReach(lower, in.angleDistance, L, in.angle), x, false), 0.0};
    case 40: {
        const double xt = lower * CosDeg(in.angle);
        const double yt = in.pivotY + lower * SinDeg(in.angle);
        if (TruncToInt(in.angleTo) == 0)
            return {x, TipHeight(yt, L, x - xt, true), 0.0};
        return {x, TipHeight(yt, BentBoomReach(0.0, in.angleDistance, L, in.angleTo), x - xt, false), 0.0};
    }
    case 50:
    case 51: {
        // The boom length is the main boom's; the short jib is the record's.
        const double d = BentBoomReach(L, 0.0, lower, in.jibAngle);
        if (IsReachRow(in.radius))
            return {d, in.pivotY - lower * SinDeg(in.jibAngle), 0.0};
        return {x, TipHeight(in.pivotY, d, x, false), 0.0};
    }
    case 60:
        return {x, TanDeg(in.angle) * x + in.height - in.minHook, 0.0};
    default:
        return kNoHook;
    }
}

} // namespace

cVector3D ChartHookPosition(const ChartHookInput& in)
{
    const cVector3D hook = Compute(in);
    if (!std::isfinite(hook.x) || !std::isfinite(hook.y))
        return kNoHook;
    return hook;
}

} // namespace velmarond
