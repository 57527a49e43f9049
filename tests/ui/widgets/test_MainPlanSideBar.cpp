// The side bar of plans opened in the main window: after a hook block is
// chosen, in the first plan and in a second plan of the same session, each
// inspector is as high as its rows and shows no scroll bar of its own; the
// bar alone scrolls. Pictures of the bar go to the test output folder.
#include <gtest/gtest.h>

#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "platform/widgets/InspectorComboEditor.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"
#include "support/TestSupport.h"
#include "ui/widgets/MainWindowFixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using velmarond::InspectorComboEditor;
using velmarond::InspectorItemModel;
using velmarond::InspectorView;
using velmarond::PlanWindowModel;

const QString kHook = QStringLiteral("nxcboHookType");

class MainPlanSideBarTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        MainWindowFixture::SetUp();
        // A window of a laptop's screen: the bar is narrow.
        main->resize(1400, 880);
        QApplication::processEvents();
    }

    TFormPlaner* OpenSample(const char* name)
    {
        main->OpenPlanFile(testsupport::ShareDir() + QStringLiteral("/samples/") + QLatin1String(name));
        QApplication::processEvents();
        return main->ActivePlanWindow();
    }

    // As the user chooses it: the hook row's editor opened, an entry picked.
    static void ChooseHook(TFormPlaner& form, int entry)
    {
        auto& load = *form.findChild<InspectorView*>(PlanWindowModel::kLoadInspector);
        const QModelIndex cell = static_cast<InspectorItemModel*>(load.model())->IndexOf(kHook, 1);
        // The editor opened by a click on the cell, or still open on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* editor = load.findChild<InspectorComboEditor*>();
        if (editor == nullptr) {
            if (load.currentIndex() == cell)
                load.edit(cell);
            else
                load.setCurrentIndex(cell);
            QApplication::processEvents();
            editor = load.findChild<InspectorComboEditor*>();
        }
        ASSERT_NE(editor, nullptr);
        editor->setCurrentIndex(entry);
        emit editor->activated(entry);
        QApplication::processEvents();
    }

    static void ExpectNoInnerScrolling(TFormPlaner& form, const char* step)
    {
        for (const QString& name :
             {PlanWindowModel::kProjectInspector, PlanWindowModel::kCraneInspector, PlanWindowModel::kLoadInspector}) {
            SCOPED_TRACE(testing::Message() << step << ": " << name.toStdString());
            auto* view = form.findChild<InspectorView*>(name);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->height(), view->ShownRowsHeight());
            // Every row in sight, from the title row down.
            QModelIndex last = view->model()->index(0, 0);
            EXPECT_EQ(view->visualRect(last).top(), 0);
            for (QModelIndex row = last; row.isValid(); row = view->indexBelow(row))
                last = row;
            EXPECT_EQ(view->visualRect(last).bottom() + 1, view->viewport()->height());
            for (const QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
                EXPECT_FALSE(bar->isVisible()) << (bar->orientation() == Qt::Vertical ? "vertical" : "horizontal");
                EXPECT_EQ(bar->maximum(), 0);
            }
            // Its whole width is the two columns.
            EXPECT_EQ(view->viewport()->width(), view->width() - 2 * view->frameWidth());
        }
    }

    void Save(TFormPlaner& form, const QString& name) const
    {
        QScrollArea& bar = *form.ScrollBoxProperty;
        bar.verticalScrollBar()->setValue(form.NxFlipPanelObject->y());
        QApplication::processEvents();
        EXPECT_TRUE(bar.grab().save(testsupport::OutputDir() + QLatin1Char('/') + name));
    }
};

TEST_F(MainPlanSideBarTest, AChosenHookBlockLeavesNoInspectorScrolling)
{
    TFormPlaner* first = OpenSample("1.plan");
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->CranePanelModel()->Choices(kHook).lines.size(), 1);
    ExpectNoInnerScrolling(*first, "first plan opened");
    // The free hook block, then one of the crane's: rows hide and show.
    for (const int entry : {0, 1, 0, 1}) {
        ChooseHook(*first, entry);
        ExpectNoInnerScrolling(*first, entry == 0 ? "free hook block" : "a hook block of the crane");
    }
    Save(*first, QStringLiteral("main-plan-sidebar-first.png"));

    TFormPlaner* second = OpenSample("2.plan");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ExpectNoInnerScrolling(*second, "second plan opened");
    for (const int entry : {0, 1}) {
        ChooseHook(*second, entry);
        ExpectNoInnerScrolling(*second, entry == 0 ? "second plan, free hook block" : "second plan, a hook block");
    }
    Save(*second, QStringLiteral("main-plan-sidebar-second.png"));
}

} // namespace
