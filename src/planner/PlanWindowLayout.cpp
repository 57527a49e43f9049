#include "planner/PlanWindowLayout.h"

namespace velmarond {

bool IsFolded(int panelHeight)
{
    return panelHeight == kFoldedPanelHeight;
}

FrontPanelsLeft FrontPanelsLeftOf(int pageWidth, int miniViewWidth, int outriggerLoadWidth)
{
    const int mini = pageWidth - miniViewWidth;
    return {mini, mini - outriggerLoadWidth};
}

FourViewQuarters QuartersOf(int frontViewWidth, int frontViewHeight)
{
    const int w = frontViewWidth / 2;
    const int h = frontViewHeight / 2;
    return {TRect(0, 0, w, h), TRect(w, 0, 2 * w, h), TRect(0, h, w, 2 * h), TRect(w, h, 2 * w, 2 * h)};
}

MiniViewFold ToggleMiniView(int currentImage)
{
    if (currentImage == kMiniViewFoldedImage)
        return {kMiniViewUnfoldedImage, kUnfoldedMiniViewHeight, true};
    return {kMiniViewFoldedImage, kFoldedPanelHeight, false};
}

} // namespace velmarond
