#pragma once
// The outline of a load body in the 2D views, drawn from its sizes in whole
// pixels. The plan of the body runs along x (its length) and across y (its
// width); the hook sits at (CenterX, CenterZ) of the plan, the screen point
// (x0, y0). Seen from the side, the outline stands between the screen y y0
// (the body's top plane) and y0 + its height.
//
// Plan points, before the turn: P0 to P3 the corners, P4 the middle, P5 and
// P6 the middles of the long sides, P7 and P8 those of the ends. Which
// corner edge a side view shows is coded 0 to 3 by the turned corners; at
// an exact quarter turn no corner is in front and there is no code.
class TCanvas;

namespace velmarond {

struct LoadOutlinePixels
{
    int Type = 0;  // the load shape, 0 to 5; others draw nothing
    int Length = 0;
    int Height = 0;
    int Width = 0;
    int CenterX = 0;
    int CenterZ = 0;
};

// With the canvas's pen and brush as they are; angle in degrees.
void DrawLoadOutline(TCanvas& canvas, const LoadOutlinePixels& body, double x0, double y0, double angle,
                     bool topView);

} // namespace velmarond
