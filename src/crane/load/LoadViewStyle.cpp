/*
 * Copies the drawing options into a style and picks the rope width by crane type, converting a
 * fixed width in metres to feet when the unit is 1.
 */
#include "crane/load/LoadViewStyle.h"

#include "app/cApp.h"
#include "app/cOptions.h"

namespace velmarond {

namespace {
constexpr int kMiniCrane = 3;
constexpr double kMiniCraneRopeWidth = 0.02;
} // namespace

double FixedLengthInUnit(double metres, int unit)
{
    return unit == 1 ? cApp::MetersToFeet(metres) : metres;
}

LoadViewStyle LoadViewStyle::FromOptions(const cOptions& options, int unit)
{
    LoadViewStyle style;
    style.RopeWidth = options.GetRopeWidth();
    style.OutlineWidth = options.GetLoadWidth();
    style.AntiTwoBlockDistance = options.GetMoveAntiTwoBlockSwitch();
    style.RopeColor = options.GetRopeColor();
    style.RiggingColor = options.GetRiggingColor();
    style.OutlineColor = options.GetLoadLineColor();
    style.Unit = unit;
    return style;
}

double LoadViewStyle::RopeWidthFor(int craneType) const
{
    // Crane type 3 ignores the rope width from the options and gets 0.02, or about 0.066 when Unit
    // is 1.
    return craneType == kMiniCrane ? FixedLengthInUnit(kMiniCraneRopeWidth, Unit) : RopeWidth;
}

} // namespace velmarond
