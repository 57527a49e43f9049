// A weight below 0 or no number makes no figure: in a plan file of any
// version it is named in the read-in-part report and left unknown, so the
// panel shows no current load and no OK verdict; a hook block record of the
// crane database weighing one is not offered.
#include "PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/boom/cKranBoom.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "platform/PlanWindowModel.h"

#include <pugixml.hpp>
#include <sstream>

namespace planertest {
namespace {

using velmarond::PlanLoadResult;

const QString kCurrent = QStringLiteral("lblInfoLoadCurrent");

// An attribute of one of the crane element's children.
struct Attribute
{
    const char* element;
    const char* name;
    const char* value;
};

class RefusedWeights : public PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        window.panel = &panel;
    }

    // The plan of sample crane 1 as the program saves it, with the given
    // attributes of its crane element's children.
    QByteArray SavedPlan(std::initializer_list<Attribute> attributes)
    {
        const std::unique_ptr<cPlaner> made = NewPlan(&window);
        EXPECT_EQ(made->LoadFromFile(QString(), 1, -1).outcome, PlanLoadResult::NewPlan);
        const QByteArray saved = made->SaveToBytes();
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(saved.constData(), size_t(saved.size())));
        const pugi::xml_node crane = document.document_element().child("Crane");
        for (const Attribute& a : attributes) {
            pugi::xml_node element = crane.child(a.element);
            pugi::xml_attribute attribute = element.attribute(a.name);
            (attribute ? attribute : element.append_attribute(a.name)).set_value(a.value);
        }
        std::ostringstream out;
        document.save(out);
        return QByteArray::fromStdString(out.str());
    }

    // A plan of file version 1 with sample crane 1 and the given elements.
    static QByteArray Version1Plan(const QByteArray& elements)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VelmarondDocument><FileVersion>1</FileVersion>"
               "<kranbezeichnung>QT 60-4</kranbezeichnung><seriennr>QT60-0001</seriennr>"
               + elements + "</VelmarondDocument>";
    }

    // Opens the bytes in a new plan, and the panel judges as the window does.
    PlanLoadResult Open(const QByteArray& bytes)
    {
        plan = NewPlan(&window);
        const PlanLoadResult result = plan->LoadFromFile(WriteFile(QStringLiteral("plan%1.plan").arg(++files), bytes));
        velmarond::UpdateLoadInfoPanel(panel);
        return result;
    }

    // The plan as it opened, saved and opened again.
    PlanLoadResult Reopen() { return Open(plan->SaveToBytes()); }

    cKranLoad& Load() const { return *plan->Cranes->GetActiveCrane()->GetBoom()->GetLoad(); }

    // The load is read as unknown: the report names the value, no current
    // load is shown (never the figure the value would make) and no OK.
    void ExpectRefused(const PlanLoadResult& result, const char* value, const char* figure, const char* what)
    {
        EXPECT_EQ(result.outcome, PlanLoadResult::Partial) << what;
        EXPECT_EQ(result.MessageKey, QStringLiteral("msg.plan.partial")) << what;
        EXPECT_TRUE(result.Argument.contains(QLatin1Char('"') + QLatin1String(value) + QLatin1Char('"')))
            << what << ": " << result.Argument.toStdString();
        EXPECT_EQ(panel.Caption(kCurrent), QStringLiteral("-.-")) << what;
        EXPECT_NE(panel.Caption(kCurrent), QLatin1String(figure)) << what;
        EXPECT_FALSE(panel.Visible(QStringLiteral("imgOK"))) << what;
        EXPECT_FALSE(Load().GetLiftedWeight()) << what;
    }

    velmarond::PlanWindowModel panel;
    int files = 0;
};

TEST_F(RefusedWeights, AWeightOfAPlanThatIsNoneIsNamedAndMakesNoCurrentLoadNorVerdict)
{
    // The valid plan the cases spoil: half a tonne, within the chart.
    ASSERT_EQ(Open(SavedPlan({{"Load", "Weight", "0.5"}})).outcome, PlanLoadResult::Read);
    ASSERT_EQ(panel.Caption(kCurrent), QStringLiteral("0.50"));
    ASSERT_TRUE(panel.Visible(QStringLiteral("imgOK")));

    struct Case
    {
        const char* what;
        QByteArray plan;
        const char* value;
        const char* figure;  // what the plan showed before
    };
    const Case cases[] = {
        {"load -4.5", SavedPlan({{"Load", "Weight", "-4.5"}}), "-4.5", "-4.50"},
        {"hook abc", SavedPlan({{"Load", "Weight", "0.5"}, {"Hook", "Weight", "abc"}}), "abc", "0.50"},
        {"beam -1", SavedPlan({{"Load", "Weight", "0.5"}, {"Weight", "Traverse", "-1"}}), "-1", "-0.50"},
        {"shackle x", SavedPlan({{"Load", "Weight", "0.5"}, {"Weight", "Shackle", "x"}}), "x", "0.50"},
        {"hook record -3 t", SavedPlan({{"Load", "Weight", "60"}, {"Hook", "id", "2"},
                                        {"Hook", "Text", "2;;32;5;32;-3;1.4"}}),
         "2;;32;5;32;-3;1.4", "57.00"},
        {"version 1 load -4.5", Version1Plan("<lastgewicht>-4.5</lastgewicht>"), "-4.5", "-4.50"},
        {"version 1 hook abc", Version1Plan("<lastgewicht>0.5</lastgewicht><hakengewicht>abc</hakengewicht>"),
         "abc", "0.50"},
        {"version 1 beam -1", Version1Plan("<lastgewicht>0.5</lastgewicht><lasttraverse>-1</lasttraverse>"), "-1",
         "-0.50"},
        {"version 1 shackle x", Version1Plan("<lastgewicht>0.5</lastgewicht><lastschaekel>x</lastschaekel>"), "x",
         "0.50"},
        {"version 1 hook record -3 t",
         Version1Plan("<lastgewicht>60</lastgewicht><hakenflascheid>2</hakenflascheid>"
                      "<hakenflaschetxt>2;;32;5;32;-3;1.4</hakenflaschetxt>"),
         "2;;32;5;32;-3;1.4", "57.00"},
    };
    for (const Case& c : cases) {
        ExpectRefused(Open(c.plan), c.value, c.figure, c.what);
        // Saved again, the weight stays unknown: it is refused once more.
        ExpectRefused(Reopen(), "", c.figure, c.what);
    }
}

// An edit of another row keeps the weight unknown; a weight typed makes the
// current load again.
TEST_F(RefusedWeights, AnUnknownWeightStaysUnknownUntilOneIsTyped)
{
    Open(SavedPlan({{"Load", "Weight", "-4.5"}}));
    velmarond::PlanInspectorHandlers handlers(*plan, panel, {[] {}, [this] { velmarond::UpdateLoadInfoPanel(panel); }});
    handlers.Bind();
    EXPECT_EQ(panel.LoadInspector().Value(QStringLiteral("nxcalcLoadWeight")), QString());
    panel.LoadInspector().SetValue(QStringLiteral("nxtxtmLoadCapacityOther"), QStringLiteral("0"));
    handlers.LoadInspectorEdit(QStringLiteral("nxtxtmLoadCapacityOther"), QStringLiteral("0"));
    EXPECT_EQ(panel.Caption(kCurrent), QStringLiteral("-.-"));
    EXPECT_FALSE(panel.Visible(QStringLiteral("imgOK")));

    panel.LoadInspector().SetValue(QStringLiteral("nxcalcLoadWeight"), QStringLiteral("2"));
    handlers.LoadInspectorEdit(QStringLiteral("nxcalcLoadWeight"), QStringLiteral("2"));
    EXPECT_EQ(panel.Caption(kCurrent), QStringLiteral("2.00"));
    EXPECT_TRUE(panel.Visible(QStringLiteral("imgOK")));
}

// Sample crane 1 has three hook blocks; the one given a weight that is none
// is left out of the hook list, also when the list is built again.
TEST_F(RefusedWeights, AHookBlockRecordWeighingNoneIsNotOffered)
{
    const QString rowOfHook2 = QStringLiteral("2;");
    for (const char* weight : {"-3", "abc", ""}) {
        ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranhaken SET gewicht=? WHERE id=2;"), {QString::fromLatin1(weight)}));
        plan = NewPlan(&window);
        ASSERT_EQ(plan->LoadFromFile(QString(), 1, -1).outcome, PlanLoadResult::NewPlan);
        for (int build = 0; build < 2; ++build) {
            const QStringList hooks = panel.Choices(QStringLiteral("nxcboHookType")).lines;
            ASSERT_EQ(hooks.size(), 3) << weight << " " << hooks.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(hooks.at(0), QStringLiteral("FreeInsert"));
            for (const QString& hook : hooks)
                EXPECT_FALSE(hook.startsWith(rowOfHook2)) << weight << " offers " << hook.toStdString();
            plan->UpdateCraneConfiguration(0);
        }
        EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("weighs \"%1\"").arg(QLatin1String(weight))))
            << weight;
    }
}

} // namespace
} // namespace planertest
