/*
 * Scales lengths to whole pixels within ±kMaxViewPixels, tests values against that same bound, and
 * converts fixed metric sizes to feet for databaseUnit 1.
 */
#include "crane/undercarriage/ViewPixels.h"

#include "app/cApp.h"
#include "core/DegreeMath.h"

#include <algorithm>
#include <cmath>

namespace velmarond {

int ViewPixels(double length, double scale)
{
    return std::clamp(TruncToInt(length * scale), -kMaxViewPixels, kMaxViewPixels);
}

bool InViewRange(double pixels)
{
    return std::abs(pixels) <= kMaxViewPixels;
}

double FixedLength(double metres, int databaseUnit)
{
    return databaseUnit == 1 ? cApp::MetersToFeet(metres) : metres;
}

} // namespace velmarond
