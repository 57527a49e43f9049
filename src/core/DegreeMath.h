#pragma once
// Trigonometry in degrees and two guarded arithmetic helpers. Angles are in
// degrees everywhere in the system.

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
// 0 (a plain cast of such values is undefined).
int TruncToInt(double value);

} // namespace velmarond
