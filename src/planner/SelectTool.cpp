/*
 * Turns press, move and release in a plan view into picking, dragging or frame selection. The
 * methods are static and share their state through ViewInput: Press sets DownPoint, clears
 * DragDelta and sets ObjectGrabbed on a hit, Move chooses by that flag between dragging and a
 * frame, and Release applies the result. DragDelta changes meaning on the way: a world offset
 * while objects are dragged, a pixel corner while a frame is drawn, a world corner once the frame
 * is released. Feedback is removed by drawing it again with unchanged values, so each redraw must
 * come before the state is updated.
 */
#include "planner/SelectTool.h"

#include "planner/DrawingToolBand.h"
#include "planner/IPlanViewSurfaces.h"
#include "planner/IViewInputWindow.h"
#include "planner/ViewInput.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/cBaseObject.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"

namespace velmarond {

namespace {

constexpr TColor kFramePen = 0xFF0000;
constexpr TColor kFrameBrush = 0x87FFD5;

cObjectList* Objects(ViewInput& input)
{
    return input.Plan().DrawLayer ? input.Plan().DrawLayer->GetObjectList() : nullptr;
}

// True for exactly one selected object that is locked; a locked object among several does not
// count.
bool OnlyLockedSelected(const cObjectList& list)
{
    if (list.GetSelectedCount() != 1)
        return false;
    const cBaseObject* object = list.GetObject(list.GetFirstSelected());
    return object && object->IsLocked();
}

// Reads DragDelta as pixels, which holds only while a frame is being drawn.
QPoint FramePoint(const cVector3D& delta)
{
    return QPoint(static_cast<int>(delta.x), static_cast<int>(delta.y));
}

void DrawSelected(ViewInput& input, int view, cObjectList& list)
{
    ViewInputState& s = input.State();
    auto& surfaces = input.Window().Surfaces();
    using S = IPlanViewSurfaces;
    input.Plan().DrawLayer->DrawSelectedObjects(
        &list, input.Canvas(view), surfaces.Canvas(S::FourFront), surfaces.Canvas(S::FourLeft),
        surfaces.Canvas(S::FourTop), cVector2D(s.Band.DragDelta.x, s.Band.DragDelta.y), s.GripPoint,
        ViewInput::ViewNumber(view), &input.Window());
}

} // namespace

void SelectTool::DrawFrame(TCanvas* canvas, QPoint a, QPoint b)
{
    if (!canvas)
        return;
    TCanvas& c = *canvas;
    c.Pen().SetWidth(1);
    c.Pen().SetStyle(TPenStyle::Dot);
    c.Pen().SetColor(kFramePen);
    // Not-xor undoes itself when the same rectangle is drawn again. Only the pen's style is put
    // back below; its mode and colours stay on the canvas.
    c.Pen().SetMode(TPenMode::NotXor);
    c.Brush().SetStyle(TBrushStyle::Solid);
    c.Brush().SetColor(kFrameBrush);
    c.Rectangle(a.x(), a.y(), b.x(), b.y());
    c.Pen().SetStyle(TPenStyle::Solid);
}

void SelectTool::Press(ViewInput& input, int view, QPoint pixel)
{
    ViewInputState& s = input.State();
    s.Band.DownPoint = input.WorldPoint(view, pixel);
    s.Band.DragDelta = cVector3D();
    cObjectList* list = Objects(input);
    cDraw* layer = input.Plan().DrawLayer;
    // A list exists only with a layer, so testing the list first makes the use of layer->Zoom
    // valid. On a miss nothing is grabbed here, and a following drag draws a frame.
    if (!list || !list->SelectAt(input.Canvas(view), cVector2D(s.Band.DownPoint.x, s.Band.DownPoint.y), layer->Zoom,
                                 ViewInput::ViewNumber(view)))
        return;
    s.GripPoint = layer->GetEditReferencePoint(list->GetFirstSelected());
    s.ObjectGrabbed = true;
    input.SyncLayerFlags();
    input.Window().RefreshAll();
}

bool SelectTool::Move(ViewInput& input, int view, bool leftHeld, QPoint pixel)
{
    ViewInputState& s = input.State();
    cObjectList* list = Objects(input);
    if (!list)
        return true;
    // Once the pointer has gone far enough, the grab is given up and the same call goes on into
    // the frame branch. DownPoint is taken again from the press pixel, and DragDelta must be zero
    // for the frame to start afresh.
    if (s.ObjectGrabbed && OnlyLockedSelected(*list) && DrawingToolBand::FarEnough(s.DownPixel, pixel)) {
        s.ObjectGrabbed = false;
        s.Band.DownPoint = input.WorldPoint(view, s.DownPixel);
        s.Band.DragDelta = cVector3D();
        input.SyncLayerFlags();
    }
    if (!s.ObjectGrabbed && leftHeld) {
        if (view != s.ActiveView)
            return false;
        const cVector3D pointer = input.WorldPoint(view, pixel);
        const QPoint anchor = input.PixelOf(view, s.Band.DownPoint.x, s.Band.DownPoint.y);
        // A zero DragDelta means that no frame is drawn yet. Setting it to the anchor makes the
        // first erasing call draw an empty frame.
        if (s.Band.DragDelta.x == 0.0 && s.Band.DragDelta.y == 0.0)
            s.Band.DragDelta = cVector3D(anchor.x(), anchor.y(), 0.0);
        TCanvas* canvas = input.Canvas(view);
        // Erases the former frame before the corner moves. With anchor (100, 80), old corner (150,
        // 120) and new corner (160, 130), the first call takes away 100,80 to 150,120 and the
        // second draws 100,80 to 160,130.
        DrawFrame(canvas, anchor, FramePoint(s.Band.DragDelta));
        const QPoint corner = input.PixelOf(view, pointer.x, pointer.y);
        s.Band.DragDelta = cVector3D(corner.x(), corner.y(), 0.0);
        DrawFrame(canvas, anchor, corner);
    }
    if (s.ObjectGrabbed) {
        if (view != s.ActiveView)
            return false;
        if (list->GetSelectedCount() > 0) {
            const cVector3D pointer = input.WorldPoint(view, pixel);
            // Draws over the old feedback with the old grip and offset, so it has to precede both
            // assignments below.
            DrawSelected(input, view, *list);
            s.GripPoint = cVector2D(pointer.x, pointer.y);
            // Measured from the press, not from the last move: a press at x 10 and moves to 12 and
            // 15 give 2, then 5.
            s.Band.DragDelta = cVector3D(pointer.x - s.Band.DownPoint.x, pointer.y - s.Band.DownPoint.y, 0.0);
            DrawSelected(input, view, *list);
        }
    }
    return true;
}

bool SelectTool::Release(ViewInput& input, int view, int button, QPoint pixel)
{
    ViewInputState& s = input.State();
    cObjectList* list = Objects(input);
    cPlaner& plan = input.Plan();
    if (s.ObjectGrabbed) {
        if (list && list->GetSelectedCount() > 0) {
            plan.Modified = true;
            const cVector3D pointer = input.WorldPoint(view, pixel);
            plan.DrawLayer->ApplyEditToSelected(cVector2D(s.Band.DragDelta.x, s.Band.DragDelta.y),
                                                cVector2D(pointer.x, pointer.y), ViewInput::ViewNumber(view));
            s.ObjectGrabbed = false;
            input.SyncLayerFlags();
            input.HideLabels();
            input.Window().RefreshAll();
        }
        s.ActiveView = -1;
        return true;
    }
    // After a click without a move DragDelta is still zero, so no frame selection takes place.
    if (button == mbLeft && s.Band.DragDelta.x != 0.0 && s.Band.DragDelta.y != 0.0 && list) {
        // Replaces the pixel corner by a world point, to match DownPoint in the call below.
        s.Band.DragDelta = input.WorldPoint(view, pixel);
        list->SelectInRect(s.Band.DownPoint.x, s.Band.DownPoint.y, s.Band.DragDelta.x, s.Band.DragDelta.y,
                           ViewInput::ViewNumber(view));
    }
    s.ActiveView = -1;
    s.ObjectGrabbed = false;
    input.SyncLayerFlags();
    input.Window().RefreshAll();
    return true;
}

} // namespace velmarond
