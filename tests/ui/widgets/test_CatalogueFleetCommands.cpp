// The crane catalogue's fleet commands over a small page of their own with a
// real crane tree and list, on a copy of the sample database (entry 1 of
// crane 1 in "Hire pool" 2 inside "Yard North" 1, entry 2 of crane 3 in
// folder 1): entries added, edited, removed and dragged, cranes dropped onto
// folders, folders deleted, and the folder actions by the selected node.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "db/CraneList.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "editors/widgets/ModalDriver.h"
#include "platform/widgets/TColorPanel.h"
#include "ui/catalogue/CatalogueFleetCommands.h"
#include "ui/catalogue/ICatalogueFleetHost.h"
#include "ui/catalogue/frmFavorite.h"
#include "ui/widgets/FleetDragDriver.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

namespace {

using fleettest::NodeOf;
using velmarond::CatalogueFleetCommands;

// Plays the page that the commands work on: it lends them real tree and list widgets and counts
// the refills and help calls they ask for. Show fills the list directly and not through
// RefillList, so a test's own navigation leaves listFills and treeFills at 0 and the counts belong
// to the commands alone.
class TestPage : public velmarond::ICatalogueFleetHost
{
public:
    TestPage()
    {
        auto* layout = new QHBoxLayout(&page);
        layout->addWidget(&tree);
        layout->addWidget(&list);
        tree.setHeaderHidden(true);
        page.resize(900, 400);
        const cLanguage& language = *cApp::GetInstance()->Language;
        // FillCraneList is not called here, so a test has to call Show before Pick or Row can find
        // a crane.
        velmarond::SetupCraneList(&list, language, nullptr, nullptr);
        velmarond::FillCraneTree(&tree, Database(), language, nullptr);
    }

    QWidget* PageWidget() override { return &page; }
    QTreeWidget* CraneTree() override { return &tree; }
    QTreeWidget* CraneList() override { return &list; }
    cSqliteDB& Database() override { return *cApp::GetInstance()->Database; }
    QString SearchText() const override { return {}; }
    void RefillTree() override
    {
        ++treeFills;
        velmarond::FillCraneTree(&tree, Database(), *cApp::GetInstance()->Language, nullptr);
    }
    // Lists whatever node is current in the tree at that moment, so after a tree refill the result
    // depends on the node that is current then.
    void RefillList() override
    {
        ++listFills;
        velmarond::FillCraneList(&list, Database(), velmarond::NodeDataOf(tree.currentItem()), SearchText());
    }
    void ShowPageHelp() override { ++helps; }

    // Looks up by crane id, not by fleet entry id: entry 2 is found as "3", the crane it holds.
    // Gives the first match if a crane is listed more than once, and null if it is not listed.
    QTreeWidgetItem* Row(const QString& craneId)
    {
        const QList<QTreeWidgetItem*> rows = list.findItems(craneId, Qt::MatchExactly, velmarond::ColCraneId);
        return rows.isEmpty() ? nullptr : rows.first();
    }
    // Selects the node and lists it, as a click on the page's tree does.
    void Show(QTreeWidgetItem* node)
    {
        tree.setCurrentItem(node);
        velmarond::FillCraneList(&list, Database(), velmarond::NodeDataOf(node), SearchText());
    }
    // The assertion leaves only this helper, not the calling test, which then goes on with the row
    // that was current before.
    void Pick(const QString& craneId)
    {
        QTreeWidgetItem* row = Row(craneId);
        ASSERT_NE(row, nullptr) << craneId.toStdString();
        list.setCurrentItem(row);
    }

    // Declared before the tree and the list, which take it as their parent. Members are destroyed
    // in reverse order, so both leave the page first; otherwise the page would delete children
    // that were never allocated on the heap.
    QWidget page;
    QTreeWidget tree{&page};
    QTreeWidget list{&page};
    int treeFills = 0;
    int listFills = 0;
    int helps = 0;
};

class CatalogueFleetCommandsTest : public ::testing::Test
{
protected:
    // The database is opened in a member initializer, where no assertion can stand, so its result
    // is checked here; a failure skips the test body. The host comes before the commands because
    // they are built on a reference to it.
    void SetUp() override
    {
        ASSERT_TRUE(opened);
        host = std::make_unique<TestPage>();
        commands = std::make_unique<CatalogueFleetCommands>(*host);
        host->page.show();
    }

    cSqliteDB& Db() { return *test.app->Database; }
    // Gives the first column of the first row, or an empty string if the query finds no row. Tests
    // use the latter to see that an entry is gone.
    QString Value(const QString& sql, const cSqliteDB::Values& values = {})
    {
        const sqlite_result rows = Db().Query(sql, values);
        return rows.empty() ? QString() : rows.front().value(0);
    }
    QString Folder(int id) { return Value(QStringLiteral("SELECT idfleettree FROM fuhrpark WHERE id=?;"), {id}); }
    QTreeWidgetItem* Node(int kind, int id) { return NodeOf(&host->tree, kind, id); }

    // The order of these members matters: opened is initialized through test.app, and commands
    // goes before the host it refers to when the fixture is destroyed.
    WindowTestApp test{false};
    bool opened = test.app->OpenDatabase(QStringLiteral("Velmarond.dat"));
    std::unique_ptr<TestPage> host;
    std::unique_ptr<CatalogueFleetCommands> commands;
};

TEST_F(CatalogueFleetCommandsTest, FolderActionsFollowTheSelectedNode)
{
    struct Case
    {
        int kind;
        int id;
        bool folderActions;
        bool editable;
    };
    // Kind 1 is the fleet side and kind 0 the manufacturers; id -1 is the root of either. Only a
    // real folder, here folder 2, may be renamed or deleted.
    const Case cases[] = {{1, -1, false, false}, {1, 2, true, true}, {0, 3, false, false}, {0, -1, false, false}};
    for (const Case& c : cases) {
        // Nothing but the tree's current item changes here, so the commands have to follow the
        // selection by themselves.
        host->tree.setCurrentItem(Node(c.kind, c.id));
        EXPECT_EQ(commands->actFavoriteFolderRename->isEnabled(), c.folderActions) << c.kind << "/" << c.id;
        EXPECT_EQ(commands->actFavoriteFolderDelete->isEnabled(), c.folderActions) << c.kind << "/" << c.id;
        EXPECT_EQ(host->tree.editTriggers() != QAbstractItemView::NoEditTriggers, c.editable);
    }
    EXPECT_FALSE(commands->actAddFavorite->isEnabled());
    EXPECT_FALSE(commands->actEditFavorite->isEnabled());
    EXPECT_FALSE(commands->actRemoveFavorite->isEnabled());
}

TEST_F(CatalogueFleetCommandsTest, AFleetEntryDraggedOntoTheRootLiesInTheRoot)
{
    host->Show(Node(1, 2));
    host->Pick(QStringLiteral("1"));
    {
        fleettest::ScopedDropOn drop(&host->tree, Node(1, -1));
        fleettest::DragItem(&host->list, host->Row(QStringLiteral("1")));
        // Checked apart from the result, so that a drag that never started is not mistaken for a
        // drop into the wrong folder.
        EXPECT_EQ(drop.drags, 1);
    }
    EXPECT_EQ(Folder(1), QStringLiteral("-1"));
    EXPECT_EQ(host->list.topLevelItemCount(), 0);  // gone from the folder shown at once
    host->Show(Node(1, -1));
    EXPECT_NE(host->Row(QStringLiteral("1")), nullptr);
}

TEST_F(CatalogueFleetCommandsTest, ADropThatIsNotOurDragIsRefused)
{
    host->Show(Node(1, 2));
    host->Pick(QStringLiteral("1"));
    QMimeData mime;
    // The format name is the right one but the data is empty and no drag was started from the
    // list. Entry 1 is selected all the same, so a handler that trusted the format and took the
    // current row would move it to the root.
    mime.setData(QStringLiteral("application/x-velmarond-fleet-drag"), QByteArray());
    const QPoint at = host->tree.visualItemRect(Node(1, -1)).center();
    QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Goes to the viewport because visualItemRect gives viewport coordinates.
    QApplication::sendEvent(host->tree.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(Folder(1), QStringLiteral("2"));
}

TEST_F(CatalogueFleetCommandsTest, ACraneDroppedOnAFolderOpensANewEntryThereWithTheModelsColours)
{
    host->Show(Node(0, 2));  // the manufacturer of crane 2
    host->Pick(QStringLiteral("2"));
    // These start at 0, which none of the checks below accepts, so a form that never opened makes
    // the test fail.
    int shownFolder = 0;
    TColor chassis = 0;
    TColor superstructure = 0;
    // Set up before the drag because the form is modal and the test cannot reach it by ordinary
    // statements while it is open.
    editortest::WhenModal([&](QWidget* dialog) {
        auto* form = qobject_cast<TFormFavorite*>(dialog);
        ASSERT_NE(form, nullptr);
        shownFolder = velmarond::NodeDataOf(form->tvOverview->currentItem()).id;
        chassis = form->pnlChassisColor->Color();
        superstructure = form->pnlSuperstructureColor->Color();
        form->btnOKClick();
    });
    {
        fleettest::ScopedDropOn drop(&host->tree, Node(1, 1));
        fleettest::DragItem(&host->list, host->Row(QStringLiteral("2")));
    }
    // Lets the event loop run for a moment, so that a form opened only after the drop has returned
    // is still handled before the checks.
    QTest::qWait(50);
    EXPECT_EQ(shownFolder, 1);
    EXPECT_EQ(chassis, 33023);
    EXPECT_EQ(superstructure, 8421504);
    // The two colours read from the form come back in the stored text, after COLOR: and in the
    // order chassis, superstructure.
    EXPECT_EQ(Value(QStringLiteral("SELECT idfleettree || '|' || sonstiges FROM fuhrpark WHERE idkran=2;")),
              QStringLiteral("1|COLOR:33023,8421504;MASS:0;OUTRIGGER:0,0,0;"));
    EXPECT_EQ(host->helps, 1);
    // A dropped crane asks for no refill, unlike the add command, which refills the list once.
    EXPECT_EQ(host->listFills + host->treeFills, 0);
}

TEST_F(CatalogueFleetCommandsTest, AddingACraneListsItUnderItsFolderAndNeedsACraneRow)
{
    host->Show(Node(1, 1));
    host->Pick(QStringLiteral("3"));
    commands->actAddFavoriteExecute();  // a fleet entry is selected: no crane to add
    EXPECT_EQ(test.beeps, 1);

    host->Show(Node(0, -1));
    host->Pick(QStringLiteral("4"));
    editortest::WhenModal([](QWidget* dialog) {
        auto* form = qobject_cast<TFormFavorite*>(dialog);
        ASSERT_NE(form, nullptr);
        form->edtRegistrationNo->setText(QStringLiteral("QM 1"));
        form->btnOKClick();
    });
    commands->actAddFavoriteExecute();
    EXPECT_EQ(host->listFills, 1);
    EXPECT_EQ(host->treeFills, 0);
    EXPECT_EQ(host->list.topLevelItemCount(), 4);  // all cranes, as before
    // No folder was chosen in the form, so the entry goes to the fleet's root, -1.
    EXPECT_EQ(Value(QStringLiteral("SELECT idfleettree || '|' || kennzeichen FROM fuhrpark WHERE idkran=4;")),
              QStringLiteral("-1|QM 1"));
    host->Show(Node(1, -1));
    EXPECT_NE(host->Row(QStringLiteral("4")), nullptr);
}

TEST_F(CatalogueFleetCommandsTest, EditingAnEntryRefillsTreeAndList)
{
    host->Show(Node(1, 1));
    host->Pick(QStringLiteral("3"));
    commands->actEditFavorite->setEnabled(true);  // as the page's selection rules do
    QString registration;
    editortest::WhenModal([&registration](QWidget* dialog) {
        auto* form = qobject_cast<TFormFavorite*>(dialog);
        ASSERT_NE(form, nullptr);
        // Read before it is overwritten, to show that the form was loaded with the values of entry
        // 2.
        registration = form->edtRegistrationNo->text();
        form->edtRegistrationNo->setText(QStringLiteral("QX 999"));
        form->btnOKClick();
    });
    commands->actEditFavoriteExecute();
    EXPECT_EQ(registration, QStringLiteral("QX 456"));
    EXPECT_EQ(Value(QStringLiteral("SELECT kennzeichen || '|' || idfleettree FROM fuhrpark WHERE id=2;")),
              QStringLiteral("QX 999|1"));
    EXPECT_EQ(host->treeFills, 1);
    // The row is looked up again, as items from before the refill may no longer exist.
    EXPECT_EQ(host->Row(QStringLiteral("3"))->text(velmarond::ColLicencePlate), QStringLiteral("QX 999"));
}

TEST_F(CatalogueFleetCommandsTest, RemovingAnEntryKeepsTheCraneModel)
{
    host->Show(Node(1, 2));
    commands->actRemoveFavoriteExecute();  // no row
    EXPECT_EQ(test.beeps, 1);
    host->Pick(QStringLiteral("1"));
    // Answer 7 to the question keeps the entry; answer 6 lets the same command delete it.
    test.answer = 7;
    commands->actRemoveFavoriteExecute();
    EXPECT_EQ(Folder(1), QStringLiteral("2"));
    test.answer = 6;
    commands->actRemoveFavoriteExecute();
    EXPECT_EQ(Folder(1), QString());
    EXPECT_EQ(host->list.topLevelItemCount(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM kran WHERE id=1;")), QStringLiteral("1"));
    EXPECT_EQ(test.messages.back().second, test.Text("objectoverview.msg.favoritedelete"));
}

TEST_F(CatalogueFleetCommandsTest, DeletingAFolderDeletesItsFoldersAndEntriesNotTheCranes)
{
    host->Show(Node(1, 1));
    // Folder 1 holds entry 2 itself and entry 1 by way of folder 2, so both tables end up empty
    // only if the deletion goes down the whole branch. test.answer keeps its initial value, which
    // has to let the deletion through.
    commands->actFavoriteFolderDeleteExecute();
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM fuhrpark;")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM fleettree;")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM kran;")), QStringLiteral("4"));
    EXPECT_EQ(host->treeFills, 1);
    EXPECT_EQ(host->listFills, 1);
    EXPECT_EQ(Node(1, 1), nullptr);
}

} // namespace
