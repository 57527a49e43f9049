/*
 * Answers questions about the plan window's tab pages from one constant table, without touching a
 * control. ViewPageOf picks a row by its position, so the rows must stand in the order of
 * PlanViewPageIndex. The names a row disables are drawn from PageSwitchedControls, which lets a
 * page change enable that whole list and then disable the row's part.
 */
#include "planner/PlanViewPages.h"

namespace velmarond {

namespace {

const QStringList kRuler = {QStringLiteral("tbGrid"), QStringLiteral("mnuGrid"), QStringLiteral("tbShowRuler"),
                            QStringLiteral("actShowRuler")};
// Built from kRuler at start-up, so kRuler has to be defined above it, and both above kPages.
const QStringList kTableDisabled = QStringList{QStringLiteral("tbZoomAll"), QStringLiteral("tbHand"),
                                               QStringLiteral("mnuDrawing")} + kRuler;

const PlanViewPage kPages[ViewPageCount] = {
    {"TabSheetFront", "planner.view.front", "KranViewFront", true, true, true, nullptr, false, {}, false},
    {"TabSheetLeftSide", "planner.view.left", "KranViewFromLeft", true, true, true, nullptr, false, {}, false},
    {"TabSheetTop", "planner.view.top", "KranViewTop", true, true, true, nullptr, false, {}, false},
    {"TabSheet3D", "planner.view.4views", "KranView3DFront", true, false, true, "TabSheetRotate", false, {}, false},
    {"TabSheetRotationView", "planner.view.rotation", nullptr, false, true, true, "TabSheetRotationView", true,
     {QStringLiteral("tbZoomAll"), QStringLiteral("tbHand"), QStringLiteral("mnuDrawing")}, false},
    {"TabSheetTraglasttabelle", "planner.view.loadchart", nullptr, false, false, true, nullptr, false,
     kTableDisabled, false},
    {"TabSheetMeasurements", "planner.view.dimension", nullptr, false, false, true, nullptr, false, kTableDisabled,
     false},
    // The 3D page keeps "show all": it resets the camera there.
    {"TabSheet3DView", "planner.view.3d", nullptr, false, false, false, nullptr, false,
     QStringList{QStringLiteral("tbHand"), QStringLiteral("mnuDrawing")} + kRuler, true},
};

} // namespace

bool IsViewPage(int page)
{
    return page >= 0 && page < ViewPageCount;
}

const PlanViewPage& ViewPageOf(int page)
{
    // An index such as -1 or 8 must not reach the array; IsViewPage tells it apart from a real
    // front page.
    return kPages[IsViewPage(page) ? page : PageFront];
}

const QStringList& PageSwitchedControls()
{
    // A name disabled in kPages must stand here too, or the next page change would not enable it
    // again.
    static const QStringList controls = {QStringLiteral("tbGrid"),     QStringLiteral("tbZoomAll"),
                                         QStringLiteral("tbHand"),     QStringLiteral("mnuDrawing"),
                                         QStringLiteral("mnuGrid"),    QStringLiteral("tbShowRuler"),
                                         QStringLiteral("actShowRuler")};
    return controls;
}

int PlanViewOfPage(int page)
{
    // Page and view numbers differ: page 1 (left) is view 2, page 2 (top) is view 1.
    switch (page) {
    case PageFront: return ViewFront;
    case PageLeftSide: return ViewLeft;
    case PageTop: return ViewTop;
    case PageRotation: return ViewRotation;
    default: return -1;
    }
}

bool Renders3D(int page, int helpPage)
{
    // helpPage counts on the four-view page alone: (3, 3) renders, (0, 3) does not.
    return page == Page3D || (page == PageFourViews && helpPage == HelpPage3D);
}

} // namespace velmarond
