// The dialogs that write the crane database at once, as windows under
// QTest: the hook block dialog through the hook's openers, the new crane
// record dialog, the manufacturer dialog, and the outrigger base value
// list through the crane record editor.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "crane/load/cKranHook.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "editors/widgets/ModalDriver.h"
#include "editors/widgets/ObjectEditDialogs.h"
#include "editors/widgets/frmHookEdit.h"
#include "editors/widgets/frmManufacturer.h"
#include "editors/widgets/frmObjectEdit.h"
#include "editors/widgets/frmObjectNew.h"
#include "editors/widgets/frmOutriggerbase.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

using editortest::Click;
using editortest::Type;
using editortest::WhenModal;

// The order of the members matters: the application comes first, the database is opened through
// it, and the dialogs are built last and destroyed first. The result of opening is kept in a field
// and asserted in SetUp, because ASSERT_TRUE needs a void function to return from.
class DatabaseDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(opened); }

    cSqliteDB& Db() { return *test.app->Database; }
    // First column of the first row as text. Without rows it is a null string, which equals "" and
    // turns into 0 with toInt, so a missing row does not fail by itself.
    QString Value(const QString& sql, const cSqliteDB::Values& values = {})
    {
        const sqlite_result rows = Db().Query(sql, values);
        return rows.empty() ? QString() : rows.front().value(0);
    }
    // The factory holds the fixture's this and makes a new dialog on each call, so it must not
    // outlive the test.
    velmarond::HookDialogFactory Hooks()
    {
        return [this]() { return dialogs.OpenHookDialog(); };
    }
    void Shoot(QWidget* window, const char* name)
    {
        window->grab().save(testsupport::OutputDir() + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    }

    WindowTestApp test;
    bool opened = test.app->OpenDatabase(QStringLiteral("Velmarond.dat"));
    TObjectEditDialogs dialogs;
};

TEST_F(DatabaseDialogsTest, ANewHookWithEveryEditEmptyIsARowOfZerosOfTheCrane)
{
    const int before = Value("SELECT count(*) FROM kranhaken WHERE idkran=2").toInt();
    // Armed before EditNew, which does not return until its dialog is closed: the timer fires
    // inside the modal run. The tests below that open a dialog through its opener do it in the
    // same order.
    WhenModal([this](QWidget* d) {
        Shoot(d, "hookedit");
        Click(d, "btnOK");
    });
    cKranHook::EditNew(2, Hooks());
    EXPECT_EQ(Value("SELECT count(*) FROM kranhaken WHERE idkran=2").toInt(), before + 1);
    const qint64 id = Value("SELECT max(id) FROM kranhaken").toLongLong();
    // In SQLite || gives NULL as soon as one operand is NULL, so the match also proves that the
    // empty remark is stored as empty text and not as NULL.
    EXPECT_EQ(Value("SELECT geschirr || '|' || seilstraenge || '|' || gewicht || '|' || sonstiges FROM kranhaken"
                    " WHERE id=?",
                    {id}),
              "0|0|0|");
}

TEST_F(DatabaseDialogsTest, HookNumbersAreShownAndStoredInTheirFormsAndWordsStay)
{
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO kranhaken VALUES (NULL, 1, 'Ball 20', 1, 2, 0.1, 0.5, 'x');")));
    // Has to be read before another insert on this connection, which would replace it.
    const int id = int(Db().LastInsertRowId());
    QStringList shown;
    WhenModal([&shown](QWidget* d) {
        shown << d->findChild<QLineEdit*>(QStringLiteral("edtHookTitle"))->text();
        // The minus and the letter leave no trace and the trailing separator does no harm: "4-x,"
        // ends as "4,00".
        Type(d, "edtRopeCount", QStringLiteral("4-x,"));
        // No minus for a weight; "." typed becomes the user's ",".
        Type(d, "edtWeight", QStringLiteral("-1.5"));
        Click(d, "btnOK");
        // Read after OK, while the dialog object still exists inside the action. The texts then
        // have their final form, two decimals for the rope count and three for the weight, so
        // "-1.5" has become "1,500".
        shown << d->findChild<QLineEdit*>(QStringLiteral("edtRopeCount"))->text()
              << d->findChild<QLineEdit*>(QStringLiteral("edtWeight"))->text();
    });
    cKranHook::Edit(id, Hooks());
    EXPECT_EQ(shown, (QStringList{"Ball 20", "4,00", "1,500"}));
    EXPECT_EQ(Value("SELECT geschirr FROM kranhaken WHERE id=?", {id}), "Ball 20");
    // Stored with a point although the edit showed a comma: the user's separator must not reach
    // the database.
    EXPECT_EQ(Value("SELECT gewicht FROM kranhaken WHERE id=?", {id}), "1.5");
    EXPECT_EQ(Value("SELECT sonstiges FROM kranhaken WHERE id=?", {id}), "x");
    WhenModal([&shown](QWidget* d) {
        shown << d->findChild<QLineEdit*>(QStringLiteral("edtRopeCount"))->text();
        Type(d, "edtRopeCount", QStringLiteral("9"));
        Click(d, "btnCancel");
    });
    cKranHook::Edit(id, Hooks());
    // A rope count loaded from its row shows as "4", without the decimals the edit had after OK.
    // The 9 typed before Cancel is not stored.
    EXPECT_EQ(shown.last(), "4");
    EXPECT_EQ(Value("SELECT seilstraenge FROM kranhaken WHERE id=?", {id}), "4");
}

TEST_F(DatabaseDialogsTest, ANewCraneNeedsItsFourEntriesAndGivesTheIdOfItsRow)
{
    TFormObjectNew dialog;
    dialog.show();
    dialog.btnOKClick();
    ASSERT_EQ(test.messages.size(), 1u);
    // One message names all the gaps, a heading and then one entry on each line, instead of
    // stopping at the first empty edit.
    EXPECT_EQ(test.messages[0].second, test.Text("msg.editfills") + "\n" + test.Text("word.manufacturer") + "\n"
                                           + test.Text("word.title") + "\n" + test.Text("word.liftingcapacity")
                                           + "\n" + test.Text("word.maxboomlength"));
    EXPECT_TRUE(dialog.isVisible());
    // Tag is -1 as long as nothing is stored and 0 once the row is written, so the caller can tell
    // the two apart.
    EXPECT_EQ(dialog.Tag, -1);

    dialog.cboManufacturer->setCurrentIndex(0);
    // The blanks around the title are typed on purpose; the row must hold "New 50" without them.
    QTest::keyClicks(dialog.edtTitle, QStringLiteral(" New 50 "));
    QTest::keyClicks(dialog.edtLoadCapacity, QStringLiteral("50"));
    QTest::keyClicks(dialog.edtMaxBoomlength, QStringLiteral("40.5"));
    Shoot(&dialog, "objectnew");
    // A refused insert is reported and the dialog stays open.
    ASSERT_TRUE(Db().Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON kran BEGIN"
                                         " SELECT RAISE(ABORT, 'refused'); END;")));
    dialog.btnOKClick();
    EXPECT_EQ(test.messages.back().second, test.Text("msg.newcranefail"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Tag, -1);
    ASSERT_TRUE(Db().Exec(QStringLiteral("DROP TRIGGER refuse;")));
    // The same entries go through once the trigger is gone, so the refused attempt must not have
    // cleared any of them.
    dialog.btnOKClick();
    EXPECT_EQ(dialog.Tag, 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.edtLoadCapacity->text(), "50.0");
    EXPECT_EQ(dialog.NewCraneId(), GetMaxCraneId(Db()));
    EXPECT_EQ(Value("SELECT bezeichnung FROM kran WHERE id=?", {dialog.NewCraneId()}), "New 50");
}

TEST_F(DatabaseDialogsTest, ANewCraneKeepsItsMakerChoiceAcrossTheManufacturerDialog)
{
    TFormObjectNew dialog;
    // The second maker is chosen because the new name goes to the top of the list. With makers A
    // and B, B has index 1; after the insert index 1 is A, so a choice restored by index would
    // show the wrong maker.
    dialog.cboManufacturer->setCurrentIndex(1);
    const QString chosen = dialog.cboManufacturer->currentText();
    WhenModal([](QWidget* d) {
        Click(d, "btnNew");
        Type(d, "edtManufacturer", QStringLiteral("Aaron Lifting"));
        // OK stores the name and leads back to the list inside the same dialog; only btnClose ends
        // the modal run, and without it spEditManufacturerClick would not return.
        Click(d, "btnOK");
        Click(d, "btnClose");
    });
    dialog.spEditManufacturerClick();
    EXPECT_EQ(dialog.cboManufacturer->currentText(), chosen);
    EXPECT_EQ(dialog.cboManufacturer->itemText(0), "Aaron Lifting");
}

TEST_F(DatabaseDialogsTest, TheManufacturerDialogRefusesTakenNamesAndKeepsUsedMakers)
{
    TFormManufacturer dialog;
    dialog.show();
    QTreeWidget* list = dialog.lvManufacturer;
    // Two makers are needed, one to edit and another whose name is already taken.
    ASSERT_GT(list->topLevelItemCount(), 1);
    const QString first = list->topLevelItem(0)->text(1);
    const QString second = list->topLevelItem(1)->text(1);
    Shoot(&dialog, "manufacturer");

    dialog.btnNewClick();
    // The leading blank must not make a taken name look new, and the message gives the name
    // without it.
    dialog.edtManufacturer->setText(QStringLiteral(" ") + first);
    dialog.btnOKClick();
    EXPECT_EQ(test.beeps, 1);
    EXPECT_EQ(test.messages.back().second, test.Text("manufacturer.msg.exist").replace("%%", first));
    // Page 1 of the notebook holds the name edit and page 0 the list, so the index tells whether
    // OK was accepted.
    EXPECT_EQ(dialog.Notebook1->currentIndex(), 1);

    // Its own name again is accepted; another's is not.
    list->topLevelItem(0)->setSelected(true);
    dialog.btnEditClick();
    dialog.btnOKClick();
    EXPECT_EQ(dialog.Notebook1->currentIndex(), 0);
    list->topLevelItem(0)->setSelected(true);
    dialog.btnEditClick();
    dialog.edtManufacturer->setText(second);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.Notebook1->currentIndex(), 1);
    dialog.btnCancelClick();

    // A maker of crane records stays.
    const int used = Value("SELECT idhersteller FROM kran LIMIT 1").toInt();
    const QString usedName = GetManufacturerName(Db(), used);
    // Sets the state of all rows and not just the match, which also clears the selection left by
    // the edits above.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setSelected(list->topLevelItem(i)->text(1) == usedName);
    test.messages.clear();
    dialog.btnDeleteClick();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("manufacturer.msg.cantdelete"));
    // The same id under the same name shows that the row was neither deleted nor made anew.
    EXPECT_EQ(GetManufacturerId(Db(), usedName), used);

    // Nothing selected: a beep only.
    list->clearSelection();
    const int beeps = test.beeps;
    dialog.btnEditClick();
    dialog.btnDeleteClick();
    EXPECT_EQ(test.beeps, beeps + 2);
}

TEST_F(DatabaseDialogsTest, TheOutriggerBaseListComesBackOnlyWhenConfirmed)
{
    TFormObjectEdit editor;
    editor.SetDialogs(&dialogs);
    editor.edtOutriggerBase->setText(QStringLiteral("3.50;7.20"));
    // Cancel has to come first: it leaves "3.50;7.20" for the second pass, while the confirmed
    // pass changes the text.
    for (bool confirm : {false, true}) {
        editor.DataChanged = false;
        // With 3.50 and 7.20 in the list, the first add appends 5.60 and the two repeats are
        // refused. Deleting the first row leaves 7.20 and 5.60, so the count is 2 again and OK
        // gives "7.20;5.60".
        WhenModal([this, confirm](QWidget* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("lbOutriggerbase"));
            EXPECT_EQ(list->count(), 2);
            Type(d, "edtText", QStringLiteral("5.6"));
            Click(d, "btnAdd");
            Type(d, "edtText", QStringLiteral("5.6"));
            Click(d, "btnAdd");
            EXPECT_EQ(test.messages.back().second, test.Text("outriggerbase.msg.alreadyinlist").replace("%%", "5.60"));
            Click(d, "btnAdd");  // the edit still holds 5.60
            list->setCurrentRow(0);
            // setCurrentRow does not emit itemClicked, so the signal a mouse click would send is
            // emitted by hand.
            emit list->itemClicked(list->item(0));
            Click(d, "btnDelete");
            EXPECT_EQ(list->count(), 2);
            if (confirm)
                Shoot(d, "outriggerbase");
            Click(d, confirm ? "btnOK" : "btnCancel");
        });
        editor.btnEditOutriggerbaseClick();
        EXPECT_EQ(editor.edtOutriggerBase->text(), confirm ? "7.20;5.60" : "3.50;7.20");
        EXPECT_EQ(editor.DataChanged, confirm);
    }
    TFormOutriggerbase empty;
    empty.show();
    empty.btnAddClick();
    EXPECT_EQ(test.messages.back().second, test.Text("outriggerbase.msg.empty"));
}

TEST_F(DatabaseDialogsTest, UnitLabelsFollowTheDatabaseAndTheOutriggerButtonsKeepTheirWords)
{
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond-us.dat")));
    // In German a fixed "Cancel" differs from the translated word; in English the checks below
    // could not tell them apart. Database and language are set before the windows are built, since
    // the captions are read right after construction.
    ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("Deutsch")));
    TFormHookEdit hook;
    const auto label = [&hook](const char* name) {
        return hook.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(label("Label1"), test.Text("_to") + ":");
    EXPECT_EQ(label("Label2"), test.Text("_lbs"));
    EXPECT_EQ(label("Label4"), test.Text("_ft"));
    EXPECT_EQ(hook.btnOK->text(), test.Text("hookedit.ok"));
    std::unique_ptr<velmarond::IFormDialog> outrigger = dialogs.OpenPartDialog(velmarond::IFormFields::Role::OutriggerDialog);
    // A cross cast from the dialog interface to the widget side of the same object; the unique_ptr
    // remains the owner.
    auto* window = dynamic_cast<QWidget*>(outrigger.get());
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("btnOK"))->text(), "OK");
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), "Cancel");
    // The counterpart: the lattice dialog made by the same opener does follow the language.
    std::unique_ptr<velmarond::IFormDialog> lattice = dialogs.OpenPartDialog(velmarond::IFormFields::Role::LatticeDialog);
    EXPECT_EQ(dynamic_cast<QWidget*>(lattice.get())->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
              test.Text("word.cancel"));
}

} // namespace
