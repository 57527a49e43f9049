#pragma once
// What the plan window keeps between the mouse events of its crane views:
// the pointer's pixels and world points of the gesture under way, the guide
// lines' place, the pan and the picture waiting to be placed. A view's
// cursor is part of the state too: a press in a ruler band or with the hand
// cursor starts a pan, and the release reads it again to end one.
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <QPoint>

namespace velmarond {

// The cursors of the crane views, by the numbers the plan window uses.
enum ViewCursor : int {
    crDefault = 0,
    crArrow = -2,
    crCross = -3,
    crSizeNS = -7,
    crSizeWE = -9,
    crHandPoint = -21,
};

// Mouse buttons as the views report them.
enum ViewButton : int { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// The world point of a tool's rubber band: start, current end, and the
// point of the finishing release; whether a band is shown; whether the
// next click of the polyline tools begins a new polyline.
struct BandState
{
    cVector3D DownPoint;
    cVector3D LastPoint;
    cVector3D DragDelta;
    bool DrawingActive = false;
    bool PolygonPending = false;
};

// Where the guide lines were drawn last: none, or outside every view.
inline const cVector2D kMouseLineOutside(-10000.0, -10000.0);

struct ViewInputState
{
    // 0 none, 1 file, 2 clipboard, 3 scanner or camera.
    int PictureSource = 0;
    // The view of the last press (an index of the six crane views), -1 none.
    int ActiveView = -1;
    // Select tool: the frame corner in pixels, or the world offset of a
    // dragged object; drawing tools: the release point.
    BandState Band;
    cVector2D GripPoint;
    cVector2D MouseLinePos{-1000000.0, -1000000.0};
    // The point the coordinate panels show, rounded to their two decimals:
    // the rubber bands end there.
    cVector2D DisplayedPoint;
    QPoint DownPixel;
    cVector3D DownViewOffset;
    bool Panning = false;
    bool SkipNextMouseDown = false;
    // The select tool holds a picked object.
    bool ObjectGrabbed = false;
};

} // namespace velmarond
