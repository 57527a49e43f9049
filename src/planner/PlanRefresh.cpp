#include "planner/PlanRefresh.h"

#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/ClippedViewSurfaces.h"
#include "planner/IPlanViewSurfaces.h"
#include "planner/PlanViewPages.h"
#include "planner/PlanWindowRules.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cDraw.h"
#include "site/cPictureRepaint.h"

namespace velmarond {

namespace {

using Surfaces = IPlanViewSurfaces;

void DrawViewInto(cPlaner& plan, Surfaces& surfaces, Surfaces::Surface surface, int view)
{
    TCanvas* canvas = surfaces.Canvas(surface);
    if (!canvas)
        return;
    plan.DrawView(canvas, view, surfaces.Client(surface));
    surfaces.Show(surface);
}

// The rotation view turned to where the crane stands: the drawing layer's
// view angle takes the followed position (the track bar is moved quietly,
// so its own change handler, with its refresh, does not run). It follows on
// every refresh, whatever the page, so that the printed rotation view and
// the saved angle are never those of an earlier slewing.
void FollowRotation(cPlaner& plan, Surfaces& surfaces)
{
    if (!surfaces.RotateAutomatically())
        return;
    const int position = RotationFollowPosition(surfaces.SuperstructureAngleText(), surfaces.ChassisAngleText());
    plan.DrawLayer->ViewAngle = position;
    surfaces.FollowRotation(position);
}

void FillChartTable(cPlaner& plan, Surfaces& surfaces, bool small, int kind)
{
    const cKran* crane = plan.Cranes->GetActiveCrane();
    ChartCellTable* table = surfaces.ChartTable(small);
    const cLanguage* language = surfaces.Language();
    if (kind < 0 || !crane || !crane->GetChart() || !table || !language)
        return;
    crane->GetChart()->FillGrid(*table, kind, *language);
    surfaces.ShowChartTable(small);
}

void DrawLoadDiagram(cPlaner& plan, Surfaces& surfaces)
{
    TCanvas* canvas = surfaces.Canvas(Surfaces::LoadDiagram);
    if (!canvas)
        return;
    const TRect client = surfaces.Client(Surfaces::LoadDiagram);
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(clWhite);
    canvas->FillRect(client);
    const cKran* crane = plan.Cranes->GetActiveCrane();
    const cTerrain* terrain = plan.OpenGL ? plan.OpenGL->GetScene()->GetTerrain() : nullptr;
    if (crane && crane->GetChart() && terrain && plan.Services().Options)
        crane->GetChart()->DrawDiagram(canvas, client, terrain->GetLineColor().GetColor(),
                                       terrain->GetFillColor().GetColor(), *plan.Services().Options);
    surfaces.Show(Surfaces::LoadDiagram);
}

void DrawFourViews(cPlaner& plan, Surfaces& surfaces)
{
    const int help = surfaces.HelpViewPage();
    switch (help) {
    case HelpPageDiagram: DrawLoadDiagram(plan, surfaces); break;
    case HelpPageRotate: DrawViewInto(plan, surfaces, Surfaces::FourRotate, ViewRotation); break;
    case HelpPageTable: FillChartTable(plan, surfaces, true, 0); break;
    default: break;  // the 3D view renders in idle time
    }
    if (TCanvas* top = surfaces.Canvas(Surfaces::FourTop)) {
        const TRect client = surfaces.Client(Surfaces::FourTop);
        plan.DrawView(top, ViewTop, client);
        if (help == HelpPageRotate)
            plan.DrawOrientationArrow(top, client.Height(), client.Width(), 0.0, 0.0);
        surfaces.Show(Surfaces::FourTop);
    }
    DrawViewInto(plan, surfaces, Surfaces::FourFront, ViewFront);
    DrawViewInto(plan, surfaces, Surfaces::FourLeft, ViewLeft);
}

void DrawPage(cPlaner& plan, Surfaces& surfaces)
{
    switch (surfaces.ViewPage()) {
    case PageFront: DrawViewInto(plan, surfaces, Surfaces::FrontView, ViewFront); break;
    case PageLeftSide: DrawViewInto(plan, surfaces, Surfaces::LeftView, ViewLeft); break;
    case PageTop: DrawViewInto(plan, surfaces, Surfaces::TopView, ViewTop); break;
    case PageFourViews: DrawFourViews(plan, surfaces); break;
    case PageRotation:
        DrawViewInto(plan, surfaces, Surfaces::RotationView, ViewRotation);
        break;
    case PageChart: FillChartTable(plan, surfaces, false, surfaces.ChartTableKind()); break;
    case PageMeasurements:
        if (TCanvas* canvas = surfaces.Canvas(Surfaces::Measurements)) {
            plan.DrawMeasurementsView(canvas, surfaces.Client(Surfaces::Measurements));
            surfaces.Show(Surfaces::Measurements);
        }
        break;
    default: break;  // the 3D page renders in idle time
    }
}

void DrawOutriggerLoad(cPlaner& plan, Surfaces& surfaces)
{
    TCanvas* canvas = surfaces.Canvas(Surfaces::OutriggerLoad);
    if (!canvas)
        return;
    const TRect client = surfaces.Client(Surfaces::OutriggerLoad);
    canvas->FillRect(client);
    plan.UpdateOutriggerLoadReport(canvas, client, false);
    surfaces.Show(Surfaces::OutriggerLoad);
}

} // namespace

void RefreshPlan(cPlaner& plan, IPlanViewSurfaces& surfaces, cVector2D& mouseLinePos)
{
    if (plan.UpdatesLocked)
        return;
    mouseLinePos = kNoMouseLine;
    FollowRotation(plan, surfaces);
    // The print preview's picture is the print page's; the views wait.
    if (!surfaces.PrintPreviewShows()) {
        try {
            DrawPage(plan, surfaces);
        } catch (...) {
            // A view that failed to draw keeps its last picture; the panels
            // below are still drawn and the next refresh tries again.
        }
    }
    if (!surfaces.MiniViewFolded())
        plan.DrawHelpView();
    if (surfaces.OutriggerLoadShown())
        DrawOutriggerLoad(plan, surfaces);
}

bool RefreshPlanPictures(cPlaner& plan, IPlanViewSurfaces& surfaces, const cPictureRepaint& area)
{
    if (plan.UpdatesLocked)
        return true;
    if (area.Everything() || surfaces.PrintPreviewShows())
        return false;
    ClippedViewSurfaces clipped(surfaces, area);
    try {
        DrawPage(plan, clipped);
    } catch (...) {
        // As in the whole refresh: the view keeps its last picture.
    }
    return clipped.DrewEveryDevice();
}

} // namespace velmarond
