#include "crane/boom/SelfErectingGeometry.h"

#include "core/DegreeMath.h"

#include <cmath>

namespace velmarond {

namespace {

// A ray within about a thousandth of a degree of horizontal counts as flat:
// angles are kept to a tenth of a degree, so anything closer is 0 or 180
// carried through the trigonometry, and dividing by it would throw the apex
// kilometres away instead of nowhere.
constexpr double kFlatTangent = 1.7453e-5;

// length / tan(angle), none for a flat angle.
std::optional<double> OverTangent(double length, double angle)
{
    const double tangent = TanDeg(angle);
    if (!(std::abs(tangent) >= kFlatTangent))
        return std::nullopt;
    const double offset = length / tangent;
    if (!std::isfinite(offset))
        return std::nullopt;
    return offset;
}

struct Frame
{
    const TBoomValues& values;
    cVector3D top;

    double e(int n) const { return values.selfErecting.Length(n); }
    double x0() const { return -values.pivotX; }
    double L() const { return values.mainLength; }

    cVector3D Turned(double x, double y) const { return TurnAbout({x, y, 0.0}, top, values.jibAngle); }

    // The stays' apex: at `rise` above the tower top on the ray at the jib
    // angle plus the stay angle.
    std::optional<cVector3D> Apex(double rise) const
    {
        const std::optional<double> run = OverTangent(rise, values.jibAngle + values.selfErecting.angle);
        if (!run)
            return std::nullopt;
        return cVector3D(x0() + *run, L() + rise, 0.0);
    }

    // Points at the running sums of lengths first, first + 1, ... along the jib.
    std::vector<cVector3D> JibPoints(int first, int count) const
    {
        std::vector<cVector3D> points;
        double x = x0();
        for (int n = first; n < first + count; ++n) {
            x += e(n);
            points.push_back(Turned(x, L()));
        }
        return points;
    }

    void Style1(TSelfErectingFrame& f) const
    {
        f.foot = {x0() - e(1), values.pivotY, 0.0};
        f.lowerBack = {x0() - e(1), L() - e(9), 0.0};
        f.upperBack = {x0() - e(2), L() + e(10), 0.0};
        f.apex = Apex(e(8));
        f.strutHead = Turned(x0() + e(7), L() + e(6));
        f.jibPoints = JibPoints(3, 3);
    }

    void Style2(TSelfErectingFrame& f) const
    {
        f.foot = {x0() - e(1), values.pivotY, 0.0};
        f.lowerBack = {x0() - e(1), L() - e(8), 0.0};
        f.upperBack = {x0() - e(2), L() + e(9), 0.0};
        f.apex = Apex(e(10));
        if (f.apex)
            f.strutHead = Turned(f.apex->x + e(11) + e(12), L() + e(13));
        const std::optional<double> run = OverTangent(e(10), values.selfErecting.angle);
        const double struts = e(11) + e(12);
        if (run && struts != 0.0) {
            const double drop = e(11) * (e(10) - e(13)) / struts;
            if (std::isfinite(drop))
                f.innerStrutHead = Turned(x0() + *run + e(11), L() + e(10) - drop);
        }
        f.jibPoints = JibPoints(3, 5);
    }

    void Style3(TSelfErectingFrame& f) const
    {
        f.foot = {x0() - e(1), values.pivotY, 0.0};
        f.lowerBack = Turned(x0() - e(1), L() + e(5));
        f.apex = Apex(e(6));
        if (const std::optional<double> run = OverTangent(e(6), values.selfErecting.angle))
            f.strutHead = Turned(x0() + *run + e(7), L() + e(8));
        f.jibPoints = JibPoints(2, 3);
    }
};

} // namespace

TSelfErectingFrame SelfErectingFrame(const TBoomValues& values)
{
    TSelfErectingFrame f;
    if (BoomShapeOf(values.type) != BoomShape::SelfErecting)
        return f;
    const Frame frame{values, {-values.pivotX, values.mainLength, 0.0}};
    f.towerTop = frame.top;
    switch (values.selfErecting.style) {
    case 1:
        frame.Style1(f);
        break;
    case 2:
        frame.Style2(f);
        break;
    case 3:
        frame.Style3(f);
        break;
    default:
        return f;
    }
    f.style = values.selfErecting.style;
    return f;
}

} // namespace velmarond
