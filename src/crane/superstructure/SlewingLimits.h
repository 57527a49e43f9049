#pragma once
// One slewing step of the superstructure within the working area of the
// current load chart ("Chart.WorkingArea"). The slewing angle is 0 over the
// rear and 180 over the front. Codes: 3 only 0 and 180; 4 not within 135 to
// 225; 5 only within 135 to 225; 6 not within 90 to 270; "-10xxx" not
// between x and 360 - x; "-20xxx" only within 180 +- x; "-30xxxyyy" only
// within 0 +- x and 180 +- y. Any other code sets no limit.
#include <QString>

namespace velmarond {

enum class SlewDirection {
    Up,    // the angle decreases
    Down,  // the angle increases
};

struct SlewStepResult
{
    double Angle = 0.0;
    // Stopped at a limit, or a sector code of the wrong length.
    bool Beep = false;
    // A sector code of the wrong length: the step is taken without limits.
    bool MalformedCode = false;
};

// The working-area code of the text: -1 when it is empty or no whole number.
int WorkingAreaCode(const QString& workingArea);
// One step of `step` degrees from `angle`; the result always lies from 0 to
// below 360, whatever the angle, the step and the sector numbers.
SlewStepResult SlewStep(SlewDirection direction, double angle, double step, const QString& workingArea);
// Whether the superstructure may stand at `angle` (0 to 360) in the working
// area: the sectors a step stops at or jumps over are closed, their limits
// open; code 1 allows only 0 and code 2 only 180. A sector code of the
// wrong length sets no limit, as for a step.
bool SlewAngleInWorkingArea(double angle, const QString& workingArea);

} // namespace velmarond
