// The five part dialogs as windows under QTest, through the parts that
// fill and read them: what OK and Cancel keep, the lattice name check, the
// stacked counterweight, the outrigger without a base, the key filters;
// and a picture of each dialog.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "app/widgets/WindowTestApp.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "editors/widgets/ModalDriver.h"
#include "editors/widgets/ObjectEditDialogs.h"
#include "editors/widgets/frmCounterweight.h"
#include "editors/widgets/frmCraneLattice.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

using editortest::Click;
using editortest::Type;
using editortest::WhenModal;
using Role = velmarond::IFormFields::Role;

// Members are built in the order written and torn down in reverse: the sample database is opened
// before the crane exists, the options point at config, and the crane takes those options, so
// these lines cannot be reordered freely.
class PartDialogWindowsTest : public ::testing::Test
{
protected:
    // The crane parts ask for a dialog by role and get it from the fixture's own dialogs member.
    // The returned function holds this, so it must not outlive the test.
    velmarond::FormDialogFactory Factory()
    {
        return [this](Role role) { return dialogs.OpenPartDialog(role); };
    }

    WindowTestApp test;
    bool opened = test.app->OpenDatabase(QStringLiteral("Velmarond.dat"));
    cPropertyList config;
    cOptions options{&config};
    cKran crane{nullptr, options};
    TObjectEditDialogs dialogs;
};

TEST_F(PartDialogWindowsTest, ALatticeWithABlankNameIsRefusedAndTheDialogStaysOpen)
{
    bool stayedOpen = false;
    // The driver is set up before NewLattice, since the dialog is modal: the call returns once the
    // dialog has closed, and stayedOpen is read right after it.
    WhenModal([&](QWidget* d) {
        Type(d, "edtOperationMode", QStringLiteral("   "));
        Click(d, "btnOK");
        stayedOpen = d->isVisible();
        // The blanks around the name are kept. A name of nothing but blanks is refused, yet "
        // Luffer " is stored as typed.
        Type(d, "edtOperationMode", QStringLiteral(" Luffer "));
        Click(d, "btnOK");
    });
    crane.GetBoom()->NewLattice(Factory());
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(test.messages.empty());
    EXPECT_EQ(test.messages[0].second, test.Text("msg.editfills") + test.Text("word.operatingmode"));
    ASSERT_EQ(crane.GetBoom()->Lattices.size(), 1u);
    EXPECT_EQ(crane.GetBoom()->Lattices[0].GetName(), " Luffer ");
}

TEST_F(PartDialogWindowsTest, AnUntickedStackStoresNoStackAndYIsHalfTheWidth)
{
    WhenModal([](QWidget* d) {
        auto* style = d->findChild<QComboBox*>(QStringLiteral("cboStyle"));
        style->setCurrentIndex(4);
        // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the signal
        // is sent by hand to make the dialog switch its pages.
        emit style->activated(4);
        EXPECT_EQ(d->findChild<QStackedWidget*>(QStringLiteral("nbPosition"))->currentIndex(), 1);
        auto* stacked = d->findChild<QCheckBox*>(QStringLiteral("cbStacked"));
        stacked->click();
        EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("pnlStacked"))->isVisible());
        // Both stack sizes are typed while the panel is open and the box is unticked afterwards,
        // so the zeros checked below show that OK drops typed values and does not merely read
        // blank fields.
        Type(d, "edtStackLength", QStringLiteral("0.5"));
        Type(d, "edtStackHeight", QStringLiteral("0.7"));
        stacked->click();
        EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("pnlStacked"))->isVisible());
        Type(d, "edtCounterweight", QStringLiteral("-12.5"));
        Type(d, "edt4Width", QStringLiteral("3"));
        // The 9 typed here does not reach the record: PositionY comes from the width, 3 / 2 = 1.5.
        Type(d, "edtPositionY", QStringLiteral("9"));
        Click(d, "btnOK");
    });
    crane.GetSuperstructure()->NewCounterweight(Factory());
    ASSERT_EQ(crane.GetSuperstructure()->Counterweights.size(), 1u);
    const cKranSuperstructureCounterweight& c = crane.GetSuperstructure()->Counterweights[0];
    EXPECT_EQ(c.Style, 4);
    EXPECT_DOUBLE_EQ(c.Weight, -12.5);  // the counterweight edits take a minus
    EXPECT_FALSE(c.Stacked);
    EXPECT_DOUBLE_EQ(c.StackLength, 0.0);
    EXPECT_DOUBLE_EQ(c.StackHeight, 0.0);
    EXPECT_DOUBLE_EQ(c.PositionY, 1.5);
}

TEST_F(PartDialogWindowsTest, AnOutriggerWithoutABaseGetsNoneAndAnUnreadableThicknessTheDefault)
{
    WhenModal([](QWidget* d) {
        // NewOutrigger below passes two lengths divided by a semicolon, and the box has two
        // entries. None is picked here, and the record gets a BaseLength of -1.
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("cboOutriggerbase"))->count(), 2);
        // A lone minus cannot be read as a number, so the record gets a thickness of 0.2.
        Type(d, "edtOutriggerThickness", QStringLiteral("-"));
        Type(d, "edtWidthFront", QStringLiteral("2.4"));
        Click(d, "btnOK");
    });
    crane.GetOutriggerbase()->NewOutrigger(QStringLiteral("7.20;5.00"), Factory());
    ASSERT_EQ(crane.GetOutriggerbase()->Outriggers.size(), 1u);
    const cOutrigger& o = crane.GetOutriggerbase()->Outriggers[0];
    EXPECT_DOUBLE_EQ(o.BaseLength, -1.0);
    EXPECT_DOUBLE_EQ(o.Thickness, 0.2);
    EXPECT_DOUBLE_EQ(o.WidthFront, 2.4);
    // A cancelled edit keeps the record.
    WhenModal([](QWidget* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("edtWidthFront"))->text(), QStringLiteral("2.40"));
        Type(d, "edtWidthFront", QStringLiteral("9"));
        Click(d, "btnCancel");
    });
    crane.GetOutriggerbase()->EditOutrigger(0, QStringLiteral("7.20;5.00"), Factory());
    EXPECT_DOUBLE_EQ(crane.GetOutriggerbase()->Outriggers[0].WidthFront, 2.4);
}

TEST_F(PartDialogWindowsTest, TheSuspendedCounterweightRefusesAMinusTheFreeMovementTakesAnyText)
{
    WhenModal([](QWidget* d) {
        // The minus is dropped and the digits pass, so "-40" leaves "40" in the field.
        Type(d, "edtSuspendCounterweight", QStringLiteral("-40"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("edtSuspendCounterweight"))->text(), "40");
        Click(d, "btnOK");
    });
    crane.GetBoom()->NewSuspendCounterweight(Factory());
    ASSERT_EQ(crane.GetBoom()->SuspendCounterweights.size(), 1u);
    WhenModal([](QWidget* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("edtLengthTo"))->text(), "90.00");
        // This field takes letters, and OK still stores a record although the text is no number.
        Type(d, "edtWidth", QStringLiteral("wide"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("edtWidth"))->text(), "wide");
        Click(d, "btnOK");
    });
    crane.GetBoom()->NewFreeMovement(Factory());
    ASSERT_EQ(crane.GetBoom()->FreeMovements.size(), 1u);
}

TEST_F(PartDialogWindowsTest, AChoiceSetInCodeRunsItsHandlerOnlyWhenAsked)
{
    TFormCounterweight dialog;
    // Setting the index leaves the page alone: nbStyles stays at 0 until RunChangeHandler brings
    // it to 3. Code that fills a dialog has to make both calls.
    dialog.SetFieldItemIndex(QStringLiteral("cboStyle"), 3);
    EXPECT_EQ(dialog.nbStyles->currentIndex(), 0);
    dialog.RunChangeHandler(QStringLiteral("cboStyle"));
    EXPECT_EQ(dialog.nbStyles->currentIndex(), 3);
    EXPECT_EQ(dialog.Tag, 0);
}

TEST_F(PartDialogWindowsTest, PicturesOfTheFiveDialogs)
{
    struct Shot
    {
        Role role;
        const char* name;
        std::vector<std::pair<const char*, int>> choices;
    };
    const Shot shots[] = {{Role::CounterweightDialog, "counterweight", {{"cboStyle", 3}}},
                          {Role::SuspendCounterweightDialog, "suspendcounterweight", {{"cbbType", 1}}},
                          {Role::LatticeDialog, "lattice", {{"cbbMainBoomStyle", 1}, {"cbbJibStyle", 3}}},
                          {Role::FreeMovementDialog, "freemovement", {}},
                          {Role::OutriggerDialog, "outrigger", {}}};
    for (const Shot& shot : shots) {
        std::unique_ptr<velmarond::IFormDialog> dialog = dialogs.OpenPartDialog(shot.role);
        ASSERT_TRUE(dialog);
        for (const auto& [name, index] : shot.choices) {
            dialog->SetFieldItemIndex(QString::fromLatin1(name), index);
            // Without the handler the picture would show the page of the dialog's first state, not
            // the one that goes with the index just set.
            dialog->RunChangeHandler(QString::fromLatin1(name));
        }
        // The dialog arrives as an interface, and the cast reaches the widget behind it. Ownership
        // stays with the unique_ptr, which destroys the window at the end of the round.
        auto* window = dynamic_cast<QWidget*>(dialog.get());
        window->show();
        QApplication::processEvents();
        window->grab().save(testsupport::OutputDir() + QStringLiteral("/partdialog_%1.png").arg(shot.name));
    }
}

} // namespace

TEST_F(PartDialogWindowsTest, TheRecordEditorOpensTheProgramsOwnChartForms)
{
    EXPECT_EQ(dialogs.ChartEditor(), nullptr);
    EXPECT_EQ(dialogs.NewChartDialog(), nullptr);
    TFormLoadData editor;
    TFormLoadDataNew newChart;
    // The two globals point at forms on this test's stack. They go back to null before the test
    // ends, or later tests in the same run would find pointers to dead forms.
    FormLoadData = &editor;
    FormLoadDataNew = &newChart;
    EXPECT_EQ(dialogs.ChartEditor(), &editor);
    EXPECT_EQ(dialogs.NewChartDialog(), &newChart);
    FormLoadData = nullptr;
    FormLoadDataNew = nullptr;
}
