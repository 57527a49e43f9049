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
