/*
 * Joins number and unit with one space, none without a unit.
 */
#include "core/FigureText.h"

namespace velmarond {

QString WithUnit(const QString& number, const QString& unit)
{
    if (unit.isEmpty())
        return number;
    return number + QLatin1Char(' ') + unit;
}

} // namespace velmarond
