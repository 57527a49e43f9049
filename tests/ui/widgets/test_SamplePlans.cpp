// The sample plans the welcome page offers, as the build ships them: for
// each unit system the page lists the eight of that unit, each file is
// there with the project data its row shows, and each opens in a plan
// window without a message, with the cranes, load and site it was made
// with, its load within the chart. Every crane that stands on outriggers
// stands on pads: its outrigger-load report ends in a ground pressure, with
// nothing in red. Every crane lifts as a crew lifts: on one of its own hook
// blocks of the crane database, so that the current load is more than the
// load alone and still within what the chart permits.
#include <gtest/gtest.h>

#include "app/cApp.h"
#include "app/widgets/WindowTestApp.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "db/cSqliteDB.h"
#include "planner/LoadInfoPanel.h"
#include "planner/cPlaner.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/TRecordingCanvas.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"
#include "support/TestSupport.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTreeWidget>

#include <pugixml.hpp>

#include <memory>
#include <ostream>

namespace {

// What each sample holds: its cranes and how many of them stand on
// outriggers, whether a ground plan lies under the top view, the terrain
// profile, the fewest drawing objects.
struct Expected
{
    int cranes;
    int onOutriggers;
    bool groundPlan;
    int terrain;
    int objects;
};

const Expected kSamples[] = {
    {1, 1, true, 1, 10}, {1, 0, false, 1, 8}, {5, 4, false, 1, 8}, {1, 0, false, 1, 6},
    {1, 1, false, 1, 7}, {1, 1, false, 1, 8}, {1, 1, false, 2, 5}, {2, 1, false, 1, 8},
};

// Every text the report wrote, in order; "r:" before a red one, "b:"
// before a bold one.
QStringList ReportTexts(cPlaner& plan)
{
    TRecordingCanvas canvas;
    plan.UpdateOutriggerLoadReport(&canvas, TRect{0, 0, 300, 400}, false);
    QStringList texts;
    for (const TCanvasCall& call : canvas.Calls()) {
        if (call.Name != QLatin1String("TextOut") && call.Name != QLatin1String("TextRect"))
            continue;
        QString marks;
        if (call.Font.Color() == clRed)
            marks += QLatin1Char('r');
        if (call.Font.Style().testFlag(TFontStyle::Bold))
            marks += QLatin1Char('b');
        texts << (marks.isEmpty() ? call.Text : marks + QLatin1Char(':') + call.Text);
    }
    return texts;
}

// The report of the active crane ends with its ground pressure, a number
// above 0, and says nothing in red (no missing area, no pad smaller than
// its foot).
void ExpectAGroundPressure(cPlaner& plan, const QString& pressureLabel)
{
    static const QRegularExpression number(QStringLiteral("^b:(\\d+[.,]\\d\\d).*/"));
    const QStringList texts = ReportTexts(plan);
    const std::string report = texts.join(u'|').toStdString();
    ASSERT_EQ(texts.indexOf(pressureLabel), texts.size() - 2) << report;
    const QRegularExpressionMatch value = number.match(texts.last());
    ASSERT_TRUE(value.hasMatch()) << report;
    EXPECT_GT(StrToFloatLocale(value.captured(1)), 0.0) << report;
    for (const QString& text : texts)
        EXPECT_FALSE(text.startsWith(QLatin1Char('r'))) << "in red: " << report;
}

// Each crane's report but of those without outrigger support, the active
// crane again active afterwards. Returns how many were checked.
int ExpectAGroundPressureUnderEveryOutriggerCrane(cPlaner& plan, const QString& pressureLabel)
{
    int checked = 0;
    const int active = plan.Cranes->GetActiveIndex();
    for (int i = 0; i < plan.Cranes->Count(); ++i) {
        SCOPED_TRACE(QStringLiteral("crane %1").arg(i).toStdString());
        plan.ActivateCrane(i);
        QString missing;
        if (!plan.Cranes->GetCrane(i)->CheckOutriggerForceData(missing)
            && missing == QLatin1String("msg.orf.miss.support"))
            continue;
        ExpectAGroundPressure(plan, pressureLabel);
        ++checked;
    }
    plan.ActivateCrane(active);
    return checked;
}

// Each crane's load hangs on a hook record of that crane, of its weight
// above 0, and the load information panel of the crane shows load, hook
// and gear together, more than the load alone, within the load the chart
// permits at the plan's radius, and says OK. The active crane again active
// afterwards.
void ExpectEveryCraneLiftsOnItsOwnHookWithinTheChart(cPlaner& plan, const velmarond::PlanWindowModel& panel,
                                                     cSqliteDB& db)
{
    const int active = plan.Cranes->GetActiveIndex();
    for (int i = 0; i < plan.Cranes->Count(); ++i) {
        SCOPED_TRACE(QStringLiteral("crane %1").arg(i).toStdString());
        plan.ActivateCrane(i);
        const cKran& crane = *plan.Cranes->GetCrane(i);
        const cKranLoad& load = *crane.GetBoom()->GetLoad();
        const cKranHook& hook = *load.GetHook();
        const std::string text = hook.GetCBOText().toStdString();
        EXPECT_NE(hook.GetID(), 0) << "the own hook block, not a record: " << text;
        EXPECT_GT(hook.GetWeight(), 0.0) << text;
        const sqlite_result records = db.Query(QStringLiteral("SELECT gewicht FROM kranhaken WHERE id=? AND idkran=?;"),
                                               {hook.GetCBOText().section(u';', 0, 0), crane.GetCraneID()});
        ASSERT_EQ(records.size(), 1u) << "no hook record of crane " << crane.GetCraneID() << ": " << text;
        EXPECT_NEAR(hook.GetWeight(), StrToFloatLocale(records.front().value(u"gewicht")), 1e-9) << text;
        EXPECT_GT(panel.ItemIndex(QStringLiteral("nxcboHookType")), 0) << "the hook row shows the record";

        const double current = velmarond::LoadFigure(panel, QStringLiteral("lblInfoLoadCurrent"));
        const double permitted = velmarond::LoadFigure(panel, QStringLiteral("lblInfoLoadMax"));
        const std::string figures = (panel.Caption(QStringLiteral("lblInfoLoadCurrent")) + QStringLiteral(" of ")
                                     + panel.Caption(QStringLiteral("lblInfoLoadMax")))
                                        .toStdString();
        EXPECT_GT(current, load.GetWeight()) << figures;
        EXPECT_EQ(permitted, crane.GetChart()->GetLoad()) << figures;
        EXPECT_LE(current, permitted) << figures;
        EXPECT_TRUE(panel.Visible(QStringLiteral("imgOK"))) << figures;
        EXPECT_FALSE(panel.Visible(QStringLiteral("imgCaution"))) << figures;
    }
    plan.ActivateCrane(active);
}

struct UnitCase
{
    int unit;
    const char* database;
    const char* ending;
};

void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.database;
}

// The project fields of a plan file, in the order of the welcome page's
// columns after the path.
QStringList ProjectColumns(const QString& path)
{
    pugi::xml_document document;
    const QByteArray file = path.toLocal8Bit();
    EXPECT_TRUE(document.load_file(file.constData())) << file.constData();
    QStringList columns;
    const pugi::xml_node project = document.document_element().child("Project");
    for (const char* key : {"Number", "Name", "Service", "Customer", "Contact", "Street", "Town"})
        columns << QString::fromUtf8(project.find_child_by_attribute("item", "name", key).child_value());
    return columns;
}

int UnitOf(const QString& path)
{
    pugi::xml_document document;
    const QByteArray file = path.toLocal8Bit();
    document.load_file(file.constData());
    return document.document_element().child("Unit").text().as_int(-1);
}

class SamplePlansTest : public ::testing::TestWithParam<UnitCase>
{
protected:
    void SetUp() override
    {
        // The shipped samples where the program looks for them.
        const QString from = testsupport::ShareDir() + QStringLiteral("/samples/");
        QDir().mkpath(test.common + QStringLiteral("samples"));
        for (const QString& name : QDir(from).entryList(QDir::Files))
            QFile::copy(from + name, test.common + QStringLiteral("samples/") + name);
        test.app->SetUnit(GetParam().unit);
        ASSERT_TRUE(test.app->OpenDatabase(QLatin1String(GetParam().database)));
        main = std::make_unique<TVLMMain>();
        main->resize(1200, 800);
        main->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        test.answer = 7;  // a plan the opening changed is not saved
        main.reset();
    }

    TFormWelcome* Welcome() const { return qobject_cast<TFormWelcome*>(main->ChildFormOf(TFormWelcome::kTag)); }

    WindowTestApp test{false};
    std::unique_ptr<TVLMMain> main;
};

TEST_P(SamplePlansTest, TheWelcomePageListsTheShippedSamplesOfTheUnitAndEachOpensWithoutAMessage)
{
    const UnitCase c = GetParam();
    if (!Welcome())
        main->actFileWelcome->trigger();
    TFormWelcome* page = Welcome();
    ASSERT_NE(page, nullptr);
    QTreeWidget* list = page->lvLastOpenFiles;
    ASSERT_EQ(list->topLevelItemCount(), 8) << "no recent plans: the samples alone";
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        QTreeWidgetItem* row = list->topLevelItem(i);
        const QString path = row->text(0);
        EXPECT_EQ(path, test.common + QStringLiteral("samples/%1%2").arg(i + 1).arg(QLatin1String(c.ending)));
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(UnitOf(path), c.unit);
        QStringList columns;
        for (int column = 1; column <= 7; ++column)
            columns << row->text(column);
        EXPECT_EQ(columns.join(u'|').toStdString(), ProjectColumns(path).join(u'|').toStdString());

        const size_t messages = test.messages.size();
        list->setCurrentItem(row);
        page->lvLastOpenFilesDblClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(test.messages.size(), messages) << (test.messages.empty() ? std::string()
                                                                             : test.messages.back().second.toStdString());
        TFormPlaner* window = main->ActivePlanWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetFileName(), path);
        cPlaner* plan = window->GetPlaner();
        const Expected& expected = kSamples[i];
        ASSERT_EQ(plan->Cranes->Count(), expected.cranes);
        const cKran* crane = plan->Cranes->GetActiveCrane();
        ASSERT_NE(crane, nullptr);
        const double load = crane->GetBoom()->GetLoad()->GetWeight();
        EXPECT_GT(load, 0.0);
        EXPECT_LE(load, crane->GetChart()->GetChartLoad()) << "the load is within the chart";
        EXPECT_EQ(plan->BackgroundPicture->HasGroundPlan(), expected.groundPlan);
        EXPECT_EQ(plan->OpenGL->GetScene()->GetTerrain()->GetType(), expected.terrain);
        EXPECT_GE(plan->DrawLayer->GetObjectList()->Count(), expected.objects);
        EXPECT_FALSE(plan->Modified) << "opening changed the plan";
        EXPECT_EQ(ExpectAGroundPressureUnderEveryOutriggerCrane(*plan, test.Text("word.outrigger.pressure") + u':'),
                  expected.onOutriggers);
        ExpectEveryCraneLiftsOnItsOwnHookWithinTheChart(*plan, *window->CranePanelModel(), *test.app->Database);
        plan->Modified = false;
        window->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    EXPECT_TRUE(test.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Units, SamplePlansTest,
                         ::testing::Values(UnitCase{0, "Velmarond.dat", ".plan"},
                                           UnitCase{1, "Velmarond-us.dat", "_us.plan"}),
                         [](const ::testing::TestParamInfo<UnitCase>& info) {
                             return std::string(info.param.unit == 1 ? "Imperial" : "Metric");
                         });

} // namespace
