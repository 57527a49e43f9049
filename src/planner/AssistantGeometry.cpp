/*
 * Picks the obstacle that steers the crane search and computes how the sketch maps lengths to
 * pixels. The caller gathers everything to be shown in a SketchExtents first, since FitSketch
 * derives the scale from its maxima.
 */
#include "planner/AssistantGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmarond {

int CriticalBorderline(const std::vector<AssistantBorderline>& borderlines, double radius)
{
    int critical = -1;
    double steepest = 0.0;
    for (int i = 0; i < int(borderlines.size()); ++i) {
        const AssistantBorderline& b = borderlines[size_t(i)];
        if (b.distance > radius || b.distance < 0.0)
            continue;
        const double angle = std::atan2(b.height, b.distance) * 180.0 / std::numbers::pi;
        // Strictly greater, from a start of 0: at 10 out and 10 high (45°), a later borderline at
        // 5 and 8 (58°) takes over, an equal one does not.
        if (angle > steepest) {
            steepest = angle;
            critical = i;
        }
    }
    return critical;
}

void SketchExtents::Include(double x, double y)
{
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void SketchExtents::Include(const std::vector<cVector2D>& points)
{
    for (const cVector2D& p : points)
        Include(p.x, p.y);
}

void SketchExtents::Include(const AssistantBorderline& borderline)
{
    Include(borderline.distance + borderline.length, borderline.height);
}

SketchFrame FitSketch(int width, int height, double radius, double chassisLength, const SketchExtents& extents)
{
    SketchFrame frame;
    frame.groundY = (height / 5) * 4;
    if (extents.maxX < extents.maxY) {
        // With height 500 and maxY 40 the scale is 7.8125: the top lies 312.5 pixels above the
        // ground line at 400.
        frame.scale = height / (0.2 * extents.maxY * 8.0);
        frame.axisX = width / 2 - extents.maxX * 0.5 * frame.scale;
    } else if (chassisLength == 0.0) {
        frame.scale = width / (radius * 2.0 + extents.maxX);
        frame.axisX = width / 2 - extents.maxX * 0.5 * frame.scale;
    } else {
        frame.scale = width / (chassisLength + radius + extents.maxX);
        frame.axisX = chassisLength * frame.scale;
    }
    frame.loadX = radius * frame.scale + frame.axisX;
    return frame;
}

} // namespace velmarond
