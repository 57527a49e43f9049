#pragma once
// Slewing the superstructure into a chart's working area. Codes: 1 over
// the rear, 2 over the front, 3 rear and front, 4 rear within 270°, 5 front
// within 90°, 6 rear within 180°; "-10aaa" rear within ±a, "-20aaa" front
// within ±a, "-30aaabbb" rear within ±a and front within ±b. The slewing
// angle is 0 over the rear and 180 over the front.
#include <QString>

namespace velmarond {

// The angle the superstructure takes for the code; unchanged where the
// code allows it, and for codes that are none of the above.
double SlewIntoWorkingArea(const QString& code, double angle);

} // namespace velmarond
