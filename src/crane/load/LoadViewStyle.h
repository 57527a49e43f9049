#pragma once
// What the 2D views of a load take from the user's options and the unit
// system, gathered once per drawing so that the load reads no globals.
#include "core/cColor.h"

class cOptions;

namespace velmarond {

// A size the drawing fixes in metres, in the unit system's length unit
// (unit 1 imperial: feet).
double FixedLengthInUnit(double metres, int unit);

struct LoadViewStyle
{
    double RopeWidth = 0.05;            // rope and sling pens, length units
    double OutlineWidth = 0.05;         // the load outline's pen, length units
    double AntiTwoBlockDistance = 1.0;  // kept between rope top and hook block
    TColor RopeColor = 0x008080;
    TColor RiggingColor = 0x808080;
    TColor OutlineColor = 0x0000FF;
    int Unit = 0;                       // the application's unit system, 1 imperial

    // unit: the application's unit system ("app.unit").
    static LoadViewStyle FromOptions(const cOptions& options, int unit);
    // The rope and sling width for the crane type: mini cranes (type 3) get
    // thin fixed ropes whatever the option says.
    double RopeWidthFor(int craneType) const;
};

} // namespace velmarond
