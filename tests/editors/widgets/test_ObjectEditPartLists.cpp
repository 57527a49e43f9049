// The crane record editor's part lists with the real part dialogs played
// under QTest: what New, Edit, Copy and Delete do to each list and to the
// changed flag, the weight order, the delete questions, list clicks, the
// view angles, the wheel margin and the crawler track width.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "editors/widgets/ModalDriver.h"
#include "editors/widgets/ObjectEditDialogs.h"
#include "editors/widgets/frmObjectEdit.h"
#include "scene/widgets/TKranView.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

using editortest::Click;
using editortest::Type;
using editortest::WhenModal;
using PartList = TFormObjectEdit::PartList;

// The members build on each other in order: application, open database, editor, then the real
// dialogs with the editor as parent. The database must be open before the editor is built, so
// SetUp just checks that it was. It also gives the editor its dialogs before a test can press New
// or Edit.
class ObjectEditPartListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(opened);
        form.SetDialogs(&dialogs);
        form.show();
    }

    // The texts of one column from the top row down, so comparing them also checks the order.
    QStringList Column(QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    // Adds a counterweight through the real dialog. The driver is set up first, because the click
    // does not return until the dialog is closed; weight is captured by value since the lambda
    // runs later.
    void AddCounterweight(const QString& weight)
    {
        WhenModal([weight](QWidget* d) {
            Type(d, "edtCounterweight", weight);
            Click(d, "btnOK");
        });
        form.tbCounterweightNewClick();
    }
    // Clears first, so that exactly this row is selected whatever was selected before.
    void Select(QTreeWidget* list, int row)
    {
        list->clearSelection();
        list->topLevelItem(row)->setSelected(true);
    }

    WindowTestApp test;
    bool opened = test.app->OpenDatabase(QStringLiteral("Velmarond.dat"));
    TFormObjectEdit form;
    TObjectEditDialogs dialogs{&form};
};

TEST_F(ObjectEditPartListsTest, CounterweightsListByWeightAndACancelledDialogChangesNothing)
{
    AddCounterweight(QStringLiteral("12.5"));
    AddCounterweight(QStringLiteral("8"));
    // Sorted by number: as text, "12.5" would come before "8.0".
    EXPECT_EQ(Column(form.lvCounterweight, 1), (QStringList{"8.0", "12.5"}));
    // Column 0 keeps the index in the order of entry, so 8, added second, is 1 although it stands
    // in the first row.
    EXPECT_EQ(Column(form.lvCounterweight, 0), (QStringList{"1", "0"}));
    ASSERT_EQ(form.Crane->GetSuperstructure()->Counterweights.size(), 2u);

    const QStringList before = Column(form.lvCounterweight, 1);
    WhenModal([](QWidget* d) {
        Type(d, "edtCounterweight", QStringLiteral("99"));
        Click(d, "btnCancel");
    });
    form.tbCounterweightNewClick();
    EXPECT_EQ(Column(form.lvCounterweight, 1), before);
    Select(form.lvCounterweight, 0);
    form.DataChanged = false;
    WhenModal([](QWidget* d) {
        // Row 0 shows the part with index 1. Finding 8.0 here proves that Edit goes by that index
        // and not by the row.
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("edtCounterweight"))->text(), QStringLiteral("8.0"));
        Type(d, "edtCounterweight", QStringLiteral("99"));
        Click(d, "btnCancel");
    });
    form.tbCounterweightEditClick();
    EXPECT_EQ(Column(form.lvCounterweight, 1), before);
    // Edit marks the record changed even when cancelled.
    EXPECT_TRUE(form.DataChanged);
}

TEST_F(ObjectEditPartListsTest, ANewLatticeOrSuspendedCounterweightIsNoChangeTheOthersAre)
{
    // A part list, the edit to fill in its dialog, and whether a confirmed New sets the changed
    // flag.
    struct Case
    {
        PartList list;
        const char* edit;
        bool changes;
    };
    const Case cases[] = {{PartList::Counterweight, "edtCounterweight", true},
                          {PartList::Outrigger, "edtWidthFront", true},
                          {PartList::Lattice, "edtOperationMode", false},
                          {PartList::SuspendCounterweight, "edtSuspendCounterweight", false}};
    for (const Case& c : cases) {
        form.DataChanged = false;
        WhenModal([edit = c.edit](QWidget* d) {
            Type(d, edit, QStringLiteral("3"));
            Click(d, "btnOK");
        });
        form.PartListNew(c.list);
        EXPECT_EQ(form.DataChanged, c.changes) << c.edit;
    }
    // The two kinds that leave the flag alone are still added and listed.
    EXPECT_EQ(form.lvOperatingmode->topLevelItemCount(), 1);
    EXPECT_EQ(form.lvSuspendCounterweight->topLevelItemCount(), 1);
    EXPECT_EQ(form.lvOutrigger->topLevelItemCount(), 1);
    // Copying marks it.
    form.DataChanged = false;
    Select(form.lvOperatingmode, 0);
    form.btnLCCopyClick();
    EXPECT_EQ(Column(form.lvOperatingmode, 0), (QStringList{"0", "1"}));
    EXPECT_TRUE(form.DataChanged);
}

TEST_F(ObjectEditPartListsTest, WithoutASelectedRowEditCopyAndDeleteOnlyBeep)
{
    // One row is there but not selected, so the beep comes from the missing selection and not from
    // an empty list.
    AddCounterweight(QStringLiteral("5"));
    form.lvCounterweight->clearSelection();
    const PartList lists[] = {PartList::Counterweight, PartList::Outrigger, PartList::Lattice,
                              PartList::SuspendCounterweight};
    int beeps = test.beeps;
    for (PartList list : lists) {
        form.DataChanged = false;
        form.PartListEdit(list);
        form.PartListCopy(list);
        form.PartListDelete(list);
        // Edit, Copy and Delete beep once each. The count runs on, since test.beeps is not reset
        // between the lists.
        beeps += 3;
        EXPECT_EQ(test.beeps, beeps);
        EXPECT_FALSE(form.DataChanged);
    }
    EXPECT_TRUE(test.messages.empty());
    EXPECT_EQ(form.lvCounterweight->topLevelItemCount(), 1);
    // A double click on an empty list beeps too.
    QTest::mouseDClick(form.lvOperatingmode->viewport(), Qt::LeftButton);
    EXPECT_EQ(test.beeps, beeps + 1);
}

TEST_F(ObjectEditPartListsTest, DeletingAsksTheCounterweightQuestionOrNamesTheRecord)
{
    AddCounterweight(QStringLiteral("5"));
    // The outrigger dialog offers these widths, so its index 0 is 7.20, the value the delete
    // question must name.
    form.edtOutriggerBase->setText(QStringLiteral("7.20;5.00"));
    WhenModal([](QWidget* d) {
        d->findChild<QComboBox*>(QStringLiteral("cboOutriggerbase"))->setCurrentIndex(0);
        Click(d, "btnOK");
    });
    form.tbOutriggerNewClick();
    ASSERT_EQ(Column(form.lvOutrigger, 1), QStringList{"7.20"});

    struct Case
    {
        QTreeWidget* list;
        PartList part;
        QString question;
    };
    const Case cases[] = {
        {form.lvCounterweight, PartList::Counterweight, test.Text("objectedit.msg.deletecounterweight")},
        {form.lvOutrigger, PartList::Outrigger, test.Text("msg.delete.question").replace("%%", "7.20")}};
    for (const Case& c : cases) {
        Select(c.list, 0);
        test.messages.clear();
        // No comes first and must keep the row. The second delete relies on the selection still
        // being there, as the row is not selected again.
        test.answer = 7;
        form.DataChanged = false;
        form.PartListDelete(c.part);
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].second, c.question);
        EXPECT_EQ(c.list->topLevelItemCount(), 1);
        EXPECT_FALSE(form.DataChanged);
        test.answer = 6;
        form.PartListDelete(c.part);
        EXPECT_EQ(c.list->topLevelItemCount(), 0);
        EXPECT_TRUE(form.DataChanged);
    }
}

TEST_F(ObjectEditPartListsTest, AListClickDrawsThatCounterweightAndNoneWithoutASelection)
{
    AddCounterweight(QStringLiteral("12.5"));
    AddCounterweight(QStringLiteral("8"));
    form.pgKrandaten->setCurrentIndex(1);
    // The list is sorted by weight, so row 1 is the 12.5 that was added first.
    Select(form.lvCounterweight, 1);
    form.lvCounterweightClick();
    EXPECT_DOUBLE_EQ(form.Crane->GetSuperstructure()->GetCounterweight(), 12.5);
    form.lvCounterweight->clearSelection();
    form.lvCounterweightClick();
    // -1 means that no counterweight is drawn.
    EXPECT_DOUBLE_EQ(form.Crane->GetSuperstructure()->GetCounterweight(), -1.0);
}

TEST_F(ObjectEditPartListsTest, SpinButtonsTurnTheViewsAndChangeNoRecord)
{
    form.DataChanged = false;
    auto* up = form.findChild<QToolButton*>(QStringLiteral("SpinChassisTop"));
    ASSERT_TRUE(up);
    // One click turns the view by 5 degrees, so 71 clicks give 355. The next would reach 360 and
    // must come out as 0.
    for (int i = 0; i < 71; ++i)
        up->click();
    EXPECT_EQ(form.lblAngleChassis->text(), "355.0");
    EXPECT_DOUBLE_EQ(form.Crane->GetChassis()->GetAngle(), 355.0);
    up->click();
    EXPECT_EQ(form.lblAngleChassis->text(), "0");
    // Turning down from 0 wraps the other way, to 355.
    form.findChild<QToolButton*>(QStringLiteral("SpinSuperstructureBottom"))->click();
    EXPECT_EQ(form.lblAngleSuperstructure->text(), "355.0");
    EXPECT_DOUBLE_EQ(form.Crane->GetSuperstructure()->GetAngle(), 355.0);
    // A click on the angle label sets the view back to 0.
    QTest::mouseClick(form.lblAngleSuperstructure, Qt::LeftButton);
    EXPECT_EQ(form.lblAngleSuperstructure->text(), "0");
    EXPECT_DOUBLE_EQ(form.Crane->GetSuperstructure()->GetAngle(), 0.0);
    EXPECT_FALSE(form.DataChanged);
}

TEST_F(ObjectEditPartListsTest, TheWheelChangesTheViewMarginAndTheTrackOptionHidesTheTrackGap)
{
    EXPECT_EQ(form.ViewMargin, 60);
    const QPointF at(10, 10);
    QWheelEvent away(at, form.kvSideView->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the margin can be read on the next line. One wheel step of
    // 120 takes 2 off it, from 60 to 58.
    QApplication::sendEvent(form.kvSideView, &away);
    EXPECT_EQ(form.ViewMargin, 58);
    QWheelEvent towards(at, form.kvTopView->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    // The step back is made over the other view and returns to 60, so both views share the one
    // margin.
    QApplication::sendEvent(form.kvTopView, &towards);
    EXPECT_EQ(form.ViewMargin, 60);

    form.DataChanged = false;
    form.chkChainUseOutriggerbase->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand.
    form.chkChainUseOutriggerbaseClick();
    for (const char* name : {"edtChainBetween", "Label60"})
        EXPECT_TRUE(form.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
    EXPECT_TRUE(form.DataChanged);
    form.chkChainUseOutriggerbase->setChecked(false);
    form.chkChainUseOutriggerbaseClick();
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("edtChainBetween"))->isHidden());
}

} // namespace
