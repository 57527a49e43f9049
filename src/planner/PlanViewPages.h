#pragma once
// The plan window's view pages as a table: the sheet of each page, what
// moves onto it, which of the page-dependent controls it disables, where
// the focus goes and which help page it shows; which plan view a page
// draws, and when the 3D view renders.
#include <QString>
#include <QStringList>

namespace velmarond {

// Pages of pgViews.
enum PlanViewPageIndex {
    PageFront = 0,
    PageLeftSide = 1,
    PageTop = 2,
    PageFourViews = 3,
    PageRotation = 4,
    PageChart = 5,
    PageMeasurements = 6,
    Page3D = 7,
    ViewPageCount = 8
};

// The plan document's view numbers.
enum PlanViewNumber { ViewFront = 0, ViewTop = 1, ViewLeft = 2, ViewRotation = 4 };

// Pages of pc3DHelpView on the four-view page.
enum HelpViewPageIndex { HelpPageDiagram = 0, HelpPageRotate = 1, HelpPageTable = 2, HelpPage3D = 3 };

struct PlanViewPage
{
    const char* sheet;
    const char* helpKey;
    // The control that takes the focus; null for none.
    const char* focus;
    bool drawingBar;         // tbDrawing shows
    bool miniView;           // pnlMiniView moves onto the sheet
    bool outriggerLoad;      // pnlOutriggerLoad moves onto the sheet
    // The sheet PanelRotateTool moves onto (right-aligned); null for none.
    const char* rotateToolSheet;
    // pnlMiniView sits below PanelRotateTool rather than at the top.
    bool miniViewBelowRotateTool;
    // Of PageSwitchedControls(): those this page disables.
    QStringList disabled;
    // The drawing layer rebuilds its 3D geometry.
    bool buildsDrawingGeometry;
};

// The page's row; the front page for an index outside the pages.
const PlanViewPage& ViewPageOf(int page);
bool IsViewPage(int page);

// The controls every page change enables first, in this order.
const QStringList& PageSwitchedControls();

// The plan view drawn on a page with one 2D view (0 front, 1 top, 2 from
// the left, 4 rotation); -1 for the other pages.
int PlanViewOfPage(int page);

// The 3D view renders on the 3D page, and on the four-view page while its
// help view shows the 3D tab.
bool Renders3D(int page, int helpPage);

} // namespace velmarond
