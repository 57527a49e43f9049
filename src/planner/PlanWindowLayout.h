#pragma once
// How the plan window lays out its view area: the two floating panels of
// the front page, the four quarters of the four-view page, and the fold of
// the mini help view.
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

// Left edges of the mini view (at the page's right edge) and of the
// outrigger-load panel directly left of it.
struct FrontPanelsLeft
{
    int miniView;
    int outriggerLoad;
};
FrontPanelsLeft FrontPanelsLeftOf(int pageWidth, int miniViewWidth, int outriggerLoadWidth);

// The four-view page split in integer halves of the front view's size.
struct FourViewQuarters
{
    TRect front;     // KranView3DFront, top left
    TRect fromLeft;  // KranView3DFromLeft, top right
    TRect top;       // KranView3DTop, bottom left
    TRect help;      // pc3DHelpView, bottom right
};
FourViewQuarters QuartersOf(int frontViewWidth, int frontViewHeight);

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
