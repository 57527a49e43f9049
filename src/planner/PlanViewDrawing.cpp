/*
 * Draws the plan's 2D views and the small help picture, and computes the mapping from world units
 * to pixels behind the views. For a view, ComputeTransform derives zoom and origin,
 * ApplyViewOrigin stores them in the drawing layer and moves the canvas origin, and DrawView then
 * paints from the background up to the rulers. The layer's zoom and offsets are shared state, so
 * the painting steps must come after ApplyViewOrigin. MeasureContent runs part of the same drawing
 * on a bounds canvas to learn the extent that FitTransform later fits into a rectangle.
 */
#include "planner/PlanViewDrawing.h"

#include "app/cOptions.h"
#include "core/DegreeMath.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/PlanRotation.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "platform/TBoundsCanvas.h"
#include "platform/TCanvas.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace velmarond {

namespace {

constexpr int kFrontView = 0;
constexpr int kTopView = 1;
constexpr int kLeftView = 2;
constexpr int kRotationView = 4;

constexpr double kFeetPerMetre = 3.28084;

// Pages of the window's view page control that carry the help view.
constexpr int kPageFront = 0;
// Page numbers are not view codes: the left side is page 1 but view 2, the top is page 2 but view
// 1. A page index must not be passed on as a view.
constexpr int kPageLeftSide = 1;
constexpr int kPageTop = 2;
constexpr int kPageRotationView = 4;

constexpr int kToolMoveCrane = 16;
// DrawTerrainAndCranes passes the same selection as a plain 2 for the front and top views;
// DrawCranesInTerrain uses 0 and 1 to split the cranes at the terrain's edge.
constexpr int kAllCranes = 2;
// Pixels per world unit at which a view's content is measured: fine enough
// for the whole pixels of the measure.
constexpr double kMeasureZoom = 100.0;
// Text height in world units of a dimension line's label while it is drawn.
constexpr double kPreviewLabelHeight = 0.7;
constexpr int kNoDimensions = -1;
constexpr int kNoRigging = -1;
constexpr TColor kArrowGreen = 0x008000;

// The turn by an angle, exact on the quarter turns: the sine of 360 degrees
// is no tiny negative number that would put a point one pixel off.
TPlanTurn ExactTurn(double angle)
{
    TPlanTurn turn = TPlanTurn::ByAngle(angle);
    // The computed sine of 360 degrees, about -2.4e-16, becomes 0.0, and a cosine within 1e-12 of
    // -1 becomes exactly -1.0, because copysign keeps the sign. A sine of 0.5 passes through
    // unchanged.
    for (double* v : {&turn.Sine, &turn.Cosine})
        *v = std::abs(*v) < 1e-12 ? 0.0 : std::abs(std::abs(*v) - 1.0) < 1e-12 ? std::copysign(1.0, *v) : *v;
    return turn;
}

bool IsPlanView(int view)
{
    return view == kFrontView || view == kTopView || view == kLeftView || view == kRotationView;
}

} // namespace

PlanViewDrawing::PlanViewDrawing(cPlaner& plan) : m_plan(plan) {}

cTerrain* PlanViewDrawing::Terrain() const
{
    // Null without a 3D view or a scene. The height calculations here then take the ground as
    // level at 0.
    return m_plan.OpenGL && m_plan.OpenGL->GetScene() ? m_plan.OpenGL->GetScene()->GetTerrain() : nullptr;
}

double PlanViewDrawing::UnitFactor() const
{
    // ApplicationUnit is a callable that may be unset, so it is tested before it is called; unset
    // counts as metric, with factor 1.
    const bool imperial = m_plan.Services().ApplicationUnit && m_plan.Services().ApplicationUnit() == 1;
    return imperial ? kFeetPerMetre : 1.0;
}

double PlanViewDrawing::HalfWidth() const
{
    // A grid dimension of 20 gives 20 with metric units and 65.6168 with imperial ones. OwnerForm
    // is used unchecked here: ComputeTransform tests it first.
    return m_plan.OwnerForm->GridDimension() * UnitFactor();
}

std::optional<PlanViewDrawing::Transform> PlanViewDrawing::ComputeTransform(TCanvas* canvas, int view,
                                                                            const TRect& rect,
                                                                            const ViewContent* fit) const
{
    if (!m_plan.OwnerForm || !canvas || !m_plan.DrawLayer)
        return std::nullopt;
    Transform t;
    // The value returned with the font is the strip kept free for the rulers at the left and the
    // bottom. It has to be known before the drawable size and everything derived from it.
    t.ruler = m_plan.DrawLayer->PrepareLabelFont(canvas);
    t.halfWidth = HalfWidth();
    const int drawable = rect.Right - t.ruler - rect.Left;
    // A hidden view has no width: no zoom that anything could divide by.
    if (drawable <= 0 || !(t.halfWidth > 0.0))
        return std::nullopt;
    // With a rectangle from 0 to 840, a ruler of 40 and a half width of 20, 800 pixels are
    // drawable and the zoom is 800 / 40 = 20 pixels per unit.
    t.zoom = drawable / (2.0 * t.halfWidth);
    // Other codes, 3 for example, leave with a zoom but no origin; GetViewOriginPixel tells them
    // apart by hasOrigin.
    if (!IsPlanView(view))
        return t;
    t.hasOrigin = true;
    if (fit) {
        FitTransform(t, view, rect, *fit);
        return t;
    }
    const cTerrain* terrain = Terrain();
    const double h = terrain ? terrain->GetHeightAt(view, 0.0) : 0.0;
    // One percent of the drawable size: ViewOffset is a percentage of the view, not a length. An
    // offset of 10 on 800 drawable pixels shifts the view by 80, whatever the zoom.
    const double ux = (rect.Width() - t.ruler) * 0.01;
    const double uy = (rect.Height() - t.ruler) * 0.01;
    const cVector3D& offset = m_plan.ViewOffset;
    // s x k, half the drawable width, without the rounding of the product.
    const double sideX = rect.Left + t.ruler + drawable * 0.5;
    const double groundY = rect.Bottom - t.ruler - h * t.zoom + uy * offset.y;
    t.x0 = TruncToInt(sideX + ux * (view == kLeftView ? offset.z : offset.x));
    // The top view has no ground line to stand on, so its origin starts from the middle of the
    // drawable height. It shows z down the page, hence offset.z here, while the left view shows z
    // across.
    t.y0 = TruncToInt(view == kTopView ? rect.Top + (rect.Bottom - t.ruler - rect.Top) * 0.5 + uy * offset.z
                                       : groundY);
    return t;
}

void PlanViewDrawing::FitTransform(Transform& t, int view, const TRect& rect, const ViewContent& fit) const
{
    const double width = rect.Width() - t.ruler;
    const double height = rect.Height() - t.ruler;
    // The zoom already computed from the grid goes in as the last argument and is replaced by the
    // result. The lines below depend on the new value, so this has to come first.
    t.zoom = PrintedViewZoom(fit, width, height, t.zoom);
    // Half of what is visible at the new zoom, in world units: 800 pixels at zoom 25 give 16.
    // DrawView passes the resulting half width on to the grid and rulers.
    t.halfWidth = PrintedHalfWidth(width / (2.0 * t.zoom), UnitFactor());
    // Puts the content's centre on the middle of the drawable width. With Left 0, ruler 40, width
    // 800, zoom 25 and a centre at 3, this is 40 + 400 - 75 = 365; the centre then lands on 365 +
    // 75 = 440, which is that middle.
    const double across = rect.Left + t.ruler + width * 0.5 - fit.CentreX() * t.zoom;
    // Only the top view is centred vertically. In the others the content's lower edge is set on
    // the upper edge of the bottom ruler.
    const double down = view == kTopView ? rect.Top + height * 0.5 - fit.CentreY() * t.zoom
                                         : rect.Bottom - t.ruler - fit.bottom * t.zoom;
    const cVector3D& offset = m_plan.ViewOffset;
    t.x0 = TruncToInt(across + width * 0.01 * (view == kLeftView ? offset.z : offset.x));
    t.y0 = TruncToInt(down + height * 0.01 * (view == kTopView ? offset.z : offset.y));
}

double PlanViewDrawing::CraneDirection(int view) const
{
    // These directions must agree with those DrawTerrainAndCranes passes for each view; otherwise
    // MeasureContent would measure the cranes from another side than they are drawn.
    if (view == kLeftView)
        return 90.0;
    return view == kRotationView ? m_plan.DrawLayer->ViewAngle : 0.0;
}

std::optional<ViewContent> PlanViewDrawing::MeasureContent(int view)
{
    if (!m_plan.OwnerForm || !m_plan.DrawLayer || !IsPlanView(view))
        return std::nullopt;
    cDraw& layer = *m_plan.DrawLayer;
    const double zoom = layer.Zoom;
    // The layer's zoom is borrowed for measuring. The guard puts it back on each way out, the
    // empty result and an exception included.
    const auto restore = qScopeGuard([&] { layer.Zoom = zoom; });
    layer.Zoom = kMeasureZoom;
    TBoundsCanvas canvas;
    cObjectList* list = layer.GetObjectList();
    // The order follows DrawView, but background, solid fills, terrain, grid and rulers are not
    // measured. Grid, terrain and panorama are drawn to the view's rectangle, so they say nothing
    // about the content's own size.
    layer.DrawPictures(&canvas, list, view, layer.ViewAngle);
    DrawCranes(&canvas, view, CraneDirection(view), kAllCranes);
    layer.DrawObjects(&canvas, list, view, layer.ViewAngle);
    const std::optional<QRect> drawn = canvas.Bounds();
    if (!drawn)
        return std::nullopt;
    // Pixels go back to world units: a left edge at -250 becomes -2.5. Vertical values keep the
    // canvas direction, so what lies above the origin is negative.
    ViewContent content;
    content.left = drawn->left() / kMeasureZoom;
    content.top = drawn->top() / kMeasureZoom;
    content.right = drawn->right() / kMeasureZoom;
    content.bottom = drawn->bottom() / kMeasureZoom;
    if (view != kTopView) {
        // The ground at the origin, as high up as the terrain is there.
        const cTerrain* terrain = Terrain();
        // Negated because canvas y grows downwards: a terrain height of 1.5 lies at -1.5. The min
        // and max below then widen the content until it includes that level, and never shrink it.
        const double ground = terrain ? -terrain->GetHeightAt(view, 0.0) : 0.0;
        content.top = std::min(content.top, ground);
        content.bottom = std::max(content.bottom, ground);
    }
    content.fitWidth = content.right - content.left;
    content.fitHeight = content.bottom - content.top;
    return content;
}

void PlanViewDrawing::SetViewOrigin(TCanvas* canvas, int view, TRect rect, TRect* logicalRect)
{
    TRect logical;
    ApplyViewOrigin(canvas, view, rect, logical);
    if (logicalRect)
        *logicalRect = logical;
}

std::optional<PlanViewDrawing::Transform> PlanViewDrawing::ApplyViewOrigin(TCanvas* canvas, int view,
                                                                           const TRect& rect, TRect& logical,
                                                                           const ViewContent* fit)
{
    // Set before anything can fail, so the caller has a usable rectangle even without a transform;
    // DrawView clears it in that case.
    logical = rect;
    const std::optional<Transform> t = ComputeTransform(canvas, view, rect, fit);
    if (!t)
        return t;
    cDraw& layer = *m_plan.DrawLayer;
    // The rotation view stores no offsets, so the layer keeps those of the view applied before it.
    // The zoom is stored for whichever view got a transform.
    if (view == kFrontView || view == kLeftView) {
        layer.OffsetX = t->x0;
        layer.OffsetY = t->y0;
    } else if (view == kTopView) {
        layer.OffsetX = t->x0;
        layer.OffsetZ = t->y0;
    }
    layer.Zoom = t->zoom;
    // The same pixels as rect, expressed relative to the moved origin: with x0 = 440 a rectangle
    // from 0 to 840 becomes -440 to 400.
    logical = TRect(rect.Left - t->x0, rect.Top - t->y0, rect.Left - t->x0 + rect.Width(),
                    rect.Top - t->y0 + rect.Height());
    canvas->SetViewportOrigin(QPoint(t->x0, t->y0));
    return t;
}

void PlanViewDrawing::GetViewOriginPixel(TCanvas* canvas, int view, TRect rect, int* x, int* y)
{
    const std::optional<Transform> t = ComputeTransform(canvas, view, rect);
    // Without an origin x and y are left untouched, so the caller has to give them a value
    // beforehand.
    if (!t || !t->hasOrigin)
        return;
    if (x)
        *x = t->x0;
    if (y)
        *y = t->y0;
}

void PlanViewDrawing::DrawView(TCanvas* canvas, int view, TRect rect, const ViewContent* fit)
{
    if (!m_plan.OwnerForm || !canvas || !m_plan.DrawLayer)
        return;
    // Pen and brush are set afresh because the canvas may still carry the settings of an earlier
    // drawing.
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetMode(TPenMode::Copy);
    canvas->Pen().SetColor(clBlack);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(clWhite);
    TRect logical;
    const std::optional<Transform> t = ApplyViewOrigin(canvas, view, rect, logical, fit);
    // Filling comes before the test of t, so a view without a transform is left white instead of
    // showing its old picture. It uses logical because the canvas origin may have moved by now.
    canvas->FillRect(logical);
    if (!t)
        return;
    cDraw& layer = *m_plan.DrawLayer;
    if (m_plan.BackgroundPicture) {
        // The plan's OriginCoordinate holds the shift of the site in x and,
        // in its y, the shift along z.
        if (view == kTopView)
            m_plan.BackgroundPicture->DrawGroundPlan(canvas, layer, m_plan.OriginCoordinate.x,
                                                     m_plan.OriginCoordinate.y);
        else
            m_plan.BackgroundPicture->DrawPanorama(canvas, logical);
    }
    // Called twice with the last two flags swapped: this pass lies beneath everything that
    // follows, the one at the end lies on top of cranes and objects.
    layer.DrawGridAndRulers(canvas, view, logical, t->halfWidth, true, false);
    cObjectList* list = layer.GetObjectList();
    layer.DrawPictures(canvas, list, view, layer.ViewAngle);
    layer.DrawSolidFills(canvas, list, view, layer.ViewAngle);
    DrawTerrainAndCranes(canvas, view, logical);
    layer.DrawObjects(canvas, list, view, layer.ViewAngle);
    layer.DrawGridAndRulers(canvas, view, logical, t->halfWidth, false, true);
}

void PlanViewDrawing::DrawTerrainAndCranes(TCanvas* canvas, int view, const TRect& logicalRect)
{
    switch (view) {
    case kFrontView:
        // The terrain is split in two so that pass 0 lies behind the cranes and pass 1 is painted
        // over them. The top view needs just one pass, 2, beneath the cranes.
        DrawTerrain(canvas, view, logicalRect, 0);
        DrawCranes(canvas, view, 0.0, 2);
        DrawTerrain(canvas, view, logicalRect, 1);
        DrawCoordinateArrows(canvas, view, logicalRect);
        break;
    case kTopView:
        DrawTerrain(canvas, view, logicalRect, 2);
        DrawCranes(canvas, view, 0.0, 2);
        DrawCoordinateArrows(canvas, view, logicalRect);
        break;
    case kLeftView:
        DrawCranesInTerrain(canvas, view, logicalRect, 90.0);
        DrawCoordinateArrows(canvas, view, logicalRect);
        break;
    case kRotationView:
        DrawCranesInTerrain(canvas, view, logicalRect, m_plan.DrawLayer->ViewAngle);
        break;
    default:
        break;
    }
}

void PlanViewDrawing::DrawCranesInTerrain(TCanvas* canvas, int view, const TRect& logicalRect, double direction)
{
    // The cranes beyond the profile's edge, the far part of the ground, the
    // cranes before the edge, the near part.
    DrawCranes(canvas, view, direction, 0);
    DrawTerrain(canvas, view, logicalRect, 0);
    DrawCranes(canvas, view, direction, 1);
    DrawTerrain(canvas, view, logicalRect, 1);
}

void PlanViewDrawing::DrawCranes(TCanvas* canvas, int view, double direction, int selection)
{
    if (m_plan.Cranes)
        m_plan.Cranes->Draw2DViews(Terrain(), m_plan.DrawLayer, canvas, view, direction, selection);
}

void PlanViewDrawing::DrawTerrain(TCanvas* canvas, int view, const TRect& logicalRect, int pass)
{
    if (const cTerrain* terrain = Terrain())
        terrain->Draw2D(m_plan.DrawLayer, canvas, view, logicalRect, m_plan.DrawLayer->ViewAngle, pass);
}

void PlanViewDrawing::DrawCoordinateArrows(TCanvas* canvas, int view, const TRect& logicalRect)
{
    const cOptions* options = m_plan.Services().Options;
    // Without options the arrows are shown; only an option that is present and switched off hides
    // them.
    if (!options || options->GetShowCoordArrow())
        m_plan.DrawLayer->DrawCoordinateArrows(canvas, view, logicalRect);
}

void PlanViewDrawing::DrawOrientationArrow(TCanvas* canvas, double height, double width, double centreX,
                                           double centreY)
{
    if (!canvas || !m_plan.DrawLayer)
        return;
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetColor(clBlack);
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(kArrowGreen);
    const int m = m_plan.DrawLayer->PrepareLabelFont(canvas);
    // On a 200 by 160 area with a margin m of 10, r is (80 - 10) * 0.5 = 35, the arrow's length l
    // is 7 and half its shaft's width e about 1.17.
    const double r = (std::min(width / 2, height / 2) - m) * 0.5;
    const double l = 0.2 * r;
    const double e = l / 6;
    const double cx = centreX;
    const double cy = centreY;
    // With cy = 0 and r = 35 the shaft starts at 35, the head's shoulders lie at 31.5 and the tip
    // at 28, so unturned the arrow sits below the centre and points at it. The last point repeats
    // the first to close the outline.
    const double unturned[][2] = {{cx - e, cy + r},         {cx - e, cy + r - l / 2}, {cx - l / 2, cy + r - l / 2},
                                  {cx, cy + r - l},         {cx + l / 2, cy + r - l / 2}, {cx + e, cy + r - l / 2},
                                  {cx + e, cy + r},         {cx - e, cy + r}};
    // The arrow turns against the view angle. An angle of 0 asks for a turn by 360 degrees, the
    // case that ExactTurn makes exact.
    const TPlanTurn turn = ExactTurn(360.0 - m_plan.DrawLayer->ViewAngle);
    QList<QPoint> points;
    for (const auto& p : unturned)
        points << PlanRotate(TruncToInt(p[0]), TruncToInt(p[1]), cx, cy, turn);
    canvas->Polygon(points);
}

void PlanViewDrawing::DrawHelpView()
{
    if (!m_plan.OwnerForm)
        return;
    IPlanerWindow& window = *m_plan.OwnerForm;
    const IPlanerWindow::HelpView target = window.HelpViewTarget();
    TCanvas* canvas = target.canvas;
    if (!canvas)
        return;
    // The top-view page leaves the origin moved: every drawing starts from
    // the bitmap's corner.
    canvas->SetViewportOrigin(QPoint(0, 0));
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetMode(TPenMode::Copy);
    canvas->Pen().SetColor(clBlack);
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(clWhite);
    const TRect client(0, 0, target.width, target.height);
    canvas->FillRect(client);
    const int page = window.ViewPageIndex();
    // On other pages, or with the panel hidden, the picture is left cleared and the window is not
    // asked to repaint it.
    const bool helpPage = page == kPageFront || page == kPageLeftSide || page == kPageTop ||
                          page == kPageRotationView;
    if (!helpPage || !target.panelShown)
        return;
    cKran* crane = m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
    if (crane && target.width > 0 && target.height > 0) {
        // The help picture is either the crane's outline or its load diagram. The diagram takes
        // its colours from the terrain, so it needs one as well as a chart and the options.
        if (target.craneOutline) {
            DrawHelpCrane(canvas, page, target.width, target.height, target.scale);
        } else if (const cTerrain* terrain = Terrain(); terrain && crane->GetChart() && m_plan.Services().Options) {
            crane->GetChart()->DrawDiagram(canvas, client, terrain->GetLineColor().GetColor(),
                                           terrain->GetFillColor().GetColor(), *m_plan.Services().Options);
        }
    }
    window.RepaintHelpView();
}

void PlanViewDrawing::DrawHelpCrane(TCanvas* canvas, int page, int width, int height, int scale)
{
    // Dereferenced without a test: DrawHelpView calls this only after it has found an active
    // crane.
    cKran& crane = *m_plan.Cranes->GetActiveCrane();
    const int w2 = width / 2;
    const int h2 = height / 2;
    switch (page) {
    case kPageFront:
    case kPageRotationView:
        crane.DrawTop(canvas, scale, w2, h2, kNoDimensions, 0.0);
        if (page == kPageRotationView)
            DrawOrientationArrow(canvas, height, width, w2, h2);
        break;
    case kPageLeftSide: {
        // Seen from above and turned, the crane is drawn without its rigging,
        // which is put back as it was.
        cKranLoad* load = crane.GetBoom() ? crane.GetBoom()->GetLoad() : nullptr;
        cKranLoadRigging* rigging = load ? load->GetRigging() : nullptr;
        const int riggingType = rigging ? rigging->GetType() : kNoRigging;
        if (rigging)
            rigging->SetType(kNoRigging);
        // The rigging belongs to the plan's own crane, not to a copy, so its type must come back
        // even if DrawTop throws. With no rigging object both steps do nothing.
        const auto restore = qScopeGuard([rigging, riggingType] {
            if (rigging)
                rigging->SetType(riggingType);
        });
        crane.DrawTop(canvas, scale, w2, h2, kNoDimensions, 90.0);
        break;
    }
    case kPageTop:
        // The side view is drawn from 0, 0, so the origin goes to the middle of the width, five
        // pixels above the lower edge.
        canvas->SetViewportOrigin(QPoint(w2, height - 5));
        crane.DrawSide(canvas, scale, 0.0, 0.0, kNoDimensions, 0.0);
        break;
    default:
        break;
    }
}

void PlanViewDrawing::ToolDrag(TCanvas* canvas, int tool, cVector3D start, cVector3D end, TPenMode penMode,
                               bool selected, int grip, int view, TColor color, double lineWidth,
                               double rotation)
{
    if (!canvas || !m_plan.DrawLayer)
        return;
    cDraw& layer = *m_plan.DrawLayer;
    if (tool == kToolMoveCrane) {
        const cTerrain* terrain = Terrain();
        // How much higher the ground is at the target than at the origin: heights of 1.2 and 0.2
        // give 1.0. Without terrain the preview is not raised.
        const double dh = terrain ? terrain->GetHeightAt(view, end.x) - terrain->GetHeightAt(view, 0.0) : 0.0;
        layer.DrawCranePreview(canvas, view, penMode, end, dh);
        return;
    }
    layer.DrawShape(canvas, tool, start, end, penMode, selected, grip, view, color, lineWidth, rotation,
                    layer.ViewAngle, 0, kPreviewLabelHeight);
}

void PlanViewDrawing::ShiftSite(double d1, double d2, double d3, int view)
{
    // The terrain's edge moves by d1 alone, while the objects take all three distances. Either
    // part is skipped when it does not exist.
    if (cTerrain* terrain = Terrain())
        terrain->MoveEdge(d1, view);
    if (m_plan.DrawLayer && m_plan.DrawLayer->GetObjectList())
        m_plan.DrawLayer->GetObjectList()->ShiftObjects(d1, d2, d3, view);
}

} // namespace velmarond
