#pragma once
// The select tool in the crane views: a press picks a drawing object (or
// clears the selection), a drag moves, resizes or turns the picked objects
// with not-xor feedback, or draws a selection frame; the release applies
// the drag or selects the objects of the view inside the frame. A locked
// object, alone in the selection, turns a drag into a frame.
#include <QPoint>

class TCanvas;

namespace velmarond {

class ViewInput;

class SelectTool
{
public:
    static void Press(ViewInput& input, int view, QPoint pixel);
    // False when the move handler stops here (another view than the one
    // of the press).
    static bool Move(ViewInput& input, int view, bool leftHeld, QPoint pixel);
    // False when the release handler stops here.
    static bool Release(ViewInput& input, int view, int button, QPoint pixel);

    // The selection frame's corners, pen and brush; drawn twice it is gone.
    static void DrawFrame(TCanvas* canvas, QPoint a, QPoint b);
};

} // namespace velmarond
