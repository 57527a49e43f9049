#pragma once
// The 2D views of a plan document: where a view's world origin lies on its
// canvas and how many pixels one world unit takes, the drawing of one view
// in its order, the orientation arrow of the rotation view, the help view
// beside the views, the preview of a tool while it is dragged and the shift
// of the whole site.
//
// Views: 0 front (world x across, y up), 1 top (x across, z down the
// screen), 2 from the left (z across, y up), 4 the rotation view (the
// drawing layer's view angle); 3 is no view: an object of view 3 shows in
// every view.
//
// The transform rests on the window's grid dimension g, half the width of
// a view's drawable area in metres (g x 3.28084 feet in the imperial unit
// system), the ruler strips at the left and bottom edge and the plan's
// ViewOffset, a pan in percent of the drawable width or height. A printed
// view is fitted to its content instead (PrintedViewFit.h).
#include "core/cVector3D.h"
#include "planner/PrintedViewFit.h"
#include "platform/TColor.h"
#include "platform/TPen.h"
#include "platform/TRect.h"

#include <optional>

class TCanvas;
class cPlaner;
class cTerrain;

namespace velmarond {

class PlanViewDrawing
{
public:
    // One view's transform on a canvas rectangle.
    struct Transform
    {
        int ruler = 0;            // width of the ruler strips, pixels
        double halfWidth = 0.0;   // world units from the origin to either side
        double zoom = 0.0;        // pixels per world unit
        bool hasOrigin = false;   // views 0, 1, 2 and 4
        int x0 = 0;               // device pixel of the world origin
        int y0 = 0;
    };

    explicit PlanViewDrawing(cPlaner& plan);

    // The transform of the view on rect of the canvas, setting the ruler
    // font on the canvas while the rulers show. None when the view has no
    // drawable width (a hidden view) or the grid dimension is not above 0.
    // With a content to fit, views 0, 1, 2 and 4 take the printed scale and
    // show the content across the middle, in the top view down the middle
    // too, in the others standing on the bottom ruler band; the ViewOffset
    // pans it as ever.
    std::optional<Transform> ComputeTransform(TCanvas* canvas, int view, const TRect& rect,
                                              const ViewContent* fit = nullptr) const;
    // What view 0, 1, 2 or 4 shows of the plan: its cranes, drawing objects
    // and pictures and, in the side views, the ground at the origin; not the
    // terrain, which runs across any view. None for an empty view.
    std::optional<ViewContent> MeasureContent(int view);

    // The transform into the drawing layer, the canvas's viewport origin on
    // the world origin and rect in the moved coordinates. Without a
    // transform nothing is stored or moved and logicalRect is rect.
    void SetViewOrigin(TCanvas* canvas, int view, TRect rect, TRect* logicalRect);
    // The device pixel of the world origin, for views 0, 1, 2 and 4; nothing
    // is stored and the viewport stays.
    void GetViewOriginPixel(TCanvas* canvas, int view, TRect rect, int* x, int* y);
    // One view: white, background picture, grid, pictures, terrain and
    // cranes with the coordinate arrows, the other drawing objects, the
    // rulers. The layer keeps the view's transform and the canvas its moved
    // viewport origin afterwards (the mouse handling works on them). With
    // a content the view is fitted to it, as printed.
    void DrawView(TCanvas* canvas, int view, TRect rect, const ViewContent* fit = nullptr);
    // The green arrow of the rotation view's direction, on the circle
    // around the centre, in the canvas's current coordinates.
    void DrawOrientationArrow(TCanvas* canvas, double height, double width, double centreX,
                              double centreY);
    // The window's help view: the active crane's outline from the view
    // beside the shown one, or its load-chart diagram; white without one.
    void DrawHelpView();
    // The rubber band of a tool between two view points (horizontal and
    // vertical view coordinates); tool 16 the active crane at its new place.
    void ToolDrag(TCanvas* canvas, int tool, cVector3D start, cVector3D end, TPenMode penMode,
                  bool selected, int grip, int view, TColor color, double lineWidth, double rotation);
    // Moves the terrain's edge and every drawing object by an offset along
    // a view's horizontal, vertical and third axis.
    void ShiftSite(double d1, double d2, double d3, int view);

private:
    // SetViewOrigin's work; logical is rect without a transform.
    std::optional<Transform> ApplyViewOrigin(TCanvas* canvas, int view, const TRect& rect, TRect& logical,
                                             const ViewContent* fit = nullptr);
    // The printed scale and origin of a content on rect, and the grid
    // dimension its grid and rulers take.
    void FitTransform(Transform& t, int view, const TRect& rect, const ViewContent& fit) const;
    // The direction the cranes of a view are drawn from.
    double CraneDirection(int view) const;
    cTerrain* Terrain() const;
    // World units per metre: feet in the imperial unit system.
    double UnitFactor() const;
    double HalfWidth() const;
    void DrawTerrainAndCranes(TCanvas* canvas, int view, const TRect& logicalRect);
    void DrawCranesInTerrain(TCanvas* canvas, int view, const TRect& logicalRect, double direction);
    void DrawCranes(TCanvas* canvas, int view, double direction, int selection);
    void DrawTerrain(TCanvas* canvas, int view, const TRect& logicalRect, int pass);
    void DrawCoordinateArrows(TCanvas* canvas, int view, const TRect& logicalRect);
    void DrawHelpCrane(TCanvas* canvas, int page, int width, int height, int scale);

    cPlaner& m_plan;
};

} // namespace velmarond
