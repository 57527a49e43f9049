#pragma once
// The grid and the two rulers of a plan view. Step values are whole
// multiples k * step of the grid step, k bounded by the view's rectangle,
// so no step, zoom or rectangle makes the drawing loop for ever.
#include "platform/TRect.h"

#include <QString>
#include <vector>

class TCanvas;

namespace velmarond {

// The values k * step inside low..high (both included): the run
// 0, -step, -2 step, ... first and step, 2 step, ... second, or, with
// ascendingFirst, 0, step, ... first and -step, ... second. Empty for a
// step that is no positive number or an empty range.
std::vector<double> GridSteps(double step, double low, double high, bool ascendingFirst);

// The step values of one view: horizontal xs and vertical vs in pixels
// over the zoom, relative to the view's world origin.
struct GridLayout
{
    std::vector<double> xs;
    std::vector<double> vs;
    double step = 0.0;  // world units
    double zoom = 0.0;
    double half = 0.0;  // half a step in pixels
    TRect rect;
    bool topView = false;

    bool Empty() const { return xs.empty() || vs.empty(); }
};

// The layout of a step in world units over the rectangle; empty when a
// step is shorter than minStepPixels on the screen.
GridLayout MakeGridLayout(double step, double zoom, const TRect& rect, bool topView,
                          double minStepPixels);

// Silver lines at every step, light green ones halfway between.
void DrawGridLines(TCanvas& canvas, const GridLayout& grid);
// Black points at the steps and halfway between, in one batch.
void DrawGridPoints(TCanvas& canvas, const GridLayout& grid);
// The ruler bands along the left and the bottom edge, bandWidth wide, with
// ticks, half ticks and value labels; spacing is the user's grid size,
// whose text sizes the labels. Every step has its tick; the labels are
// thinned to every RulerLabelStride-th step (the origin's among them), and
// a label that would run past its band's end is left out.
void DrawRulers(TCanvas& canvas, const GridLayout& grid, int bandWidth, double spacing,
                const QString& unitText);

// The least of 1, 2, 5, 10, 20, 50 ... steps of stepPixels that hold a
// label `room` pixels long (the widest label and the gap before the next);
// 0 when none does.
int RulerLabelStride(int room, double stepPixels);

} // namespace velmarond
