/*
 * Carries a drag of the active crane through press, update and release, all sharing the input's
 * ViewInputState. Press stores the start pixel and world point, and Update redraws the outline
 * between them and the latest point. Apply then shifts the site and the view offset and hands back
 * to the select tool. Apply reads Band.DragDelta, which Press and Update don't write, so it must
 * be set before the release gets here.
 */
#include "planner/MoveCraneTool.h"

#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "planner/DrawingToolBand.h"
#include "planner/IViewInputWindow.h"
#include "planner/ViewInput.h"
#include "planner/cPlaner.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"

namespace velmarond {

namespace {

const cTerrain* TerrainOf(const cPlaner& plan)
{
    return plan.OpenGL && plan.OpenGL->GetScene() ? plan.OpenGL->GetScene()->GetTerrain() : nullptr;
}

bool Differ(const cVector3D& a, const cVector3D& b)
{
    return a.x != b.x || a.y != b.y || a.z != b.z;
}

} // namespace

void MoveCraneTool::Press(ViewInput& input, int view, QPoint pixel)
{
    ViewInputState& s = input.State();
    int x = pixel.x();
    int y = pixel.y();
    input.Plan().GetViewOriginPixel(input.Canvas(view), ViewInput::ViewNumber(view), input.Client(view), &x, &y);
    s.DownPixel = QPoint(x, y);
    s.Band.DownPoint = input.WorldPoint(view, pixel);
    s.Band.LastPoint = s.Band.DownPoint;
}

void MoveCraneTool::Update(ViewInput& input, int view, const cVector3D& last)
{
    BandState& band = input.State().Band;
    const DrawingTarget target = input.Target(view);
    // In NotXor mode a second drawing over the same pixels restores them, so one lambda both shows
    // and removes the outline.
    const auto draw = [&] {
        target.drawShape(target.canvas, DrawingToolBand::kToolMoveCrane, band.DownPoint, band.LastPoint,
                         TPenMode::NotXor);
    };
    // Removes the outline at the old LastPoint, so this must run before LastPoint is overwritten.
    // Right after Press both points are equal and nothing has been drawn yet.
    if (Differ(band.LastPoint, band.DownPoint))
        draw();
    band.LastPoint = last;
    draw();
}

void MoveCraneTool::Apply(ViewInput& input, int view, QPoint pixel)
{
    cPlaner& plan = input.Plan();
    ViewInputState& s = input.State();
    const cVector3D p = s.Band.DragDelta;
    const cTerrain* terrain = TerrainOf(plan);
    const int number = ViewInput::ViewNumber(view);
    // Height change of the terrain between the crane and its new place, negated: 2.5 at p.x and
    // 1.0 at 0 give t = -1.5.
    const double t = terrain ? -(terrain->GetHeightAt(number, p.x) - terrain->GetHeightAt(number, 0.0)) : 0.0;
    const TRect client = input.Client(view);
    const int h = input.RulerBand(view);
    const double dX = ViewInput::PanPercent(pixel.x() - s.DownPixel.x(), client.Width(), h);
    const double dY = ViewInput::PanPercent(pixel.y() - s.DownPixel.y(), client.Height(), h);
    cVector3D& origin = plan.OriginCoordinate;
    cVector3D& offset = plan.ViewOffset;
    switch (number) {
    case 1:
        origin.x -= p.x;
        origin.y -= p.y;
        plan.ShiftSite(-p.x, -p.y, t, number);
        plan.Cranes->MoveCranesToActiveOrigin(terrain, -p.x, -p.y, 1);
        offset.x += dX;
        offset.z += dY;
        break;
    case 0:
        origin.x -= p.x;
        plan.ShiftSite(-p.x, 0.0, t, number);
        plan.Cranes->MoveCranesToActiveOrigin(terrain, -p.x, 0.0, 0);
        offset.x += dX;
        break;
    case 2:
        // The horizontal axis of this view is the plan's y: p.x = 3 lowers origin.y by 3, and the
        // pixel movement goes to offset.z. No terrain height is applied here.
        origin.y -= p.x;
        plan.ShiftSite(-p.x, 0.0, 0.0, number);
        plan.Cranes->MoveCranesToActiveOrigin(terrain, -p.x, 0.0, 2);
        offset.z += dX;
        break;
    default:
        break;
    }
    s.ObjectGrabbed = false;
    s.Band.DrawingActive = false;
    input.SyncLayerFlags();
    if (terrain)
        input.Window().ShowTerrainLength1(FormatFloat(QStringLiteral("0.00"), terrain->GetLength1()));
    input.Window().SelectTool();
}

} // namespace velmarond
