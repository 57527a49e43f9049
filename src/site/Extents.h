#pragma once
// Extents of the two-point objects, one coordinate at a time; the same for
// flat objects and solids.

namespace velmarond {

// c2 when it is smaller, else c1.
inline double SmallerOf(double c1, double c2) { return c2 < c1 ? c2 : c1; }
// c2 when c1 is smaller, else c1.
inline double LargerOf(double c1, double c2) { return c1 < c2 ? c2 : c1; }

// The coordinate lying further along the axis moves so that the extent
// becomes w; on a tie c2 moves.
inline void SetExtent(double& c1, double& c2, double w)
{
    if (!(c2 < c1))
        c2 = c1 + w;
    else
        c1 = c2 + w;
}

} // namespace velmarond
