// A crane's records written in the crane database editors while plans are
// open: every plan with a crane of that model reads it again (its permitted
// load is the chart's as saved, as when the plan is opened anew), a
// configuration that is gone goes the cascade's way, a plan without such a
// crane is left alone, and a record that is gone leaves the crane as the
// plan holds it.
#include "PlanCranesTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranChart.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "editors/ChartEditorModel.h"
#include "editors/ChartSaver.h"
#include "language/cLanguage.h"

namespace planertest {

namespace {

constexpr int kQt60 = 1;        // sample crane QT 60-4, chart 1 its first configuration
constexpr int kVk300 = 2;       // sample crane VK 300

// A plan of its own window on the fixture's database.
struct OtherPlan
{
    velmarond::PlanWindowModel panel;
    CraneWindow window;
    std::unique_ptr<cPlaner> plan;
};

class CraneRecordReloadTest : public PlanCranesTest
{
protected:
    void SetUp() override
    {
        PlanCranesTest::SetUp();
        AddCranes({kVk300, kQt60});
        // The QT 60-4 stands beside the VK 300, which is active.
        Open(beside, {kQt60, kVk300});
        Open(without, {kVk300});
    }

    void Open(OtherPlan& other, std::initializer_list<int> craneIds)
    {
        other.window.panel = &other.panel;
        other.plan = NewPlan(&other.window);
        for (const int id : craneIds)
            other.plan->AddCrane(id, -1);
        other.plan->Modified = false;
    }

    static const cKranChart& ChartOf(const cPlaner& plan, int index) { return *plan.Cranes->GetCrane(index)->GetChart(); }
    const cKranChart& ActiveChart() const { return *plan->Cranes->GetActiveCrane()->GetChart(); }

    // Chart chartId opened in the chart editor, as its opener offers the
    // stored outrigger base.
    void Edit(int chartId)
    {
        const QString base = testsupport::FirstValue(db, QStringLiteral("SELECT abstuetzbasis FROM kranlast WHERE id=?;"),
                                                     {chartId});
        editor.outriggerBase.items = QStringList{FormatFloat(QStringLiteral("0.00#"), StrToFloatLocale(base))};
        ASSERT_TRUE(editor.LoadChart(chartId));
    }
    // Every load of the chart the editor shows becomes `load`, and it is saved.
    void SaveEveryLoad(const QString& load)
    {
        for (int c = 1; c < editor.loads.columnCount(); ++c)
            for (int r = 1; r < editor.loads.rowCount(); ++r)
                if (!editor.loads.Text(c, r).trimmed().isEmpty())
                    editor.loads.SetText(c, r, load);
        editor.dataChanged = true;
        ASSERT_EQ(saver.Save(db), velmarond::ChartSaver::Result::Saved) << saver.Problems().join(u'|').toStdString();
    }

    OtherPlan beside;
    OtherPlan without;
    cPropertyList languageConfig;
    cLanguage language{&languageConfig, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    velmarond::ChartEditorModel editor{db, language};
    velmarond::ChartSaver saver{editor, language};
};

TEST_F(CraneRecordReloadTest, ASavedChartIsReadAgainByEveryPlanWithItsCraneAndOnlyByThose)
{
    ASSERT_EQ(ActiveChart().GetID(), 1);
    ASSERT_GT(ActiveChart().GetLoad(), 7.5);
    const double vk300 = ChartOf(*without.plan, 0).GetLoad();
    ASSERT_GT(vk300, 0.0);

    for (const double load : {7.5, 6.25}) {  // saved twice: the plans follow each time
        SCOPED_TRACE(load);
        cranesWindow.craneDataChanged.clear();
        beside.window.craneDataChanged.clear();
        Edit(1);
        SaveEveryLoad(FloatToStr(load));

        EXPECT_DOUBLE_EQ(ActiveChart().GetLoad(), load) << "the active crane's permitted load";
        EXPECT_EQ(cranesWindow.craneDataChanged, QStringList{QStringLiteral("QT 60-4")});
        EXPECT_GT(cranesWindow.refreshes, 0);
        EXPECT_DOUBLE_EQ(ChartOf(*beside.plan, 0).GetLoad(), load) << "a crane beside the active one";
        EXPECT_EQ(beside.window.craneDataChanged, cranesWindow.craneDataChanged);

        EXPECT_DOUBLE_EQ(ChartOf(*without.plan, 0).GetLoad(), vk300);
        EXPECT_TRUE(without.window.craneDataChanged.isEmpty());
        EXPECT_FALSE(without.plan->Modified);
        EXPECT_EQ(Crane(0).GetChart()->GetLoad(), ChartOf(*without.plan, 0).GetLoad()) << "the VK 300 beside it";
    }

    // The plan as it is now gives the figures it gives when opened anew.
    const QString file = WriteFile(QStringLiteral("reloaded.vpl"), plan->SaveToBytes());
    OtherPlan reopened;
    reopened.window.panel = &reopened.panel;
    reopened.plan = NewPlan(&reopened.window);
    reopened.plan->LoadFromFile(file);
    ASSERT_NE(reopened.plan->Cranes->GetActiveCrane(), nullptr);
    EXPECT_DOUBLE_EQ(reopened.plan->Cranes->GetActiveCrane()->GetChart()->GetLoad(), ActiveChart().GetLoad());
}

TEST_F(CraneRecordReloadTest, AConfigurationTheChartNoLongerHasGoesTheCascadesWay)
{
    ASSERT_EQ(ActiveChart().GetOutriggerBase(), QStringLiteral("7.2"));
    plan->Modified = false;
    Edit(1);
    editor.outriggerBase.items = QStringList{QStringLiteral("6.50")};
    editor.outriggerBase.selected = 0;
    SaveEveryLoad(QStringLiteral("8"));

    // Of the outrigger bases offered now (6.5 and 5), the first.
    EXPECT_EQ(ActiveChart().GetOutriggerBase(), QStringLiteral("6.5"));
    EXPECT_EQ(ActiveChart().GetID(), 1);
    EXPECT_DOUBLE_EQ(ActiveChart().GetLoad(), 8.0);
    EXPECT_TRUE(plan->Modified) << "the plan's configuration changed";
    // The crane beside the active one keeps the configuration its plan
    // file holds, which no chart has now: no chart, no permitted load.
    EXPECT_EQ(ChartOf(*beside.plan, 0).GetID(), -1);
    EXPECT_DOUBLE_EQ(ChartOf(*beside.plan, 0).GetLoad(), -1.0);
}

TEST_F(CraneRecordReloadTest, ASavedCraneRecordIsReadAgainWithThePlansOwnValues)
{
    cKran& qt60 = *plan->Cranes->GetActiveCrane();
    qt60.GetSuperstructure()->SetAngle(30.0);
    cKran record(nullptr, options);
    ASSERT_TRUE(record.LoadFromDB(db, kQt60));
    record.SetCraneTitle(QStringLiteral("QT 60-4 L"));
    ASSERT_TRUE(record.UpdateDB(db));

    EXPECT_EQ(qt60.GetCraneTitle(), QStringLiteral("QT 60-4 L"));
    EXPECT_EQ(cranesWindow.craneDataChanged, QStringList{QStringLiteral("QT 60-4 L")});
    EXPECT_DOUBLE_EQ(qt60.GetSuperstructure()->GetAngle(), 30.0) << "the plan's own value";
    EXPECT_EQ(ChartOf(*beside.plan, 0).GetID(), 1);
    EXPECT_TRUE(without.window.craneDataChanged.isEmpty());
}

TEST_F(CraneRecordReloadTest, ACraneWhoseRecordIsGoneStaysAsThePlanHoldsIt)
{
    const double permitted = ActiveChart().GetLoad();
    ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM kran WHERE id=?;"), {kQt60}));
    db.CraneChanges().Changed(kQt60);
    EXPECT_EQ(plan->Cranes->GetActiveCrane()->GetCraneTitle(), QStringLiteral("QT 60-4"));
    EXPECT_DOUBLE_EQ(ActiveChart().GetLoad(), permitted);
    EXPECT_TRUE(cranesWindow.craneDataChanged.isEmpty()) << "nothing was read again";
}

} // namespace

} // namespace planertest
