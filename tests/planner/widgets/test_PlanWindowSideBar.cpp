// The plan window's right bar and view pages on screen: each inspector as
// high as the rows it shows (the bar scrolls, no inspector does), the
// user's folds, collapsed groups and bar width kept across a refresh; the
// panels of a view page beside its drawing, never over it; the chart
// page's kind buttons. Screenshots at two window sizes go to the test
// output folder.
#include "support/TestSupport.h"

#include "app/widgets/WindowTestApp.h"
#include "crane/boom/ChartCellTable.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "platform/widgets/InspectorComboEditor.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace velmarond;

namespace {

struct WindowSize
{
    int width, height;
};
const WindowSize kSizes[] = {{1600, 1000}, {1280, 800}};

class PlanWindowSideBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return PrinterSetup{}; });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    }
    void TearDown() override
    {
        form.reset();
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    // A new plan of the sample crane with a cuboid selected, so that the
    // drawing-object panel shows beside the crane and load panel.
    TFormPlaner& Open(int crane, WindowSize size)
    {
        form = std::make_unique<TFormPlaner>(nullptr);
        form->OpenFile(QString(), crane, -1);
        form->resize(size.width, size.height);
        form->show();
        QApplication::processEvents();
        SelectCuboid(cVector3D(1, 2, 0), cVector3D(4, 6, 0));
        return *form;
    }
    void SelectCuboid(const cVector3D& p1, const cVector3D& p2)
    {
        cPlaner& plan = *form->GetPlaner();
        cObjectList& objects = *plan.DrawLayer->GetObjectList();
        plan.DrawLayer->AddObject(10, 1, p1, p2, QString());
        objects.UnselectAll();
        objects.Select(objects.Count() - 1);
        plan.FillDrawObjectInspector();
        // As a selection in a view shows it; the crane and load panel
        // stays open.
        form->NxFlipPanelDrawingObject->show();
        QApplication::processEvents();
    }
    InspectorView* Inspector(const char* name) const
    {
        return form->findChild<InspectorView*>(QLatin1String(name));
    }
    void Save(const QString& name) const
    {
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(testsupport::OutputDir() + QLatin1Char('/') + name));
    }

    WindowTestApp test;
    std::unique_ptr<TFormPlaner> form;
};

const char* const kInspectors[] = {"NextInspectorProject", "nxInspectorCrane", "NextInspectorLoadOther",
                                   "NextInspectorDrawObjects"};

// The height of the rows a tree view shows, its frame included.
int RowsHeight(const QTreeView& view)
{
    int height = 0;
    for (QModelIndex row = view.model()->index(0, 0); row.isValid(); row = view.indexBelow(row))
        height += view.visualRect(row).height();
    return height + 2 * view.frameWidth();
}

// The first group below the top that is open, by its caption.
QModelIndex OpenGroup(const QTreeView& view)
{
    for (QModelIndex row = view.model()->index(0, 0); row.isValid(); row = view.indexBelow(row))
        if (row.parent().isValid() && view.model()->hasChildren(row) && view.isExpanded(row))
            return row;
    return {};
}

QModelIndex GroupNamed(const QTreeView& view, const QString& caption)
{
    for (QModelIndex row = view.model()->index(0, 0); row.isValid(); row = view.indexBelow(row))
        if (row.data().toString() == caption)
            return row;
    return {};
}

// Each inspector of the bar is as high as its rows, so that none scrolls;
// the bar scrolls instead, and its last row can be scrolled into view.
TEST_F(PlanWindowSideBarTest, EachInspectorTakesTheRowsItHasAndTheBarScrolls)
{
    for (int crane : {1, 2, 3}) {
        for (const WindowSize size : kSizes) {
            SCOPED_TRACE(testing::Message() << "crane " << crane << " at " << size.width << " x " << size.height);
            Open(crane, size);
            QScrollArea& bar = *form->ScrollBoxProperty;
            for (const char* name : kInspectors) {
                SCOPED_TRACE(name);
                InspectorView* view = Inspector(name);
                ASSERT_NE(view, nullptr);
                EXPECT_TRUE(view->isVisible());
                EXPECT_GT(RowsHeight(*view), 4 * 18) << "more than four rows";
                EXPECT_EQ(view->height(), RowsHeight(*view));
                EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "every row in sight without a scroll bar";
                EXPECT_LE(view->height(), bar.viewport()->height());
            }
            // The bar holds more than it shows; scrolled down, the drawing
            // object's last row is in sight.
            QScrollBar& scroll = *bar.verticalScrollBar();
            EXPECT_GT(scroll.maximum(), 0);
            const QString stem = QStringLiteral("plan-window-crane%1-%2x%3").arg(crane).arg(size.width).arg(size.height);
            Save(stem + QStringLiteral("-top.png"));
            scroll.setValue(form->NxFlipPanelObject->y());
            Save(stem + QStringLiteral("-load.png"));
            scroll.setValue(scroll.maximum());
            QApplication::processEvents();
            InspectorView& objects = *Inspector("NextInspectorDrawObjects");
            QModelIndex last = objects.model()->index(0, 0);
            for (QModelIndex row = last; row.isValid(); row = objects.indexBelow(row))
                last = row;
            const QRect lastRow(objects.viewport()->mapTo(bar.viewport(), objects.visualRect(last).topLeft()),
                                objects.visualRect(last).size());
            EXPECT_TRUE(bar.viewport()->rect().contains(lastRow));
            Save(stem + QStringLiteral("-object.png"));
        }
    }
}

// A fold of a flip panel and a group the user closed stay as chosen
// through a refresh, a new selection and a smaller window; the inspector
// shrinks to the rows left open.
TEST_F(PlanWindowSideBarTest, FoldsAndClosedGroupsOutlastARefresh)
{
    Open(1, kSizes[0]);
    InspectorView& crane = *Inspector("nxInspectorCrane");
    const QModelIndex group = OpenGroup(crane);
    ASSERT_TRUE(group.isValid());
    const QString caption = group.data().toString();
    const int open = crane.height();
    crane.collapse(group);
    form->NxFlipPanelProject->Collapse();
    form->NxFlipPanelDrawingObject->Collapse();

    form->RefreshAll();
    SelectCuboid(cVector3D(-3, -2, 0), cVector3D(0, 1, 0));
    form->resize(kSizes[1].width, kSizes[1].height);
    QApplication::processEvents();

    EXPECT_FALSE(form->NxFlipPanelProject->Expanded());
    EXPECT_FALSE(form->NxFlipPanelDrawingObject->Expanded());
    EXPECT_LT(form->NxFlipPanelDrawingObject->height(), 40) << "its header alone";
    const QModelIndex again = GroupNamed(crane, caption);
    ASSERT_TRUE(again.isValid());
    EXPECT_FALSE(crane.isExpanded(again));
    EXPECT_LT(crane.height(), open);
    EXPECT_EQ(crane.height(), RowsHeight(crane));
}

// The user drags the handle between the views and the bar: the bar keeps
// that width through a refresh and when the window changes its size.
TEST_F(PlanWindowSideBarTest, TheBarKeepsTheWidthTheUserDraggedItTo)
{
    Open(1, kSizes[0]);
    auto* splitter = form->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    const int bar = splitter->indexOf(form->ScrollBoxProperty);
    ASSERT_GE(bar, 0);
    QList<int> sizes = splitter->sizes();
    const int wider = sizes[bar] + 120;
    sizes[0] -= 120;
    sizes[bar] = wider;
    splitter->setSizes(sizes);
    QApplication::processEvents();
    ASSERT_EQ(form->ScrollBoxProperty->width(), wider);
    form->RefreshAll();
    form->SetViewPageIndex(PageTop);
    QApplication::processEvents();
    EXPECT_EQ(form->ScrollBoxProperty->width(), wider);
    form->resize(kSizes[1].width, kSizes[1].height);
    QApplication::processEvents();
    EXPECT_EQ(form->ScrollBoxProperty->width(), wider);
    form->resize(kSizes[0].width, kSizes[0].height);
    QApplication::processEvents();
    EXPECT_EQ(form->ScrollBoxProperty->width(), wider);
}

QRect GeometryIn(const QWidget* widget, const QWidget* sheet)
{
    return QRect(widget->mapTo(sheet, QPoint(0, 0)), widget->size());
}

// On every page that shows the outrigger-load panel, the mini view or the
// rotation tool, they stand beside the page's drawing and none over
// another, folded or open.
TEST_F(PlanWindowSideBarTest, TheViewPagesPanelsStandBesideTheDrawing)
{
    for (const WindowSize size : kSizes) {
        Open(1, size);
        const QList<QWidget*> drawings[] = {
            {form->KranViewFront},
            {form->KranViewFromLeft},
            {form->KranViewTop},
            {form->KranView3DFront, form->KranView3DFromLeft, form->KranView3DTop, form->pc3DHelpView},
            {form->KranViewRotationView},
            {form->sgTable},
            {form->kvMeasurements},
        };
        for (bool miniViewOpen : {false, true}) {
            if (miniViewOpen) {
                form->SetViewPageIndex(PageFront);
                form->tbHelpViewINOUT->click();
            }
            for (int page = PageFront; page <= PageMeasurements; ++page) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " page " << page
                                                << (miniViewOpen ? " mini view open" : ""));
                form->SetViewPageIndex(page);
                QApplication::processEvents();
                QWidget* sheet = form->pgViews->widget(page);
                QList<QRect> panels;
                for (QWidget* panel : {form->PanelRotateTool, form->pnlOutriggerLoad, form->pnlMiniView})
                    if (panel->parentWidget() == sheet && panel->isVisible())
                        panels << GeometryIn(panel, sheet);
                EXPECT_FALSE(panels.isEmpty());
                for (qsizetype i = 0; i < panels.size(); ++i) {
                    EXPECT_TRUE(sheet->rect().contains(panels[i]));
                    for (QWidget* drawing : drawings[page])
                        EXPECT_FALSE(panels[i].intersects(GeometryIn(drawing, sheet)))
                            << qPrintable(drawing->objectName());
                    for (qsizetype j = i + 1; j < panels.size(); ++j)
                        EXPECT_FALSE(panels[i].intersects(panels[j]));
                }
                // The drawing takes the page's width up to the panels.
                QRect drawn;
                for (QWidget* drawing : drawings[page])
                    drawn |= GeometryIn(drawing, sheet);
                int panelsLeft = sheet->width();
                for (const QRect& panel : panels)
                    panelsLeft = std::min(panelsLeft, panel.left());
                EXPECT_EQ(drawn.left(), 0);
                EXPECT_GE(drawn.right() + 2, panelsLeft);
                if (page == PageFront || page == PageRotation || page == PageMeasurements)
                    Save(QStringLiteral("plan-window-page%1-%2x%3%4.png")
                             .arg(page)
                             .arg(size.width)
                             .arg(size.height)
                             .arg(miniViewOpen ? QStringLiteral("-mini") : QString()));
            }
        }
    }
}

// The hook row's editor open on a hook block of the list shows the block
// alone: the capacity the cell under it writes stays hidden. Its picture
// goes to the test output folder.
TEST_F(PlanWindowSideBarTest, TheOpenHookEditorShowsTheChosenBlock)
{
    Open(1, kSizes[0]);
    PlanWindowModel& panel = *form->CranePanelModel();
    const QString hook = QStringLiteral("nxcboHookType");
    ASSERT_GT(panel.Choices(hook).lines.size(), 1);
    panel.Choose(hook, 1);
    QApplication::processEvents();
    InspectorView& load = *Inspector("NextInspectorLoadOther");
    const QModelIndex cell = static_cast<InspectorItemModel*>(load.model())->IndexOf(hook, 1);
    load.setCurrentIndex(cell);
    load.edit(cell);
    QApplication::processEvents();
    auto* editor = load.findChild<InspectorComboEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentIndex(), 1);
    EXPECT_TRUE(load.grab().save(testsupport::OutputDir() + QStringLiteral("/plan-window-hook-editor.png")));
    // Nothing of the cell under the editor shows through it.
    const QImage shown = load.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = editor->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(editor->geometry()), own);
}

// The chart page's kind buttons name their table and its unit, and one
// of them chooses the table shown.
TEST_F(PlanWindowSideBarTest, TheChartKindButtonsNameTheirUnitAndChooseTheTable)
{
    Open(1, kSizes[0]);
    form->SetViewPageIndex(PageChart);
    form->RefreshAll();
    QApplication::processEvents();
    const auto shown = [](QToolButton* button) {
        auto* bar = qobject_cast<QToolBar*>(button->parentWidget());
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == button)
                return action->isVisible();
        return false;
    };
    QToolButton* load = form->ToolButtonViewTraglast;
    QToolButton* forces = form->ToolButtonViewStuetzkraft;
    EXPECT_TRUE(load->text().endsWith(QStringLiteral("(t)"))) << qPrintable(load->text());
    EXPECT_TRUE(load->isChecked());
    ASSERT_TRUE(shown(forces));
    EXPECT_TRUE(forces->text().endsWith(QLatin1Char(')'))) << qPrintable(forces->text());
    EXPECT_NE(forces->text(), load->text());
    const auto table = [this] {
        QStringList cells;
        const ChartCellTable& chart = *form->ChartTable();
        for (int row = 0; row < chart.RowCount(); ++row)
            for (int column = 0; column < chart.ColCount(); ++column)
                cells << chart.Cell(column, row);
        return cells;
    };
    const QStringList loads = table();
    forces->click();
    QApplication::processEvents();
    EXPECT_TRUE(forces->isChecked());
    EXPECT_FALSE(load->isChecked());
    EXPECT_NE(table(), loads);
    Save(QStringLiteral("plan-window-chart-forces.png"));
    load->click();
    QApplication::processEvents();
    EXPECT_TRUE(load->isChecked());
    EXPECT_EQ(table(), loads);
    Save(QStringLiteral("plan-window-chart-loads.png"));
}

} // namespace
