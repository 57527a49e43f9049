#pragma once
// A plan document whose window records the outrigger-load tool bar, with
// the shipped English texts and the unit texts of the crane database's unit
// system, and the sample cranes added to it on their first chart.
#include "PlanerTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "language/cLanguage.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <optional>

namespace planertest {

class ReportWindowRecorder : public PlanerWindowRecorder
{
public:
    void ShowOutriggerLoadToolBar(bool shown) override { toolBarShown = shown; }
    void SetFleetCommand(FleetCommand command) override { fleetCommand = command; }

    std::optional<bool> toolBarShown;
    std::optional<FleetCommand> fleetCommand;
};

class PlanReportTest : public PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        report = NewReportPlan(&reportWindow);
    }

    std::unique_ptr<cPlaner> NewReportPlan(velmarond::IPlanerWindow* owner)
    {
        cPlanerServices services = PlanServices();
        services.Text = [this](const QString& key) { return language.GetText(key); };
        services.WeightUnitText = [this] {
            return language.GetText(databaseUnit == 1 ? QStringLiteral("_lbs") : QStringLiteral("_to"));
        };
        services.AreaUnitText = [this] {
            return databaseUnit == 1 ? QStringLiteral("sq ft") : QStringLiteral("m\u00B2");
        };
        services.ApplicationUnit = [this] { return applicationUnit; };
        return std::make_unique<cPlaner>(owner, services);
    }

    // Sample crane craneId (of fleet record fleetId, -1 for none) added to
    // the report's plan and active, on its first chart with the chart's
    // values looked up.
    cKran& AddSampleCrane(int craneId, int fleetId = -1)
    {
        EXPECT_TRUE(report->Cranes->AddCrane(craneId, fleetId));
        const int chart = velmarond::StrToIntDef(
            testsupport::FirstValue(db, QStringLiteral("SELECT min(id) FROM kranlast WHERE idkran=?;"), {craneId}),
            -1);
        report->Cranes->ApplyLoadChartConfiguration(chart);
        cKran& crane = *report->Cranes->GetActiveCrane();
        crane.FindLoadChartID(db);
        crane.GetChart()->ClampBoomAngle();
        crane.GetChart()->Update();
        return crane;
    }

    static QString OutputPath(const QString& name) { return QDir(testsupport::OutputDir()).filePath(name); }

    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    int applicationUnit = 0;
    ReportWindowRecorder reportWindow;
    std::unique_ptr<cPlaner> report;
};

} // namespace planertest
