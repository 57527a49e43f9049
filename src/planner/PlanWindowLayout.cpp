/*
 * Computes rectangles and fold states from the numbers passed in and keeps no state. PanelColumnOf
 * asks HasPanelColumn about the page and StandsOpen about the panels before it splits the width.
 */
#include "planner/PlanWindowLayout.h"

#include "planner/PlanViewPages.h"

#include <algorithm>

namespace velmarond {

bool IsFolded(int panelHeight)
{
    return panelHeight == kFoldedPanelHeight;
}

bool HasPanelColumn(int page)
{
    if (!IsViewPage(page))
        return false;
    const PlanViewPage& row = ViewPageOf(page);
    return row.outriggerLoad || row.miniView;
}

namespace {

bool StandsOpen(int panelHeight)
{
    // The -1 of a missing panel must not count as open.
    return panelHeight >= 0 && !IsFolded(panelHeight);
}

} // namespace

PanelColumn PanelColumnOf(int page, int pageWidth, int pageHeight, const PanelHeights& heights)
{
    PanelColumn column;
    const int panelWidth = HasPanelColumn(page) ? std::min(kPanelColumnWidth, std::max(pageWidth, 0)) : 0;
    const bool kept = StandsOpen(heights.rotateTool) || StandsOpen(heights.outriggerLoad)
                      || StandsOpen(heights.miniView);
    // On a page 1000 wide with the mini view open at 202, the content ends at 815; with it folded
    // at 22 the content takes all 1000, while left stays 815 for the title bar.
    const int width = kept ? panelWidth : 0;
    column.content = TRect(0, 0, std::max(pageWidth - width, 0), std::max(pageHeight, 0));
    const int left = pageWidth - panelWidth;
    int top = 0;
    // A missing panel keeps its empty rectangle and takes no room: heights 22, -1 and 202 put the
    // mini view from 22 to 224.
    const auto stack = [&](int height, TRect& place) {
        if (panelWidth == 0 || height < 0)
            return;
        place = TRect(left, top, left + panelWidth, top + height);
        top += height;
    };
    stack(heights.rotateTool, column.rotateTool);
    stack(heights.outriggerLoad, column.outriggerLoad);
    stack(heights.miniView, column.miniView);
    return column;
}

FourViewQuarters QuartersOf(int drawingWidth, int drawingHeight)
{
    // An odd pixel is left over: a width of 801 gives two halves of 400.
    const int w = drawingWidth / 2;
    const int h = drawingHeight / 2;
    return {TRect(0, 0, w, h), TRect(w, 0, 2 * w, h), TRect(0, h, w, 2 * h), TRect(w, h, 2 * w, 2 * h)};
}

MiniViewFold ToggleMiniView(int currentImage)
{
    if (currentImage == kMiniViewFoldedImage)
        return {kMiniViewUnfoldedImage, kUnfoldedMiniViewHeight, true};
    return {kMiniViewFoldedImage, kFoldedPanelHeight, false};
}

} // namespace velmarond
