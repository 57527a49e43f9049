/*
 * Turns a slewing angle in degrees into one that a working-area code allows, from its two
 * arguments alone. Codes below -1 go on to the sector branch, which reads three-digit angles at
 * fixed places; an angle the code allows passes through unchanged.
 */
#include "crane/boom/WorkingAreas.h"

#include "core/NumberText.h"

namespace velmarond {

namespace {

// The three-digit angle at `from` (0-based) of a sector code; 0 when none.
int SectorAngle(const QString& code, int from)
{
    return StrToIntDef(code.mid(from, 3), 0);
}

double SlewIntoSector(const QString& code, double A)
{
    if (code.startsWith(QLatin1String("-10"))) {
        if (code.size() != 6)
            return 0.0;
        const int a = SectorAngle(code, 3);
        // The bounds are strict, so the sector's edges are allowed: with "-10090" a is 90, an
        // angle of 120 becomes 0, while 90 and 270 stay.
        return a < A && A < 360 - a ? 0.0 : A;
    }
    if (code.startsWith(QLatin1String("-20"))) {
        if (code.size() != 6)
            return 180.0;
        const int a = SectorAngle(code, 3);
        // With "-20045" the angles 135 to 225 stay and 100 becomes 180.
        return A > 180 + a || A < 180 - a ? 180.0 : A;
    }
    if (code.startsWith(QLatin1String("-30"))) {
        if (code.size() != 9)
            return 0.0;
        const int a = SectorAngle(code, 3);
        const int b = SectorAngle(code, 6);
        if (a < A && A < 180 - b)
            return 0.0;
        if (180 + b < A && A < 360 - a)
            return 180.0;
        return A;
    }
    return A;
}

} // namespace

double SlewIntoWorkingArea(const QString& code, double angle)
{
    const int n = StrToIntDef(code, 0);
    if (n < -1)
        return SlewIntoSector(code, angle);
    switch (n) {
    case 1:
        return 0.0;
    case 2:
        return 180.0;
    case 3:
        return angle != 0.0 && angle != 180.0 ? 0.0 : angle;
    case 4:
        return 135.0 < angle && angle < 225.0 ? 0.0 : angle;
    case 5:
        return angle < 135.0 || angle > 225.0 ? 180.0 : angle;
    default:
        return angle;
    }
}

} // namespace velmarond
