// The load and rigging dialog over a real load, offscreen: what opening
// shows, the pages and rope rows per type, the fields per load type, the
// centring, the value editor with the traverse check, the keys, and what
// OK and Cancel store. Under "." and ",".
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "core/cPropertyList.h"
#include "crane/LoadTestSupport.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/widgets/frmRigging.h"
#include "db/cSqliteDB.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using testsupport::ScopedDecimalSeparator;

// Drives the modal rigging dialog through its widgets and checks what it leaves in the load. A
// test sets up the load in `loaded`, then hands Edit a function that runs inside the dialog's own
// event loop while EditRigging waits. There it clicks, types and reads captions; once the dialog
// has closed, the test compares the load and its rigging. The result of Edit tells the two ways
// out apart: true after OK, false after Cancel or Escape. `test` supplies the application and
// counts the beeps with which the dialog turns input down.
class RiggingDialogTest : public ::testing::Test
{
protected:
    // Runs the load's EditRigging; `act` gets the showing dialog and must
    // close it.
    bool Edit(cKranLoad& load, const std::function<void(TFormRigging&)>& act)
    {
        // Must be queued before EditRigging, which does not return until the dialog closes. The
        // zero timeout fires only when an event loop runs, and by then that is the dialog's.
        QTimer::singleShot(0, [act]() {
            auto* dialog = qobject_cast<TFormRigging*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // A function that leaves the dialog open would block the test for good, so it is
            // cancelled here and Edit returns false.
            if (dialog->isVisible())
                dialog->btnCancelClick();
        });
        return load.EditRigging(TFormRigging::Factory());
    }

    bool Edit(const std::function<void(TFormRigging&)>& act) { return Edit(loaded.load, act); }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static QString Caption(TFormRigging& d, const char* name) { return d.FieldText(QString::fromLatin1(name)); }

    // Declared before `loaded`, so it is constructed first and destroyed last.
    WindowTestApp test{false};
    cranetest::LoadOnList loaded;
};

// Asks isHidden, not isVisible: a row counts by its own flag, even while the panel around it is
// not showing.
QStringList VisibleRopeRows(TFormRigging& d)
{
    QStringList rows;
    for (int n = 1; n <= 6; ++n)
        if (!d.Label(QStringLiteral("lblRope%1Length").arg(n))->isHidden())
            rows << QString::number(n);
    return rows;
}

TEST_F(RiggingDialogTest, OpensOnTheStoredRiggingAndKeepsTheShownRounding)
{
    loaded.SetBody(0, 6.0, 2.0, 1.0);
    loaded.Rigging().SetType(3);
    loaded.Rigging().SetX1(1.5);
    // Shown to three decimals as 1.235, while 1.5 is padded to two as 1.50. OK stores the shown
    // figure, so 1.2346 becomes 1.235. The load is not reset between separators: the pass with ","
    // starts from the 1.235 that the first pass stored and must not change it again.
    loaded.Rigging().SetX2(1.2346);
    for (const char* sep : {".", ","}) {
        ScopedDecimalSeparator scoped{QLatin1Char(sep[0])};
        EXPECT_TRUE(Edit([sep](TFormRigging& d) {
            EXPECT_EQ(d.cboRiggingType->currentIndex(), 3);
            EXPECT_EQ(d.nb->currentWidget()->objectName(), "3");
            EXPECT_EQ(Caption(d, "lbl3_x1"), QString("1") + sep + "50");
            EXPECT_EQ(Caption(d, "lbl3_x2"), QString("1") + sep + "235");
            EXPECT_TRUE(d.pnlRopes->isVisible());
            EXPECT_EQ(VisibleRopeRows(d), (QStringList{"1", "2", "3", "4"}));
            EXPECT_FALSE(d.edtValue->isVisible());
            Click(d.btnOK);
        }));
        EXPECT_DOUBLE_EQ(loaded.Rigging().GetX2(), 1.235) << sep;
        EXPECT_DOUBLE_EQ(loaded.Rigging().GetX1(), 1.5) << sep;
    }
}

TEST_F(RiggingDialogTest, RiggingAndLoadTypesChooseWhatShows)
{
    Edit([](TFormRigging& d) {
        d.cboRiggingType->setCurrentIndex(4);
        EXPECT_FALSE(d.pnlRopes->isVisible());
        EXPECT_EQ(d.nb->currentIndex(), 4);
        d.cboRiggingType->setCurrentIndex(0);
        EXPECT_EQ(d.nb->currentIndex(), 0);
        // The page of type 0 offers no dimension to edit, so none of its labels may carry the
        // "lbl" prefix of the value labels.
        for (QLabel* label : d.nb->currentWidget()->findChildren<QLabel*>())
            EXPECT_FALSE(label->objectName().startsWith("lbl")) << label->objectName().toStdString();
        d.cboRiggingType->setCurrentIndex(6);
        EXPECT_EQ(VisibleRopeRows(d).size(), 6);

        d.cboLoadType->setCurrentIndex(1);
        EXPECT_FALSE(d.edtLoadLength->isVisible());
        EXPECT_TRUE(d.edtLoadHeight->isVisible());
        // With load type 1 the length field is hidden and must not count: both hook positions are
        // half the width, 3 / 2 = 1.50. A length of 10 taken into account would show as 5.00.
        d.edtLoadWidth->setText("3");
        d.edtLoadLength->setText("10");
        Click(d.sbCenterHook);
        EXPECT_EQ(d.edtPosX->text(), "1.50");
        EXPECT_EQ(d.edtPosZ->text(), "1.50");
        d.cboLoadType->setCurrentIndex(2);
        EXPECT_TRUE(d.edtLoadLength->isVisible());
        EXPECT_FALSE(d.edtLoadHeight->isVisible());
    });
}

TEST_F(RiggingDialogTest, TraverseLengthFirstForTheUpperRopes)
{
    loaded.Rigging().SetType(5);
    Edit([this](TFormRigging& d) {
        // This rope's angle needs the traverse length, which is not entered yet. The first click
        // therefore beeps, shows the hint and opens the editor on lbl5_l1 instead. With 4 typed
        // there, the second click reaches the rope without another beep.
        QLabel* rope = d.Label("lblRope2Angle");
        Click(rope);
        EXPECT_TRUE(d.pnlFirstTraverse->isVisible());
        EXPECT_EQ(test.beeps, 1);
        EXPECT_EQ(d.CurrentLabel(), d.Label("lbl5_l1"));
        EXPECT_TRUE(d.edtValue->isVisible());
        d.edtValue->selectAll();
        QTest::keyClicks(d.edtValue, "4");
        EXPECT_EQ(Caption(d, "lbl5_l1"), "4.00");
        Click(rope);
        EXPECT_FALSE(d.pnlFirstTraverse->isVisible());
        EXPECT_EQ(d.CurrentLabel(), rope);
        EXPECT_EQ(test.beeps, 1);
    });
}

TEST_F(RiggingDialogTest, TheLabelFollowsEachKeyAndOkStoresOnlyTheTypesDimensions)
{
    ScopedDecimalSeparator comma{QLatin1Char(',')};
    // Every dimension starts at 9, a value that is never typed below, so one that OK leaves alone
    // is recognised afterwards by still being 9.
    for (const QString& name : {"X1", "X2", "X3", "X4", "Z1", "Z2", "Z3", "Z4", "Y1", "Y2", "L1", "L2"})
        loaded.Rigging().SetDimension(name, 9.0);
    EXPECT_TRUE(Edit([](TFormRigging& d) {
        d.cboRiggingType->setCurrentIndex(1);
        for (const char* name : {"lbl1_x1", "lbl1_x2", "lbl1_z1", "lbl1_z2", "lbl1_y"}) {
            Click(d.Label(name));
            d.edtValue->selectAll();
            QTest::keyClicks(d.edtValue, "2,5");
            // Written at once, before the editor is left.
            EXPECT_EQ(Caption(d, name), "2,50");
            EXPECT_TRUE(d.edtValue->isVisible());
        }
        // A label of another type's page: type 1 has no L1, so the 7 typed here must not reach the
        // load. Return in the value editor then closes the dialog as OK, which is why Edit gives
        // true.
        Click(d.Label("lbl6_l1"));
        d.edtValue->selectAll();
        QTest::keyClicks(d.edtValue, "7");
        QTest::keyClick(d.edtValue, Qt::Key_Return);
    }));
    // The label lbl1_y carries no number, yet its value is stored as Y1.
    for (const QString& name : {"X1", "X2", "Z1", "Z2", "Y1"})
        EXPECT_EQ(loaded.Rigging().GetDimension(name), 2.5) << name.toStdString();
    for (const QString& name : {"X3", "X4", "Z3", "Z4", "Y2", "L1", "L2"})
        EXPECT_EQ(loaded.Rigging().GetDimension(name), 9.0) << name.toStdString();
}

TEST_F(RiggingDialogTest, CancelAndEscapeChangeNothing)
{
    loaded.SetBody(0, 6.0, 2.0, 1.0);
    loaded.load.SetWeight(5.0);
    loaded.Rigging().SetType(2);
    // A copy taken before the dialog opens, so the weight can be compared as the list stores it.
    const cPropertyList before = loaded.list;
    // Touches each kind of input once: rigging type, load type, a load field and a dimension. Both
    // ways out start from the same changes.
    const auto edit = [](TFormRigging& d) {
        d.cboRiggingType->setCurrentIndex(6);
        d.cboLoadType->setCurrentIndex(3);
        d.edtLoadWeight->setText("50");
        Click(d.Label("lbl6_x1"));
        QTest::keyClicks(d.edtValue, "3");
    };
    EXPECT_FALSE(Edit([&](TFormRigging& d) {
        edit(d);
        Click(d.btnCancel);
    }));
    EXPECT_FALSE(Edit([&](TFormRigging& d) {
        edit(d);
        QTest::keyClick(d.edtValue, Qt::Key_Escape);
    }));
    EXPECT_EQ(loaded.list.GetString("Load.Weight"), before.GetString("Load.Weight"));
    EXPECT_EQ(loaded.Rigging().GetType(), 2);
    EXPECT_EQ(loaded.load.GetType(), 0);
    EXPECT_EQ(loaded.Rigging().GetX1(), 0.0);
}

TEST_F(RiggingDialogTest, WeightTakesNoMinusAndMustNotBeEmpty)
{
    loaded.load.SetWeight(5.0);
    EXPECT_TRUE(Edit([this](TFormRigging& d) {
        d.edtLoadWeight->clear();
        d.edtLoadWeight->setFocus();
        // Pasting and typing are separate ways into the field, and the minus has to be refused on
        // both.
        QApplication::clipboard()->setText("-2");
        QTest::keyClick(d.edtLoadWeight, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(d.edtLoadWeight, "-");
        QTest::keyClicks(d.edtLoadLength, "-");
        EXPECT_EQ(d.edtLoadWeight->text(), "");
        EXPECT_EQ(d.edtLoadLength->text(), "0.00");
        // Refused keys may have beeped already, so only the one beep added by OK is counted.
        const int beeps = test.beeps;
        // Puts the focus elsewhere first, so that finding it on the weight afterwards shows that
        // the refused OK moved it there.
        d.edtPosX->setFocus();
        Click(d.btnOK);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(test.beeps, beeps + 1);
        EXPECT_EQ(d.focusWidget(), d.edtLoadWeight);
        QTest::keyClicks(d.edtLoadWeight, "7.5");
        // Enter in an edit is OK.
        QTest::keyClick(d.edtLoadWeight, Qt::Key_Return);
    }));
    EXPECT_EQ(loaded.load.GetWeight(), 7.5);
}

TEST_F(RiggingDialogTest, ScreenshotOfSampleCraneOneWithTheValueEditorOpen)
{
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    cKran crane(nullptr, *test.app->Options);
    ASSERT_TRUE(crane.LoadFromDB(*test.app->Database, 1));
    cKranLoad& load = *crane.GetBoom()->GetLoad();
    load.SetType(0);
    load.SetLength(6.0);
    load.SetWidth(2.5);
    load.SetHeight(1.5);
    load.SetWeight(12.0);
    load.CenterHook();
    cKranLoadRigging& rigging = *load.GetRigging();
    rigging.SetType(6);
    // The first element names std::pair and so fixes the type of the list; the others can then be
    // bare braces.
    for (const auto& [name, value] : {std::pair{"X1", 0.8}, {"X2", 0.8}, {"X3", 0.8}, {"X4", 0.8}, {"Z1", 0.4},
                                      {"Z2", 0.4}, {"Z3", 0.4}, {"Z4", 0.4}, {"Y1", 1.2}, {"Y2", 1.5}, {"L1", 4.0},
                                      {"L2", 2.0}})
        rigging.SetDimension(name, value);
    Edit(load, [](TFormRigging& d) {
        Click(d.Label("lbl6_x1"));
        EXPECT_TRUE(d.edtValue->isVisible());
        // The picture is for looking at: the test checks only that it could be saved, not what it
        // shows.
        const QString file = testsupport::OutputDir() + "/rigging_dialog.png";
        EXPECT_TRUE(d.grab().save(file));
        d.edtLoadWeight->setFocus();
        Click(d.btnCancel);
    });
}

} // namespace
