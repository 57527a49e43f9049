/*
 * Turns presses, moves and releases in the measurements view into selecting, dragging and drawing
 * on the active crane's sketch. A press records where the gesture began and, with the select tool,
 * whether an object was grabbed; moves then draw a band, a selection frame or the drag feedback,
 * and the release commits the result to the sketch. The gesture lives in the shared
 * ViewInputState, so the three handlers depend on running in that order. They load the sketch's
 * transform before they draw or hit-test, and do nothing while the active crane has no usable
 * sketch.
 */
#include "planner/MeasurementsViewInput.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "planner/DrawingToolBand.h"
#include "planner/SelectTool.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/DrawingOptions.h"
#include "site/cBaseObject.h"
#include "site/cDraw.h"
#include "site/cMeasurementEntities.h"
#include "site/cObjectList.h"

#include <cmath>

namespace velmarond {

namespace {

using Band = DrawingToolBand;
using Label = IMeasurementsViewWindow::Label;

// Kinds whose drag shows no measure labels.
bool MovesWithoutLabels(int type)
{
    return type == 9 || type == 3 || type == 4;
}

} // namespace

// Plan, window and state are kept by reference and not owned, so they must outlive this object.
MeasurementsViewInput::MeasurementsViewInput(cPlaner& plan, IMeasurementsViewWindow& window, ViewInputState& state)
    : m_plan(plan), m_window(window), m_state(state)
{
}

// Looked up anew on every call, so a change of the active crane takes effect at once. Null without
// a crane collection or an active crane.
cKranMeasurementsView* MeasurementsViewInput::Sketch() const
{
    const cKran* crane = m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
    return crane ? crane->GetMeasurementsView() : nullptr;
}

// Null also when the sketch's entities are not cMeasurementEntities. The mouse handlers use this
// as their test for whether there is anything to work on.
cObjectList* MeasurementsViewInput::Entities() const
{
    cKranMeasurementsView* sketch = Sketch();
    auto* entities = sketch ? dynamic_cast<cMeasurementEntities*>(&sketch->GetEntities()) : nullptr;
    return entities ? &entities->GetObjectList() : nullptr;
}

// Takes the origin off and divides by the scale: with origin 100 and scale 20, pixel 150 becomes
// 2.5. Both sketch axes lie in x and y, z stays 0. Without a sketch or a positive scale the result
// is the zero point.
cVector3D MeasurementsViewInput::WorldPoint(QPoint pixel) const
{
    const cKranMeasurementsView* sketch = Sketch();
    if (!sketch || !(sketch->Scale > 0.0))
        return {};
    return cVector3D((pixel.x() - sketch->OriginX) / sketch->Scale, (pixel.y() - sketch->OriginY) / sketch->Scale,
                     0.0);
}

// Scales without adding the origin, because LoadTransform has moved the canvas's viewport origin
// there: at scale 20, 2.5 gives 50 and not the view pixel 150. It is therefore not the inverse of
// WorldPoint. Values that are not finite give the point (0, 0), since lround has no defined result
// for them.
QPoint MeasurementsViewInput::PixelOf(double x, double z) const
{
    const cKranMeasurementsView* sketch = Sketch();
    if (!sketch || !std::isfinite(x * sketch->Scale) || !std::isfinite(z * sketch->Scale))
        return {};
    return QPoint(static_cast<int>(std::lround(x * sketch->Scale)), static_cast<int>(std::lround(z * sketch->Scale)));
}

// The drawing layer and the view's canvas take the sketch's transform.
void MeasurementsViewInput::LoadTransform()
{
    // Not checked for null: callers must have found Entities() non-null first.
    const cKranMeasurementsView* sketch = Sketch();
    if (cDraw* layer = m_plan.DrawLayer) {
        layer->OffsetX = sketch->OriginX;
        layer->OffsetY = sketch->OriginY;
        // The sketch has a single vertical origin, which serves both the layer's Y and Z offsets.
        layer->OffsetZ = sketch->OriginY;
        layer->Zoom = sketch->Scale;
    }
    if (TCanvas* canvas = m_window.ViewCanvas())
        canvas->SetViewportOrigin(QPoint(static_cast<int>(std::lround(sketch->OriginX)),
                                         static_cast<int>(std::lround(sketch->OriginY))));
}

// Bundles what the tool band needs to draw and add objects here. It holds plain pointers to the
// canvas, the sketch and its list, so it is built for each use and not kept beyond the event.
DrawingTarget MeasurementsViewInput::Target()
{
    DrawingTarget target;
    target.canvas = m_window.ViewCanvas();
    target.view = kSketchView;
    target.objects = Entities();
    cPlaner* plan = &m_plan;
    target.drawShape = [plan](TCanvas* canvas, int tool, const cVector3D& a, const cVector3D& b, TPenMode mode) {
        const cOptions& options = DrawingOptions();
        plan->ToolDrag(canvas, tool, a, b, mode, false, -1, kSketchView, options.GetDrawingLineColor(),
                       options.GetDrawingLineWidth(), 0.0);
    };
    cKranMeasurementsView* sketch = Sketch();
    cObjectList* list = target.objects;
    // A successful AddEntity is taken to have put the new object at the end of the list, so the
    // last one is handed back. Null means that nothing was added.
    target.addObject = [sketch, list](int tool, const cVector3D& a, const cVector3D& b,
                                      const QString& text) -> cBaseObject* {
        if (!sketch || !list || !sketch->AddEntity(tool, kSketchView, a, b, text))
            return nullptr;
        return list->GetObject(list->Count() - 1);
    };
    return target;
}

// ---- press ---------------------------------------------------------------

void MeasurementsViewInput::MouseDown(int button, QPoint pixel)
{
    cObjectList* list = Entities();
    if (!list)
        return;
    m_window.SetContextMenu(false);
    LoadTransform();
    // With a drawing tool the press only notes this pixel; BandMove starts the band from it once
    // the pointer has moved far enough.
    m_state.DownPixel = pixel;
    if (m_plan.Tool == Band::kToolSelect) {
        m_window.SetContextMenu(true);
        if (button == mbLeft) {
            BandState& band = m_state.Band;
            band.DownPoint = WorldPoint(pixel);
            // A zero delta also tells FrameMove that no frame has been drawn yet, so it has to be
            // cleared on each press with the select tool's left button.
            band.DragDelta.x = band.DragDelta.y = 0.0;
            // Hit-testing uses the layer's zoom, which LoadTransform has just set from the sketch.
            if (list->SelectAt(m_window.ViewCanvas(), cVector2D(band.DownPoint.x, band.DownPoint.y),
                               m_plan.DrawLayer->Zoom, kSketchView)) {
                m_state.GripPoint = cVector2D(0.0, 0.0);
                m_state.ObjectGrabbed = true;
                m_window.RefreshAll();
            }
        }
    }
    PanelSwitch(false);
}

// ---- move ----------------------------------------------------------------

void MeasurementsViewInput::MouseMove(bool leftHeld, QPoint pixel)
{
    cObjectList* list = Entities();
    if (!list)
        return;
    LoadTransform();
    // Has to come before BandMove, which ends the band on the DisplayedPoint stored here.
    ShowCoordinates(pixel);
    BandMove(leftHeld, pixel);
    const int tool = m_plan.Tool;
    BandState& band = m_state.Band;
    // Waiting for a real movement lets a plain click still select a locked object. Clearing
    // ObjectGrabbed here, ahead of the two tests below, makes this same move start the selection
    // frame from the press point.
    if (list->GetSelectedCount() == 1 && m_state.ObjectGrabbed && Band::FarEnough(m_state.DownPixel, pixel)) {
        const cBaseObject* object = list->GetObject(list->GetFirstSelected());
        if (object && object->IsLocked()) {
            // A locked entity is not dragged: the gesture frames instead.
            m_state.ObjectGrabbed = false;
            band.DownPoint = WorldPoint(m_state.DownPixel);
            band.DragDelta.x = band.DragDelta.y = 0.0;
        }
    }
    if (!m_state.ObjectGrabbed && tool == Band::kToolSelect && leftHeld)
        FrameMove(pixel);
    if (m_state.ObjectGrabbed && tool == Band::kToolSelect && list->GetSelectedCount() > 0)
        GrabbedMove(pixel);
    PlaceLabels(pixel);
    m_window.RefreshView();
}

// The coordinate panels show two decimals; the bands end on what they show.
void MeasurementsViewInput::ShowCoordinates(QPoint pixel)
{
    const cVector3D world = WorldPoint(pixel);
    const QString x = FormatFloat(QStringLiteral("0.00"), world.x);
    const QString z = FormatFloat(QStringLiteral("0.00"), world.y);
    m_window.SetCoordinateTexts(x + QStringLiteral("  "), z + QStringLiteral("  "));
    // The shown text is read back so that a drawn figure has the very numbers the user saw: 1.6667
    // is shown as "1.67" and the band ends on 1.67.
    m_state.DisplayedPoint = cVector2D(StrToFloatLocale(x), StrToFloatLocale(z));
}

void MeasurementsViewInput::BandMove(bool leftHeld, QPoint pixel)
{
    const int tool = m_plan.Tool;
    BandState& band = m_state.Band;
    // The band starts at the press pixel and not at the present one, so the distance covered
    // before the threshold is not lost.
    if (!band.DrawingActive && leftHeld && tool != Band::kToolSelect && Band::FarEnough(m_state.DownPixel, pixel))
        Band::StartDrag(band, tool, WorldPoint(m_state.DownPixel));
    // The held button is not asked for here: a band once active follows the pointer with the
    // button up as well.
    if (!band.DrawingActive || tool == Band::kToolSelect)
        return;
    Band::Update(Target(), tool, band, cVector3D(m_state.DisplayedPoint.x, m_state.DisplayedPoint.y, 0.0));
    const BandCaptions captions = Band::Captions(band.DownPoint, band.LastPoint, DrawingLengthUnitText());
    m_window.SetLabelText(Label::HorizontalLabel, captions.horizontal);
    m_window.SetLabelText(Label::VerticalLabel, captions.vertical);
    m_window.SetLabelText(Label::LengthLabel, captions.length);
}

void MeasurementsViewInput::FrameMove(QPoint pixel)
{
    BandState& band = m_state.Band;
    const QPoint start = PixelOf(band.DownPoint.x, band.DownPoint.y);
    // While framing, DragDelta holds the last corner in canvas pixels and not a distance. On the
    // first move it is set to the start, so the first frame drawn has no extent.
    if (band.DragDelta.x == 0.0 && band.DragDelta.y == 0.0)
        band.DragDelta = cVector3D(start.x(), start.y(), 0.0);
    TCanvas* canvas = m_window.ViewCanvas();
    // The frame is drawn once more at the previous corner before it is drawn at the new one. The
    // two calls belong together, and the corner stored in between must be exactly the one drawn
    // last.
    SelectTool::DrawFrame(canvas, start, QPoint(static_cast<int>(band.DragDelta.x), static_cast<int>(band.DragDelta.y)));
    const cVector3D world = WorldPoint(pixel);
    const QPoint corner = PixelOf(world.x, world.y);
    band.DragDelta = cVector3D(corner.x(), corner.y(), 0.0);
    SelectTool::DrawFrame(canvas, start, corner);
}

// Draws from DragDelta and GripPoint as they stand, so a second call erases the first only if
// neither has changed in between.
void MeasurementsViewInput::DrawFeedback()
{
    m_plan.DrawLayer->DrawSelectedObjects(Entities(), m_window.ViewCanvas(), m_window.FourViewCanvas(0),
                                          m_window.FourViewCanvas(1), m_window.FourViewCanvas(2),
                                          cVector2D(m_state.Band.DragDelta.x, m_state.Band.DragDelta.y),
                                          m_state.GripPoint, kSketchView, &m_window);
}

// The feedback erased, the grip point and the delta to the pointer, the
// feedback drawn again.
void MeasurementsViewInput::GrabbedMove(QPoint pixel)
{
    // Must come before the new values are stored, as it has to repeat the last drawing exactly.
    DrawFeedback();
    const cVector3D world = WorldPoint(pixel);
    BandState& band = m_state.Band;
    m_state.GripPoint = cVector2D(world.x, world.y);
    // Here DragDelta is a distance in world units: pressed at 2.0 and now at 2.5 gives 0.5.
    band.DragDelta.x = m_state.GripPoint.x - band.DownPoint.x;
    band.DragDelta.y = m_state.GripPoint.y - band.DownPoint.y;
    DrawFeedback();
}

void MeasurementsViewInput::PlaceLabels(QPoint pixel)
{
    const int tool = m_plan.Tool;
    const cObjectList* list = Entities();
    const bool holding = m_state.ObjectGrabbed && tool == Band::kToolSelect;
    const int hit = list->GetHitMode();
    const int first = list->GetFirstSelected();
    // A crane move, the kinds named above and hit modes 1 and 10 go without labels. The check on
    // first keeps an empty selection from being looked up by index.
    if (tool == Band::kToolMoveCrane
        || (holding && ((first >= 0 && MovesWithoutLabels(list->GetObjectType(first))) || hit == 1 || hit == 10)))
        return;
    const QPoint lengthAt(pixel.x() + 15, pixel.y() + 10);
    // In this hit mode only the length label follows the pointer; the other two are neither moved
    // nor shown.
    if (holding && hit == 11) {
        m_window.MoveLabel(Label::LengthLabel, lengthAt);
        m_window.ShowLabel(Label::LengthLabel, true);
        return;
    }
    if (!holding && !(m_state.Band.DrawingActive && tool != Band::kToolSelect))
        return;
    m_window.MoveLabel(Label::LengthLabel, lengthAt);
    // The label's own size is taken off so that it ends beside the pointer: at pointer (200, 150)
    // a horizontal label 40 wide goes to (155, 160), and a vertical one 12 high to (205, 128).
    m_window.MoveLabel(Label::HorizontalLabel,
                       QPoint(pixel.x() - 5 - m_window.LabelSize(Label::HorizontalLabel).width(), lengthAt.y()));
    m_window.MoveLabel(Label::VerticalLabel,
                       QPoint(pixel.x() + 5, pixel.y() - 10 - m_window.LabelSize(Label::VerticalLabel).height()));
    for (Label label : {Label::LengthLabel, Label::HorizontalLabel, Label::VerticalLabel})
        m_window.ShowLabel(label, true);
}

void MeasurementsViewInput::HideLabels()
{
    for (Label label : {Label::LengthLabel, Label::HorizontalLabel, Label::VerticalLabel})
        m_window.ShowLabel(label, false);
}

// ---- release -------------------------------------------------------------

void MeasurementsViewInput::MouseUp(int button, QPoint pixel)
{
    if (!Entities())
        return;
    // A right-button release that ends panning with the hand tool only returns to the select tool;
    // it must not reach the drawing or selecting code.
    if (m_state.Panning && button == mbRight && m_window.HandDown()) {
        m_window.SelectTool();
        return;
    }
    if (m_plan.Tool != Band::kToolSelect) {
        // False means that a figure has ended and the drawing tool stays in use, so the grab flag
        // and the side panels are left as they are.
        if (!DrawingRelease(button, pixel))
            return;
    } else {
        SelectRelease(button, pixel);
    }
    m_state.ObjectGrabbed = false;
    PanelSwitch(false);
}

bool MeasurementsViewInput::DrawingRelease(int button, QPoint pixel)
{
    const int tool = m_plan.Tool;
    BandState& band = m_state.Band;
    // Read before Released, which receives the band by reference and may change it.
    const bool finishing = band.DrawingActive;
    if (finishing)
        m_plan.Modified = true;
    LoadTransform();
    switch (Band::Released(Target(), tool, band, button, WorldPoint(pixel))) {
    case Band::Release::LeaveTool:
        m_window.SelectTool();
        return true;
    case Band::Release::TextPlaced: {
        m_plan.Modified = true;
        m_window.SelectTool();
        cObjectList* list = Entities();
        // The text just placed is the last object in the list, as in the target's addObject.
        list->Select(list->Count() - 1);
        if (list->GetSelectedCount() > 0)
            PanelSwitch(true);
        m_window.RefreshAll();
        return true;
    }
    case Band::Release::FigureEnded:
        HideLabels();
        return false;
    case Band::Release::ObjectMade:
        m_state.ObjectGrabbed = false;
        HideLabels();
        m_window.RefreshAll();
        return true;
    default:
        return true;
    }
}

void MeasurementsViewInput::SelectRelease(int button, QPoint pixel)
{
    cObjectList* list = Entities();
    BandState& band = m_state.Band;
    LoadTransform();
    if (m_state.ObjectGrabbed) {
        if (list->GetSelectedCount() == 0)
            return;
        m_plan.Modified = true;
        const cVector3D current = WorldPoint(pixel);
        // The move is computed anew from the press point and the release point; the DragDelta of
        // the feedback is not used for it.
        Sketch()->DragSelected(cVector2D(band.DownPoint.x, band.DownPoint.y), cVector2D(current.x, current.y),
                               kSketchView);
        m_state.ObjectGrabbed = false;
        HideLabels();
        m_window.RefreshAll();
        return;
    }
    // After a press DragDelta is zero until FrameMove stores a corner, so a click without movement
    // selects nothing by rectangle.
    if (button == mbLeft && band.DragDelta.x != 0.0 && band.DragDelta.y != 0.0) {
        // From here DragDelta holds the release point in world units, because SelectInRect is
        // given DownPoint in those units too.
        band.DragDelta = WorldPoint(pixel);
        list->SelectInRect(band.DownPoint.x, band.DownPoint.y, band.DragDelta.x, band.DragDelta.y, kSketchView);
    }
    m_window.RefreshAll();
}

// Also works without a sketch, which counts as nothing selected.
void MeasurementsViewInput::PanelSwitch(bool editText)
{
    const cObjectList* list = Entities();
    m_window.ShowSelectionPanels(list && list->GetSelectedCount() > 0, editText);
}

} // namespace velmarond
