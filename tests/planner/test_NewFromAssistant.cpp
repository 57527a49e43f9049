// A new plan built from a finished project assistant on the sample
// database: the crane in the found chart, turned, with the load; the
// project record; radius arrow and borderlines with their dimension lines;
// and a crane that does not load.
#include "PlanCranesTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/AssistantCraneList.h"
#include "planner/AssistantResult.h"
#include "planner/cProject.h"
#include "site/ObjectKinds.h"
#include "site/cDraw.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObjectList.h"

#include <algorithm>

namespace planertest {

namespace {

AssistantResult Finished()
{
    AssistantResult result;
    result.CraneId = 1;
    result.FleetId = 1;
    result.ChartId = 2;
    result.ChassisTurned = true;
    result.LoadType = 3;
    result.LoadWeight = 12.3456;
    result.LoadWidth = 2.0;
    result.LoadHeight = 1.5;
    result.LoadLength = 3.0;
    result.Radius = 12.0;
    result.Borderlines = {{5, 3, 2}};
    for (const QString& key : cProject::InspectorKeys())
        result.Project[key] = key + QStringLiteral(" value");
    return result;
}

// "type:x1,y1,x2,y2" for the 2D objects, "type" for the others.
QStringList Objects(const cPlaner& plan)
{
    QStringList objects;
    const cObjectList& list = *plan.DrawLayer->GetObjectList();
    for (int i = 0; i < list.Count(); ++i) {
        QString text = QString::number(list.GetObjectType(i));
        if (const auto* two = dynamic_cast<const cObject2D_TwoPoint*>(list.GetObject(i)))
            text += QStringLiteral(":%1,%2,%3,%4").arg(two->GetP1X()).arg(two->GetP1Y()).arg(two->GetP2X()).arg(
                two->GetP2Y());
        objects << text;
    }
    return objects;
}

} // namespace

// The plan carries the lift the search found: the found chart, its column
// and the hook at the radius, where the chart carries the load. The boom
// keeps its angle with one decimal, so the hook hangs up to that much on
// the crane's side of the radius and the chart is read at the radius.
TEST_F(PlanCranesTest, TheAssistantsPlanIsTheLiftTheSearchFound)
{
    struct Case
    {
        const char* load;
        const char* radius;
        std::vector<velmarond::AssistantBorderline> borderlines;
        int craneId;
        int chartId;
        double boomLength;
    };
    const Case cases[] = {
        {"20", "12", {}, 2, 7, 18.0},           // the shortest boom that carries
        {"20", "12", {{6, 1, 15}}, 2, 7, 30.0},  // the boom that passes over the wall
        {"10", "12", {}, 1, 1, 19.9},
        {"2", "10", {}, 3, 13, 22.0},          // self-erecting: the trolley goes out
    };
    for (const Case& c : cases) {
        velmarond::AssistantCraneList list(db);
        list.Fill(velmarond::AssistantCraneList::Source::All, QString::fromLatin1(c.load),
                  QString::fromLatin1(c.radius), c.borderlines);
        const auto found = std::find_if(list.Rows().begin(), list.Rows().end(),
                                        [&](const auto& row) { return row.CraneId == c.craneId; });
        ASSERT_NE(found, list.Rows().end()) << c.load << " at " << c.radius;
        EXPECT_EQ(found->ChartId, c.chartId) << c.load << " at " << c.radius;
        EXPECT_DOUBLE_EQ(found->BoomLength, c.boomLength) << c.load << " at " << c.radius;

        AssistantResult result;
        result.CraneId = found->CraneId;
        result.ChartId = found->ChartId;
        result.BoomLength = found->BoomLength;
        result.LoadWeight = QString::fromLatin1(c.load).toDouble();
        result.Radius = QString::fromLatin1(c.radius).toDouble();
        result.Borderlines = c.borderlines;
        plan = NewPlan(&cranesWindow);
        plan->NewFromAssistant(result);
        cKran* crane = Cranes().GetActiveCrane();
        ASSERT_NE(crane, nullptr);
        const cKranChart& chart = *crane->GetChart();
        EXPECT_EQ(chart.GetID(), c.chartId) << c.load << " at " << c.radius;
        EXPECT_DOUBLE_EQ(chart.GetTelescopeBoomLength(), c.boomLength) << c.load << " at " << c.radius;
        EXPECT_LE(crane->GetBoom()->GetRadius(), result.Radius) << c.load << " at " << c.radius;
        EXPECT_GT(crane->GetBoom()->GetRadius(), result.Radius - 0.1) << c.load << " at " << c.radius;
        // The row read is the radius's own or the next one out, never one nearer the crane.
        EXPECT_GE(chart.GetChartRadius(), result.Radius) << c.load << " at " << c.radius;
        EXPECT_GE(chart.GetLoad(), result.LoadWeight) << c.load << " at " << c.radius;
    }
}

TEST_F(PlanCranesTest, AFinishedAssistantGivesTheConfiguredCraneTheProjectAndTheSiteObjects)
{
    plan->UpdatesLocked = true;
    plan->NewFromAssistant(Finished());
    ASSERT_EQ(Cranes().Count(), 1);
    cKran& crane = Crane(0);
    EXPECT_EQ(Cranes().GetActiveIndex(), 0);
    EXPECT_EQ(crane.GetCraneID(), 1);
    EXPECT_EQ(crane.GetFleetID(), 1);
    EXPECT_EQ(crane.GetChart()->GetID(), 2);
    EXPECT_DOUBLE_EQ(crane.GetChassis()->GetAngle(), 90.0);
    EXPECT_DOUBLE_EQ(crane.GetSuperstructure()->GetAngle(), 270.0);
    const cKranLoad& load = *crane.GetBoom()->GetLoad();
    EXPECT_EQ(load.GetType(), 3);
    EXPECT_DOUBLE_EQ(load.GetWeight(), 12.346);
    EXPECT_DOUBLE_EQ(load.GetLength(), 3.0);
    EXPECT_DOUBLE_EQ(load.GetHeight(), 1.5);
    for (const QString& key : cProject::InspectorKeys()) {
        EXPECT_EQ(plan->Project->Get(key), key + QStringLiteral(" value"));
        EXPECT_EQ(cranesWindow.projectRows.value(key), key + QStringLiteral(" value"));
    }
    const QString arrow = QString::number(velmarond::otArrow2D);
    const QString cuboid = QString::number(velmarond::otCuboid);
    const QString dimension = QString::number(velmarond::otDimensioning);
    EXPECT_EQ(Objects(*plan), (QStringList{arrow + ":12,4,12,0", cuboid, dimension + ":0,4,5,4",
                                           dimension + ":5,4,8,4", dimension + ":6.5,0,6.5,2"}));
    EXPECT_TRUE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
}

TEST_F(PlanCranesTest, WithoutDimensionLinesEachBorderlineGivesItsCuboidAlone)
{
    AssistantResult result = Finished();
    result.AddDimensioningLines = false;
    result.Borderlines = {{5, 3, 2}, {9, 1, 4}};
    plan->NewFromAssistant(result);
    const QString cuboid = QString::number(velmarond::otCuboid);
    EXPECT_EQ(Objects(*plan), (QStringList{QString::number(velmarond::otArrow2D) + ":12,4,12,0", cuboid, cuboid}));
}

TEST_F(PlanCranesTest, ACraneThatDoesNotLoadLeavesAUsablePlanWithoutIt)
{
    AssistantResult result = Finished();
    result.CraneId = 999;
    plan->UpdatesLocked = true;
    cranesWindow.messages.clear();
    plan->NewFromAssistant(result);
    EXPECT_EQ(Cranes().Count(), 0);
    EXPECT_EQ(Cranes().GetActiveCrane(), nullptr);
    EXPECT_FALSE(plan->UpdatesLocked);
    ASSERT_EQ(cranesWindow.messages.size(), 1);
    EXPECT_EQ(cranesWindow.messages.at(0).first, QStringLiteral("msg.notfound"));
    EXPECT_EQ(plan->Project->GetName(), QStringLiteral("Name value"));
    EXPECT_EQ(Objects(*plan).size(), 5);
    EXPECT_GT(cranesWindow.refreshes, 0);
}

} // namespace planertest
