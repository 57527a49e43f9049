#pragma once
// The terrain in the 2D plan views: in the top view lines across the view at
// the breaks with hatching on the slopes; in the front, side and free-angle
// views a section polygon of the ground, filled and outlined.
#include "core/cColor.h"
#include "scene/TerrainProfile.h"

class IDrawLayer;
class TCanvas;
struct TRect;

namespace velmarond {

struct TerrainColors
{
    TColor line = 0;
    TColor fill = 0;
};

// Views: 0 front, 1 top, 2 left side, 4 under the angle (degrees); pass 0
// before the cranes, 1 after them (the top view draws once and ignores it).
// Pen and brush end white brush and black pen.
void DrawTerrain2D(const TerrainProfile& profile, const TerrainColors& colors, IDrawLayer& draw,
                   TCanvas& canvas, int view, const TRect& rectangle, double angle, int pass);

// The colour of a visible slope face: one integer subtraction on the colour
// value, so a channel below its share borrows from the next.
constexpr TColor SlopeFaceColor(TColor fill) { return fill - 0x28140A; }

} // namespace velmarond
