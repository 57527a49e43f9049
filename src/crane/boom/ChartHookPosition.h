#pragma once
// Where the hook of one load-chart point hangs in the crane's side-view
// plane: x horizontal from the boom pivot toward the hook (the slewing axis
// lies at x = pivot x), y the height with the pivot at pivot y. The
// geometry follows the chart record's boom type.
#include "core/cVector3D.h"

namespace velmarond {

struct ChartHookInput
{
    int boomType = -1;
    double radius = 0.0;         // the point's radius; 1000 for the reach row
    double boomLength = 0.0;     // the point's boom length
    double angle = 0.0;          // the record's offset angle ("abgewinkelt")
    double angleTo = 0.0;        // its second angle ("abgewinkeltbis")
    double mainLength = 0.0;     // "hauptauslegerlaenge"
    double addOnLength = 0.0;    // "verlaengerung"
    double height = 0.0;         // "auslegerhoehe"
    double minHook = 0.0;        // "minhaken"
    double pivotX = 0.0;         // "Boom.RotationPoint.X"
    double pivotY = 0.0;         // "Boom.RotationPoint.Y"
    double jibAngle = 0.0;       // the boom's current jib angle
    double angleDistance = 0.0;  // the angle distance of the point's boom length
};

// (-1, -1, 0) for boom types without geometry here and for values that do
// not compute (no finite result); a coordinate that cannot be had is -1.
cVector3D ChartHookPosition(const ChartHookInput& in);

} // namespace velmarond
