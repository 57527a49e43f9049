#pragma once
// Shared pieces of the plan-view tests: a window recorder with a help view
// and a chart table, and a plan of the three sample cranes side by side.
#include "PlanerTestSupport.h"

#include "crane/boom/ChartCellTable.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranLines.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cDraw.h"

#include <QImage>
#include <memory>

namespace planviewtest {

// The pixels of a picture that are not white.
inline int DrawnPixels(const QImage& image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != qRgb(255, 255, 255);
    return drawn;
}

class ViewWindow : public planertest::PlanerWindowRecorder
{
public:
    HelpView HelpViewTarget() override { return help; }
    void RepaintHelpView() override { ++helpRepaints; }
    const velmarond::ChartCellTable* ChartTable() const override { return table.get(); }
    QString ChartRadiusText() const override { return radiusText; }
    velmarond::ChartTableCellState ChartTableState() const override
    {
        velmarond::ChartTableCellState state = units;
        state.chartRadiusText = radiusText;
        return state;
    }

    HelpView help;
    int helpRepaints = 0;
    std::unique_ptr<velmarond::ChartCellTable> table;
    QString radiusText;
    velmarond::ChartTableCellState units;  // the units of the table page; none by default
};

class PlanViewsTest : public planertest::PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        plan = NewPlan(&views);
        Terrain().SetBaseHeight(0.0);
    }

    cTerrain& Terrain() { return *plan->OpenGL->GetScene()->GetTerrain(); }
    cDraw& Layer() { return *plan->DrawLayer; }

    // The three sample models, each on a chart of its own, 25 world units
    // apart along x with the first at the origin and active; the first
    // `count` of them.
    void AddSampleCranes(int count = 3)
    {
        const struct { int crane, chart; double x, chassis, superstructure; } models[] = {
            {1, 1, 0.0, 0.0, 30.0}, {2, 7, -25.0, 0.0, 150.0}, {3, 13, 25.0, 20.0, 250.0}};
        cCranes& cranes = *plan->Cranes;
        for (const auto& m : models) {
            if (count-- <= 0)
                break;
            ASSERT_TRUE(cranes.AddCrane(m.crane, -1));
            cranes.ApplyLoadChartConfiguration(m.chart);
            cKran& crane = *cranes.GetActiveCrane();
            crane.FindLoadChartID(db);
            crane.GetChart()->ClampBoomAngle();
            crane.GetChart()->Update();
            crane.SetOriginX(m.x);
            crane.GetChassis()->SetAngle(m.chassis);
            crane.GetSuperstructure()->SetAngle(m.superstructure);
            crane.GetLines()->Clear();
            crane.GetBoom()->BuildLines(crane.GetLines());
        }
        cranes.SetActiveCrane(0);
        Layer().SetCrane(cranes.GetActiveCrane());
    }

    ViewWindow views;
};

} // namespace planviewtest
