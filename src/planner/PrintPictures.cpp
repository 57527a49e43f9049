/*
 * Turns a picture kind into drawing calls on a canvas, with the picture's top left corner at (0,
 * 0). Draw chooses between the plan's own views, the load chart and the 3D scene, and ViewToImage
 * sends the same call into a recorded picture, so both ways give the same content.
 */
#include "planner/PrintPictures.h"

#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/PlanViewDrawing.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "platform/PictureRecording.h"
#include "platform/TCanvas.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"

#include <QImage>

namespace velmarond {

namespace {

// The line and fill colours come from the scene's terrain, so a plan without one gets no diagram
// even if the crane has a chart.
void DrawDiagram(cPlaner& plan, TCanvas& canvas, const TRect& rect)
{
    const cKran* crane = plan.Cranes ? plan.Cranes->GetActiveCrane() : nullptr;
    const cTerrain* terrain = plan.OpenGL ? plan.OpenGL->GetScene()->GetTerrain() : nullptr;
    if (crane && crane->GetChart() && terrain && plan.Services().Options)
        crane->GetChart()->DrawDiagram(&canvas, rect, terrain->GetLineColor().GetColor(),
                                       terrain->GetFillColor().GetColor(), *plan.Services().Options);
}

// Renders at exactly width x height pixels, so the caller's size sets the resolution. The bitmap
// has no transparency and covers what is beneath it; if rendering fails, the canvas is left as it
// was.
void DrawScene(cPlaner& plan, TCanvas& canvas, int width, int height)
{
    if (!plan.OpenGL)
        return;
    QImage bitmap(width, height, QImage::Format_RGB32);
    if (plan.OpenGL->RenderToBitmap(bitmap))
        canvas.Draw(0, 0, bitmap);
}

} // namespace

void PrintPictures::Draw(TCanvas& canvas, int kind, int width, int height, cPrintPage* page,
                         const ViewContent* fit)
{
    if (width <= 0 || height <= 0)
        return;
    const TRect rect(0, 0, width, height);
    switch (kind) {
    case MeasurementsView: m_plan.DrawMeasurementsView(&canvas, rect); break;
    case ChartTable:
        if (page && page->ScaleToPage)
            m_plan.DrawChartTableScaled(&canvas, rect, page);
        else if (page)
            m_plan.DrawChartTable(&canvas, rect, page);
        break;
    case ChartDiagram: DrawDiagram(m_plan, canvas, rect); break;
    case Scene3D: DrawScene(m_plan, canvas, width, height); break;
    // Any number without its own case goes on as a 2D view number, and only here is fit used.
    default: PlanViewDrawing(m_plan).DrawView(&canvas, kind, rect, fit); break;
    }
}

void PrintPictures::ViewToImage(QPicture& picture, int pixelsPerInch, int kind, int width, int height,
                                cPrintPage* page, const ViewContent* fit)
{
    // The lambda holds references to this call's arguments, so it is valid only until ViewToImage
    // returns.
    RecordPicture(picture, pixelsPerInch, width, height,
                  [&](TCanvas& canvas) { Draw(canvas, kind, width, height, page, fit); });
}

} // namespace velmarond
