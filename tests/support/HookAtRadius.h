#pragma once
// A boom's hook put at a radius to a hair, for tests of the figures shown
// beside it. The boom keeps its angle in tenths of a degree, which leaves
// the hook up to a few centimetres off; its pivot moves the rest.
#include "crane/boom/cKranBoom.h"
#include "planner/AssistantPlacement.h"

#include <cmath>
#include <optional>

namespace testsupport {

// The hook of `boom` at `radius`, the pivot moved from `pivotX`; false when
// the boom reaches the radius at no angle or the pivot finds no place.
inline bool PutHookAt(cKranBoom& boom, double radius, double pivotX)
{
    const auto hookWithPivot = [&boom](double x) {
        boom.SetRotationPointX(x);
        boom.Invalidate3D();
        return boom.GetRadius();
    };
    hookWithPivot(pivotX);
    const std::optional<double> angle = velmarond::HookAngleForRadius(boom.GetGeometryValues(), radius);
    if (!angle)
        return false;
    boom.SetMainAngle(*angle);
    constexpr double kStep = 0.01;
    double x = pivotX;
    for (int i = 0; i < 8 && hookWithPivot(x) != radius; ++i) {
        const double slope = (hookWithPivot(x + kStep) - hookWithPivot(x)) / kStep;
        x -= (hookWithPivot(x) - radius) / slope;
    }
    return std::fabs(hookWithPivot(x) - radius) < 1e-12;
}

} // namespace testsupport
