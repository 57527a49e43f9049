// The new chart dialog: the missing-fields box keeps it open, a written row
// closes it with its id, a refused write is reported and keeps it open.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "editors/frmLoadDataNew.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>

namespace {

// Every test gets its own WindowTestApp, and SetUp opens the sample database before the test body
// builds a dialog. A failed open ends the test there.
class LoadDataNewTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    WindowTestApp test{false};
};

TEST_F(LoadDataNewTest, MissingFieldsAreListedAndAWrittenRowGivesItsId)
{
    TFormLoadDataNew form;
    form.SetCraneId(1);
    form.cbOutriggerbase->addItems({QStringLiteral("7.20"), QStringLiteral("-1")});
    // Adding items to an empty QComboBox selects the first one, so the choice is taken back to
    // leave this field missing too.
    form.cbOutriggerbase->setCurrentIndex(-1);
    form.show();
    QCoreApplication::processEvents();
    form.grab().save(testsupport::OutputDir() + QStringLiteral("/load-data-new.png"));
    form.btnOKClick();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_TRUE(test.messages[0].second.startsWith(test.Text("msg.editfills")));
    EXPECT_TRUE(test.messages[0].second.contains(test.Text("word.boom.type")));
    EXPECT_EQ(test.beeps, 1);
    // Tag is the dialog's result: -1 until a row is written, then 0.
    EXPECT_EQ(form.Tag(), -1);
    form.cbBoomType->setCurrentIndex(1);
    form.cbOutriggerbase->setCurrentIndex(0);
    form.btnOKClick();
    EXPECT_EQ(form.Tag(), 0);
    EXPECT_EQ(form.NewChartId(), test.app->Database->LastInsertRowId());
    EXPECT_GT(form.NewChartId(), 15);
}

TEST_F(LoadDataNewTest, ARefusedWriteIsReportedAndTheDialogStaysOpen)
{
    // The trigger makes SQLite abort each insert into kranlast while reads still work. With both
    // fields chosen, the write is then the step that fails.
    ASSERT_TRUE(test.app->Database->Exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON kranlast BEGIN SELECT RAISE(ABORT, 'read only'); END;")));
    TFormLoadDataNew form;
    form.SetCraneId(1);
    form.cbBoomType->setCurrentIndex(0);
    form.cbOutriggerbase->addItem(QStringLiteral("7.20"));
    form.cbOutriggerbase->setCurrentIndex(0);
    form.btnOKClick();
    EXPECT_EQ(form.Tag(), -1);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("msg.objectloadcreatefail"));
}

} // namespace

namespace {

TEST_F(LoadDataNewTest, TheOpenerRefillsItsChoicesThroughTheDialogsFields)
{
    TFormLoadDataNew form;
    // The calls go through the interface the opener uses; form stays at hand to check what they
    // did to the dialog itself.
    velmarond::INewChartDialog& dialog = form;
    dialog.SetCraneID(7);
    EXPECT_EQ(form.CraneId, 7);
    dialog.SetFieldItems(QStringLiteral("cbOutriggerbase"), {QStringLiteral("7.20"), QStringLiteral("-1")});
    // Refilling leaves no choice, so the caller has to set the index afterwards.
    EXPECT_EQ(dialog.FieldItemIndex(QStringLiteral("cbOutriggerbase")), -1);
    dialog.SetFieldItemIndex(QStringLiteral("cbOutriggerbase"), 1);
    EXPECT_EQ(dialog.FieldText(QStringLiteral("cbOutriggerbase")), QStringLiteral("-1"));
    EXPECT_EQ(dialog.FieldItems(QStringLiteral("cbOutriggerbase")).size(), 2);
    // ShowModal does not return until the dialog closes, so the cancel is queued first and runs in
    // the dialog's own event loop.
    QTimer::singleShot(0, [&form]() { form.btnCancelClick(); });
    EXPECT_EQ(dialog.ShowModal(), -1);
}

} // namespace
