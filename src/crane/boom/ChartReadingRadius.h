#pragma once
// The radius a load chart is read at for a boom or hook radius: the next
// tenth of its unit up, so that a load is never read nearer the crane than
// its radius (10.53 is read at 10.6, 10.50 at 10.5, 10.04 at 10.1 even
// where the chart holds a row at 10.08). The look-up and every question
// whether a chart carries a lift at a radius ask the chart at this radius,
// so that a crane offered for a lift is one whose plan permits it.
#include "core/RoundedUpNumberText.h"

namespace velmarond {

// A radius within a nanometre above a tenth is that tenth: the floating
// noise of a radius computed onto a row must not step to the next row.
constexpr double kChartRadiusNoise = kRoundUpNoise;

double ChartReadingRadius(double radius);

} // namespace velmarond
