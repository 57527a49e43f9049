#include "crane/boom/ChartReadingRadius.h"

#include <cmath>

namespace velmarond {

namespace {

constexpr double kTenthsPerUnit = 10.0;

} // namespace

double ChartReadingRadius(double radius)
{
    if (!std::isfinite(radius))
        return radius;
    // The tenths are whole numbers, exact in a double, and their division
    // by ten is the double nearest to the tenth a chart's text gives.
    return std::ceil(radius * kTenthsPerUnit - kChartRadiusNoise * kTenthsPerUnit) / kTenthsPerUnit;
}

} // namespace velmarond
