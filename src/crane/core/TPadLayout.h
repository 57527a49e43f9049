#pragma once
// Where the outrigger-base dimensions of the measurement picture put the four
// pads, for the pad and foot dimensions drawn after them.
#include "core/cVector2D.h"

struct TPadLayout
{
    // True once an outrigger base with four pads has placed them.
    bool Known = false;
    // Pixel centres; "upper" is the side above the carrier's axis, "rear"
    // behind the slewing centre.
    cVector2D UpperFront;
    cVector2D UpperRear;
    cVector2D LowerFront;
    cVector2D LowerRear;
    // Distance along the axis between the two lower pad centres, in the
    // crane's unit of length.
    double LowerSpan = 0.0;
};
