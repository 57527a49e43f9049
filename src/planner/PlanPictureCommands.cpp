/*
 * Works out what adding a picture means on the page shown, and opens the single selected picture
 * in an image editor. AddPicture() only returns the step to take, except that on the four-view
 * page it also sets the plan's tool. EditSelectedPicture() and DoubleClickEdits() judge the
 * selection through the same helper.
 */
#include "planner/PlanPictureCommands.h"

#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cObjectList.h"

#include <QMimeData>

namespace velmarond {

namespace {

// The single selected drawing object of the plan, or null.
cBaseObject* SingleSelected(const cPlaner& plan)
{
    const cObjectList* list = plan.DrawLayer ? plan.DrawLayer->GetObjectList() : nullptr;
    // With exactly one object selected, the first selected one is the whole selection.
    if (!list || list->Count() == 0 || list->GetSelectedCount() != 1)
        return nullptr;
    return list->GetObject(list->GetFirstSelected());
}

} // namespace

PlanPictureCommands::Add PlanPictureCommands::AddPicture(cPlaner& plan, Source source, int page)
{
    Add add;
    add.source = source;
    add.page = page;
    switch (page) {
    case PageFront: add.view = ViewFront; break;
    case PageLeftSide: add.view = ViewLeft; break;
    case PageTop: add.view = ViewTop; break;
    case PageFourViews:
        plan.Tool = kPlacePictureTool;
        add.step = AddStep::PlaceInFourViews;
        return add;
    default:
        // Other pages have no view to take a picture: the step stays Nothing and the view -1.
        add.source = NoSource;
        return add;
    }
    add.step = AddStep::OpenInView;
    return add;
}

bool PlanPictureCommands::ClipboardOffersPicture(const QMimeData* data)
{
    return data && data->hasImage();
}

PlanPictureCommands::EditResult PlanPictureCommands::EditSelectedPicture(cPlaner& plan,
                                                                          const ImageEditorFactory& editor)
{
    cBaseObject* object = SingleSelected(plan);
    if (!object)
        return EditResult::Nothing;
    auto* image = dynamic_cast<cImage*>(object);
    if (!image)
        return EditResult::NotAPicture;
    plan.DrawLayer->ObjectMoving = false;
    image->Edit(editor);
    plan.Modified = true;
    return EditResult::Edited;
}

bool PlanPictureCommands::DoubleClickEdits(const cPlaner& plan, bool editActionVisible)
{
    // The object's kind is not tested here; EditSelectedPicture() answers NotAPicture for another
    // kind.
    return editActionVisible && SingleSelected(plan) != nullptr;
}

} // namespace velmarond
