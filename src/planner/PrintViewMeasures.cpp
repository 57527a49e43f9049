/*
 * Keeps one measure for each view, filled on demand by Of and emptied by Forget, which the caller
 * must call when the plan changes.
 */
#include "planner/PrintViewMeasures.h"

#include "planner/PlanViewDrawing.h"
#include "planner/cPlaner.h"
#include "site/cDraw.h"

namespace velmarond {

namespace {

double ViewAngleOf(const cPlaner& plan)
{
    return plan.DrawLayer ? plan.DrawLayer->ViewAngle : 0.0;
}

} // namespace

const std::optional<ViewContent>& PrintViewMeasures::Of(cPlaner& plan, int view)
{
    static const std::optional<ViewContent> none;
    if (view < 0 || view >= kViews)
        return none;
    std::optional<Measure>& kept = m_views[view];
    const double angle = ViewAngleOf(plan);
    // An empty slot means not measured yet; empty content in a filled slot is a valid result and
    // is kept. The angle is compared for every view.
    if (!kept || kept->viewAngle != angle)
        kept = Measure{PlanViewDrawing(plan).MeasureContent(view), angle};
    return kept->content;
}

void PrintViewMeasures::Forget()
{
    m_views.fill(std::nullopt);
}

} // namespace velmarond
