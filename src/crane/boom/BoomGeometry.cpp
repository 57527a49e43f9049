#include "crane/boom/BoomGeometry.h"

#include "core/DegreeMath.h"
#include "core/cMath2d.h"

#include <cmath>

namespace velmarond {

namespace {

// A jib steeper than this tangent (within about a thousandth of a degree of
// vertical) has no trolley height: the product would only be rounding noise
// blown up, not a place a hook can be.
constexpr double kSteepTangent = 57295.0;

TBoomHeads MainBoom(const TBoomValues& v, TBoomHeads h)
{
    h.mainHead = Along(h.pivot, v.mainLength, v.mainAngle);
    h.addOnHead = h.jibPivot = h.head = h.mainHead;
    return h;
}

TBoomHeads Extension(const TBoomValues& v, TBoomHeads h)
{
    h.mainHead = Along(h.pivot, v.mainLength, v.mainAngle);
    h.addOnHead = Along(h.pivot, v.mainLength + v.addOnLength, v.mainAngle);
    h.jibPivot = h.addOnHead;
    h.head = Along(h.addOnHead, v.jibLength, v.mainAngle - v.jibAngle);
    return h;
}

TBoomHeads Jib(const TBoomValues& v, TBoomHeads h)
{
    h.mainHead = Along(h.pivot, v.mainLength, v.mainAngle);
    h.addOnHead = Along(h.pivot, v.mainLength + v.addOnLength, v.mainAngle);
    h.jibPivot = Along(h.pivot, v.mainLength + v.addOnLength + v.jibLengthBetween, v.mainAngle);
    h.jibBends = true;
    h.head = Along(h.jibPivot, v.jibLength - v.jibLengthBetween, v.mainAngle - v.jibAngle);
    return h;
}

TBoomHeads LuffingJib(const TBoomValues& v, TBoomHeads h)
{
    h.mainHead = Along(h.pivot, v.mainLength, v.mainAngle);
    h.addOnHead = Along(h.pivot, v.mainLength + v.addOnLength, v.mainAngle);
    h.jibPivot = Along(h.addOnHead, v.jibLengthBetween, v.jibAngle);
    // Only a whole unit of length between makes a second piece.
    h.jibBends = TruncToInt(v.jibLengthBetween) != 0;
    h.head = h.jibBends ? Along(h.jibPivot, v.jibLength - v.jibLengthBetween, v.jibAngle - v.jibAngle2)
                        : Along(h.addOnHead, v.jibLength, v.jibAngle);
    return h;
}

TBoomHeads SelfErecting(const TBoomValues& v, TBoomHeads h)
{
    h.mainHead = {-v.pivotX, v.mainLength, 0.0};
    h.addOnHead = h.jibPivot = h.mainHead;
    h.head = Along(h.mainHead, v.pivotX + v.jibLength, v.jibAngle);
    return h;
}

// The hook of a self-erecting crane runs on a trolley at the stored radius
// along the jib.
void TrolleyHook(const TBoomValues& v, TBoomHeads& h)
{
    const double tangent = TanDeg(v.jibAngle);
    const double height = v.mainLength + (v.radius + v.pivotX) * tangent;
    h.fixesHeight = std::abs(tangent) < kSteepTangent && std::isfinite(height);
    if (h.fixesHeight)
        h.hookPoint.y = height;
}

} // namespace

BoomShape BoomShapeOf(int boomType)
{
    switch (boomType) {
    case 0:
        return BoomShape::MainBoom;
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
    case 50:
    case 51:
        return BoomShape::Extension;
    case 20:
    case 30:
    case 31:
        return BoomShape::Jib;
    case 40:
        return BoomShape::LuffingJib;
    case 60:
        return BoomShape::SelfErecting;
    default:
        return BoomShape::None;
    }
}

cVector3D TBoomHeads::JibGuyPoint() const
{
    switch (shape) {
    case BoomShape::Extension:
    case BoomShape::Jib:
        return head;
    case BoomShape::LuffingJib:
        return jibBends ? jibPivot : head;
    default:
        return pivot;
    }
}

TBoomHeads BoomHeads(const TBoomValues& values)
{
    TBoomHeads h;
    h.shape = BoomShapeOf(values.type);
    h.pivot = {-values.pivotX, values.pivotY, 0.0};
    h.hookPoint = {values.radius, values.radiusHeight, 0.0};
    switch (h.shape) {
    case BoomShape::MainBoom:
        h = MainBoom(values, h);
        break;
    case BoomShape::Extension:
        h = Extension(values, h);
        break;
    case BoomShape::Jib:
        h = Jib(values, h);
        break;
    case BoomShape::LuffingJib:
        h = LuffingJib(values, h);
        break;
    case BoomShape::SelfErecting:
        h = SelfErecting(values, h);
        TrolleyHook(values, h);
        return h;
    case BoomShape::None:
        return h;
    }
    // The hook hangs from the outermost head; a head that is not finite
    // leaves the stored point alone rather than hand the chart a
    // meaningless radius.
    h.fixesRadius = h.fixesHeight = std::isfinite(h.head.x) && std::isfinite(h.head.y);
    if (h.fixesRadius)
        h.hookPoint = {h.head.x, h.head.y, 0.0};
    return h;
}

TLuffingJibStruts LuffingJibStruts(const TBoomValues& values, const TBoomHeads& heads)
{
    TLuffingJibStruts s;
    if (heads.shape != BoomShape::LuffingJib)
        return s;
    const TLuffingJibValues& lj = values.luffingJib;
    const double strutAngle = values.jibAngle + lj.angle1;
    switch (lj.style) {
    case 1:
        s.style = 1;
        s.strut1 = Along(heads.addOnHead, lj.length1, strutAngle);
        s.strut2 = Along(heads.addOnHead, lj.length2, strutAngle + lj.angle2);
        s.anchor = {-values.pivotX - lj.length3, values.pivotY, 0.0};
        break;
    case 2:
        s.style = 2;
        s.strut1 = Along(heads.addOnHead, lj.length1, strutAngle);
        s.anchor = {-values.pivotX - lj.length2, values.pivotY, 0.0};
        break;
    default:
        break;
    }
    return s;
}

std::optional<TAddOnStruts> AddOnStruts(const TBoomValues& values)
{
    // Exact comparisons: these are the stored "none" values.
    if (values.addOnAngle == -1.0 || values.strutPosition == 0.0 || values.strutLength == 0.0)
        return std::nullopt;
    double reach = values.strutLength;
    double depth = values.strutOffset;
    if (values.addOnAngle > 0.0) {
        reach = values.strutLength * CosDeg(values.addOnAngle);
        depth = values.strutLength * SinDeg(values.addOnAngle) + values.strutOffset;
    }
    TAddOnStruts s;
    s.base = Along({-values.pivotX, values.pivotY, 0.0}, values.strutPosition, values.mainAngle);
    // Square to the boom on its upper side.
    s.head = Along(s.base, -reach, values.mainAngle - 90.0);
    s.baseDepth = values.strutOffset;
    s.headDepth = depth;
    return s;
}

cVector3D Along(const cVector3D& from, double length, double angle)
{
    return {from.x + length * CosDeg(angle), from.y + length * SinDeg(angle), from.z};
}

cVector3D TurnAbout(const cVector3D& p, const cVector3D& centre, double angle)
{
    // RotatePoint2D turns the way screen drawings do (clockwise with y up).
    return RotatePoint2D(centre, p, -angle);
}

bool IsFinite(const cVector3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace velmarond
