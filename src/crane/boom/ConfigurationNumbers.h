#pragma once
// Numbers of a load-chart configuration as the crane keys hold them: the
// display texts of the choice lists, which a plan file writes back rounded
// (lengths, heights and angles with up to three decimals, counterweights
// and angles the planner sets with one). Matching against the crane
// database therefore compares numbers, never texts; which stored number a
// rounded one binds is the rule of ConfigurationMatch.h.
#include "db/SqlValue.h"

#include <QString>

namespace velmarond {

// Half a unit of the third decimal: lengths, heights, outrigger bases, codes.
inline constexpr double kThreeDecimalTolerance = 0.0005;
// Half a unit of the first decimal: counterweights and angles.
inline constexpr double kOneDecimalTolerance = 0.05;

// Added to every tolerance: the binary error of the decimal texts.
inline constexpr double kNumberNoise = 1e-9;

bool SameNumber(double a, double b, double tolerance);

// A configuration text as a number, in the display or the "." form, spaces
// around allowed; false for empty text and anything that is no number.
bool ReadConfigurationNumber(const QString& text, double& value);
// The bound form of a configuration number: an integer when it has no
// fraction part, as the statement text would have given it.
SqlValue NumberValue(double value);

} // namespace velmarond
