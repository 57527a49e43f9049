/*
 * Holds three independent decisions of the plan window, each worked out from its arguments alone.
 */
#include "planner/PlanWindowRules.h"

#include "core/NumberText.h"

#include <cmath>

namespace velmarond {

QString PlanWindowCaption(const QString& fileName, const QString& currentCaption, const QString& plannerText,
                          int windowNumber)
{
    if (!fileName.isEmpty())
        return currentCaption;
    return plannerText + QString::number(windowNumber);
}

int RotationFollowPosition(const QString& superstructureAngle, const QString& chassisAngle)
{
    const double sum = StrToFloatLocale(superstructureAngle) + StrToFloatLocale(chassisAngle);
    // Angle captions hold degrees; anything beyond a few turns is no angle.
    if (!std::isfinite(sum) || std::fabs(sum) > 1.0e6)
        return 0;
    // The range check above keeps this cast defined. 350.7 + 20.6 gives 371 and then 11; 800 gives
    // 440, and a negative sum stays negative.
    int position = static_cast<int>(std::trunc(sum));
    if (position > 360)
        position -= 360;
    return position;
}

PrinterChoice ChoosePrinter(const PrinterSetup& printers)
{
    PrinterChoice choice;
    if (printers.names.isEmpty())
        return choice;
    choice.index = printers.names.indexOf(printers.current);
    // A current printer missing from the list (index -1) is handled like none: the orientation
    // stays Unchanged.
    if (printers.current.isEmpty() || choice.index < 0) {
        choice.index = 0;
        choice.noDefault = true;
        return choice;
    }
    choice.orientation = printers.currentLandscape ? PrinterChoice::Landscape : PrinterChoice::Portrait;
    return choice;
}

} // namespace velmarond
