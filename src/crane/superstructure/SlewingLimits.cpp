#include "crane/superstructure/SlewingLimits.h"

#include "core/NumberText.h"

#include <cmath>

namespace velmarond {

namespace {

constexpr int kOverRearOnly = 1;
constexpr int kOverFrontOnly = 2;
constexpr int kFrontAndRear = 3;
constexpr int kNotOverFront = 4;
constexpr int kOnlyOverFront = 5;
constexpr int kNotOverHalfFront = 6;

bool Inside(double low, double value, double high)
{
    return low < value && value < high;
}

// A three-digit sector number of the code, from the 0-based position.
int SectorNumber(const QString& code, int position)
{
    return StrToIntDef(code.mid(position, 3), 0);
}

// The same direction within one turn: 0 to below 360. The limits of
// extreme sector numbers ("-10000" stops at 360 - 0), angles beyond a turn
// and steps of a turn or more land outside it; an angle that is no number
// becomes 0.
double WithinOneTurn(double angle)
{
    if (!std::isfinite(angle))
        return 0.0;
    double a = std::fmod(angle, 360.0);
    if (a < 0.0)
        a += 360.0;
    // A tiny negative remainder rounds up to a whole turn.
    return a >= 360.0 ? 0.0 : a;
}

// The step itself: down from 0 goes to 360 - step, up to 360 goes to 0.
double Stepped(SlewDirection direction, double angle, double step)
{
    if (direction == SlewDirection::Up) {
        const double a = angle - step;
        return a < 0.0 ? 360.0 - step : a;
    }
    const double a = angle + step;
    return a >= 360.0 ? 0.0 : a;
}

void Stop(SlewStepResult& result, double angle)
{
    result.Angle = angle;
    result.Beep = true;
}

// "-10xxx": the sector between x and 360 - x is closed.
void LimitRearSector(SlewDirection direction, int x, SlewStepResult& result)
{
    if (Inside(x, result.Angle, 360.0 - x))
        Stop(result, direction == SlewDirection::Up ? 360.0 - x : x);
}

// "-20xxx": only 180 - x to 180 + x is open.
void LimitFrontSector(SlewDirection direction, int x, SlewStepResult& result)
{
    if (result.Angle > 180.0 + x || result.Angle < 180.0 - x)
        Stop(result, direction == SlewDirection::Up ? 180.0 - x : 180.0 + x);
}

// "-30xxxyyy": 360 - x through x and 180 - y to 180 + y are open. A step
// into a closed sector jumps across it to the next open one, without beep.
void LimitTwoSectors(SlewDirection direction, double step, int x, int y, SlewStepResult& result)
{
    const double a = result.Angle;
    if (direction == SlewDirection::Up) {
        const double before = a + step;
        if (Inside(180.0 + y, a, 360.0 - x))
            result.Angle = before > 360.0 - x ? 360.0 - x : 180.0 + y;
        else if (Inside(x, a, 180.0 - y))
            result.Angle = before >= 180.0 - y ? x : 180.0 - y;
        return;
    }
    const double before = a - step;
    if (Inside(x, a, 180.0 - y))
        result.Angle = before < x ? x : 180.0 - y;
    else if (Inside(180.0 + y, a, 360.0 - x))
        result.Angle = before < 180.0 + y ? 180.0 + y : 360.0 - x;
}

void LimitSectorCode(SlewDirection direction, double step, const QString& code, SlewStepResult& result)
{
    const auto wrongLength = [&result]() {
        result.Beep = true;
        result.MalformedCode = true;
    };
    if (code.startsWith(QLatin1String("-10"))) {
        if (code.size() != 6)
            return wrongLength();
        LimitRearSector(direction, SectorNumber(code, 3), result);
    } else if (code.startsWith(QLatin1String("-20"))) {
        if (code.size() != 6)
            return wrongLength();
        LimitFrontSector(direction, SectorNumber(code, 3), result);
    } else if (code.startsWith(QLatin1String("-30"))) {
        if (code.size() != 9)
            return wrongLength();
        LimitTwoSectors(direction, step, SectorNumber(code, 3), SectorNumber(code, 6), result);
    }
}

void LimitAreaCode(SlewDirection direction, int code, SlewStepResult& result)
{
    const bool up = direction == SlewDirection::Up;
    const double a = result.Angle;
    if (code == kNotOverFront && Inside(135.0, a, 225.0))
        Stop(result, up ? 225.0 : 135.0);
    else if (code == kOnlyOverFront && (a < 135.0 || a > 225.0))
        Stop(result, up ? 135.0 : 225.0);
    else if (code == kNotOverHalfFront && Inside(90.0, a, 270.0))
        Stop(result, up ? 270.0 : 90.0);
}

bool InSectorCode(double a, const QString& code)
{
    if (code.startsWith(QLatin1String("-10")) && code.size() == 6) {
        const int x = SectorNumber(code, 3);
        return !Inside(x, a, 360.0 - x);
    }
    if (code.startsWith(QLatin1String("-20")) && code.size() == 6) {
        const int x = SectorNumber(code, 3);
        return a >= 180.0 - x && a <= 180.0 + x;
    }
    if (code.startsWith(QLatin1String("-30")) && code.size() == 9) {
        const int x = SectorNumber(code, 3);
        const int y = SectorNumber(code, 6);
        return !Inside(x, a, 180.0 - y) && !Inside(180.0 + y, a, 360.0 - x);
    }
    return true;
}

} // namespace

bool SlewAngleInWorkingArea(double angle, const QString& workingArea)
{
    const QString code = workingArea.trimmed();
    const int area = WorkingAreaCode(code);
    const double a = WithinOneTurn(angle);
    switch (area) {
    case kOverRearOnly: return a == 0.0;
    case kOverFrontOnly: return a == 180.0;
    case kFrontAndRear: return a == 0.0 || a == 180.0;
    case kNotOverFront: return !Inside(135.0, a, 225.0);
    case kOnlyOverFront: return a >= 135.0 && a <= 225.0;
    case kNotOverHalfFront: return !Inside(90.0, a, 270.0);
    default: break;
    }
    return area < -1 ? InSectorCode(a, code) : true;
}

int WorkingAreaCode(const QString& workingArea)
{
    return StrToIntDef(workingArea, -1);
}

SlewStepResult SlewStep(SlewDirection direction, double angle, double step, const QString& workingArea)
{
    const QString code = workingArea.trimmed();
    const int area = WorkingAreaCode(code);
    SlewStepResult result;
    const double from = WithinOneTurn(angle);
    if (area == kFrontAndRear) {
        result.Angle = from == 0.0 ? 180.0 : 0.0;
        return result;
    }
    result.Angle = WithinOneTurn(Stepped(direction, from, step));
    if (area < -1)
        LimitSectorCode(direction, step, code, result);
    else
        LimitAreaCode(direction, area, result);
    result.Angle = WithinOneTurn(result.Angle);
    return result;
}

} // namespace velmarond
