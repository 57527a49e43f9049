#pragma once
// How the plan window lays out its view area: the column of panels at the
// right edge of the view pages, the four quarters of the four-view page,
// and the fold of the mini help view.
#include "platform/TRect.h"

namespace velmarond {

// A panel folded to its title bar is this high; it is then not drawn.
inline constexpr int kFoldedPanelHeight = 22;
inline constexpr int kUnfoldedMiniViewHeight = 202;
inline constexpr int kFloatingPanelWidth = 185;
// The glyphs of the fold button.
inline constexpr int kMiniViewFoldedImage = 1;
inline constexpr int kMiniViewUnfoldedImage = 3;

bool IsFolded(int panelHeight);

// The view pages that show the outrigger-load panel or the mini view keep
// a column at their right edge for them, whichever of them stands on the
// page just then, while one of the panels there stands open: the open
// panels never cover the page's drawing. In the column, top down: the
// rotation tool, the outrigger-load panel, the mini view, each as high as
// it is (folded or open) and none over another. With every panel folded to
// its title bar the drawing takes the page's whole width again, and the
// title bars stand over its top right corner.
inline constexpr int kPanelColumnWidth = kFloatingPanelWidth;
bool HasPanelColumn(int page);

struct PanelColumn
{
    TRect content;        // what the page's drawing fills
    TRect rotateTool;     // empty for a panel not on the page
    TRect outriggerLoad;
    TRect miniView;
};
// A panel's height, or -1 for a panel that does not stand on the page.
struct PanelHeights
{
    int rotateTool = -1;
    int outriggerLoad = -1;
    int miniView = -1;
};
PanelColumn PanelColumnOf(int page, int pageWidth, int pageHeight, const PanelHeights& heights);

// The four-view page's drawing (what its column leaves) split in integer
// halves: the four quarters follow the page they stand on, whichever page
// was shown before.
struct FourViewQuarters
{
    TRect front;     // KranView3DFront, top left
    TRect fromLeft;  // KranView3DFromLeft, top right
    TRect top;       // KranView3DTop, bottom left
    TRect help;      // pc3DHelpView, bottom right
};
FourViewQuarters QuartersOf(int drawingWidth, int drawingHeight);

// The mini view's fold button pressed: the new glyph and height, and
// whether the view must be drawn now (it opened).
struct MiniViewFold
{
    int image;
    int height;
    bool refresh;
};
MiniViewFold ToggleMiniView(int currentImage);

} // namespace velmarond
