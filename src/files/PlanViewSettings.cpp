/*
 * Compares a file's unit system with the program's and applies a rotation angle to the drawing
 * layer and the window's track bar together.
 */
#include "files/PlanViewSettings.h"

#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "site/cDraw.h"

#include <algorithm>
#include <cmath>

namespace velmarond {

namespace {

constexpr double kRotationMax = 360.0;

} // namespace

bool RefuseOtherUnit(const cPlanerServices& services, int fileUnit, PlanLoadResult& result)
{
    const bool fileImperial = fileUnit == 1;
    // Without a DatabaseUnit service the program counts as metric.
    const bool programImperial = services.DatabaseUnit && services.DatabaseUnit() == 1;
    if (fileImperial == programImperial)
        return false;
    result.outcome = PlanLoadResult::Refused;
    result.MessageKey = QStringLiteral("msg.wrong.unit.planeropen");
    if (services.UnitSystemName) {
        result.Argument = services.UnitSystemName(fileImperial ? 1 : 0);
        result.Argument2 = services.UnitSystemName(programImperial ? 1 : 0);
    }
    return true;
}

void ApplyRotationAngle(cPlaner& plan, double angle)
{
    plan.DrawLayer->ViewAngle = angle;
    const double whole = std::trunc(angle);
    const int position = std::isfinite(whole) ? static_cast<int>(std::clamp(whole, 0.0, kRotationMax)) : 0;
    IPlanerWindow& window = *plan.OwnerForm;
    // With the bar at 0, an angle of 12.7 moves it to 12 and the angle becomes 12. With the bar at
    // 12 already, nothing moves and the angle stays 12.7. An angle of 400 gives position 360.
    if (position == window.RotationPosition())
        return;
    window.SetRotationPosition(position);
    window.SetRotateAutomatically(false);
    plan.DrawLayer->ViewAngle = position;
}

} // namespace velmarond
