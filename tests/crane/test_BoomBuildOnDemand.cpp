// The chart update leaves the boom's 3D build to the next drawing or
// question: every configuration of both sample databases, refreshed as the
// chart inspector refreshes it, then changed, asked and drawn, against a
// twin crane rebuilt in full after each step.
#include "PlanTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/load/cKranLoad.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLRecorder.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"
#include "support/TestSupport.h"

#include <functional>
#include <vector>

namespace {

// One sample crane on one of its charts.
struct Configuration
{
    int craneId;
    int chartId;
};

// What changes without a build: before the refresh, or after its update
// (then the twin is built again).
struct Change
{
    const char* name;
    std::function<void(cKran&)> before;
    std::function<void(cKran&)> after;
    bool boomChanged = false;  // more than the hook point and the load
};

std::vector<Change> Changes()
{
    const auto none = [](cKran&) {};
    return {
        {"nothing", none, none},
        {"the rope short of its minimum", [](cKran& c) { c.GetBoom()->GetLoad()->SetRopeToLoad(0.0); }, none},
        {"the trolley moved", [](cKran& c) { c.GetBoom()->SetRadius(7.25); }, none},
        {"a lower main boom", none,
         [](cKran& c) { c.GetBoom()->SetMainAngle(c.GetBoom()->GetMainAngle() - 12.5); }, true},
        {"a longer jib", none, [](cKran& c) { c.GetBoom()->SetJibLength(QStringLiteral("7.25"), false); }, true},
    };
}

class BoomBuildOnDemand : public cranetest::PlanCranesTest, public ::testing::WithParamInterface<const char*>
{
protected:
    QString DatabaseName() const override { return QString::fromLatin1(GetParam()); }

    std::vector<Configuration> Configurations()
    {
        std::vector<Configuration> all;
        for (const sqlite_fields& row :
             db.Query(QStringLiteral("SELECT idkran, id FROM kranlast ORDER BY idkran, id;")))
            all.push_back({velmarond::StrToIntDef(row.value(u"idkran"), -1), velmarond::StrToIntDef(row.value(u"id"), -1)});
        return all;
    }

    cKran& Configure(cCranes& into, const Configuration& c)
    {
        EXPECT_TRUE(into.AddCrane(c.craneId, -1));
        into.ApplyLoadChartConfiguration(c.chartId);
        cKran& crane = *into.GetActiveCrane();
        crane.FindLoadChartID(db);
        crane.BuildGeometry();
        return crane;
    }

    // What the chart inspector does on every refresh.
    static void Refresh(cKran& crane)
    {
        crane.GetChart()->ClampBoomAngle();
        crane.GetBoom()->UpdateHookPoint();
        crane.GetChart()->Update();
    }

    // Everything the crane draws into the 3D view, in order.
    std::vector<cGLRecorder::Call> Drawn(cKran& crane)
    {
        cGLRecorder recorder;
        const cGLEmitterScope scope(recorder);
        crane.Render();
        return recorder.Calls();
    }

    static void ExpectSameDrawing(const std::vector<cGLRecorder::Call>& actual,
                                  const std::vector<cGLRecorder::Call>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].kind, expected[i].kind) << i;
            EXPECT_EQ(actual[i].mode, expected[i].mode) << i;
            EXPECT_EQ(actual[i].args, expected[i].args) << i;
            EXPECT_EQ(actual[i].world, expected[i].world) << i;
            EXPECT_EQ(actual[i].color.GetColor(), expected[i].color.GetColor()) << i;
            if (HasFailure())
                return;
        }
    }

    // Each change on every configuration: the crane asked and its twin
    // built in full after each step, both configured afresh.
    void ForEachChange(const std::vector<Configuration>& configurations,
                       const std::function<void(const Change&, cKran& asked, cKran& built)>& step)
    {
        for (const Configuration& c : configurations) {
            for (const Change& change : Changes()) {
                SCOPED_TRACE(testing::Message() << "crane " << c.craneId << ", chart " << c.chartId << ", "
                                                << change.name);
                step(change, Configure(lazy, c), Configure(eager, c));
                lazy.DeleteCrane(0);
                eager.DeleteCrane(0);
            }
        }
    }

    cCranes lazy{&view, nullptr, db, defaults.options};
    cCranes eager{&view, nullptr, db, defaults.options};
};

TEST_P(BoomBuildOnDemand, AnUpdateBuildsNoBoomAndTheFirstQuestionSeesAFreshBuild)
{
    const std::vector<Configuration> configurations = Configurations();
    ASSERT_GE(configurations.size(), 10u);
    ForEachChange(configurations, [&](const Change& change, cKran& asked, cKran& built) {
        cKranBoom& boom = *asked.GetBoom();
        change.before(asked);
        change.before(built);
        // Emptied, the group tells whether the update built it again.
        boom.Clear();
        Refresh(asked);
        EXPECT_EQ(boom.PartCount(), 0) << "the update built the boom";
        Refresh(built);
        built.GetBoom()->Build3D();
        EXPECT_EQ(asked.GetChart()->GetLoad(), built.GetChart()->GetLoad());
        EXPECT_EQ(asked.GetChart()->GetChartRadius(), built.GetChart()->GetChartRadius());

        change.after(asked);
        change.after(built);
        built.GetBoom()->Build3D();
        EXPECT_EQ(boom.GetRadius(), built.GetBoom()->GetRadius());
        EXPECT_EQ(boom.GetRadiusHeight(), built.GetBoom()->GetRadiusHeight());
        EXPECT_EQ(boom.GetHookPoint(), built.GetBoom()->GetHookPoint());
        EXPECT_EQ(boom.GetLoad()->GetRopeToLoad(), built.GetBoom()->GetLoad()->GetRopeToLoad());
        ExpectSameDrawing(Drawn(asked), Drawn(built));
        EXPECT_GT(boom.PartCount(), 0);
    });
}

TEST_P(BoomBuildOnDemand, TheLinesAndTheChartReadOneRadiusAfterAChange)
{
    for (const Configuration& c : Configurations()) {
        SCOPED_TRACE(testing::Message() << "crane " << c.craneId << ", chart " << c.chartId);
        cKran& crane = Configure(lazy, c);
        Refresh(crane);
        crane.GetBoom()->SetMainAngle(crane.GetBoom()->GetMainAngle() - 7.5);
        const double asked = crane.GetBoom()->GetRadius();
        crane.AttachLinesToBoom();
        EXPECT_EQ(crane.GetBoom()->GetRadius(), asked);
        lazy.DeleteCrane(0);
    }
}

// After a drawing, a step that moved only the hook point (the trolley, the
// load's rope) hangs the load again on the boom's tubes; any other change
// builds the boom whole. Either way the next drawing shows what a whole
// build shows.
TEST_P(BoomBuildOnDemand, ADrawingAfterAStepKeepsTheTubesWhenOnlyTheHookMoved)
{
    const QString kept = QStringLiteral("kept from the last drawing");
    ForEachChange(Configurations(), [&](const Change& change, cKran& asked, cKran& built) {
        cKranBoom& boom = *asked.GetBoom();
        Refresh(asked);
        Refresh(built);
        Drawn(asked);
        if (boom.GetType() == -1)
            return;
        ASSERT_GT(boom.PartCount(), 0);
        boom.GetPart(0)->SetName(kept);
        for (cKran* crane : {&asked, &built})
            change.before(*crane);
        Refresh(asked);
        Refresh(built);
        for (cKran* crane : {&asked, &built})
            change.after(*crane);
        built.GetBoom()->Build3D();
        const std::vector<cGLRecorder::Call> drawn = Drawn(asked);
        EXPECT_EQ(boom.GetPart(0)->GetName() == kept, !change.boomChanged);
        boom.GetPart(0)->SetName(built.GetBoom()->GetPart(0)->GetName());
        ExpectSameDrawing(drawn, Drawn(built));
        EXPECT_EQ(boom.GetHookPoint(), built.GetBoom()->GetHookPoint());
        EXPECT_EQ(boom.GetVertexStore()->Count(), built.GetBoom()->GetVertexStore()->Count());
    });
}

INSTANTIATE_TEST_SUITE_P(SampleDatabases, BoomBuildOnDemand,
                         ::testing::Values("Velmarond.dat", "Velmarond-us.dat"));

} // namespace
