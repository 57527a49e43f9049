// The crane catalogue page over a copy of the sample database: its tree and
// the list of each node, the search, the commands a selection allows, delete
// (refused for a crane in the fleet), export and import through real files,
// New and Edit through the record editors, a read-only database, the
// picture strip and the page's link methods.
#include <gtest/gtest.h>

#include "app/cAction.h"
#include "app/widgets/WindowTestApp.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "db/widgets/CranePictureStrip.h"
#include "editors/ICraneRecordOpener.h"
#include "editors/widgets/CraneRecordOpener.h"
#include "editors/widgets/ModalDriver.h"
#include "editors/widgets/frmObjectNew.h"
#include "platform/OpenUrl.h"
#include "platform/widgets/CommonDialogs.h"
#include "support/DatabaseTestSupport.h"
#include "ui/catalogue/CatalogueFleetCommands.h"
#include "ui/catalogue/frmObjectOverview.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace velmarond;
using testsupport::FirstValue;

// Stands in for the record editors: each call becomes one line of text, so a test compares a whole
// sequence of calls with a list of strings. No window opens, and nothing is written unless a test
// sets onEdit.
class RecordingOpener : public ICraneRecordOpener
{
public:
    int NewCrane(const QString& manufacturer) override
    {
        calls << QStringLiteral("new ") + manufacturer;
        // The same value TCraneRecordOpener gives for a cancelled dialog, so the page is told of
        // no new row.
        return -1;
    }
    bool EditCrane(int craneId) override
    {
        calls << QStringLiteral("edit ") + QString::number(craneId);
        // Runs inside the call, as a real editor would write before it closes, so the page finds
        // the change when it goes on. An empty std::function throws when called, hence the test.
        if (onEdit)
            onEdit();
        return true;
    }

    QStringList calls;
    std::function<void()> onEdit;
};

// Every test gets its own application object, database and opener, so a test may delete or rewrite
// rows without restoring them. Messages and beeps are collected in the test member, and its answer
// replies to the questions the page asks.
class ObjectOverviewTest : public ::testing::Test
{
protected:
    // A fatal failure here makes googletest skip the test body, which would otherwise use a
    // database that did not open.
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }
    // The handlers are set through free functions and outlive a test, while the lambdas the tests
    // install capture locals by reference. Left in place they would refer to variables that are
    // gone. This also runs when an ASSERT ended the body early.
    void TearDown() override
    {
        SetSaveFileDialogHandler({});
        SetOpenFilesDialogHandler({});
        SetUrlOpenHandler({});
    }

    // The page keeps a plain pointer to the fixture's opener; as a local of the test body it is
    // destroyed before the fixture. The fixed size matters to the picture test, where the number
    // of thumbnails loaded depends on what is in view. The page is not shown: tests that need a
    // layout or mouse positions call show() themselves.
    std::unique_ptr<TFormObjectOverview> MakePage()
    {
        auto page = std::make_unique<TFormObjectOverview>();
        page->SetRecordOpener(&opener);
        page->resize(1320, 700);
        return page;
    }

    // Asks the application at each call instead of keeping a reference, because the read-only test
    // closes the database and opens it again.
    cSqliteDB& Db() { return *test.app->Database; }

    // Finds a node at any depth by its whole text and takes the first match. An ASSERT leaves only
    // the function it stands in, so after a missing node the test itself runs on.
    static void SelectNode(TFormObjectOverview& page, const QString& text)
    {
        const QList<QTreeWidgetItem*> found =
            page.tvOverview->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        page.tvOverview->setCurrentItem(found.first());
        // setCurrentItem does not emit itemClicked, so the signal is sent by hand to give the page
        // what a mouse click would.
        emit page.tvOverview->itemClicked(found.first(), 0);
    }
    void SelectRoot(TFormObjectOverview& page, const char* key) { SelectNode(page, test.Text(key)); }

    // Finds the row by the id in a hidden column, which still holds its text. The match is exact,
    // so "1" does not find "12", and a crane listed twice or not at all fails here.
    static void SelectRow(TFormObjectOverview& page, const QString& craneId)
    {
        const QList<QTreeWidgetItem*> rows = page.lvCranes->findItems(craneId, Qt::MatchExactly, ColCraneId);
        ASSERT_EQ(rows.size(), 1) << craneId.toStdString();
        page.lvCranes->setCurrentItem(rows.first());
    }

    // Reads the cells from top to bottom, so comparing with a list checks the order of the rows as
    // well as their content.
    static QStringList Column(const TFormObjectOverview& page, int column)
    {
        QStringList cells;
        for (int i = 0; i < page.lvCranes->topLevelItemCount(); ++i)
            cells << page.lvCranes->topLevelItem(i)->text(column);
        return cells;
    }

    // Sends one key stroke per character instead of calling setText, so the page filters after
    // each letter as it does for a user. The field takes the character from the event's text,
    // which is why the key code can stay 0. sendEvent returns only after delivery and does not
    // take ownership, so events on the stack are fine.
    static void TypeSearch(TFormObjectOverview& page, const QString& text)
    {
        page.bedtSearch->clear();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(page.bedtSearch, &press);
            QCoreApplication::sendEvent(page.bedtSearch, &release);
        }
    }

    WindowTestApp test{false};
    RecordingOpener opener;
};

TEST_F(ObjectOverviewTest, TheTreeAndTheListOfEachNode)
{
    const auto page = MakePage();
    QStringList roots;
    for (int i = 0; i < page->tvOverview->topLevelItemCount(); ++i)
        roots << page->tvOverview->topLevelItem(i)->text(0);
    // In the order of their texts.
    EXPECT_EQ(roots, (QStringList{"All cranes", "Fleet", "Manufacturer"}));
    EXPECT_EQ(page->tvOverview->topLevelItem(1)->child(0)->text(0), QStringLiteral("Yard North"));
    EXPECT_EQ(page->tvOverview->topLevelItem(1)->child(0)->child(0)->text(0), QStringLiteral("Hire pool"));
    // The first root is current before any click: the page chooses its own starting node.
    EXPECT_EQ(page->tvOverview->currentItem(), page->tvOverview->topLevelItem(0));
    EXPECT_EQ(page->windowTitle(), test.Text("objectoverview"));

    struct Case
    {
        const char* node;
        QStringList craneIds;
        // The fleet id is filled only for rows listed as fleet entries; the same crane under a
        // catalogue node has an empty cell.
        QStringList fleetIds;
    };
    // The rows stand by rising capacity as a number: cranes 4, 3, 1 and 2 lift 3.0, 4.0, 60.0 and
    // 300.0. Sorted as text, 300.0 would come right after 3.0 and crane 2 would be second.
    const Case cases[] = {
        {"All cranes", {"4", "3", "1", "2"}, {"", "", "", ""}},
        {"Fleet", {}, {}},  // only the entries lying in the root itself
        {"Yard North", {"3"}, {"2"}},
        {"Hire pool", {"1"}, {"1"}},
        {"Manufacturer", {"4", "3", "1", "2"}, {"", "", "", ""}},
        {"Quarnel", {"4", "1"}, {"", ""}},
    };
    for (const Case& c : cases) {
        SelectNode(*page, QString::fromLatin1(c.node));
        EXPECT_EQ(Column(*page, ColCraneId), c.craneIds) << c.node;
        EXPECT_EQ(Column(*page, ColFleetId), c.fleetIds) << c.node;
        // The label counts the rows of the current node, so it reads 0 for the fleet root.
        EXPECT_EQ(page->lblObjectsCount->text(), QString::number(c.craneIds.size()) + " " + test.Text("word.objects"));
    }
    // The last case left the two Quarnel rows in the list, so all four are fetched again.
    SelectNode(*page, QStringLiteral("All cranes"));
    // Capacities as numbers of the display form.
    EXPECT_EQ(Column(*page, ColCapacity), (QStringList{"3.0", "4.0", "60.0", "300.0"}));
    EXPECT_EQ(page->lvCranes->headerItem()->text(ColDesignation), test.Text("word.title"));
    EXPECT_TRUE(page->lvCranes->isColumnHidden(ColCraneId));
    EXPECT_TRUE(page->lvCranes->isColumnHidden(ColFleetId));
}

// Opened from the main window's menu, closed and opened again, with the
// shipped fleet (nothing lies in the fleet root itself) and an empty one:
// the page opens on a node that lists the cranes.
TEST_F(ObjectOverviewTest, ThePageOpensOnANodeThatListsCranes)
{
    // The first entry is only an SQL comment, which runs and changes nothing. It has to come
    // first, since the deletion in the second lasts for the rest of the test.
    for (const char* change : {"-- the shipped fleet", "DELETE FROM fuhrpark;"}) {
        ASSERT_TRUE(Db().Exec(QString::fromLatin1(change))) << change;
        // Built anew in each round, so the window and its page start from the fleet as changed
        // above.
        TVLMMain main;
        main.show();
        for (int opening = 0; opening < 2; ++opening) {
            main.actOptionsObjectOverview->trigger();
            auto* page = qobject_cast<TFormObjectOverview*>(main.ChildFormOf(-3));
            ASSERT_NE(page, nullptr) << change;
            const QTreeWidgetItem* node = page->tvOverview->currentItem();
            ASSERT_NE(node, nullptr) << change;
            // Current and selected are separate states in a Qt tree; a node can be current without
            // being highlighted, so both are checked.
            EXPECT_TRUE(node->isSelected()) << change;
            EXPECT_EQ(node->text(0), test.Text("word.allobjects")) << change;
            EXPECT_EQ(Column(*page, ColCraneId), (QStringList{"4", "3", "1", "2"})) << change;
            EXPECT_EQ(page->lblObjectsCount->text(), QStringLiteral("4 ") + test.Text("word.objects"));
            if (opening == 1)
                main.grab().save(testsupport::OutputDir() + QStringLiteral("/objectoverview-opening-node.png"));
            // Closes the window around the page, not just the page inside it.
            page->parentWidget()->close();
            // processEvents alone does not carry out deleteLater, so the deferred deletes are sent
            // explicitly. Otherwise the old page could still exist when the menu command is
            // triggered a second time.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(ObjectOverviewTest, TheSearchFiltersTheNodesRowsKeyByKey)
{
    const auto page = MakePage();
    struct Case
    {
        const char* text;
        QStringList craneIds;
    };
    // The filter looks at the cells as displayed: "300.0" finds crane 2 by its capacity, as its
    // title VK 300 does not contain that text, and "60" finds crane 1 alone.
    const Case cases[] = {
        {"60", {"1"}},       // the title, and the capacity 60.0
        {"qua", {"4", "1"}}, // the manufacturer, in any case
        {"QUA", {"4", "1"}},
        {"300.0", {"2"}},
        {"none such", {}},
    };
    for (const Case& c : cases) {
        TypeSearch(*page, QString::fromLatin1(c.text));
        EXPECT_EQ(Column(*page, ColCraneId), c.craneIds) << c.text;
        // The field keeps a different background while a search is active, even when no row
        // matches; clearing it brings the normal colour back.
        EXPECT_NE(page->bedtSearch->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    }
    // Typing filters the rows read before, unless the database was written
    // since.
    TypeSearch(*page, QStringLiteral("qua"));
    // Nothing in crane 2 held a q before, neither Vestrik nor VK 300. Only the new title QX 1 can
    // match the next search, so finding the crane proves that the rows were read again.
    ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE kran SET bezeichnung='QX 1' WHERE id=2;")));
    TypeSearch(*page, QStringLiteral("q"));
    EXPECT_TRUE(Column(*page, ColCraneId).contains("2")) << "a write to the database reads the rows anew";
    // The clear button empties the field and shows every crane again.
    page->findChild<QAction*>(QStringLiteral("actSearchClear"))->trigger();
    EXPECT_TRUE(page->bedtSearch->text().isEmpty());
    EXPECT_EQ(page->bedtSearch->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(page->lvCranes->topLevelItemCount(), 4);
}

TEST_F(ObjectOverviewTest, TheSelectionDecidesTheCommands)
{
    const auto page = MakePage();
    // The root node is current at this point but no row is selected, and these commands go by the
    // row.
    EXPECT_FALSE(page->actEdit->isEnabled());
    EXPECT_FALSE(page->actDelete->isEnabled());
    EXPECT_FALSE(page->actOpenPictureFolder->isEnabled());
    struct Case
    {
        const char* node;
        const char* craneId;
        bool edit;
        bool deleteCrane;
        bool fleetEntry;  // edit and remove the fleet entry, not add one
    };
    // Editing depends on the crane, deleting on the node: crane 1 cannot be edited under either
    // node, and crane 3 can be edited in the fleet but not deleted there. Crane 1 offers delete
    // under All cranes although it is in the fleet; the refusal comes only when the command runs.
    const Case cases[] = {
        {"All cranes", "1", false, true, false},  // source type 0: no edit here
        {"All cranes", "2", true, true, false},
        {"Quarnel", "4", true, true, false},
        {"Hire pool", "1", false, false, true},  // a fleet entry is not deleted from here
        {"Yard North", "3", true, false, true},
    };
    for (const Case& c : cases) {
        SelectNode(*page, QString::fromLatin1(c.node));
        // Checked before SelectRow, because each turn but the first follows one that left a row
        // selected.
        EXPECT_FALSE(page->actExport->isEnabled()) << "a tree click leaves no row selected";
        SelectRow(*page, QString::fromLatin1(c.craneId));
        EXPECT_EQ(page->actEdit->isEnabled(), c.edit) << c.node << " " << c.craneId;
        EXPECT_EQ(page->actDelete->isEnabled(), c.deleteCrane) << c.node << " " << c.craneId;
        EXPECT_TRUE(page->actExport->isEnabled());
        EXPECT_TRUE(page->actOpenPictureFolder->isEnabled());
        // Adding is the opposite of the other two: a catalogue row can be added to the fleet, a
        // fleet row can be edited or removed.
        EXPECT_EQ(page->FleetCommands->actAddFavorite->isEnabled(), !c.fleetEntry) << c.node;
        EXPECT_EQ(page->FleetCommands->actEditFavorite->isEnabled(), c.fleetEntry) << c.node;
        EXPECT_EQ(page->FleetCommands->actRemoveFavorite->isEnabled(), c.fleetEntry) << c.node;
    }
    // Without a row every command that needs one beeps.
    page->lvCranes->clearSelection();
    EXPECT_FALSE(page->actEdit->isEnabled());
    // The methods are called directly because trigger() on a disabled action does nothing. This
    // reaches the check inside each method, and three calls give exactly three beeps.
    page->actEditExecute();
    page->actDeleteExecute();
    page->actExportExecute();
    EXPECT_EQ(test.beeps, 3);
    EXPECT_TRUE(opener.calls.isEmpty());
}

// Menu, tool bar and the list's context menu hold the same commands, and a
// tool button that is off looks off: the skin's text colour leaves the
// disabled look alone. A double click on a crane that cannot be edited here
// is refused with a beep.
TEST_F(ObjectOverviewTest, MenuToolBarAndContextMenuShowOneState)
{
    const auto page = MakePage();
    page->ApplyColors();
    page->show();
    const QList<QAction*> context = page->lvCranes->actions();
    // Crane 1 has edit off and crane 2 has it on, so the buttons are compared with their actions
    // in both states.
    for (const char* craneId : {"1", "2"}) {
        SelectNode(*page, QStringLiteral("All cranes"));
        SelectRow(*page, QString::fromLatin1(craneId));
        for (QAction* action : page->mnuCraneOverview->actions()) {
            if (action->isSeparator())
                continue;
            // Null for a menu command that has no button in the tool bar; those are passed over.
            const auto* button = qobject_cast<QToolButton*>(page->ToolBarMain->widgetForAction(action));
            if (button) {
                EXPECT_EQ(button->isEnabled(), action->isEnabled()) << action->objectName().toStdString();
                const QPalette& colours = button->palette();
                // Had the skin set one text colour for all states, the two would be equal and a
                // disabled button would look usable.
                EXPECT_NE(colours.color(QPalette::Disabled, QPalette::ButtonText),
                          colours.color(QPalette::Active, QPalette::ButtonText));
            }
        }
        for (QAction* action : {page->actEdit, page->actDelete, page->actExport, page->FleetCommands->actAddFavorite,
                                page->FleetCommands->actRemoveFavorite})
            EXPECT_TRUE(context.contains(action)) << action->objectName().toStdString();
    }
    page->grab().save(testsupport::OutputDir() + QStringLiteral("/objectoverview_commands.png"));
    // The loop ended on crane 2, which can be edited.
    EXPECT_TRUE(page->actEdit->isEnabled());

    SelectRow(*page, QStringLiteral("1"));
    ASSERT_FALSE(page->actEdit->isEnabled());
    QTreeWidgetItem* row = page->lvCranes->currentItem();
    // visualItemRect gives viewport coordinates, and the viewport is what receives the mouse
    // events of an item view, so both clicks go there.
    const QPoint at = page->lvCranes->visualItemRect(row).center();
    QTest::mouseClick(page->lvCranes->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(page->lvCranes->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // One beep for the click and double click together: the single click only selects.
    EXPECT_EQ(test.beeps, 1);
    EXPECT_TRUE(opener.calls.isEmpty());
    // Without this a double click could also open a cell for typing in the list itself.
    EXPECT_EQ(page->lvCranes->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ObjectOverviewTest, ACraneInTheFleetIsNotDeletedAnotherOnlyAfterYes)
{
    const auto page = MakePage();
    // Crane 1 lies in the Hire pool. The command is enabled, but it ends in a message and the row
    // stays in the table.
    SelectRow(*page, QStringLiteral("1"));
    page->actDelete->trigger();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("objectoverview.msg.isfavorite"));
    EXPECT_EQ(FirstValue(Db(), QStringLiteral("SELECT count(*) FROM kran WHERE id=1;")), "1");

    SelectRow(*page, QStringLiteral("2"));
    // With this answer the question is asked and nothing is deleted; with 6 below the crane goes.
    // The row stays selected after the refusal, so the second trigger needs no new selection.
    test.answer = 7;
    page->actDelete->trigger();
    EXPECT_EQ(test.messages.back().second, test.Text("objectoverview.msg.objectdelete").replace("%%", "VK 300"));
    EXPECT_EQ(page->lvCranes->topLevelItemCount(), 4);
    test.answer = 6;
    page->actDelete->trigger();
    EXPECT_EQ(FirstValue(Db(), QStringLiteral("SELECT count(*) FROM kran WHERE id=2;")), "0");
    // The crane's rows in kranlast have to go with it, or they would point to a crane that no
    // longer exists.
    EXPECT_EQ(FirstValue(Db(), QStringLiteral("SELECT count(*) FROM kranlast WHERE idkran=2;")), "0");
    EXPECT_EQ(Column(*page, ColCraneId), (QStringList{"4", "3", "1"}));
    EXPECT_EQ(page->lblObjectsCount->text(), "3 " + test.Text("word.objects"));
}

TEST_F(ObjectOverviewTest, ExportAndImportGoThroughRealFiles)
{
    const auto page = MakePage();
    SelectRow(*page, QStringLiteral("2"));
    QString proposed;
    const QString target = test.dir.filePath(QStringLiteral("export.kran"));
    // The handler replaces the file dialog. It receives the proposed path by reference, notes its
    // file name and puts a path in the test's own folder in its place; true stands for an accepted
    // dialog.
    SetSaveFileDialogHandler([&](QString& path) {
        proposed = QFileInfo(path).fileName();
        path = target;
        return true;
    });
    page->actExport->trigger();
    EXPECT_EQ(proposed, QStringLiteral("Vestrik VK 300 - Flyer 2_24 (") + test.app->GetLengthUnitText() + ").kran");
    ASSERT_TRUE(QFile::exists(target));

    // Deleted, then imported again from the file: back in the list.
    page->actDelete->trigger();
    ASSERT_EQ(Column(*page, ColDesignation), (QStringList{"QM 3 empty record", "OB 28", "QT 60-4"}));
    SetOpenFilesDialogHandler([&](QStringList& paths) {
        paths = QStringList{target};
        return true;
    });
    page->actImport->trigger();
    // The crane returns to its old place at the end, and the count below shows that it was stored
    // once.
    EXPECT_EQ(Column(*page, ColDesignation), (QStringList{"QM 3 empty record", "OB 28", "QT 60-4", "VK 300"}));
    EXPECT_EQ(Db().Count(QStringLiteral("kran")), 4);
    EXPECT_NE(page->tvOverview->currentItem(), nullptr);
}

TEST_F(ObjectOverviewTest, NewAndEditOpenTheRecordEditors)
{
    const auto page = MakePage();
    // A manufacturer's node hands its name to the new crane, while the root for all cranes hands
    // over an empty one, recorded as "new " with nothing after it.
    SelectNode(*page, QStringLiteral("Vestrik"));
    page->actNew->trigger();
    SelectRoot(*page, "word.allobjects");
    page->actNew->trigger();
    EXPECT_EQ(opener.calls, (QStringList{"new Vestrik", "new "}));

    // The row shows what the database holds after the editor closed.
    opener.calls.clear();
    // Changes the title while the editor call is still running. If the page kept its old row
    // afterwards, VK 300 would still be shown below.
    opener.onEdit = [&] { Db().Exec(QStringLiteral("UPDATE kran SET bezeichnung='VK 350' WHERE id=2;")); };
    SelectRow(*page, QStringLiteral("2"));
    // Emits the list's signal directly, so the page's handler runs without a shown window or mouse
    // positions.
    page->lvCranes->itemDoubleClicked(page->lvCranes->currentItem(), 0);
    EXPECT_EQ(opener.calls, QStringList{"edit 2"});
    // The row must still be current after the list was refreshed, or the user would lose their
    // place after each edit.
    ASSERT_NE(page->lvCranes->currentItem(), nullptr);
    EXPECT_EQ(page->lvCranes->currentItem()->text(ColDesignation), QStringLiteral("VK 350"));
    // Source type 0: neither the command nor a double click edits.
    SelectRow(*page, QStringLiteral("1"));
    page->lvCranes->itemDoubleClicked(page->lvCranes->currentItem(), 0);
    // The link reaches the command without the menu action, so this path needs its own refusal.
    // The list of calls still holds only the earlier edit.
    page->ExecuteAction(QStringLiteral("objectoverview.edit()"));
    EXPECT_EQ(opener.calls, QStringList{"edit 2"});
}

TEST_F(ObjectOverviewTest, ANewCraneIsTheRowTheDialogWrote)
{
    // A trigger writes a second crane with a higher id after every insert.
    ASSERT_TRUE(Db().Exec(QStringLiteral("CREATE TRIGGER shadow AFTER INSERT ON kran WHEN NEW.id < 900 BEGIN"
                                         " INSERT INTO kran(id, idhersteller, bezeichnung) VALUES (900, 1, 'shadow');"
                                         " END;")));
    TCraneRecordOpener real;
    QString preselected;
    // Set up before NewCrane, because that call does not return until its dialogs are closed.
    editortest::WhenModal([&](QWidget* dialog) {
        preselected = dialog->findChild<QComboBox*>(QStringLiteral("cboManufacturer"))->currentText();
        editortest::Type(dialog, "edtTitle", QStringLiteral("New 40"));
        editortest::Type(dialog, "edtLoadCapacity", QStringLiteral("40"));
        editortest::Type(dialog, "edtMaxBoomlength", QStringLiteral("30"));
        static_cast<TFormObjectNew*>(dialog)->btnOKClick();
        // Then the record editor on the new row: closed at once.
        editortest::WhenModal([](QWidget* editor) { editor->close(); });
    });
    const int id = real.NewCrane(QStringLiteral("Ombrelo"));
    EXPECT_EQ(preselected, QStringLiteral("Ombrelo"));
    ASSERT_GT(id, 0);
    // The highest id now belongs to the shadow row, so equality would mean that the wrong crane
    // was reported.
    EXPECT_NE(id, GetMaxCraneId(Db()));
    EXPECT_EQ(FirstValue(Db(), QStringLiteral("SELECT bezeichnung FROM kran WHERE id=?;"), {id}), "New 40");

    // Cancelled: no row, no editor.
    editortest::WhenModal([](QWidget* dialog) { static_cast<TFormObjectNew*>(dialog)->btnCancelClick(); });
    EXPECT_EQ(real.NewCrane(QString()), -1);
    // No crane has this id, and the opener reports that as false.
    EXPECT_FALSE(real.EditCrane(12345));
}

TEST_F(ObjectOverviewTest, AReadOnlyDatabaseOffersNothingThatWrites)
{
    // Closed before the permissions change, since a connection that is already open would keep its
    // write access.
    test.app->Database->Close();
    // The user's copy, write-protected: the shipped file is never what opens.
    QFile::setPermissions(test.app->DatabaseFolder + QStringLiteral("Velmarond.dat"), QFile::ReadOwner);
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    ASSERT_TRUE(Db().ReadOnly());
    // Made after the reopening, so the page meets the read-only database from the start.
    const auto page = MakePage();
    // New, Edit and Export disappear altogether, while Import and Delete are only disabled.
    EXPECT_FALSE(page->actNew->isVisible());
    EXPECT_FALSE(page->actEdit->isVisible());
    EXPECT_FALSE(page->actExport->isVisible());
    EXPECT_FALSE(page->actImport->isEnabled());
    SelectRow(*page, QStringLiteral("2"));
    EXPECT_FALSE(page->actDelete->isEnabled());
    EXPECT_FALSE(page->actEdit->isEnabled());
    EXPECT_FALSE(page->FleetCommands->actAddFavorite->isEnabled());
    // Links do not pass through the hidden or disabled actions. No message may appear either, so
    // the delete has to stop before it asks its question.
    page->ExecuteAction(QStringLiteral("objectoverview.delete()"));
    page->ExecuteAction(QStringLiteral("objectoverview.new()"));
    EXPECT_TRUE(test.messages.empty());
    EXPECT_TRUE(opener.calls.isEmpty());
    EXPECT_EQ(Db().Count(QStringLiteral("kran")), 4);
}

TEST_F(ObjectOverviewTest, TheLinkMethodsRunTheirCommands)
{
    const auto page = MakePage();
    page->ExecuteAction(QStringLiteral("objectoverview.nosuch()"));
    ASSERT_EQ(test.messages.size(), 1u);
    // The reported name keeps the opening bracket: "nosuch()" is cut just after it.
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::objectoverview: Don't find method: nosuch("));
    // Methods without a command here, another target and "show(" do nothing.
    for (const char* command : {"objectoverview.show()", "objectoverview.installupgrade()",
                                "objectoverview.install()", "objectoverview.request()", "welcome.delete()"})
        page->ExecuteAction(QString::fromLatin1(command));
    EXPECT_EQ(test.messages.size(), 1u);
    // No node was clicked, so the page is still on its starting root and hands over an empty
    // manufacturer.
    page->ExecuteAction(QStringLiteral("objectoverview.new()"));
    EXPECT_EQ(opener.calls, QStringList{"new "});
    SelectRow(*page, QStringLiteral("2"));
    test.answer = 6;
    page->ExecuteAction(QStringLiteral("objectoverview.delete()"));
    // Crane 2 is in no fleet node, so the answer above is enough to delete it: four cranes become
    // three.
    EXPECT_EQ(Db().Count(QStringLiteral("kran")), 3);
    // The fleet commands answer their links too: the entry goes, its crane stays.
    SelectNode(*page, QStringLiteral("Hire pool"));
    SelectRow(*page, QStringLiteral("1"));
    page->ExecuteAction(QStringLiteral("objectoverview.favoriteremove()"));
    // The fleet held two entries, one in the Hire pool and one in Yard North; only the first is
    // removed.
    EXPECT_EQ(Db().Count(QStringLiteral("fuhrpark")), 1);
    EXPECT_EQ(page->lvCranes->topLevelItemCount(), 0);
    EXPECT_EQ(FirstValue(Db(), QStringLiteral("SELECT count(*) FROM kran WHERE id=1;")), "1");
}

TEST_F(ObjectOverviewTest, TheStripShowsTheCranesPicturesInsideData)
{
    const QString data = test.app->DatabaseFolder + QStringLiteral("Data");
    // A crane's own pictures lie in Data under the manufacturer and then the title; this is the
    // folder of crane 1.
    const QString own = data + QStringLiteral("/Quarnel/QT 60-4");
    ASSERT_TRUE(QDir().mkpath(own));
    QImage picture(320, 200, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i) {
        picture.fill(QColor::fromHsv(i * 100, 160, 230));
        ASSERT_TRUE(picture.save(own + QStringLiteral("/view%1.jpg").arg(i)));
    }
    // The upper-case ending checks that file types are recognised in any case.
    ASSERT_TRUE(picture.save(own + QStringLiteral("/side.BMP")));
    // Lies beside the pictures but is missing from the names expected below: the strip does not
    // list this type.
    QFile metafile(own + QStringLiteral("/drawing.emf"));
    ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
    metafile.close();
    // A name like a picture over other content: listed, never opened.
    QFile fake(own + QStringLiteral("/fake.jpg"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\n");
    fake.close();
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(data + QStringLiteral("/general.jpg")));
    // With general.jpg this makes 41 pictures directly in Data, more than the strip shows at once.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(picture.save(data + QStringLiteral("/more%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
    // A title that climbs out of the folder.
    ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE kran SET bezeichnung='../../..' WHERE id=3;")));

    const auto page = MakePage();
    // Thumbnails load according to what is in view, so the page has to be shown and laid out
    // before they are counted.
    page->show();
    QApplication::processEvents();
    EXPECT_EQ(page->ivImages->Folder(), data);
    EXPECT_LT(page->ivImages->LoadedThumbnails(), 41) << "thumbnails out of view wait";
    SelectRow(*page, QStringLiteral("1"));
    QApplication::processEvents();
    QStringList names;
    for (const QString& file : page->ivImages->Files())
        names << QFileInfo(file).fileName();
    EXPECT_EQ(names, (QStringList{"fake.jpg", "side.BMP", "view0.jpg", "view1.jpg", "view2.jpg"}));
    // All five files count as loaded, fake.jpg too, though it holds no picture.
    EXPECT_EQ(page->ivImages->LoadedThumbnails(), 5);
    page->grab().save(testsupport::OutputDir() + QStringLiteral("/objectoverview-pictures.png"));

    QList<QUrl> opened;
    // Takes the address in place of the desktop and records it, so the test can tell which file
    // would have been opened.
    SetUrlOpenHandler([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // Files() is in name order, so item 0 is fake.jpg and item 1 is side.BMP. The first has a
    // picture's name but other content and must not reach the handler.
    page->ivImages->itemDoubleClicked(page->ivImages->item(0));
    EXPECT_TRUE(opened.isEmpty());
    page->ivImages->itemDoubleClicked(page->ivImages->item(1));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(own + QStringLiteral("/side.BMP"))});

    // From a manufacturer's folder inside Data, the title ../../.. leads above the folder that
    // holds Data. The strip stays on Data itself instead of following it.
    SelectRow(*page, QStringLiteral("3"));
    EXPECT_EQ(page->ivImages->Folder(), data);
    SelectRow(*page, QStringLiteral("2"));
    EXPECT_EQ(page->ivImages->Folder(), data) << "no folder of its own";
}

} // namespace
