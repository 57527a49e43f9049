// The ground-plan actions: each opens the dialog on its source; a ground
// plan shown under the top view afterwards marks the plan modified, a
// cancelled dialog over a hidden ground plan changes nothing.
#include "PlanerTestSupport.h"

#include "planner/GroundPlanCommand.h"
#include "site/FakeGroundPlanDialog.h"
#include "site/cBackgroundPicture.h"

using namespace velmarond;

namespace {

class GroundPlanCommandTest : public planertest::PlanerTest
{
protected:
    GroundPlanDialogFactory Dialog(bool accept)
    {
        return [this, accept]() {
            return std::make_unique<FakeGroundPlanDialog>(log, accept, picturetest::MakePicture(160, 90));
        };
    }
    FakeGroundPlanDialog::Log log;
};

TEST_F(GroundPlanCommandTest, AnAcceptedPictureShowsAndModifiesThePlan)
{
    struct Case { GroundPlanSource source; const char* call; };
    const Case cases[] = {{GroundPlanSource::FromFile, "file"},
                          {GroundPlanSource::FromClipboard, "clipboard"},
                          {GroundPlanSource::FromTwain, "twain"}};
    for (const Case& c : cases) {
        log = {};
        plan = NewPlan(&window);  // no stored ground plan: the source gives one
        plan->BackgroundPicture->SetTopVisible(false);
        EXPECT_TRUE(RunGroundPlanCommand(*plan, c.source, Dialog(true))) << c.call;
        EXPECT_TRUE(log.calls.contains(QLatin1String(c.call))) << c.call;
        EXPECT_TRUE(plan->Modified) << c.call;
    }
    log = {};
    EXPECT_TRUE(RunGroundPlanCommand(*plan, GroundPlanSource::Edit, Dialog(true)));
    EXPECT_TRUE(log.calls.contains(QStringLiteral("LoadImage")));
}

TEST_F(GroundPlanCommandTest, CancelWhileTheGroundPlanIsHiddenChangesNothing)
{
    plan->BackgroundPicture->SetTopVisible(false);
    EXPECT_FALSE(RunGroundPlanCommand(*plan, GroundPlanSource::FromFile, Dialog(false)));
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("file"), QStringLiteral("ShowModal")}));
    EXPECT_FALSE(plan->Modified);
    EXPECT_FALSE(RunGroundPlanCommand(*plan, GroundPlanSource::Edit, {}));
}

} // namespace
