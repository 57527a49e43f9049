/*
 * Passes the chosen source to the plan's background picture and decides from its visibility
 * afterwards whether the plan counts as modified.
 */
#include "planner/GroundPlanCommand.h"

#include "planner/cPlaner.h"
#include "site/cBackgroundPicture.h"

namespace velmarond {

bool RunGroundPlanCommand(cPlaner& plan, GroundPlanSource source, const GroundPlanDialogFactory& makeDialog)
{
    if (!makeDialog)
        return false;
    cBackgroundPicture& picture = *plan.BackgroundPicture;
    switch (source) {
    case GroundPlanSource::Edit: picture.EditGroundPlan(makeDialog); break;
    case GroundPlanSource::FromFile: picture.InsertGroundPlanFromFile(makeDialog); break;
    case GroundPlanSource::FromClipboard: picture.InsertGroundPlanFromClipboard(makeDialog); break;
    case GroundPlanSource::FromTwain: picture.InsertGroundPlanFromTwain(makeDialog); break;
    }
    // Only the visibility is tested, so a ground plan that was already showing and still shows
    // also marks the plan modified.
    if (!picture.GetTopVisible())
        return false;
    plan.Modified = true;
    return true;
}

} // namespace velmarond
