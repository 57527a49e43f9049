#pragma once
// One segment of a crane's 2D line list, in crane coordinates: x along the
// superstructure towards the boom, y up, z across.
#include "core/cColor.h"
#include "core/cVector3D.h"

struct TLines
{
    // Kinds the fillers write: members are main lines, the rest auxiliary.
    enum LineKind { KindMain = 0, KindCounterweightBox = 2, KindAuxiliary = 4 };

    cVector3D From;
    cVector3D To;
    TColor Color = 0;
    double Width = 0.0;  // length units; the views scale it
    int Kind = KindMain;
};
