#pragma once
// The limits a load chart's radius range puts on the boom: the largest
// main boom angle that keeps the hook at or beyond the smallest radius, and
// the range of a luffing jib's angle between the two radii.
namespace velmarond {

struct BoomLimitInput
{
    double minRadius = 0.0;
    double maxRadius = 0.0;
    double mainLength = 0.0;     // M
    double addOnLength = 0.0;    // A
    double jibLength = 0.0;      // J
    double jibAngle = 0.0;       // the jib's angle
    double jibAngle2 = 0.0;      // the luffing jib's own offset
    double mainAngle = 0.0;      // the main boom's angle
    double angleDistance = 0.0;  // of the selected boom length
    double pivotX = 0.0;         // "Boom.RotationPoint.X"
};

// False when the boom type has no main-angle limit, when a short jib type
// has no main or jib length, or when the limit does not compute.
bool MaxMainAngle(int boomType, const BoomLimitInput& in, double& maxAngle);

struct AngleRange
{
    double lower = 0.0;
    double upper = 0.0;
};

// The luffing jib's angle range; false when it does not compute.
bool LuffingJibAngleRange(const BoomLimitInput& in, AngleRange& range);

} // namespace velmarond
