#pragma once
// The boom's 3D tubes, built from the same geometry as its side-view lines
// (BoomGeometry.h and its companions): members, struts, masts and ropes as
// capped round lines of eight sides over the boom group's vertex store, and
// the boxes of suspended counterweights. A tube with an end that could not be
// had, or is not finite, is left out.
#include "crane/boom/BoomGeometry.h"

#include <vector>

class cGroup;
class cKranBoomLattice;
class cPart;
class cSuspendCounterweight;

namespace velmarond {

// The four parts every build creates, in this order.
struct TBoomParts
{
    cPart* main = nullptr;    // main boom, tower, add-on mast, lattice masts
    cPart* addOn = nullptr;   // the add-on piece
    cPart* jib = nullptr;     // jib, luffing jib and their struts
    cPart* rope = nullptr;    // guy ropes and pendants
};

// Radii of members (half the boom width), struts and masts (a quarter) and
// ropes (twice the rope width).
struct TTubeRadii
{
    double member = 0.0;
    double strut = 0.0;
    double rope = 0.0;
    bool operator==(const TTubeRadii&) const = default;
};

// Creates the four parts with their colour keys.
TBoomParts AddBoomParts(cGroup& group);

void AddBoomTypeTubes(cGroup& group, const TBoomParts& parts, const TTubeRadii& radii,
                      const TBoomValues& values, const TBoomHeads& heads);
// The guying mast standing on the main boom, when the boom has one.
void AddAddOnMastTubes(cGroup& group, const TBoomParts& parts, const TTubeRadii& radii,
                       const TBoomValues& values, const TBoomHeads& heads);
// One lattice drawing style: masts, the counterweights that hang at
// `hangingWeight` (main style 3, each in a part of its own) and jib struts.
void AddLatticeTubes(cGroup& group, const TBoomParts& parts, const TTubeRadii& radii,
                     const TBoomValues& values, const TBoomHeads& heads, const cKranBoomLattice& lattice,
                     const std::vector<cSuspendCounterweight>& counterweights, double hangingWeight);

} // namespace velmarond
