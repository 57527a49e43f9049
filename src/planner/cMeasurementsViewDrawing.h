#pragma once
// The measurements page of the plan: the active crane seen from above,
// straight (chassis and superstructure at 0, no boom, load or rope lines)
// with its complete dimension annotation, fitted so that the crane with
// its outriggers and tail fills the view, and the crane's own measurement
// objects over it.
//
// The drawing leaves its transform behind: in the crane's measurements
// view, in the plan's drawing layer and as the canvas's viewport origin,
// since the page's mouse handling turns pixels into lengths through them.
#include "platform/TRect.h"

#include <optional>

class TCanvas;
class cKran;
class cPlaner;

class cMeasurementsViewDrawing
{
public:
    // The sizes the view is fitted to, in length units of the crane
    // database.
    struct CraneSize
    {
        double chassisLength = 0.0;
        double rotationCenter = 0.0;  // the slewing centre along the chassis
        double tailRadius = 0.0;
        double outriggerLength = 0.0;
        double padsWidth = 0.0;
        int craneType = 0;

        static CraneSize Of(const cKran& crane);
    };
    // Where the crane's slewing centre lies on the view, the pixels per
    // length unit and the font height of the annotation.
    struct Transform
    {
        double originX = 0.0;
        double originY = 0.0;
        double scale = 0.0;
        int fontHeight = 0;
    };

    // The room left around the crane, in length units: 5, or 2 for crane
    // type 3, in feet under the imperial unit system (applicationUnit 1).
    static float Margin(int craneType, int applicationUnit);
    // The chassis length and margin fit the width, the crane's width across
    // (the tail's diameter or the outrigger spread with a pad, the larger)
    // and margin the height. None for a view without area or a crane whose
    // sizes leave nothing to fit.
    static std::optional<Transform> Fit(const CraneSize& crane, int width, int height, int applicationUnit);

    explicit cMeasurementsViewDrawing(cPlaner& plan);

    // Draws into the rectangle's size from the canvas's pixel (0, 0): a
    // white background, the crane, the measurement objects. Nothing without
    // a window, without an active crane or for a view without area. The
    // crane's angles and boom type are as before afterwards.
    void Draw(TCanvas* canvas, const TRect& rect);

private:
    void StoreTransform(cKran& crane, const Transform& transform);
    void DrawMeasurementObjects(cKran& crane, TCanvas* canvas);

    cPlaner& m_plan;
};
