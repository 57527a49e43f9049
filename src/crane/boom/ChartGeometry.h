#pragma once
// The boom shape the load chart reckons with: a straight part from the
// pivot, continued by the first `angleDistance` of a jib, whose rest bends
// off by `angle` degrees. Hook positions and boom limits share it.
namespace velmarond {

struct BoomTip
{
    double along = 0.0;   // along the straight part
    double across = 0.0;  // square to it, toward the bend
    double Reach() const;  // distance from the pivot
};

BoomTip BentBoomTip(double straight, double angleDistance, double jib, double angle);
double BentBoomReach(double straight, double angleDistance, double jib, double angle);

} // namespace velmarond
