#pragma once
// What the plan window's central refresh draws into: the bitmaps of its
// view controls by role, the state of the pages and panels that decides
// what is drawn, and the load-chart tables. The window implements it over
// its controls; tests and benchmarks over plain pictures.
#include "platform/TRect.h"

#include <QString>

class TCanvas;
class cLanguage;

namespace velmarond {

class ChartCellTable;

class IPlanViewSurfaces
{
public:
    enum Surface {
        FrontView,       // KranViewFront
        LeftView,        // KranViewFromLeft
        TopView,         // KranViewTop
        FourFront,       // KranView3DFront
        FourLeft,        // KranView3DFromLeft
        FourTop,         // KranView3DTop
        FourRotate,      // KranViewRotate
        RotationView,    // KranViewRotationView
        Measurements,    // kvMeasurements
        LoadDiagram,     // imgKranLoadGrid
        OutriggerLoad,   // KranViewOutriggerLoad
        SurfaceCount
    };

    virtual ~IPlanViewSurfaces() = default;

    // The canvas on a surface's bitmap, until Show; null when there is none.
    virtual TCanvas* Canvas(Surface surface) = 0;
    // (0, 0, client width, client height).
    virtual TRect Client(Surface surface) const = 0;
    // The bitmap onto the screen.
    virtual void Show(Surface surface) = 0;

    virtual int ViewPage() const = 0;
    virtual int HelpViewPage() const = 0;
    virtual bool PrintPreviewShows() const = 0;
    virtual bool MiniViewFolded() const = 0;
    // The outrigger-load panel is visible and not folded.
    virtual bool OutriggerLoadShown() const = 0;
    // The table kind of the first table button down (0 loads, 1 outrigger
    // forces, 2 and 3 counterweights); -1 while none is down.
    virtual int ChartTableKind() const = 0;
    // The load-chart table of the chart page, or the small one of the
    // four-view page; shown anew after it was filled.
    virtual ChartCellTable* ChartTable(bool small) = 0;
    virtual void ShowChartTable(bool small) = 0;
    virtual const cLanguage* Language() const = 0;

    // The rotation view following the crane: whether its button is down,
    // the two angle captions, and the track bar moved to a position with
    // the button down again.
    virtual bool RotateAutomatically() const = 0;
    virtual QString SuperstructureAngleText() const = 0;
    virtual QString ChassisAngleText() const = 0;
    virtual void FollowRotation(int position) = 0;
};

} // namespace velmarond
