#pragma once
// The chart diagram: the side view of a crane with the hook positions of
// its chart points over the ground, each marked by whether the load on the
// hook can be lifted there - a green plus or a red stroke; for a
// self-erecting crane the areas under the points of the selected boom
// length, green where it can lift, yellow and orange beyond, and the rope.
#include "crane/boom/cKranChart.h"
#include "platform/TColor.h"
#include "platform/TRect.h"

#include <span>

class TCanvas;

namespace velmarond {

struct ChartDiagramInput
{
    std::span<const cKranChart::TLoad> loads;
    double maxRadius = 0.0;        // "Chart.MaxRadius"
    double maxLengthHeight = 0.0;  // "Chart.MaxLengthHeight"; 0: nothing to draw
    double pivotX = 0.0;           // "Boom.RotationPoint.X"
    double hookRadius = 0.0;       // "Boom.Radius"
    double hookHeight = 0.0;       // "Boom.RadiusHeight"
    int boomType = -1;
    double selectedBoomLength = -1.0;
    double totalLoad = 0.0;  // load, lifting beam, shackle, other weight and hook; infinite while one is unknown
    const cKranLines* lines = nullptr;
    TColor ropeColor = clBlack;
};

// The boom type whose chart is drawn as areas.
inline constexpr int kChartDiagramSelfErecting = 60;

// The chart's values, the weights on its boom's hook, the crane's lines.
ChartDiagramInput ChartDiagramInputOf(const cKranChart& chart, TColor ropeColor);

// Pixels per length unit of a diagram of w x h pixels.
double ChartDiagramScale(const ChartDiagramInput& in, int w, int h);

// Into the area of rect's width and height from the canvas's (0, 0): the
// ground as a strip of groundFillColor under a groundLineColor line, the
// slewing axis, the crane's lines and the chart points. Points without a
// hook position or with one that is no finite number are left out. The
// canvas's viewport origin, pen, brush and font are as before afterwards.
void DrawChartDiagram(TCanvas& canvas, TRect rect, TColor groundLineColor, TColor groundFillColor,
                      const ChartDiagramInput& in);

} // namespace velmarond
