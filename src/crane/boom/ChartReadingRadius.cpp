/*
 * Holds the chart's rounding step, one decimal, in a single place.
 */
#include "crane/boom/ChartReadingRadius.h"

#include "core/RoundedUpNumberText.h"

namespace velmarond {

double ChartReadingRadius(double radius)
{
    return RoundedUpAt(radius, 1);
}

} // namespace velmarond
