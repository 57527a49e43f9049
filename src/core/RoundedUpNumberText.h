#pragma once
// A figure shown rounded up at its last shown digit, for a radius shown
// beside the load the chart gives for it. The chart is read at the radius
// rounded up to its next tenth: a radius rounded to the nearest digit could
// name a radius the chart was not read at (3.004 shown "3.0" and read at
// 3.1), one rounded up reads the chart where the load was read.
#include <QString>

namespace velmarond {

// A value this close above a digit is that digit, as the chart look-up
// takes it: floating noise never rounds a radius up by a whole digit.
inline constexpr double kRoundUpNoise = 1e-9;

// The most decimals a FormatFloat pattern shows ("0.0#" 2, "0.00" 2, "0"
// 0): its "0" and "#" after the point of its first section.
int PatternDecimals(const QString& pattern);

// The value rounded up (toward plus infinity) at its `decimals`-th decimal;
// non-finite values as they are.
double RoundedUpAt(double value, int decimals);

// FormatFloat(pattern, value) of the value rounded up at the pattern's last
// decimal: 3.004 with "0.0#" is "3.01", 3.0000000001 is "3.0". The pattern
// is one of digits; the general format (an empty pattern) has no last
// digit to round up at.
QString FormatFloatRoundedUp(const QString& pattern, double value);

} // namespace velmarond
