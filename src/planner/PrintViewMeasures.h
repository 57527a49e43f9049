#pragma once
// What each 2D view of the plan shows, measured once for the pages drawn
// from one state of the plan. Measuring a view draws everything in it
// without pixels, as long as the view's own drawing; a page of three views
// and the rotation view did it four times more for every preview step. The
// preview keeps the measures while only the page changes (its controls, its
// texts, the view offset), and forgets them when the plan changes.
#include "planner/PrintedViewFit.h"

#include <array>
#include <optional>

class cPlaner;

namespace velmarond {

class PrintViewMeasures
{
public:
    // The content of view, measured on first ask; the rotation view again
    // when the plan's view angle is not the one it was measured at.
    const std::optional<ViewContent>& Of(cPlaner& plan, int view);
    // The plan changed: every view is measured again.
    void Forget();

private:
    struct Measure
    {
        std::optional<ViewContent> content;
        double viewAngle = 0.0;
    };
    static constexpr int kViews = 5;
    std::array<std::optional<Measure>, kViews> m_views;
};

} // namespace velmarond
