#pragma once
// The scale of a printed 2D view: fitted to what the view shows of the
// plan, so that a view on a tall page is not mostly sky and a site wider
// than the window's view is not cut. On the screen the window's grid
// dimension sets the scale (PlanViewDrawing.h); on paper the content does.
#include <optional>
#include <vector>

namespace velmarond {

// What one view shows of the plan, in world units along the view's
// horizontal axis and down its canvas (heights are negative in the front,
// left and rotation views, as the canvas's rows grow downward).
struct ViewContent
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    // The size the printed scale holds: the content's own or, for views
    // printed side by side at one scale, the largest of theirs.
    double fitWidth = 0.0;
    double fitHeight = 0.0;

    double CentreX() const { return (left + right) * 0.5; }
    double CentreY() const { return (top + bottom) * 0.5; }
};

// Pixels per world unit at which the content's fit size takes nine tenths
// of the drawable width or height, whichever is reached first; never more
// than ten times the window's zoom (a single small object is not blown up
// to fill a page). The window's zoom for content without a size.
double PrintedViewZoom(const ViewContent& content, double drawableWidth, double drawableHeight,
                       double windowZoom);

// The grid dimension of a printed view whose drawable area reaches
// halfWidth world units either side of its middle: ten grid steps, the
// step the least of 1, 2 or 5 times a power of ten metres (unitFactor
// world units a metre) for which that reaches halfWidth; so the grid keeps
// ten to twenty-five steps across as on the screen, on round numbers.
double PrintedHalfWidth(double halfWidth, double unitFactor);

// Views printed side by side share the largest fit size, so they print at
// one scale; views without content keep the window's scale.
void PrintAtOneScale(std::vector<std::optional<ViewContent>>& views);

} // namespace velmarond
