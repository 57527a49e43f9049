// What the picture commands make of the page shown, of the clipboard's
// contents and of the selection.
#include "PlanerTestSupport.h"

#include "planner/PlanPictureCommands.h"
#include "planner/PlanViewPages.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"

#include <QMimeData>

namespace {

using velmarond::PlanPictureCommands;
using Step = PlanPictureCommands::AddStep;

// Runs the static picture commands against the fixture's plan and judges them by what they return
// and by what they leave in the plan. Adding is checked page by page through the returned step,
// view and source and through the plan's Tool; the clipboard check needs only the mime data;
// editing depends on how many objects are selected in the draw layer.
class PlanPictureCommandsTest : public planertest::PlanerTest
{
};

TEST_F(PlanPictureCommandsTest, TheAddCommandsFollowThePage)
{
    struct Case
    {
        int page;
        Step step;
        int view;
        bool keepsSource;
        int tool;
    };
    using namespace velmarond;
    // A view other than -1 goes only with OpenInView, and only the four-view page arms a tool.
    // PageTop, for instance, yields OpenInView with ViewTop, keeps FromScanner and leaves Tool at
    // 0.
    const Case cases[] = {
        {PageFront, Step::OpenInView, ViewFront, true, 0},
        {PageLeftSide, Step::OpenInView, ViewLeft, true, 0},
        {PageTop, Step::OpenInView, ViewTop, true, 0},
        {PageFourViews, Step::PlaceInFourViews, -1, true, PlanPictureCommands::kPlacePictureTool},
        {PageRotation, Step::Nothing, -1, false, 0},
        {PageChart, Step::Nothing, -1, false, 0},
        {PageMeasurements, Step::Nothing, -1, false, 0},
        {Page3D, Step::Nothing, -1, false, 0},
    };
    for (const Case& c : cases) {
        // All rows share one plan, so the tool armed by the four-view row must not reach the rows
        // after it, which expect 0.
        plan->Tool = 0;
        const PlanPictureCommands::Add add =
            PlanPictureCommands::AddPicture(*plan, PlanPictureCommands::FromScanner, c.page);
        EXPECT_EQ(add.step, c.step) << c.page;
        EXPECT_EQ(add.view, c.view) << c.page;
        EXPECT_EQ(add.source, c.keepsSource ? PlanPictureCommands::FromScanner : PlanPictureCommands::NoSource)
            << c.page;
        EXPECT_EQ(plan->Tool, c.tool) << c.page;
    }
}

TEST_F(PlanPictureCommandsTest, OnlyAPictureOnTheClipboardIsOffered)
{
    QMimeData text;
    text.setText(QStringLiteral("crane"));
    EXPECT_FALSE(PlanPictureCommands::ClipboardOffersPicture(&text));
    QMimeData picture;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.setImageData(image);
    EXPECT_TRUE(PlanPictureCommands::ClipboardOffersPicture(&picture));
    // Null mime data counts as no picture.
    EXPECT_FALSE(PlanPictureCommands::ClipboardOffersPicture(nullptr));
}

TEST_F(PlanPictureCommandsTest, NothingOrSeveralSelectedEditsNothing)
{
    using Result = PlanPictureCommands::EditResult;
    cObjectList& list = *plan->DrawLayer->GetObjectList();
    EXPECT_EQ(PlanPictureCommands::EditSelectedPicture(*plan, {}), Result::Nothing);
    plan->DrawLayer->AddObject(5, 1, cVector3D(0, 0, 0), cVector3D(1, 1, 0), QString());
    plan->DrawLayer->AddObject(2, 1, cVector3D(0, 0, 0), cVector3D(1, 1, 0), QString());
    EXPECT_EQ(PlanPictureCommands::EditSelectedPicture(*plan, {}), Result::Nothing);
    list.Select(0);
    list.Select(1);
    EXPECT_EQ(PlanPictureCommands::EditSelectedPicture(*plan, {}), Result::Nothing);
    EXPECT_FALSE(PlanPictureCommands::DoubleClickEdits(*plan, true));
    // Select adds to the selection, so it has to be emptied before a single object can be tested.
    list.UnselectAll();
    list.Select(1);
    EXPECT_EQ(PlanPictureCommands::EditSelectedPicture(*plan, {}), Result::NotAPicture);
    EXPECT_FALSE(plan->Modified);
    // A double click asks only for a single selected object, not for a picture: the object just
    // refused as NotAPicture still gives true.
    EXPECT_TRUE(PlanPictureCommands::DoubleClickEdits(*plan, true));
    EXPECT_FALSE(PlanPictureCommands::DoubleClickEdits(*plan, false));
}

} // namespace
