// The fleet entry editor as a window on a copy of the sample database
// (entry 1 of crane 1 in "Hire pool" 2, which lies in "Yard North" 1; entry 2
// of crane 3 in folder 1): the stored text read and written back, numbers in
// the user's form, a new entry, a save that fails, and the folders changed
// from the dialog.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "db/cSqliteDB.h"
#include "editors/widgets/ModalDriver.h"
#include "platform/widgets/TColorPanel.h"
#include "support/TestSupport.h"
#include "ui/catalogue/frmFavorite.h"
#include "ui/frmMain.h"
#include "ui/widgets/FleetDragDriver.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using fleettest::NodeOf;

// Works the editor through its own controls and then reads the tables with SQL, so that what was
// stored is checked and not what the form shows. LoadFleetEntry fills the dialog, -1 meaning a new
// entry, for which the crane is set beforehand; showing it selects the folder named by
// FleetTreeID. btnOKClick writes the entry and leaves its ID in FleetID, which remains -1 after a
// failed save. Changes to folders reach the database at once, without waiting for OK.
class FleetEntryEditorTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    cSqliteDB& Db() { return *test.app->Database; }
    // Gives the first column of the first row as text. No row and an empty field both come back as
    // an empty string, so tests that something is gone use count(*) instead.
    QString Value(const QString& sql, const cSqliteDB::Values& values = {})
    {
        const sqlite_result rows = Db().Query(sql, values);
        return rows.empty() ? QString() : rows.front().value(0);
    }
    QString Settings(int id) { return Value(QStringLiteral("SELECT sonstiges FROM fuhrpark WHERE id=?;"), {id}); }
    QString Folder(int id) { return Value(QStringLiteral("SELECT idfleettree FROM fuhrpark WHERE id=?;"), {id}); }

    WindowTestApp test{false};
};

TEST_F(FleetEntryEditorTest, StoredTextsReadIntoTheDialogAndBackUnchanged)
{
    // The first number after OUTRIGGER chooses the shape. "0,0.6,0.6" is a rectangle with length
    // and width 0.6; "1,0.8" is a circle whose diameter goes into the length field, while the
    // width stays empty and hidden.
    struct Case
    {
        const char* text;
        bool rectangle;
        const char* length;
        const char* width;
    };
    const Case cases[] = {
        {"COLOR:12632256,8421504;MASS:36;OUTRIGGER:0,0.6,0.6;", true, "0.6", "0.6"},
        {"COLOR:255,65535;MASS:18.5;OUTRIGGER:1,0.8;", false, "0.8", ""},
    };
    const auto main = std::make_unique<TVLMMain>();  // the tree's pictures
    for (const Case& c : cases) {
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE fuhrpark SET sonstiges=? WHERE id=1;"), {c.text}));
        TFormFavorite form;
        form.LoadFleetEntry(1);
        form.show();
        EXPECT_EQ(form.CraneID, 1);
        EXPECT_EQ(form.edtRegistrationNo->text(), QStringLiteral("QX 123"));
        EXPECT_EQ(form.lblCraneTitle->text(), QStringLiteral("QT 60-4"));
        EXPECT_EQ(form.sbOutriggerFootRectangle->isChecked(), c.rectangle) << c.text;
        EXPECT_EQ(form.edtOutriggerDiameterLength->text(), QString::fromLatin1(c.length));
        EXPECT_EQ(form.edtOutriggerWidth->text(), QString::fromLatin1(c.width));
        EXPECT_EQ(form.edtOutriggerWidth->isVisible(), c.rectangle);
        // FleetTreeID is not set yet, so the root, with ID -1, is current although the entry is
        // stored in folder 2.
        EXPECT_EQ(velmarond::NodeDataOf(form.tvOverview->currentItem()), (velmarond::CraneNodeData{1, -1}));
        form.FleetTreeID = 2;
        form.hide();
        form.show();  // a show selects the entry's folder
        if (c.rectangle)
            form.grab().save(testsupport::OutputDir() + QStringLiteral("/fleet-entry-editor.png"));
        form.btnOKClick();
        EXPECT_EQ(form.FleetID, 1);
        EXPECT_EQ(Settings(1), QString::fromLatin1(c.text));
        EXPECT_EQ(Folder(1), QStringLiteral("2"));
    }
}

TEST_F(FleetEntryEditorTest, ANewEntryWithoutAFolderLiesInTheRootWithTheNumbersInStoredForm)
{
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    TFormFavorite form;
    form.CraneID = 2;
    form.LoadFleetEntry(-1);
    form.show();
    // These defaults are the COLOR numbers expected below: 0xC0C0C0 is 12632256 and 0x808080 is
    // 8421504.
    EXPECT_EQ(form.pnlChassisColor->Color(), 0xC0C0C0);
    EXPECT_EQ(form.pnlSuperstructureColor->Color(), 0x808080);
    EXPECT_EQ(form.edtSerialnumber->text(), QStringLiteral("VK300-0001"));
    // With no node selected there is no folder to take, and the entry is stored with folder -1,
    // the root.
    form.tvOverview->setCurrentItem(nullptr);
    QTest::keyClicks(form.editCraneMass, QStringLiteral("36,5"));
    QTest::keyClicks(form.edtOutriggerDiameterLength, QStringLiteral("0.75"));  // "." typed becomes ","
    form.sbOutriggerFootCircle->click();
    EXPECT_FALSE(form.edtOutriggerWidth->isVisible());
    form.btnOKClick();
    ASSERT_NE(form.FleetID, -1);
    // The sample entries belong to cranes 1 and 3, so the only entry of crane 2 is the new one.
    EXPECT_EQ(form.FleetID, Value(QStringLiteral("SELECT id FROM fuhrpark WHERE idkran=2;")).toInt());
    // The stored text has a point whatever the user's separator is: "36,5" becomes 36.5, and the
    // diameter shown as "0,75" becomes 0.75. A comma there would also clash with the one that
    // separates the values.
    EXPECT_EQ(Settings(form.FleetID), QStringLiteral("COLOR:12632256,8421504;MASS:36.5;OUTRIGGER:1,0.75;"));
    EXPECT_EQ(Folder(form.FleetID), QStringLiteral("-1"));
    EXPECT_EQ(form.editCraneMass->text(), QStringLiteral("36,5"));
}

TEST_F(FleetEntryEditorTest, AFailedSaveIsReportedAndTheDialogStaysOpen)
{
    // The trigger aborts each insert into fuhrpark, which makes the save fail inside SQLite. Being
    // TEMP, it exists only for this connection and is not written to the database file.
    ASSERT_TRUE(Db().Exec(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON fuhrpark BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    TFormFavorite form;
    form.CraneID = 2;
    form.LoadFleetEntry(-1);
    form.show();
    form.btnOKClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.FleetID, -1);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages.front().second, test.Text("msg.favorite.savefail"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM fuhrpark;")), QStringLiteral("2"));
    form.btnCancelClick();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FleetEntryEditorTest, DeletingTheFolderOfTheEditedEntryKeepsTheEntryInTheRoot)
{
    TFormFavorite form;
    form.LoadFleetEntry(1);
    // Selects "Yard North", the parent of the folder in which entry 1 lies, so the deletion has to
    // work through the sub-folder as well.
    form.FleetTreeID = 1;
    form.show();
    ASSERT_EQ(velmarond::NodeDataOf(form.tvOverview->currentItem()).id, 1);
    EXPECT_TRUE(form.Folders->actFavoriteFolderDelete->isEnabled());
    form.Folders->actFavoriteFolderDelete->trigger();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages.front().second, test.Text("msg.folderdelete").replace(QStringLiteral("%%"), "Yard North"));
    EXPECT_EQ(Folder(1), QStringLiteral("-1"));
    // Entry 2 lay directly in the deleted folder and goes with it, as does folder 2 below; only
    // the entry being edited is moved out. The cranes themselves remain.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM fuhrpark WHERE id=2;")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM fleettree;")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM kran;")), QStringLiteral("4"));
    EXPECT_EQ(form.tvOverview->topLevelItemCount(), 1);
    EXPECT_EQ(form.tvOverview->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(form.Folders->actFavoriteFolderDelete->isEnabled());
    form.btnCancelClick();
    // Cancelling reports -1 even though entry 1 had been loaded.
    EXPECT_EQ(form.FleetID, -1);
    EXPECT_EQ(Folder(1), QStringLiteral("-1"));  // folder changes are kept whatever closes the dialog
}

TEST_F(FleetEntryEditorTest, AFolderDroppedOntoItsSubFolderStaysAndOntoTheRootMovesToTheTop)
{
    TFormFavorite form;
    form.LoadFleetEntry(1);
    form.show();
    QTreeWidget* tree = form.tvOverview;
    QTreeWidgetItem* yard = NodeOf(tree, 1, 1);
    QTreeWidgetItem* pool = NodeOf(tree, 1, 2);
    tree->setCurrentItem(yard);
    {
        fleettest::ScopedDropOn drop(tree, pool);
        fleettest::DragItem(tree, yard);
        // One drag did start, so the unchanged parent below means a refused drop and not a drag
        // that never began. Accepting it would put the folder beneath its own child.
        EXPECT_EQ(drop.drags, 1);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT idparent FROM fleettree WHERE id=1;")), QStringLiteral("-1"));
    EXPECT_EQ(pool->parent(), yard);
    tree->setCurrentItem(pool);
    {
        fleettest::ScopedDropOn drop(tree, tree->topLevelItem(0));
        fleettest::DragItem(tree, pool);
        EXPECT_TRUE(drop.moveAccepted);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT idparent FROM fleettree WHERE id=2;")), QStringLiteral("-1"));
    EXPECT_EQ(pool->parent(), tree->topLevelItem(0));
    EXPECT_EQ(tree->topLevelItem(0)->indexOfChild(pool), 1);  // the last child
}

TEST_F(FleetEntryEditorTest, ANewFolderIsNamedInPlace)
{
    TFormFavorite form;
    form.LoadFleetEntry(2);
    form.show();
    QTreeWidget* tree = form.tvOverview;
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(form.Folders->actFavoriteFolderRename->isEnabled());
    form.Folders->actFavoriteFolderAdd->trigger();
    const int id = velmarond::NodeDataOf(tree->currentItem()).id;
    // The sample holds folders 1 and 2, so a higher ID belongs to a folder just added.
    ASSERT_GT(id, 2);
    // The record exists before it has a name: parent -1, then an empty text after the bar.
    EXPECT_EQ(Value(QStringLiteral("SELECT idparent || '|' || text FROM fleettree WHERE id=?;"), {id}),
              QStringLiteral("-1|"));
    // The tree's in-place editor is a child of the viewport, which is where it has to be looked
    // for.
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The quotes in the name would break an SQL statement that had the text pasted into it.
    QTest::keyClicks(editor, QStringLiteral("Mobile 'A'"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor hands its text over queued
    EXPECT_EQ(Value(QStringLiteral("SELECT text FROM fleettree WHERE id=?;"), {id}), QStringLiteral("Mobile 'A'"));
    form.grab().save(testsupport::OutputDir() + QStringLiteral("/fleet-entry-editor-new-folder.png"));
}

TEST_F(FleetEntryEditorTest, ThePlanWindowsFormSavesTheValuesOfThePlacedCrane)
{
    const std::unique_ptr<velmarond::IFleetEntryForm> form = TFormFavorite::Factory()();
    form->SetCraneId(3);
    form->LoadFleetEntry(-1);
    // The fourth value, 1, means a circle, so 0.8 is stored as the diameter and the last value,
    // 0.3, is left out of the text.
    form->FillFromCrane({255, 65535, 18.5, 1, 0.8, 0.3});
    // ShowModal blocks until the dialog closes, so the click on OK has to be arranged before it.
    editortest::WhenModal([](QWidget* dialog) { editortest::Click(dialog, "btnOK"); });
    form->ShowModal();
    ASSERT_NE(form->FleetId(), -1);
    EXPECT_EQ(Settings(form->FleetId()), QStringLiteral("COLOR:255,65535;MASS:18.5;OUTRIGGER:1,0.8;"));
    EXPECT_EQ(Value(QStringLiteral("SELECT idkran FROM fuhrpark WHERE id=?;"), {form->FleetId()}), QStringLiteral("3"));
}

} // namespace
