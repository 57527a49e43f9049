#pragma once
// The masts and jib struts of one lattice drawing style, in the boom plane of
// BoomGeometry.h. Which of them a style has, and the ropes between them, are
// the drawing's business; the points are the same for the 2D lines and the
// 3D tubes.
#include "core/cVector3D.h"
#include "crane/boom/BoomGeometry.h"

class cKranBoomLattice;
class cSuspendCounterweight;

namespace velmarond {

struct TLatticeMasts
{
    // Main styles 2 and 3: the tip of the mast that leans back from the
    // pivot, under which suspended counterweights hang.
    cVector3D backMast;
    // The mast head the jib style 4 rope starts from: the single mast of
    // main style 1, the second mast of styles 2 and 3; the origin otherwise.
    cVector3D mastHead;
    cVector3D anchor;  // the main ropes' anchor behind the pivot at pivot height
    // The jib strut leaning back from the main head (jib styles 1 to 4), its
    // back stay's foot down the main boom (style 1) and the second strut
    // (styles 3 and 4).
    cVector3D jibStrut;
    cVector3D stayFoot;
    cVector3D jibStrut2;
};

TLatticeMasts LatticeMasts(const cKranBoomLattice& lattice, const TBoomValues& values,
                           const TBoomHeads& heads);

// A suspended counterweight's box under a mast tip: height, length along x
// and width across, its bottom 0.2 above the ground.
struct TCounterweightBox
{
    double xMin = 0.0, xMax = 0.0;
    double bottom = 0.0, top = 0.0;
    double zMin = 0.0, zMax = 0.0;
};

// Whether a suspended counterweight is the one hanging at `weight`: the same
// weight to a ten-thousandth, as weights come back from text. The one rule
// of the side view and the 3D view.
bool HangsAtWeight(const cSuspendCounterweight& counterweight, double weight);

TCounterweightBox CounterweightBox(const cVector3D& mastTip, double height, double length, double width);

} // namespace velmarond
