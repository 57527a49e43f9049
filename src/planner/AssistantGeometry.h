#pragma once
// The project assistant's side-view geometry: the borderlines (obstacles
// between the crane and the load, in the vertical plane through the slewing
// axis and the load), which of them steers the crane search, and how the
// sketch fits the lift into its view. Lengths are in the crane database's
// length unit, pixels truncated toward zero where they are drawn.
#include "core/cVector2D.h"

#include <vector>

namespace velmarond {

struct AssistantBorderline
{
    double distance = 0.0;  // slewing axis to the near face
    double length = 0.0;    // extent away from the crane
    double height = 0.0;
};

// The borderline the boom must clear: among those whose near face lies
// within the radius, the one seen steepest from the slewing axis at ground
// level (atan2 of height and distance; a face on the axis stands at 90°).
// The first of equal angles wins; a borderline of no height, or behind the
// axis, never does. -1 when none counts.
int CriticalBorderline(const std::vector<AssistantBorderline>& borderlines, double radius);

// What the sketch must show: the radius, every point of the found booms and
// every borderline's far top corner; at least 10 high.
struct SketchExtents
{
    double maxX = 0.0;
    double maxY = 10.0;

    explicit SketchExtents(double radius) : maxX(radius) {}
    void Include(double x, double y);
    void Include(const std::vector<cVector2D>& points);
    void Include(const AssistantBorderline& borderline);
};

// Scale (pixels per length unit), the slewing axis' and the load's pixel x,
// and the ground line's pixel y, on a view of width x height pixels.
struct SketchFrame
{
    double scale = 0.0;
    double axisX = 0.0;
    double loadX = 0.0;
    int groundY = 0;

    // The side-view point (x along the lift, y above ground) in pixels.
    double PixelX(double x) const { return axisX + x * scale; }
    double PixelY(double y) const { return groundY - y * scale; }
};

// A taller lift than it is long is fitted by its height and centred; else
// by the radius on both sides of the axis and the far reach, or, with the
// chassis length known, by chassis, radius and reach from the left edge.
SketchFrame FitSketch(int width, int height, double radius, double chassisLength, const SketchExtents& extents);

} // namespace velmarond
