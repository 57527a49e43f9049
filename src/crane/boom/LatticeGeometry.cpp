/*
 * Computes the mast and strut points of a lattice boom from its style numbers and the current boom
 * position, and the box of a suspended counterweight. Main masts are placed from the pivot and jib
 * struts from the main boom's head; the two steps fill separate members, so neither depends on the
 * other. Points a style does not use keep their defaults.
 */
#include "crane/boom/LatticeGeometry.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranBoomLattice.h"
#include "crane/boom/cSuspendCounterweight.h"

#include <cmath>

namespace velmarond {

namespace {

constexpr double kBoxBottom = 0.2;
constexpr double kWeightMatch = 0.0001;

void MainMasts(const cKranBoomLattice& lattice, const TBoomValues& values, const TBoomHeads& heads,
               TLatticeMasts& m)
{
    const auto& M = lattice.MainValues;
    // The pivot's x; subtracting from it moves further behind the pivot.
    const double x0 = -values.pivotX;
    switch (lattice.MainStyle) {
    case 1:
        m.mastHead = Along(heads.pivot, M[0], values.mainAngle + M[5]);
        m.anchor = {x0 - M[1], values.pivotY, 0.0};
        break;
    case 2:
    case 3:
        // A mast of length M1 leaning back by M0, a second of length M2
        // standing with its tip at M3 above the pivot.
        m.backMast = {x0 - M[0], values.pivotY + SafeSqrt(M[1] * M[1] - M[0] * M[0]), 0.0};
        // The horizontal offset follows from Pythagoras: M[2] = 5 and M[3] = 4 put the tip 3
        // behind the pivot and 4 above it.
        m.mastHead = {x0 - SafeSqrt(M[2] * M[2] - M[3] * M[3]), values.pivotY + M[3], 0.0};
        m.anchor = {x0 - M[4], values.pivotY, 0.0};
        break;
    default:
        break;
    }
}

void JibStruts(const cKranBoomLattice& lattice, const TBoomValues& values, const TBoomHeads& heads,
               TLatticeMasts& m)
{
    const auto& J = lattice.JibValues;
    const cVector3D& head = heads.mainHead;
    const double alpha = values.mainAngle;
    switch (lattice.JibStyle) {
    case 1:
    case 2:
        // A negative length runs from the head against the given angle, so the strut points back
        // instead of on along the boom.
        m.jibStrut = Along(head, -J[0], alpha - J[2]);
        m.stayFoot = Along(head, -J[1], alpha);
        break;
    case 3: {
        m.jibStrut = Along(head, -J[0], alpha - J[2]);
        // A luffing jib's angle is its own; other jibs are lowered from the boom.
        const double jib = heads.shape == BoomShape::LuffingJib ? values.jibAngle : alpha - values.jibAngle;
        // With the boom at 80, a jib angle of 30 and J[3] = 10, this strut runs at 40 on a luffing
        // jib and at 80 - 30 + 10 = 60 on others.
        m.jibStrut2 = Along(head, J[1], jib + J[3]);
        break;
    }
    case 4:
        m.jibStrut = Along(head, -J[0], alpha - J[2]);
        m.jibStrut2 = Along(head, -J[1], alpha - J[2] - J[3]);
        break;
    default:
        break;
    }
}

} // namespace

TLatticeMasts LatticeMasts(const cKranBoomLattice& lattice, const TBoomValues& values,
                           const TBoomHeads& heads)
{
    TLatticeMasts m;
    MainMasts(lattice, values, heads, m);
    JibStruts(lattice, values, heads, m);
    return m;
}

bool HangsAtWeight(const cSuspendCounterweight& counterweight, double weight)
{
    return std::abs(counterweight.Weight - weight) < kWeightMatch;
}

TCounterweightBox CounterweightBox(const cVector3D& mastTip, double height, double length, double width)
{
    // Only the tip's x is used: the box is centred on it and on z = 0, and stands at its fixed
    // bottom whatever the tip's height. A length of 4 under a tip at x = -10 spans -12 to -8.
    TCounterweightBox b;
    b.xMin = mastTip.x - length / 2.0;
    b.xMax = mastTip.x + length / 2.0;
    b.bottom = kBoxBottom;
    b.top = kBoxBottom + height;
    b.zMin = -width / 2.0;
    b.zMax = width / 2.0;
    return b;
}

} // namespace velmarond
