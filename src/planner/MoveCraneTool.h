#pragma once
// The crane-move tool in the crane views. The active crane stays at the
// world origin: a move shifts everything else (the other cranes, the terrain
// edge, the drawing objects, the plan's origin coordinate) the other way and
// the view offset so that the crane is drawn where the mouse was released.
#include "core/cVector3D.h"

#include <QPoint>

namespace velmarond {

class ViewInput;

class MoveCraneTool
{
public:
    // The press: the drag is measured from the pixel of the view's origin.
    static void Press(ViewInput& input, int view, QPoint pixel);
    // The crane outline moved to `last`.
    static void Update(ViewInput& input, int view, const cVector3D& last);
    // The finishing release: the site moved under the crane by the release
    // point's world offset, then back to the select tool.
    static void Apply(ViewInput& input, int view, QPoint pixel);
};

} // namespace velmarond
