// The crane selection dialog over a copy of the sample database: a crane of
// the database or of a fleet folder, the node it opens on, cancelling and
// the close box, the load search over all cranes or the fleet root, a
// dialog that shows the database as it is at every show and keeps the size
// it was left at.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmMain.h"
#include "ui/frmSplat.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

using velmarond::ColCraneId;
using velmarond::ColDesignation;

class ObjectSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        dialog = std::make_unique<TFormObjectSelect>();
    }
    void TearDown() override
    {
        TFormObjectSelect::SetHandler({});
        dialog.reset();
    }

    static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    static void ChooseRow(TFormObjectSelect& dialog, const QString& craneId)
    {
        const QList<QTreeWidgetItem*> rows = dialog.lvCranes->findItems(craneId, Qt::MatchExactly, ColCraneId);
        ASSERT_EQ(rows.size(), 1) << craneId.toStdString();
        dialog.lvCranes->setCurrentItem(rows.first());
    }

    static QStringList Titles(const TFormObjectSelect& dialog)
    {
        QStringList titles;
        for (int i = 0; i < dialog.lvCranes->topLevelItemCount(); ++i)
            titles << dialog.lvCranes->topLevelItem(i)->text(ColDesignation);
        return titles;
    }

    WindowTestApp test{false};
    std::unique_ptr<TFormObjectSelect> dialog;
};

TEST_F(ObjectSelectTest, TheChosenRowGivesItsCraneAndFleetEntry)
{
    struct Case
    {
        const char* node;
        const char* craneId;
        int fleetId;
    };
    const Case cases[] = {
        {"All cranes", "3", -1},
        {"Quarnel", "4", -1},
        {"Hire pool", "1", 1},
        {"Yard North", "3", 2},
    };
    for (const Case& c : cases) {
        TFormObjectSelect::SetHandler([&](TFormObjectSelect& shown) {
            QTreeWidgetItem* node = Node(shown.tvOverview, QString::fromLatin1(c.node));
            EXPECT_NE(node, nullptr) << c.node;
            shown.tvOverview->setCurrentItem(node);
            ChooseRow(shown, QString::fromLatin1(c.craneId));
            return true;
        });
        EXPECT_EQ(dialog->Execute(), QString::fromLatin1(c.craneId).toInt()) << c.node;
        EXPECT_EQ(dialog->Tag, QString::fromLatin1(c.craneId).toInt()) << c.node;
        EXPECT_EQ(dialog->FleetID, c.fleetId) << c.node;
    }
}

TEST_F(ObjectSelectTest, TheTreeKeepsItsOrderAndOpensOnANodeThatListsCranes)
{
    QStringList roots;
    for (int i = 0; i < dialog->tvOverview->topLevelItemCount(); ++i)
        roots << dialog->tvOverview->topLevelItem(i)->text(0);
    // Inserted as built, not sorted by text ("Fleet" would come first).
    EXPECT_EQ(roots, (QStringList{test.Text("word.allobjects"), test.Text("word.favorite"),
                                  test.Text("word.manufacturer")}));
    // No entry lies in the fleet root itself: its first folder that holds one.
    dialog->FormShow();
    ASSERT_NE(dialog->tvOverview->currentItem(), nullptr);
    EXPECT_EQ(dialog->tvOverview->currentItem()->text(0), QStringLiteral("Yard North"));
    EXPECT_EQ(Titles(*dialog), QStringList{"OB 28"});
    EXPECT_TRUE(dialog->lvCranes->isColumnHidden(ColCraneId));
    EXPECT_EQ(dialog->lvCranes->headerItem()->text(velmarond::ColFleetId), QStringLiteral("FleetID"));

    // The next show keeps the node chosen while it lists a crane ...
    dialog->tvOverview->setCurrentItem(Node(dialog->tvOverview, QStringLiteral("Hire pool")));
    dialog->FormShow();
    EXPECT_EQ(dialog->tvOverview->currentItem()->text(0), QStringLiteral("Hire pool"));
    EXPECT_EQ(Titles(*dialog), QStringList{"QT 60-4"});
    // ... and never opens on one that lists nothing.
    dialog->tvOverview->setCurrentItem(dialog->tvOverview->topLevelItem(1));
    ASSERT_EQ(dialog->lvCranes->topLevelItemCount(), 0);
    dialog->FormShow();
    EXPECT_EQ(dialog->tvOverview->currentItem()->text(0), QStringLiteral("Yard North"));
    dialog->grab().save(testsupport::OutputDir() + QStringLiteral("/objectselect-opening-node.png"));
}

TEST_F(ObjectSelectTest, TheFleetDecidesTheNodeItOpensOn)
{
    struct Case
    {
        const char* change;
        const char* node;
        int rows;
    };
    const Case cases[] = {
        {"UPDATE fuhrpark SET idfleettree=-1 WHERE id=1;", "Fleet", 1},
        {"UPDATE fuhrpark SET idfleettree=2;", "Hire pool", 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test.app->Database->Exec(QString::fromLatin1(c.change))) << c.change;
        TFormObjectSelect fresh;
        fresh.FormShow();
        ASSERT_NE(fresh.tvOverview->currentItem(), nullptr) << c.change;
        EXPECT_EQ(fresh.tvOverview->currentItem()->text(0), QString::fromLatin1(c.node)) << c.change;
        EXPECT_EQ(fresh.lvCranes->topLevelItemCount(), c.rows) << c.change;
    }
}

TEST_F(ObjectSelectTest, TheHeadersNameTheirUnitsAndShowWhole)
{
    dialog->resize(800, 520);
    dialog->FormShow();
    dialog->show();
    dialog->tvOverview->setCurrentItem(dialog->tvOverview->topLevelItem(0));
    QTreeWidget* list = dialog->lvCranes;
    const QTreeWidgetItem* header = list->headerItem();
    EXPECT_EQ(header->text(velmarond::ColCapacity), test.Text("word.liftingcapacity") + QStringLiteral(" (t)"));
    EXPECT_EQ(header->text(velmarond::ColBoomLength), test.Text("word.maxboomlength") + QStringLiteral(" (m)"));
    for (int column = 0; column < velmarond::CraneListColumnCount; ++column) {
        if (list->isColumnHidden(column) || header->text(column).isEmpty())
            continue;
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column))
            << header->text(column).toStdString();
    }
    dialog->grab().save(testsupport::OutputDir() + QStringLiteral("/objectselect-headers.png"));
}

TEST_F(ObjectSelectTest, CancelAndTheCloseBoxChooseNothing)
{
    // A choice first, so that the reset at the next show is seen.
    TFormObjectSelect::SetHandler([](TFormObjectSelect& shown) {
        shown.tvOverview->setCurrentItem(Node(shown.tvOverview, QStringLiteral("Hire pool")));
        ChooseRow(shown, QStringLiteral("1"));
        return true;
    });
    ASSERT_EQ(dialog->Execute(), 1);
    TFormObjectSelect::SetHandler([](TFormObjectSelect& shown) {
        ChooseRow(shown, QStringLiteral("1"));
        return false;
    });
    EXPECT_EQ(dialog->Execute(), -1);
    EXPECT_EQ(dialog->FleetID, -1);

    // The user: the close box of the window while a row is selected.
    ASSERT_EQ(dialog->Execute(), -1);
    TFormObjectSelect::SetHandler({});
    bool closed = false;
    QTimer::singleShot(50, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_EQ(modal, dialog.get());
        dialog->tvOverview->setCurrentItem(dialog->tvOverview->topLevelItem(0));
        ChooseRow(*dialog, QStringLiteral("2"));
        closed = modal->close();
    });
    EXPECT_EQ(dialog->Execute(), -1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog->FleetID, -1);

    // Select without a row beeps and chooses nothing.
    dialog->FormShow();
    dialog->lvCranes->clearSelection();
    dialog->actSelectExecute();
    EXPECT_EQ(test.beeps, 1);
    EXPECT_EQ(dialog->Tag, -1);
}

TEST_F(ObjectSelectTest, TheLoadSearchListsTheCranesThatLiftTheLoad)
{
    // One fleet entry lies in the fleet root; the other stays in its folder.
    ASSERT_TRUE(test.app->Database->Exec(QStringLiteral("UPDATE fuhrpark SET idfleettree=-1 WHERE id=1;")));
    dialog->resize(1000, 520);
    dialog->FormShow();
    dialog->show();
    dialog->actSearch->trigger();
    EXPECT_EQ(dialog->pnlSearch->height(), TFormObjectSelect::kSearchPanelHeight);
    EXPECT_FALSE(dialog->tvOverview->isVisible());
    EXPECT_FALSE(dialog->bedtSearch->isVisible());
    EXPECT_EQ(dialog->lvCranes->topLevelItemCount(), 0);

    dialog->edtWeight->setText(QStringLiteral("2"));
    dialog->btnSearchClick();
    EXPECT_EQ(test.beeps, 1) << "no radius";
    dialog->edtRadius->setText(QStringLiteral("20"));
    dialog->btnSearch->click();
    EXPECT_EQ(Titles(*dialog), (QStringList{"OB 28", "QT 60-4", "VK 300"}));
    EXPECT_TRUE(dialog->pb1->isHidden());
    dialog->lvCranes->setCurrentItem(dialog->lvCranes->topLevelItem(1));
    dialog->grab().save(testsupport::OutputDir() + QStringLiteral("/objectselect-loadsearch.png"));

    // A changed weight empties the list until the next search.
    dialog->edtWeight->setText(QStringLiteral("50"));
    EXPECT_EQ(dialog->lvCranes->topLevelItemCount(), 0);
    dialog->btnSearchClick();
    EXPECT_EQ(Titles(*dialog), QStringList{"VK 300"});

    // The fleet: only the entries of the fleet root, with their entry ids.
    dialog->rbOnlyFavorites->setChecked(true);
    dialog->edtWeight->setText(QStringLiteral("2"));
    dialog->btnSearchClick();
    ASSERT_EQ(Titles(*dialog), QStringList{"QT 60-4"});
    dialog->lvCranes->setCurrentItem(dialog->lvCranes->topLevelItem(0));
    dialog->actSelectExecute();
    EXPECT_EQ(dialog->Tag, 1);
    EXPECT_EQ(dialog->FleetID, 1);

    // Off again: the tree and the list of all cranes are back.
    dialog->FormShow();
    dialog->actSearch->trigger();
    dialog->actSearch->trigger();
    EXPECT_EQ(dialog->pnlSearch->height(), 0);
    EXPECT_EQ(dialog->tvOverview->currentItem(), dialog->tvOverview->topLevelItem(0));
    EXPECT_EQ(dialog->lvCranes->topLevelItemCount(), 4);
}

TEST_F(ObjectSelectTest, EveryShowReadsTheDatabaseAgain)
{
    dialog->FormShow();
    dialog->tvOverview->setCurrentItem(dialog->tvOverview->topLevelItem(0));
    ASSERT_EQ(dialog->lvCranes->topLevelItemCount(), 4);
    ASSERT_TRUE(test.app->Database->Exec(QStringLiteral("INSERT INTO hersteller(id, name) VALUES (9, 'Zelmor');"
                                                        "UPDATE kran SET idhersteller=9 WHERE id=2;")));
    dialog->FormShow();
    QTreeWidgetItem* node = Node(dialog->tvOverview, QStringLiteral("Zelmor"));
    ASSERT_NE(node, nullptr);
    dialog->tvOverview->setCurrentItem(node);
    EXPECT_EQ(Titles(*dialog), QStringList{"VK 300"});
    // The search field filters the node's rows as keys are released.
    dialog->tvOverview->setCurrentItem(dialog->tvOverview->topLevelItem(0));
    dialog->bedtSearch->setFocus();
    for (const QChar c : QStringLiteral("qua")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(dialog->bedtSearch, &press);
        QCoreApplication::sendEvent(dialog->bedtSearch, &release);
    }
    EXPECT_EQ(Titles(*dialog), (QStringList{"QM 3 empty record", "QT 60-4"}));
}

// The dialog in the main window's session, shown by the user and closed by
// Cancel, with the help pane hidden and shown: every show has the size the
// dialog was left at, also when the user resized it.
TEST(ObjectSelectSessionTest, EveryShowHasTheSizeTheDialogWasLeftAt)
{
    for (const bool helpShown : {false, true}) {
        WindowTestApp test{true};
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        TVLMMain main;
        main.resize(1400, 1000);
        main.show();
        test.app->Supporter->SetVisible(helpShown);
        auto* dialog = new TFormObjectSelect(&main);
        const QString shot =
            testsupport::OutputDir() + QStringLiteral("/objectselect-third-show-help%1.png").arg(helpShown);
        const auto showOnce = [&](const QSize& resizeTo) {
            QSize shown;
            QTimer::singleShot(50, [&] {
                ASSERT_EQ(QApplication::activeModalWidget(), dialog);
                shown = dialog->size();
                if (resizeTo.isValid()) {
                    dialog->grab().save(shot);
                    dialog->resize(resizeTo);
                }
                dialog->actCancel->trigger();
            });
            dialog->Execute();
            return shown;
        };
        const QSize first = showOnce({});
        EXPECT_EQ(showOnce({}), first) << helpShown;
        const QSize third = showOnce(first - QSize(60, 40));
        EXPECT_EQ(third, first) << helpShown;
        EXPECT_EQ(showOnce({}), first - QSize(60, 40)) << helpShown;
    }
}

// Made with the main window before any crane database is open; accepting
// the start screen opens one and fills the dialog's tree from it.
TEST(ObjectSelectStartTest, AcceptingTheStartScreenInitialisesTheDialog)
{
    WindowTestApp test{false};
    TFormSplat splat;
    splat.show();
    TVLMMain main(&splat);
    auto* dialog = new TFormObjectSelect(&main);
    main.show();
    ASSERT_EQ(TFormObjectSelect::Current(), dialog);
    ASSERT_EQ(dialog->tvOverview->topLevelItemCount(), 3);
    EXPECT_EQ(dialog->tvOverview->topLevelItem(2)->childCount(), 0);
    splat.btnAccept->click();
    ASSERT_TRUE(test.app->Database->IsOpen());
    EXPECT_EQ(dialog->tvOverview->topLevelItem(2)->childCount(), 4);
    EXPECT_EQ(dialog->lbl_t->text(), test.app->GetWeightUnitText());
    EXPECT_EQ(&TFormObjectSelect::Instance(nullptr), dialog);
}

} // namespace
