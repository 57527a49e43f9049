#include "crane/undercarriage/ViewPixels.h"

#include "app/cApp.h"
#include "core/DegreeMath.h"

#include <algorithm>

namespace velmarond {

namespace {
constexpr int kMaxPixels = 1 << 24;
}

int ViewPixels(double length, double scale)
{
    return std::clamp(TruncToInt(length * scale), -kMaxPixels, kMaxPixels);
}

double FixedLength(double metres, int databaseUnit)
{
    return databaseUnit == 1 ? cApp::MetersToFeet(metres) : metres;
}

} // namespace velmarond
