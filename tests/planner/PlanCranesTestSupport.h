#pragma once
// A plan document on the sample crane database whose window can answer the
// cranes' questions: a load-chart table dialog told what to choose, the
// load-angle label, the front view's size, and a crane grid that fails
// once, at the call it is told. The window has a crane panel, so the configuration
// cascade runs and refreshes it.
#include "PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "platform/PlanWindowModel.h"

#include <QSize>
#include <stdexcept>

namespace planertest {

// What the plan document did with the dialog, and what the dialog answers.
struct ChartDialogRecord
{
    int created = 0;
    int preselectedId = -2;
    int craneId = -2;
    bool preselectedBeforeFill = false;
    int shown = 0;
    bool deleted = false;
    int answer = -1;
};

class FakeChartDialog : public velmarond::ILoadChartTableDialog
{
public:
    explicit FakeChartDialog(ChartDialogRecord& record) : m_record(record) { ++m_record.created; }
    ~FakeChartDialog() override { m_record.deleted = true; }
    void SetPreselectedId(int chartId) override { m_record.preselectedId = chartId; }
    void SetCraneId(int craneId) override
    {
        m_record.craneId = craneId;
        m_record.preselectedBeforeFill = m_record.preselectedId != -2;
    }
    void ShowModal() override { ++m_record.shown; }
    int GetSelectedId() const override { return m_record.answer; }

private:
    ChartDialogRecord& m_record;
};

class CraneWindow : public PlanerWindowRecorder
{
public:
    std::unique_ptr<velmarond::ILoadChartTableDialog> CreateLoadChartTableDialog() override
    {
        return std::make_unique<FakeChartDialog>(dialog);
    }
    QString LoadAngleText() const override { return loadAngle; }
    QSize FrontViewSize() const override { return frontView; }
    void ShowCraneGrid(const CraneGrid&) override
    {
        if (gridFailsIn > 0 && --gridFailsIn == 0)
            throw std::runtime_error("the crane grid failed");
    }

    ChartDialogRecord dialog;
    QString loadAngle = QStringLiteral("0.0");
    QSize frontView{800, 600};
    // The grid call, counted from 1, that fails; 0 for none.
    int gridFailsIn = 0;
};

class PlanCranesTest : public PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        cranesWindow.panel = &panel;
        plan = NewPlan(&cranesWindow);
    }

    cCranes& Cranes() const { return *plan->Cranes; }
    cKran& Crane(int index) const { return *plan->Cranes->GetCrane(index); }

    // The sample cranes added in this order; the last one is active.
    void AddCranes(std::initializer_list<int> craneIds)
    {
        for (const int id : craneIds)
            plan->AddCrane(id, -1);
        ASSERT_EQ(Cranes().Count(), static_cast<int>(craneIds.size()));
        plan->Modified = false;
        cranesWindow.refreshes = 0;
    }

    velmarond::PlanWindowModel panel;
    CraneWindow cranesWindow;
};

} // namespace planertest
