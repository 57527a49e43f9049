#pragma once
// The boom's side-view line list, built from its geometry: members, struts,
// ropes and suspended-counterweight boxes as segments of a cKranLines list.
// A segment with an end that is not finite is left out, so no drawing ever
// has to turn such a point into pixels.
#include "core/cColor.h"
#include "crane/boom/BoomGeometry.h"

#include <vector>

class cKranBoomLattice;
class cKranLines;
class cSuspendCounterweight;

namespace velmarond {

// Colours and widths of the lines, in the crane database's length unit.
struct TBoomPens
{
    TColor main = 0;
    TColor addOn = 0;
    TColor extension = 0;
    TColor rope = 0;
    double memberWidth = 0.0;
    double ropeWidth = 0.0;
};

// Main boom, add-on, extension or jib by boom shape, with the luffing jib's
// struts and the self-erecting crane's frame and stays.
void AppendBoomTypeLines(cKranLines& lines, const TBoomPens& pens, const TBoomValues& values,
                         const TBoomHeads& heads);
void AppendAddOnStrutLines(cKranLines& lines, const TBoomPens& pens, const TBoomValues& values,
                           const TBoomHeads& heads);
// One lattice drawing style: its main part, the boxes of the counterweights
// that hang at `hangingWeight` (main style 3), its jib part.
void AppendLatticeLines(cKranLines& lines, const TBoomPens& pens, const TBoomValues& values,
                        const TBoomHeads& heads, const cKranBoomLattice& lattice,
                        const std::vector<cSuspendCounterweight>& counterweights, double hangingWeight);

} // namespace velmarond
