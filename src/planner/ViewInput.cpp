/*
 * Turns mouse events of the plan window's views into world points and passes them to the select,
 * drawing or crane tool chosen in the plan. A press stores view, pixel and view offset; moves
 * update cursor, guide lines, coordinates and the rubber band from them; the release lets the tool
 * finish and clears the gesture. The drawing layer holds the pixel mapping of one view at a time,
 * so that view's origin must be set before pixels are converted. The band and grab flags live in
 * the input state and are copied to the layer, so a change to them needs a sync afterwards.
 */
#include "planner/ViewInput.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "planner/IPlanViewSurfaces.h"
#include "planner/IViewInputWindow.h"
#include "planner/MoveCraneTool.h"
#include "planner/SelectTool.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/DrawingOptions.h"
#include "site/ObjectKinds.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"

#include <array>

namespace velmarond {

namespace {

using Band = DrawingToolBand;

// A line coordinate that lies outside every view.
constexpr int kOutside = -10000;

// The cursor last set by UpdateCursor decides whether a left press pans, so a new cursor that
// should pan has to be added here.
bool IsPanCursor(int cursor)
{
    return cursor == crSizeNS || cursor == crSizeWE || cursor == crHandPoint;
}

// Leaves out the hand: a ruler cursor still lets the guide lines follow the pointer and ends its
// pan on release, while the hand takes other paths in MouseMove and MouseUp.
bool IsRulerCursor(int cursor)
{
    return cursor == crSizeNS || cursor == crSizeWE;
}

// The value as the coordinate panels show it, read back.
double Displayed(double value)
{
    // Going through the text makes the number equal to what the user reads: 12.346 is shown as
    // 12.35 and comes back as 12.35. Text that can't be read gives 0.
    return StrToFloatDef(FormatFloat(QStringLiteral("0.00"), value), 0.0);
}

} // namespace

int ViewInput::ViewNumber(int view)
{
    // Left and top swap places between the two numberings: index 1 (left) gives 2 and index 2
    // (top) gives 1, and the four-view page repeats this for 3 to 5. Any other index gives -1,
    // which IsTopView takes as not a top view.
    static constexpr std::array<int, kViewCount> numbers = {0, 2, 1, 0, 2, 1};
    return IsView(view) ? numbers[view] : -1;
}

// The result is signed and in percent of the drawing area: 50 pixels over a size of 440 with a
// band of 40 give 50 / 400 * 100 = 12.5.
double ViewInput::PanPercent(int pixels, int size, int band)
{
    const int area = size - band;
    // A view without drawing area keeps its offset: no division by zero
    // may reach the plan.
    return area > 0 ? pixels / static_cast<double>(area) * 100.0 : 0.0;
}

ViewInput::ViewInput(cPlaner& plan, IViewInputWindow& window) : m_plan(plan), m_window(window) {}

TCanvas* ViewInput::Canvas(int view)
{
    // The cast relies on the Surface values having the same order as the view indexes.
    return IsView(view) ? m_window.Surfaces().Canvas(static_cast<IPlanViewSurfaces::Surface>(view)) : nullptr;
}

TRect ViewInput::Client(int view)
{
    return IsView(view) ? m_window.Surfaces().Client(static_cast<IPlanViewSurfaces::Surface>(view)) : TRect();
}

// Without a canvas or drawing layer the band is 0, so no pixel inside the view counts as ruler.
int ViewInput::RulerBand(int view)
{
    TCanvas* canvas = Canvas(view);
    return canvas && m_plan.DrawLayer ? m_plan.DrawLayer->PrepareLabelFont(canvas) : 0;
}

// Points the layer's shared mapping at this view. Drawing guide lines in other views moves it
// away, so callers set it again before converting; without a canvas the old mapping stays.
void ViewInput::SetOrigin(int view)
{
    if (TCanvas* canvas = Canvas(view))
        m_plan.SetViewOrigin(canvas, ViewNumber(view), Client(view), nullptr);
}

cVector3D ViewInput::WorldPoint(int view, QPoint pixel)
{
    SetOrigin(view);
    const cDraw* layer = m_plan.DrawLayer;
    if (!layer)
        return {};
    // The vertical of a top view is depth, yet it is returned in y and z stays 0. Code using the
    // point must therefore read y as world Z in views 2 and 5.
    const double v = IsTopView(view) ? layer->PixelToWorldZ(pixel.y()) : layer->PixelToWorldY(pixel.y());
    return cVector3D(layer->PixelToWorldX(pixel.x()), v, 0.0);
}

// Unlike WorldPoint this sets no origin: the layer must already be set to the same view, or the
// pixels belong to another one.
QPoint ViewInput::PixelOf(int view, double h, double v) const
{
    const cDraw* layer = m_plan.DrawLayer;
    if (!layer)
        return {};
    return QPoint(layer->WorldToPixelX(h), IsTopView(view) ? layer->WorldToPixelZ(v) : layer->WorldToPixelY(v));
}

// Built afresh for each use, since canvas and object list are looked up now. The callbacks capture
// the plan and the view number but not this object, so they depend on the plan's lifetime only.
DrawingTarget ViewInput::Target(int view)
{
    DrawingTarget target;
    target.canvas = Canvas(view);
    target.view = ViewNumber(view);
    cDraw* layer = m_plan.DrawLayer;
    target.objects = layer ? layer->GetObjectList() : nullptr;
    const int number = target.view;
    cPlaner* plan = &m_plan;
    target.drawShape = [plan, number](TCanvas* canvas, int tool, const cVector3D& a, const cVector3D& b,
                                      TPenMode mode) {
        // The options are read at each draw, so a changed line colour or width takes effect at the
        // next one.
        const cOptions& options = DrawingOptions();
        plan->ToolDrag(canvas, tool, a, b, mode, false, -1, number, options.GetDrawingLineColor(),
                       options.GetDrawingLineWidth(), 0.0);
    };
    target.addObject = [plan, number](int tool, const cVector3D& a, const cVector3D& b,
                                      const QString& text) -> cBaseObject* {
        // The plan counts as modified even if there is no layer and null is returned.
        plan->Modified = true;
        return plan->DrawLayer ? plan->DrawLayer->AddObject(tool, number, a, b, text) : nullptr;
    };
    return target;
}

// The layer has its own copies of these flags, so call this after changing DrawingActive or
// ObjectGrabbed; otherwise it goes on with the old gesture.
void ViewInput::SyncLayerFlags()
{
    if (cDraw* layer = m_plan.DrawLayer) {
        layer->ToolDragging = m_state.Band.DrawingActive;
        layer->ObjectMoving = m_state.ObjectGrabbed;
    }
}

void ViewInput::HideLabels()
{
    for (auto label : {IViewInputWindow::LengthLabel, IViewInputWindow::HorizontalLabel,
                       IViewInputWindow::VerticalLabel})
        m_window.ShowLabel(label, false);
}

// Drops a waiting picture, band, grab and pan so that the new tool doesn't continue the old one's
// gesture. The flags are cleared before the sync, which would otherwise copy the old values to the
// layer.
void ViewInput::ToolChosen()
{
    m_state.PictureSource = 0;
    m_state.Band.DrawingActive = false;
    m_state.ObjectGrabbed = false;
    m_state.Panning = false;
    HideLabels();
    SyncLayerFlags();
}

// ---- press ---------------------------------------------------------------

void ViewInput::MouseDown(int view, int button, QPoint pixel)
{
    // Swallows exactly one press, and does so before popups, active view or tool are touched.
    if (m_state.SkipNextMouseDown) {
        m_state.SkipNextMouseDown = false;
        return;
    }
    m_window.SetViewPopups(false);
    if (!IsView(view))
        return;
    // View, origin and pixel are set before the pan and the tools are tried, because Pan measures
    // from DownPixel and the tools convert pixels with this origin.
    m_state.ActiveView = view;
    SetOrigin(view);
    m_state.DownPixel = pixel;
    if (StartPan(view, button))
        return;
    const int tool = m_plan.Tool;
    // With a band already showing, a further press doesn't start the crane move again; the release
    // that follows decides what happens.
    if (tool == Band::kToolMoveCrane && !m_state.Band.DrawingActive)
        MoveCraneTool::Press(*this, view, pixel);
    if (tool == Band::kToolSelect) {
        // Popups were switched off above and come back for the select tool only, so a right press
        // with another tool opens none.
        m_window.SetViewPopups(true);
        if (button == mbLeft)
            SelectTool::Press(*this, view, pixel);
    }
    if (tool == Band::kToolPicture)
        m_window.OpenPictureFile(view);
    CommonEnd();
    SyncLayerFlags();
}

bool ViewInput::StartPan(int view, int button)
{
    if (button != mbLeft || !IsPanCursor(m_window.Cursor(view)))
        return false;
    m_state.Panning = true;
    // The offset at the press is kept because Pan adds the whole distance to it rather than adding
    // up single moves.
    m_state.DownViewOffset = m_plan.ViewOffset;
    return true;
}

void ViewInput::CommonEnd()
{
    const cObjectList* list = m_plan.DrawLayer ? m_plan.DrawLayer->GetObjectList() : nullptr;
    m_window.ShowSelectionPanels(list && list->GetSelectedCount() > 0, false);
}

// ---- move ----------------------------------------------------------------

void ViewInput::MouseMove(int view, bool leftHeld, QPoint pixel)
{
    if (!IsView(view))
        return;
    // The cursor is frozen during a pan: leaving the ruler band would otherwise change the cursor,
    // and with it the axis that Pan shifts.
    if (!m_state.Panning)
        UpdateCursor(view, pixel);
    if (m_state.Panning && leftHeld && Pan(view, leftHeld, pixel))
        return;
    const int cursor = m_window.Cursor(view);
    if (cursor == crHandPoint)
        return;
    // Drawing at the old place takes the old lines away, so this call must come before
    // MouseLinePos changes; the second call draws them at the new place.
    UpdateMouseLines(view);
    m_state.MouseLinePos = [&] {
        const cVector3D p = WorldPoint(view, pixel);
        return cVector2D(p.x, p.y);
    }();
    UpdateMouseLines(view);
    // Over a ruler only the guide lines follow; coordinates, tool and labels keep their last
    // state.
    if (IsRulerCursor(cursor))
        return;
    // Must run before BandMove, which ends the band at the DisplayedPoint set here.
    ShowCoordinates(view, pixel);
    if (m_plan.Tool != Band::kToolSelect) {
        // A band belongs to the view it was started in; moves over another view leave it as it is.
        if (m_state.Band.DrawingActive && view != m_state.ActiveView)
            return;
        BandMove(view, leftHeld, pixel);
    } else if (!SelectTool::Move(*this, view, leftHeld, pixel)) {
        return;
    }
    PlaceLabels(pixel);
    SyncLayerFlags();
    RefreshAfterMove(view);
}

void ViewInput::UpdateCursor(int view, QPoint pixel)
{
    const int h = RulerBand(view);
    const TRect client = Client(view);
    int cursor = crDefault;
    // The order settles overlaps: in the lower left corner the left ruler wins, and both rulers
    // win over the cross and the hand, so a pan can start while a band is showing. With a height
    // of 300 and a band of 20, the lower ruler begins at y = 281.
    if (pixel.x() < h)
        cursor = crSizeNS;
    else if (pixel.y() > client.Height() - h)
        cursor = crSizeWE;
    else if (m_state.Band.DrawingActive)
        cursor = crCross;
    else if (m_window.HandDown())
        cursor = crHandPoint;
    m_window.SetCursor(view, cursor);
}

bool ViewInput::Pan(int view, bool /*leftHeld*/, QPoint pixel)
{
    // The cursor is read from the pressed view, since that is where the pan began, while the sizes
    // come from the view reporting the move.
    const int panView = IsView(m_state.ActiveView) ? m_state.ActiveView : view;
    const int cursor = m_window.Cursor(panView);
    const int h = RulerBand(view);
    const TRect client = Client(view);
    const double dh = PanPercent(pixel.x() - m_state.DownPixel.x(), client.Width(), h);
    const double dv = PanPercent(pixel.y() - m_state.DownPixel.y(), client.Height(), h);
    const int number = ViewNumber(view);
    cVector3D& offset = m_plan.ViewOffset;
    const cVector3D& from = m_state.DownViewOffset;
    // A view's across is world Z in the left view and X otherwise. Moving 40 pixels right in a
    // front view 820 wide with a band of 20 gives 40 / 800 * 100, so offset.x is its value at the
    // press plus 5.
    if (cursor == crHandPoint || cursor == crSizeWE) {
        if (number == 2)
            offset.z = from.z + dh;
        else
            offset.x = from.x + dh;
    }
    // The vertical is world Z in the top view and Y otherwise. The hand meets both conditions and
    // so shifts two axes at once.
    if (cursor == crHandPoint || cursor == crSizeNS) {
        if (number == 1)
            offset.z = from.z + dv;
        else
            offset.y = from.y + dv;
    }
    m_window.RefreshAll();
    return true;
}

void ViewInput::ShowCoordinates(int view, QPoint pixel)
{
    const cVector3D p = WorldPoint(view, pixel);
    const QString blanks = QStringLiteral("  ");
    m_window.SetCoordinateTexts(FormatFloat(QStringLiteral("0.00"), p.x) + blanks,
                                FormatFloat(QStringLiteral("0.00"), p.y) + blanks);
    // Keeps the rounded values, so that a band drawn to this point agrees with the numbers shown.
    m_state.DisplayedPoint = cVector2D(Displayed(p.x), Displayed(p.y));
}

void ViewInput::BandMove(int view, bool leftHeld, QPoint pixel)
{
    BandState& band = m_state.Band;
    const int tool = m_plan.Tool;
    // The band starts at the press pixel, not at the present one, so the distance needed to count
    // as a drag isn't lost from the figure.
    if (!band.DrawingActive && leftHeld && Band::FarEnough(m_state.DownPixel, pixel))
        Band::StartDrag(band, tool, WorldPoint(view, m_state.DownPixel));
    if (!band.DrawingActive)
        return;
    // The origin is the sender's again after the guide lines.
    SetOrigin(view);
    const cVector3D last(m_state.DisplayedPoint.x, m_state.DisplayedPoint.y, 0.0);
    // The crane move draws through its own tool and gets no measure captions.
    if (tool == Band::kToolMoveCrane) {
        MoveCraneTool::Update(*this, view, last);
        return;
    }
    Band::Update(Target(view), tool, band, last);
    // Read after Update, so that the captions measure the band's present end.
    const BandCaptions captions = Band::Captions(band.DownPoint, band.LastPoint, DrawingLengthUnitText());
    m_window.SetLabelText(IViewInputWindow::HorizontalLabel, captions.horizontal);
    m_window.SetLabelText(IViewInputWindow::VerticalLabel, captions.vertical);
    m_window.SetLabelText(IViewInputWindow::LengthLabel, captions.length);
}

void ViewInput::PlaceLabels(QPoint pixel)
{
    const int tool = m_plan.Tool;
    if (tool == Band::kToolMoveCrane)
        return;
    const bool holding = m_state.ObjectGrabbed && tool == Band::kToolSelect;
    if (holding) {
        const cObjectList* list = m_plan.DrawLayer ? m_plan.DrawLayer->GetObjectList() : nullptr;
        const int hit = list ? list->GetHitMode() : 0;
        const int type = list ? list->GetObjectType(list->GetFirstSelected()) : 0;
        // These object types and hit modes have no measures to place, so the labels are left
        // untouched.
        if (type == otText || type == otPolygone || type == otClosedPolygone || hit == 1 || hit == 10)
            return;
        // Hit mode 11 has a length only, so the other two labels are not shown.
        if (hit == 11) {
            m_window.ShowLabel(IViewInputWindow::LengthLabel, true);
            m_window.MoveLabel(IViewInputWindow::LengthLabel, pixel + QPoint(15, 10));
            return;
        }
    } else if (!(m_state.Band.DrawingActive && tool != Band::kToolSelect)) {
        return;
    }
    using L = IViewInputWindow;
    for (auto label : {L::LengthLabel, L::HorizontalLabel, L::VerticalLabel})
        m_window.ShowLabel(label, true);
    // With the pointer at (200, 100), the length goes to (215, 110), a horizontal label 40 wide to
    // (155, 110) and a vertical one 16 high to (205, 74). The label sizes depend on the texts,
    // which must be set before.
    const QPoint length = pixel + QPoint(15, 10);
    m_window.MoveLabel(L::LengthLabel, length);
    m_window.MoveLabel(L::HorizontalLabel,
                       QPoint(pixel.x() - 5 - m_window.LabelSize(L::HorizontalLabel).width(), length.y()));
    m_window.MoveLabel(L::VerticalLabel,
                       QPoint(pixel.x() + 5, pixel.y() - 10 - m_window.LabelSize(L::VerticalLabel).height()));
}

void ViewInput::RefreshAfterMove(int view)
{
    if (!IsFourView(view)) {
        m_window.RefreshView(view);
        return;
    }
    // The three views show the same plan from different sides, so a change made in one has to be
    // redrawn in the others.
    for (int v = 3; v < kViewCount; ++v)
        m_window.RefreshView(v);
}

// ---- guide lines ---------------------------------------------------------

void ViewInput::UpdateMouseLines(int view)
{
    if (!IsView(view) || !m_plan.DrawLayer)
        return;
    const double mx = m_state.MouseLinePos.x;
    const double my = m_state.MouseLinePos.y;
    // Takes functions instead of pixels because the conversion is valid only after SetViewOrigin
    // has set the layer to the target view.
    const auto draw = [&](int target, auto xOf, auto yOf) {
        TCanvas* canvas = Canvas(target);
        if (!canvas)
            return;
        TRect logical;
        m_plan.SetViewOrigin(canvas, ViewNumber(target), Client(target), &logical);
        const cDraw& layer = *m_plan.DrawLayer;
        m_plan.DrawLayer->DrawCursorLines(canvas, logical, xOf(layer), yOf(layer));
    };
    // Used for an axis the target doesn't share with the sender; it puts that line out of sight.
    const auto outside = [](const cDraw&) { return kOutside; };
    const auto hX = [mx](const cDraw& l) { return l.WorldToPixelX(mx); };
    const auto vY = [my](const cDraw& l) { return l.WorldToPixelY(my); };
    const auto vZ = [my](const cDraw& l) { return l.WorldToPixelZ(my); };
    switch (view) {
    case 3:  // four-view front: its x is the top view's, its height the left view's
        draw(5, hX, outside);
        draw(4, outside, vY);
        break;
    case 4:  // four-view left: its across is the top view's depth, its height the front's
        draw(5, outside, [mx](const cDraw& l) { return l.WorldToPixelZ(mx); });
        draw(3, outside, vY);
        break;
    case 5:  // four-view top: its depth is the left view's across, its x the front's
        draw(4, [my](const cDraw& l) { return l.WorldToPixelX(my); }, outside);
        draw(3, hX, outside);
        break;
    default:
        break;
    }
    // The sender comes last so that the layer is left with the sender's origin.
    if (IsTopView(view))
        draw(view, hX, vZ);
    else
        draw(view, hX, vY);
}

// ---- release -------------------------------------------------------------

void ViewInput::MouseUp(int view, int button, QPoint pixel)
{
    if (!IsView(view))
        return;
    if (m_state.Panning && button == mbRight && m_window.HandDown()) {
        m_window.SelectTool();
        return;
    }
    // The cursor of the pressed view is asked, as the release may come from another view.
    // Returning here keeps the release from the tool, so a band under way survives a ruler pan.
    if (m_state.Panning && IsView(m_state.ActiveView) && IsRulerCursor(m_window.Cursor(m_state.ActiveView))) {
        m_state.Panning = false;
        return;
    }
    const int tool = m_plan.Tool;
    if (tool == Band::kToolHand)
        return;
    if (tool == Band::kToolSelect) {
        // When the tool returns false, the grab, the layer flags and the panels are left as they
        // are.
        if (!SelectTool::Release(*this, view, button, pixel))
            return;
    } else {
        DrawingRelease(view, button, pixel);
        return;
    }
    m_state.ObjectGrabbed = false;
    SyncLayerFlags();
    CommonEnd();
}

void ViewInput::DrawingRelease(int view, int button, QPoint pixel)
{
    BandState& band = m_state.Band;
    const int tool = m_plan.Tool;
    // Remembered now because Released may change the flag, and the steps below depend on the state
    // before the release.
    const bool hadBand = band.DrawingActive;
    if (hadBand && view != m_state.ActiveView)
        return;
    // A click without a band may start one, so its view becomes the one whose moves BandMove
    // accepts.
    if (!hadBand && button != mbRight)
        m_state.ActiveView = view;
    if (hadBand)
        m_plan.Modified = true;
    const cVector3D point = WorldPoint(view, pixel);
    using R = Band::Release;
    const R result = Band::Released(Target(view), tool, band, button, point);
    SyncLayerFlags();
    switch (result) {
    case R::LeaveTool:
        m_window.SelectTool();
        break;
    case R::TextPlaced: {
        m_window.SelectTool();
        cObjectList* list = m_plan.DrawLayer->GetObjectList();
        // The text just added is taken to be the last entry of the list. The select tool is chosen
        // first, so that the selection is made under it.
        list->Select(list->Count() - 1);
        if (list->GetSelectedCount() > 0)
            m_window.ShowSelectionPanels(true, true);
        m_window.RefreshAll();
        break;
    }
    case R::FigureEnded:
        HideLabels();
        m_state.ActiveView = -1;
        if (tool == Band::kToolMoveCrane)
            m_window.SelectTool();
        m_window.RefreshAll();
        // Leaves before the polyline step below, which would set DrawingActive again after a left
        // release and revive the ended figure.
        return;
    case R::Measured:
    case R::ObjectMade:
        m_state.ObjectGrabbed = false;
        HideLabels();
        m_window.RefreshAll();
        break;
    case R::MoveCrane:
        MoveCraneTool::Apply(*this, view, pixel);
        break;
    case R::BandStarted:
    case R::PolylineGrew:
    case R::Ignored:
        break;
    }
    if (hadBand) {
        // A left release of a polyline tool only sets a corner: the band stays active and the view
        // stays reserved for the next one. Otherwise the gesture is over and no view is active.
        if (button == mbLeft && Band::IsPolylineTool(tool))
            band.DrawingActive = true;
        else
            m_state.ActiveView = -1;
    }
    m_state.ObjectGrabbed = false;
    SyncLayerFlags();
    CommonEnd();
}

// ---- leave, enter, exit --------------------------------------------------

void ViewInput::MouseLeave(int view)
{
    if (!IsView(view))
        return;
    // The next move first erases at the stored place, so it must lie outside the views once the
    // repaint has removed the lines.
    m_state.MouseLinePos = kMouseLineOutside;
    m_window.RefreshAll();
}

void ViewInput::MouseEnter(int view)
{
    // While the length label is shown a measurement is under way, and the labels must stay with
    // its view rather than jump to the one entered.
    if (IsView(view) && !m_window.LabelShown(IViewInputWindow::LengthLabel))
        m_window.SetLabelsParent(view);
}

void ViewInput::Exit(int view)
{
    if (IsView(view))
        m_window.RefreshAll();
}

} // namespace velmarond
