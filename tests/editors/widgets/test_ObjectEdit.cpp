// The crane record editor over the sample crane database: loading a
// record, the views, saving, closing, and the chart and hook lists.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "editors/widgets/ObjectEditDialogsRecorder.h"
#include "editors/widgets/frmObjectEdit.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/TColorPanel.h"
#include "scene/widgets/TKranView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <functional>

namespace {

// Each test starts with the sample database open and an empty log of messages and beeps. The tests
// build their own editors, often several over the same database, so what one editor saves is there
// for the next one to load. test.answer decides how the following question box is answered.
class ObjectEditTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    // The database is looked up at each call, so a test may open another one and still reach the
    // current one.
    cSqliteDB& Db() { return *test.app->Database; }
    // Gives the first column of the first row as text. The query must return at least one row,
    // because front() has nothing to give on an empty result; count(*) queries meet this by
    // themselves.
    QString Value(const QString& sql) { return Db().Query(sql).front().value(0); }

    WindowTestApp test;
};

TEST_F(ObjectEditTest, MeasurementsPageOfCrane1ShowsItsViews)
{
    TFormObjectEdit form;
    form.show();
    ASSERT_TRUE(form.LoadCrane(1));
    form.pgKrandaten->setCurrentIndex(1);
    // Pending layout and paint events are worked off before the picture is taken; otherwise it
    // could show the page as it was before the switch.
    QApplication::processEvents();
    form.RefreshViews(0);
    QApplication::processEvents();
    const QImage shot = form.grab().toImage();
    shot.save(testsupport::OutputDir() + QStringLiteral("/objectedit_crane1_measurements.png"));
    EXPECT_FALSE(shot.isNull());
    // The part pages of the other sample cranes, to look at.
    for (int crane : {2, 3}) {
        // The same editor is loaded again, so each crane has to replace the one before it.
        ASSERT_TRUE(form.LoadCrane(crane));
        for (int tab = 0; tab < 4; ++tab) {
            form.pcAbmessungen->setCurrentIndex(tab);
            QApplication::processEvents();
            form.grab().save(testsupport::OutputDir()
                             + QStringLiteral("/objectedit_crane%1_tab%2.png").arg(crane).arg(tab));
        }
    }
}

TEST_F(ObjectEditTest, SavingMakesAUserRecordWithANewIdentityOnce)
{
    // Braces around upper-case hex digits in groups of 8, 4, 4, 4 and 12.
    const QRegularExpression guid(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"));
    for (int sourceType : {0, 1, 3, 2}) {
        // The rounds share one database and each save leaves quelltyp at 2, so the wanted type is
        // written back first. The uuid is read again for the same reason: the round before may
        // have replaced it.
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE kran SET quelltyp=? WHERE id=1;"), {sourceType}));
        const QString before = Value("SELECT uuid FROM kran WHERE id=1");
        TFormObjectEdit form;
        ASSERT_TRUE(form.LoadCrane(1));
        EXPECT_EQ(form.cboSourceType->currentIndex(), sourceType);
        form.tbSaveClick();
        EXPECT_EQ(Value("SELECT quelltyp FROM kran WHERE id=1"), QStringLiteral("2")) << sourceType;
        const QString after = Value("SELECT uuid FROM kran WHERE id=1");
        // Type 2 already marks a user record, so its identity stays. A record of type 0, 1 or 3
        // becomes a user record on saving and must get a new uuid.
        if (sourceType == 2) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_NE(after, before) << sourceType;
            EXPECT_TRUE(guid.match(after).hasMatch()) << after.toStdString();
        }
        // The controls must show the new identity and type without loading the record again.
        EXPECT_EQ(form.edtUUID->text(), after);
        EXPECT_EQ(form.cboSourceType->currentIndex(), 2);
        EXPECT_FALSE(form.DataChanged);
    }
}

TEST_F(ObjectEditTest, SavingKeepsTheRecordsOtherText)
{
    const QString other = Value("SELECT sonstiges FROM kran WHERE id=3");
    // An empty text would make the comparison at the end pass even if saving wiped the column.
    ASSERT_FALSE(other.isEmpty());
    TFormObjectEdit form;
    ASSERT_TRUE(form.LoadCrane(3));
    // The apostrophe would end a quoted SQL string early, so this also checks that the title
    // reaches the database whole.
    form.edtTitle->setText(QStringLiteral("OB 28 it's new"));
    form.tbSaveClick();
    EXPECT_EQ(Value("SELECT bezeichnung FROM kran WHERE id=3"), QStringLiteral("OB 28 it's new"));
    EXPECT_EQ(Value("SELECT sonstiges FROM kran WHERE id=3"), other);
}

TEST_F(ObjectEditTest, AManufacturerWithoutARowIsRefused)
{
    TFormObjectEdit form;
    ASSERT_TRUE(form.LoadCrane(1));
    const QString maker = form.cboManufacturer->currentText();
    ASSERT_FALSE(maker.isEmpty());
    // The editor filled its manufacturer list before this, so the name it shows no longer matches
    // a row when the save looks for it.
    ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE hersteller SET name='Renamed' WHERE id=1;")));
    form.edtTitle->setText(QStringLiteral("Not written"));
    // Set by hand so that the last check means something: a refused save must leave the flag
    // standing, where a finished one clears it.
    form.DataChanged = true;
    form.tbSaveClick();
    ASSERT_FALSE(test.messages.empty());
    EXPECT_EQ(test.messages.back().second, test.Text("msg.editfills") + test.Text("word.manufacturer"));
    // Both columns are checked because a refused save must write nothing, not just leave out the
    // manufacturer.
    EXPECT_EQ(Value("SELECT idhersteller FROM kran WHERE id=1"), QStringLiteral("1"));
    EXPECT_NE(Value("SELECT bezeichnung FROM kran WHERE id=1"), QStringLiteral("Not written"));
    EXPECT_TRUE(form.DataChanged);
}

TEST_F(ObjectEditTest, ClosingWithEditsAsksAndSavesOnlyOnYes)
{
    // 7 answers No and 6 answers Yes. No comes first, so the database title is still the old one
    // when the second round loads it.
    for (int answer : {7, 6}) {
        TFormObjectEdit form;
        form.show();
        ASSERT_TRUE(form.LoadCrane(1));
        const QString title = Value("SELECT bezeichnung FROM kran WHERE id=1");
        QTest::keyClicks(form.edtTitle, QStringLiteral("X"));
        ASSERT_TRUE(form.DataChanged);
        test.answer = answer;
        // The log is shared by both rounds, and the count below expects just this round's
        // question.
        test.messages.clear();
        form.tbCloseClick();
        EXPECT_FALSE(form.isVisible());
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].second, test.Text("msg.data.changed"));
        // Yes stores the title with the X added; No leaves the stored title as it was.
        EXPECT_EQ(Value("SELECT bezeichnung FROM kran WHERE id=1"), answer == 6 ? title + "X" : title);
        EXPECT_EQ(form.edtTitle->text(), title + "X");  // the opener reads the controls afterwards
        // The flag is cleared after No as well, although the edited title still stands in the
        // control.
        EXPECT_FALSE(form.DataChanged);
    }
    // A third editor without edits shows that closing asks because of the change, not each time.
    TFormObjectEdit clean;
    clean.show();
    ASSERT_TRUE(clean.LoadCrane(1));
    test.messages.clear();
    clean.tbCloseClick();
    EXPECT_TRUE(test.messages.empty());
}

// Only a change the database lacks asks on closing, and the question offers
// Cancel. Each flow ends as a user closes the window, with Escape.
TEST_F(ObjectEditTest, OnlyAnUnsavedChangeAsksOnClosing)
{
    // One way of using the editor before it is closed: act plays it, asks tells whether the
    // question is due, and name marks the flow in a failure.
    struct Flow
    {
        const char* name;
        std::function<void(TFormObjectEdit&)> act;
        bool asks;
    };
    const Flow flows[] = {
        {"nothing done", [](TFormObjectEdit&) {}, false},
        {"a letter the version refuses", [](TFormObjectEdit& f) { QTest::keyClick(f.edtDataVersion, Qt::Key_A); },
         false},
        {"typed and taken back",
         [](TFormObjectEdit& f) {
             QTest::keyClicks(f.edtTitle, QStringLiteral("X"));
             // The title ends as it was loaded, so keys having been pressed is not enough to ask.
             QTest::keyClick(f.edtTitle, Qt::Key_Backspace);
         },
         false},
        {"edited and saved",
         [](TFormObjectEdit& f) {
             QTest::keyClicks(f.edtTitle, QStringLiteral("X"));
             // This writes the X to crane 3 for good, so the next flow loads that longer title and
             // adds its Y to it.
             f.tbSaveClick();
         },
         false},
        {"edited", [](TFormObjectEdit& f) { QTest::keyClicks(f.edtTitle, QStringLiteral("Y")); }, true},
    };
    for (const Flow& flow : flows) {
        TFormObjectEdit form;
        ASSERT_TRUE(form.LoadCrane(3));
        form.show();
        flow.act(form);
        test.messages.clear();
        // No lets the window close without saving, so the visibility check holds for the flow that
        // asks as well.
        test.answer = 7;
        // The key goes to an edit inside the window, as it does while a user is typing, so closing
        // has to work from there.
        QTest::keyClick(form.edtTitle, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible()) << flow.name;
        // Asserted rather than expected, because the lines below read messages[0].
        ASSERT_EQ(test.messages.size(), flow.asks ? 1u : 0u) << flow.name;
        if (flow.asks) {
            EXPECT_EQ(test.messages[0].first, TFormMessageBox::ConfirmationCancel) << flow.name;
            EXPECT_EQ(test.messages[0].second, test.Text("msg.data.changed")) << flow.name;
        }
    }
}

// Cancel keeps the editor open with its edits; Yes then saves and closes.
TEST_F(ObjectEditTest, CancelKeepsTheEditorOpenWithItsEdits)
{
    TFormObjectEdit form;
    ASSERT_TRUE(form.LoadCrane(3));
    form.show();
    QTest::keyClicks(form.edtTitle, QStringLiteral("Z"));
    const QString title = form.edtTitle->text();
    // 2 answers Cancel.
    test.answer = 2;
    form.tbCloseClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.edtTitle->text(), title);
    // The edit is still just in the control; the database must not have it yet.
    EXPECT_NE(Value("SELECT bezeichnung FROM kran WHERE id=3"), title);
    test.answer = 6;
    form.tbCloseClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Value("SELECT bezeichnung FROM kran WHERE id=3"), title);
    // Both closings asked, so the cancelled one left the change counted as unsaved.
    EXPECT_EQ(test.messages.size(), 2u);
}

TEST_F(ObjectEditTest, AMissingRecordLoadsFalseAndLeavesEveryEditZero)
{
    TFormObjectEdit form;
    // A choice is made beforehand, so the -1 checked below must come from the failed load and not
    // from a fresh list.
    form.cboChassisType->setCurrentIndex(2);
    EXPECT_FALSE(form.LoadCrane(999));
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        // findChildren also returns subclasses of QLineEdit. Comparing the meta object keeps the
        // check to plain edits.
        if (edit->metaObject() == &QLineEdit::staticMetaObject)
            EXPECT_EQ(edit->text(), QStringLiteral("0")) << edit->objectName().toStdString();
    }
    for (QComboBox* list : {form.cboCraneType, form.cboChassisType, form.cboSuperstructureType,
                            form.cboOutriggerBaseType})
        EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(form.DataChanged);
}

TEST_F(ObjectEditTest, TheSourceTypesAreFourWithOurOwnLabelForTheMakersData)
{
    TFormObjectEdit form;
    ASSERT_EQ(form.cboSourceType->count(), 4);
    // The order matters: the list index is the code stored in quelltyp, so index 2 has to be the
    // owner's own record, the type that saving sets.
    const char* keys[] = {"word.cranebook", "word.craneflyer", "word.ownercreated", "objectedit.sourcetype.maker"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.cboSourceType->itemText(i), test.Text(keys[i]));
    // The user cannot pick a source type here; it follows from the record and from saving.
    EXPECT_FALSE(form.cboSourceType->isEnabled());
}

TEST_F(ObjectEditTest, TheHookListTitlesCarryTheWeightUnitAndTheHeightMark)
{
    for (const char* file : {"Velmarond.dat", "Velmarond-us.dat"}) {
        ASSERT_TRUE(test.app->OpenDatabase(QString::fromLatin1(file)));
        // Built after each open, so that its titles and labels are made with that database's
        // units.
        TFormObjectEdit form;
        const QString weight = test.app->GetWeightUnitText();
        EXPECT_EQ(form.lvHook->headerItem()->text(1), test.Text("word.hookblock") + "(" + weight + ")");
        EXPECT_EQ(form.lvHook->headerItem()->text(5), test.Text("word.height") + " (\"D\")");
        EXPECT_EQ(form.lvLoad->headerItem()->text(0), QStringLiteral("ID"));
        EXPECT_EQ(form.findChild<QLabel*>("Label9")->text(), test.Text("_to"));
        EXPECT_EQ(form.findChild<QLabel*>("Label51")->text(), test.app->GetLengthUnitText());
    }
}

TEST_F(ObjectEditTest, ThreeSelectedChartsAreDeletedAtOnce)
{
    TFormObjectEdit form;
    ASSERT_TRUE(form.LoadCrane(1));
    ASSERT_EQ(form.lvLoad->topLevelItemCount(), 6);
    EXPECT_EQ(form.lblBoomTypeCount->text(), QStringLiteral("6"));
    QStringList deleted;
    // The rows lie apart and include the first and the last. Deleting by row number while rows
    // vanish would miss: once row 0 is gone, the old row 2 is at 1 and the old row 5 at 4.
    for (int row : {0, 2, 5}) {
        form.lvLoad->topLevelItem(row)->setSelected(true);
        // The ids are noted now, since the items are gone after the delete.
        deleted << form.lvLoad->topLevelItem(row)->text(0);
    }
    // The refused delete comes first and must change neither the list nor the flag. The selection
    // has to outlast it, because the second call uses it again.
    test.answer = 7;
    form.tbDeleteLoadDataClick();
    EXPECT_EQ(form.lvLoad->topLevelItemCount(), 6);
    EXPECT_FALSE(form.DataChanged);
    test.answer = 6;
    form.tbDeleteLoadDataClick();
    EXPECT_EQ(form.lvLoad->topLevelItemCount(), 3);
    EXPECT_EQ(form.lblBoomTypeCount->text(), QStringLiteral("3"));
    EXPECT_TRUE(form.DataChanged);
    for (const QString& id : deleted) {
        // A chart also has rows in kranlastdaten and teleskopzustand, tied to it by idkranlast;
        // deleting it must leave none of them behind.
        EXPECT_EQ(Value("SELECT count(*) FROM kranlast WHERE id=" + id), QStringLiteral("0"));
        EXPECT_EQ(Value("SELECT count(*) FROM kranlastdaten WHERE idkranlast=" + id), QStringLiteral("0"));
        EXPECT_EQ(Value("SELECT count(*) FROM teleskopzustand WHERE idkranlast=" + id), QStringLiteral("0"));
    }
    form.lvLoad->clearSelection();
    form.tbDeleteLoadDataClick();
    // Without a selection the delete just beeps. A total of one also shows that the two calls
    // before it did not.
    EXPECT_EQ(test.beeps, 1);
}

TEST_F(ObjectEditTest, CopyingAHookAsksNothingAndListsTheCopy)
{
    TFormObjectEdit form;
    ASSERT_TRUE(form.LoadCrane(2));
    ASSERT_EQ(form.lvHook->topLevelItemCount(), 3);
    QTreeWidgetItem* ball = form.lvHook->topLevelItem(0);
    // Makes sure that row 0 is the hook whose name is counted below.
    ASSERT_EQ(ball->text(1), QStringLiteral("Ball 20"));
    ball->setSelected(true);
    form.tbHookCopyClick();
    EXPECT_TRUE(test.messages.empty());
    ASSERT_EQ(form.lvHook->topLevelItemCount(), 4);
    int balls = 0;
    for (int i = 0; i < 4; ++i)
        balls += form.lvHook->topLevelItem(i)->text(1) == QStringLiteral("Ball 20");
    // The copy keeps the name, so the original and the copy both match.
    EXPECT_EQ(balls, 2);
    EXPECT_TRUE(form.DataChanged);
    form.lvHook->clearSelection();
    form.tbHookCopyClick();
    EXPECT_EQ(test.beeps, 1);
}

TEST_F(ObjectEditTest, AColumnClickSortsTheChartListDescendingFirst)
{
    TFormObjectEdit form;
    ASSERT_TRUE(form.LoadCrane(1));
    ASSERT_EQ(form.lvLoad->topLevelItemCount(), 6);
    // Column 0 holds the ids, 1 to 6 here. The first click puts 6 on top, and a second click on
    // the same column turns the order round to 1.
    form.lvLoadColumnClick(0);
    EXPECT_EQ(form.lvLoad->topLevelItem(0)->text(0), QStringLiteral("6"));
    form.lvLoadColumnClick(0);
    EXPECT_EQ(form.lvLoad->topLevelItem(0)->text(0), QStringLiteral("1"));
}

TEST_F(ObjectEditTest, KeysAndSmallHandlersMarkTheRecordChanged)
{
    TFormObjectEdit form;
    form.show();
    // Loading a missing record is meant here: it gives a known start, with zeros in the edits and
    // the flag cleared.
    ASSERT_FALSE(form.LoadCrane(999));
    form.edtDataVersion->setText(QString());
    QTest::keyClicks(form.edtDataVersion, QStringLiteral("a"));
    // The letter never reaches the text, yet the flag is set after it. The digits below are
    // accepted.
    EXPECT_EQ(form.edtDataVersion->text(), QString());
    EXPECT_TRUE(form.DataChanged);
    QTest::keyClicks(form.edtDataVersion, QStringLiteral("12"));
    EXPECT_EQ(form.edtDataVersion->text(), QStringLiteral("12"));

    form.edtAxles->setText(QStringLiteral("3"));
    // The grid has one column more than there are axles: 3 axles give 4 columns.
    EXPECT_EQ(form.stgAxles->columnCount(), 4);

    // The typing above has set the flag already, so without this the check after the colour click
    // would prove nothing.
    form.DataChanged = false;
    // Takes the place of the colour dialog: it writes the chosen colour through the reference and
    // returns true for a confirmed choice.
    velmarond::SetColorDialogHandler([](TColor& colour) {
        colour = 0x123456;
        return true;
    });
    form.pnlChassisColorClick(form.pnlChassisColor);
    // The handler does not belong to the form, so it is taken out again before it can answer for a
    // later test.
    velmarond::SetColorDialogHandler({});
    EXPECT_EQ(form.pnlChassisColor->Color(), 0x123456);
    EXPECT_TRUE(form.DataChanged);

    const QString uuid = form.edtUUID->text();
    // No must keep the old uuid; Yes then replaces it with one in the braced upper-case form.
    test.answer = 7;
    form.btnCreateNewUUIDClick();
    EXPECT_EQ(form.edtUUID->text(), uuid);
    test.answer = 6;
    form.btnCreateNewUUIDClick();
    EXPECT_TRUE(form.edtUUID->text().contains(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")));
    EXPECT_EQ(test.messages.back().second, QStringLiteral("Create new UUID?"));
}

TEST_F(ObjectEditTest, TheOutriggerBaseListDialogChangesTheListOnlyWhenConfirmed)
{
    // With a decimal comma the list still needs the semicolon between its entries: "6,5;5,2" is
    // two widths.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    // The recorder stands in for the dialogs. Being declared before the form, it outlives the form
    // that is given its address.
    editortest::DialogsRecorder dialogs;
    TFormObjectEdit form;
    form.SetDialogs(&dialogs);
    form.edtOutriggerBase->setText(QStringLiteral("6,5;5,2"));
    form.DataChanged = false;
    // The dialog's text has a line break after its last line too. The result must be "7,2;5,0",
    // without an empty third entry.
    dialogs.baseListAnswer = QStringLiteral("7,2\r\n5,0\r\n");
    // -1 cancels the dialog and 0 confirms it. The same answer text is used both times, so the tag
    // alone decides.
    dialogs.baseListTag = -1;
    form.btnEditOutriggerbaseClick();
    // The dialog is handed one entry per line, without the semicolons.
    EXPECT_EQ(dialogs.baseListShown, QStringLiteral("6,5\n5,2"));
    EXPECT_EQ(form.edtOutriggerBase->text(), QStringLiteral("6,5;5,2"));
    EXPECT_FALSE(form.DataChanged);
    dialogs.baseListTag = 0;
    form.btnEditOutriggerbaseClick();
    EXPECT_EQ(form.edtOutriggerBase->text(), QStringLiteral("7,2;5,0"));
    EXPECT_TRUE(form.DataChanged);
}

TEST_F(ObjectEditTest, ACancelledNewChartChangesNothingAndAConfirmedOneOpensTheEditor)
{
    editortest::DialogsRecorder dialogs;
    TFormObjectEdit form;
    form.SetDialogs(&dialogs);
    ASSERT_TRUE(form.LoadCrane(1));
    // Even though the dialog is cancelled, its lists have been filled by then, and they are
    // checked below.
    dialogs.newChart.fields.tag = -1;
    form.tbNewLoadDataClick();
    EXPECT_EQ(dialogs.newChart.craneId, 1);
    EXPECT_TRUE(dialogs.editor.loaded.isEmpty());
    EXPECT_FALSE(form.DataChanged);
    // The operation mode shown before is kept, added at the end when the
    // refill does not give it.
    const QStringList modes = dialogs.newChart.fields.items.value("cbOperationmode");
    ASSERT_FALSE(modes.isEmpty());
    EXPECT_EQ(modes.last(), QString());
    EXPECT_EQ(dialogs.newChart.fields.items.value("cbOutriggerbase").mid(0, 3),
              (QStringList{"7.20", "5.00", "-1"}));

    // The recorder writes no chart, so the test adds the row itself, with id 40, before the dialog
    // reports success.
    ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp) VALUES (40, 1, 0);")));
    dialogs.newChart.fields.tag = 0;
    form.tbNewLoadDataClick();
    EXPECT_EQ(dialogs.editor.loaded, (QList<int>{40}));
    EXPECT_EQ(dialogs.editor.objectEdit, &form);
    // The editor is told a total of 6, the number of charts before the new one, while the list
    // shows 7 rows after the call.
    EXPECT_EQ(dialogs.editor.fields.texts.value("lblTableMax"), QStringLiteral("6"));
    EXPECT_EQ(form.lvLoad->topLevelItemCount(), 7);
    EXPECT_TRUE(form.DataChanged);
}

TEST_F(ObjectEditTest, EditingWithSeveralChartsSelectedOpensTheFirst)
{
    editortest::DialogsRecorder dialogs;
    TFormObjectEdit form;
    form.SetDialogs(&dialogs);
    ASSERT_TRUE(form.LoadCrane(1));
    ASSERT_EQ(form.lvLoad->topLevelItemCount(), 6);
    // With nothing selected, editing just beeps.
    form.tbEditLoadDataClick();
    EXPECT_EQ(test.beeps, 1);
    // The lower row is selected first, so picking by order of selection would open the wrong
    // chart; the upper row has to win.
    form.lvLoad->topLevelItem(4)->setSelected(true);
    form.lvLoad->topLevelItem(2)->setSelected(true);
    const int first = form.lvLoad->topLevelItem(2)->text(0).toInt();
    form.tbEditLoadDataClick();
    EXPECT_EQ(dialogs.editor.loaded, (QList<int>{first}));
    // The position shown counts from 1, so row 2 is "3".
    EXPECT_EQ(dialogs.editor.fields.texts.value("lblTablePos"), QStringLiteral("3"));
    EXPECT_EQ(dialogs.editor.slewingPoint, (std::pair<double, double>{1.2, 3.05}));
    EXPECT_EQ(dialogs.editor.fields.shown, 1);
    EXPECT_TRUE(form.DataChanged);
}

TEST_F(ObjectEditTest, ACancelledHookDialogStillRefillsTheHookList)
{
    editortest::DialogsRecorder dialogs;
    TFormObjectEdit form;
    form.SetDialogs(&dialogs);
    ASSERT_TRUE(form.LoadCrane(2));
    form.tbNewHookClick();
    // -1 goes to the hook dialog in place of an existing hook's id.
    EXPECT_EQ(dialogs.hookLoads, (QList<int>{-1}));
    EXPECT_EQ(form.lvHook->topLevelItemCount(), 3);
    // The flag is set although no hook was added and the list still has its three rows.
    EXPECT_TRUE(form.DataChanged);
}

} // namespace
