// The plan window's inspectors over a plan of the sample database: the crane
// inspector shows the crane's configuration, a user's choice there runs the
// cascade into the crane, and an opened plan keeps the chart row it was
// saved with.
#include "support/TestSupport.h"

#include "app/widgets/WindowTestApp.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/widgets/frmRigging.h"
#include "crane/boom/ChartCellTable.h"
#include "planner/ChartRowMark.h"
#include "planner/DrawObjectInspector.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"
#include "scene/widgets/TOGLPanel.h"

#include <QApplication>
#include <QScrollArea>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace velmarond;

namespace {

// GoogleTest builds a new fixture for each test, so a plan or window changed by one test never
// reaches the next. The helpers below all work on the window that Open made last.
class PlanWindowInspectorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return PrinterSetup{}; });
        // A failed assert here skips the test body, but TearDown still runs, so the two static
        // hooks set above are cleared either way.
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    }
    void TearDown() override
    {
        // The window goes first, while both hooks are still set. The hooks are static and would
        // otherwise outlast this test and reach the next one.
        form.reset();
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    // An empty file name with a crane id starts a new plan on that crane; a file name alone leaves
    // the id at -1, so the crane has to come from the file. A second call replaces the window,
    // after which references taken from the first are dangling.
    TFormPlaner& Open(const QString& file, int craneId = -1)
    {
        form = std::make_unique<TFormPlaner>(nullptr);
        form->SetTag(3);
        form->OpenFile(file, craneId, -1);
        form->resize(1400, 900);
        return *form;
    }
    // These helpers go through form on each call, so they follow the last Open and read the chart
    // as it is after a choice. They check no pointer: Open must come first, and Crane and ChartId
    // also need an active crane.
    PlanWindowModel& Panel() { return *form->CranePanelModel(); }
    cKran& Crane() { return *form->GetPlaner()->Cranes->GetActiveCrane(); }
    int ChartId() { return Crane().GetChart()->GetID(); }
    // The user picks the line `text` of a crane inspector row.
    void UserChooses(const char* row, const QString& text)
    {
        // indexOf wants the whole text to match, so "5" would not find "5.00". The assert leaves
        // only this helper: Choose is not called with -1, but the calling test runs on.
        const int index = int(Panel().Choices(QLatin1String(row)).lines.indexOf(text));
        ASSERT_NE(index, -1) << row << " has no " << text.toStdString();
        Panel().Choose(QLatin1String(row), index);
    }

    WindowTestApp test;
    // Declared after test, so that reverse destruction order also takes the window down before the
    // application.
    std::unique_ptr<TFormPlaner> form;
};

TEST_F(PlanWindowInspectorsTest, ANewPlanShowsItsCraneInTheCraneInspector)
{
    Open(QString(), 1);
    ASSERT_NE(form->GetPlaner()->Cranes->GetActiveCrane(), nullptr);
    EXPECT_EQ(Panel().Value(QStringLiteral("nxcboOutriggerBase")), QStringLiteral("7.20"));
    EXPECT_FALSE(Panel().Choices(QStringLiteral("nxcboMainBoomLength")).lines.isEmpty());
    // The crane column and the project inspector are in the right bar.
    auto* craneInspector = form->findChild<InspectorView*>(PlanWindowModel::kCraneInspector);
    ASSERT_NE(craneInspector, nullptr);
    EXPECT_TRUE(form->NxFlipPanelObject->isAncestorOf(craneInspector));
    auto* project = form->findChild<InspectorView*>(PlanWindowModel::kProjectInspector);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(form->NxFlipPanelProject->isAncestorOf(project));

    form->show();
    form->ScrollBoxProperty->setFixedWidth(380);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(testsupport::OutputDir() + QStringLiteral("/plan-window-inspectors.png")));
}

// Each inspector's height is made stale, then a category of it is opened.
TEST_F(PlanWindowInspectorsTest, OpeningACategoryInAnInspectorLaysItsPanelOutAgain)
{
    Open(QString(), 1);
    DrawObjectInspector& drawObjects = *form->DrawObjectPanel();
    // The drawing-object inspector keeps its height itself while the other two keep theirs in the
    // window model, so reading and staling both branch on the name.
    const auto height = [&](const QString& name) {
        return name == DrawObjectInspector::kName ? drawObjects.PanelHeight() : Panel().Height(name);
    };
    const auto makeStale = [&](const QString& name) {
        constexpr int kStale = 7;
        if (name == DrawObjectInspector::kName)
            drawObjects.SetPanelHeight(kStale);
        else
            Panel().SetHeight(name, kStale);
        return kStale;
    };
    for (const QString& name : {PlanWindowModel::kCraneInspector, PlanWindowModel::kLoadInspector,
                                DrawObjectInspector::kName}) {
        InspectorView* view = nullptr;
        for (InspectorView* candidate : form->findChildren<InspectorView*>())
            if (candidate->Inspector().Name() == name)
                view = candidate;
        ASSERT_NE(view, nullptr) << name.toStdString();
        const InspectorModel& rows = view->Inspector();
        // The first row with children serves as the category; a row without children has nothing
        // to open.
        QString category;
        for (const QString& row : rows.Rows())
            if (category.isEmpty() && !rows.Children(row).isEmpty())
                category = row;
        ASSERT_FALSE(category.isEmpty()) << name.toStdString();
        const QModelIndex index = dynamic_cast<const InspectorItemModel&>(*view->model()).IndexOf(category, 0);
        // Expanding a row that is already open does nothing in Qt, so it is closed first. The
        // stale height is set only after that, because the collapse may lay the panel out too; a
        // height other than 7 afterwards can then only come from the expand.
        view->collapse(index);
        const int stale = makeStale(name);
        view->expand(index);
        EXPECT_NE(height(name), stale) << name.toStdString();
        EXPECT_GT(height(name), 0) << name.toStdString();
    }
}

TEST_F(PlanWindowInspectorsTest, AChoiceInTheCraneInspectorGivesTheCraneThatConfiguration)
{
    Open(QString(), 1);
    const int before = ChartId();
    UserChooses("nxcboOutriggerBase", QStringLiteral("5.00"));
    // Chart 2 alone would prove nothing if the plan had started on it, so the change is checked as
    // well as the result.
    EXPECT_NE(ChartId(), before);
    EXPECT_EQ(ChartId(), 2);
    EXPECT_EQ(Panel().Value(QStringLiteral("nxcboOutriggerBase")), QStringLiteral("5.00"));
    EXPECT_TRUE(form->GetPlaner()->Modified);
}

TEST_F(PlanWindowInspectorsTest, AnOpenedPlanKeepsTheChartRowItWasSavedWith)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("outriggers.plan"));
    Open(QString(), 1);
    UserChooses("nxcboOutriggerBase", QStringLiteral("5.00"));
    const int saved = ChartId();
    ASSERT_EQ(form->GetPlaner()->SaveToFile(file), PlanSaveResult::Saved);

    // A new window reads the file, so nothing can survive from the one that saved it. A new plan
    // on crane 1 shows 7.20; finding 5.00 here therefore means the choice came from the file.
    Open(file);
    ASSERT_NE(form->GetPlaner()->Cranes->GetActiveCrane(), nullptr);
    EXPECT_EQ(ChartId(), saved);
    EXPECT_EQ(Panel().Value(QStringLiteral("nxcboOutriggerBase")), QStringLiteral("5.00"));
    // Showing and refreshing the window replaces nothing.
    form->show();
    form->RefreshAll();
    QApplication::processEvents();
    EXPECT_EQ(ChartId(), saved);
}

TEST_F(PlanWindowInspectorsTest, TheRiggingCommandEditsTheActiveCranesLoad)
{
    struct Case
    {
        const char* name;
        bool ok;
        double weight;
    };
    // Both cases type 2.50. The expected 0.0 after Cancel is the weight a new plan starts with,
    // and each case opens its own plan so that the stored 2.5 does not carry over.
    const Case cases[] = {{"OK stores the weight", true, 2.5}, {"Cancel changes nothing", false, 0.0}};
    for (const Case& c : cases) {
        Open(QString(), 1);
        // Cleared so that the flag checked at the end tells only what the dialog did.
        form->GetPlaner()->Modified = false;
        auto* button = form->findChild<QToolButton*>(QStringLiteral("tbRigging"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(form->Action(QStringLiteral("actRigging"))->shortcut(), QKeySequence(Qt::Key_F8));
        bool shown = false;
        // The trigger below blocks while the modal dialog runs its own event loop, so the typing
        // is queued beforehand and runs inside that loop. A failed assert leaves only the lambda;
        // shown then stays false and the test reports it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFormRigging*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            dialog->SetFieldText(QStringLiteral("edtLoadWeight"), QStringLiteral("2.50"));
            if (c.ok)
                dialog->btnOKClick();
            else
                dialog->btnCancelClick();
        });
        form->mnuRigging->trigger();
        EXPECT_TRUE(shown) << c.name;
        EXPECT_DOUBLE_EQ(Crane().GetBoom()->GetLoad()->GetWeight(), c.weight) << c.name;
        EXPECT_EQ(form->GetPlaner()->Modified, c.ok) << c.name;
    }
}

TEST_F(PlanWindowInspectorsTest, TheChartPagesShowTheActiveCranesChart)
{
    Open(QString(), 1);
    form->show();
    QApplication::processEvents();
    // A table cell that was never filled has no item at all, so the null check comes before the
    // text. Each filled cell adds 1 to the count.
    const auto filledCells = [](const QTableWidget* grid) {
        int cells = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                cells += grid->item(row, column) && !grid->item(row, column)->text().isEmpty();
        return cells;
    };
    // The page is chosen before the refresh, and the grid is read only after both.
    form->SetViewPageIndex(PageChart);
    form->RefreshAll();
    EXPECT_GT(form->sgTable->rowCount(), 2);
    EXPECT_GT(filledCells(form->sgTable), 10);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(testsupport::OutputDir() + QStringLiteral("/plan-window-chart-table.png")));

    form->SetViewPageIndex(PageFourViews);
    form->pc3DHelpView->setCurrentIndex(HelpPageTable);
    form->RefreshAll();
    EXPECT_GT(filledCells(form->sgTableSmal), 10);
    form->pc3DHelpView->setCurrentIndex(HelpPageDiagram);
    form->RefreshAll();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(testsupport::OutputDir() + QStringLiteral("/plan-window-chart-diagram.png")));
}

TEST_F(PlanWindowInspectorsTest, TheChartTableMarksTheRowTheLoadInformationNames)
{
    Open(QString(), 1);
    form->show();
    form->SetViewPageIndex(PageChart);
    form->RefreshAll();
    QApplication::processEvents();
    const QString named = form->ChartRadiusText();
    EXPECT_EQ(named, Panel().Caption(QStringLiteral("lblChartRadius")));
    // With this text there is no radius to look up, and the search for the marked row would mean
    // nothing.
    ASSERT_NE(named, QStringLiteral("-.-"));
    const int chartRow = MarkedChartRow(*form->ChartTable(), named);
    ASSERT_GT(chartRow, 0);
    // A column beside the telescoping column's: only the row's pale yellow.
    const int column = Crane().GetChart()->GetTelescopeCellX() == 1 ? 2 : 1;
    QTableWidget& grid = *form->sgTable;
    // Judges the mark by the painted pixels. The cell is scrolled into view first, since its
    // rectangle and the picture both use viewport coordinates. Text and other drawing cover part
    // of the background, so more than half the pixels must have the exact colour: a cell of 60 by
    // 20 has 1200 and needs at least 601.
    const auto marked = [&](int row) {
        grid.scrollToItem(grid.item(row, column));
        QApplication::processEvents();
        const QRect cell = grid.visualItemRect(grid.item(row, column));
        const QImage picture = grid.viewport()->grab().toImage();
        int pale = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                pale += picture.pixel(x, y) == qRgb(0xFF, 0xFE, 0xAF);
        return pale > cell.width() * cell.height() / 2;
    };
    // Row 0 and the last 11 rows are left out; a table of 40 rows is checked from row 1 to 28.
    // Comparing both ways also catches a mark on a wrong row.
    for (int row = 1; row < form->ChartTable()->RowCount() - 11; ++row)
        EXPECT_EQ(marked(row), row == chartRow) << "row " << row;
}

} // namespace

#include "editors/frmSelectLoadTable.h"

#include <QTreeWidget>

namespace {

TEST_F(PlanWindowInspectorsTest, TheChartTableCommandAppliesTheChosenChart)
{
    Open(QString(), 1);
    const int before = ChartId();
    QAction* action = form->Action(QStringLiteral("actLoadChartTable"));
    ASSERT_TRUE(action->isEnabled());
    int chosen = -1;
    // Queued before the trigger for the same reason as in the rigging test: the dialog's modal
    // loop has to run it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFormSelectLoadTable*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_GT(dialog->lvLoad->topLevelItemCount(), 1);
        // The dialog must open on the chart in use, whose id stands in column 0. The choice of
        // another row below relies on this current item.
        ASSERT_EQ(dialog->lvLoad->currentItem()->text(0).toInt(), before);
        // Takes the first row, or the second when the first is the current one, so the chosen
        // chart always differs from the one in use. This is why at least two rows are required
        // above.
        QTreeWidgetItem* other = dialog->lvLoad->topLevelItem(dialog->lvLoad->indexOfTopLevelItem(dialog->lvLoad->currentItem()) == 0 ? 1 : 0);
        chosen = other->text(0).toInt();
        dialog->lvLoad->setCurrentItem(other);
        dialog->tbSelectClick();
    });
    action->trigger();
    // Still -1 if the lambda stopped at one of its asserts, which tells a dialog that never got
    // that far from a choice that was not applied.
    EXPECT_NE(chosen, -1);
    EXPECT_EQ(ChartId(), chosen);
    EXPECT_TRUE(form->GetPlaner()->Modified);
}

} // namespace
