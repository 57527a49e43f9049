#pragma once
// Trigonometry in degrees and two guarded arithmetic helpers. Angles are in
// degrees everywhere in the system.
#include <cmath>
#include <limits>

double SafeSqrt(double x);
double Negate(double x);

double SinDeg(double angle);
double CosDeg(double angle);
double TanDeg(double angle);
double ArcSinDeg(double x);
double ArcCosDeg(double x);
double ArcTanDeg(double x);

namespace velmarond {

// The number truncated toward zero and clamped to the int range; NaN gives
// 0 (a plain cast of such values is undefined). Inline: the drawings turn
// every point they paint through it.
inline int TruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace velmarond
