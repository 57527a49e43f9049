// The crane tree and the crane list on the sample crane database: the tree
// keeps its selection over a refill, the list filters and sorts, the load
// search shows its progress and is not disturbed by a second search, and
// the picture folder is made only when the user agrees.
#include <gtest/gtest.h>

#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "app/widgets/WindowTestApp.h"
#include "platform/OpenUrl.h"
#include "support/DatabaseTestSupport.h"

#include <QDir>
#include <QHeaderView>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

using namespace velmarond;

// The list and the URL handler are set up anew for each test, so rows, sort direction and opened
// addresses do not carry over from one test to the next.
class CraneListViewsTest : public ::testing::Test
{
protected:
    // A failed open ends SetUp at once, and googletest then skips the test body, so no test goes
    // on to fill the list without its database. TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        SetupCraneList(&list, *test.app->Language, nullptr, nullptr);
        SetUrlOpenHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // The handler captured this fixture's address. An empty one replaces it before the fixture is
    // destroyed, so a later call cannot reach a dead object.
    void TearDown() override { SetUrlOpenHandler({}); }

    cSqliteDB& Db() { return *test.app->Database; }

    // Reads the cells in the order of the rows, so comparing the result checks the sorting as well
    // as the filtering.
    QStringList Column(int column) const
    {
        QStringList cells;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            cells << list.topLevelItem(i)->text(column);
        return cells;
    }

    // Searches below the roots too and takes the last match when a text occurs more than once. A
    // null result passed to setCurrentItem clears the selection, which the test then notices at
    // its null check.
    QTreeWidgetItem* Find(QTreeWidget& tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.last();
    }

    // Declared first, so it is built before the list widget and destroyed after it.
    WindowTestApp test{false};
    QTreeWidget list;
    QList<QUrl> opened;
};

TEST_F(CraneListViewsTest, TheTreeSelectsTheSameNodeAfterARefill)
{
    QTreeWidget tree;
    FillCraneTree(&tree, Db(), *test.app->Language, nullptr);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), test.Text("word.allobjects"));
    EXPECT_EQ(tree.topLevelItem(2)->text(0), test.Text("word.manufacturer"));
    // The node is found again after the refill by its kind and id, here {1, 2}. The test reads the
    // current item afresh, since an item pointer from before a refill may be stale.
    tree.setCurrentItem(Find(tree, QStringLiteral("Hire pool")));
    FillCraneTree(&tree, Db(), *test.app->Language, nullptr);
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("Hire pool"));
    EXPECT_EQ(NodeDataOf(tree.currentItem()), (CraneNodeData{1, 2}));
    // The manufacturers root and the all-cranes root share kind and id: the last one wins.
    tree.setCurrentItem(tree.topLevelItem(0));
    FillCraneTree(&tree, Db(), *test.app->Language, nullptr);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(2));
}

TEST_F(CraneListViewsTest, ADeepFolderChainFillsTheTreeToTheDepthCap)
{
    ASSERT_TRUE(testsupport::AddFleetFolderChain(Db(), 100, 20000));
    QTreeWidget tree;
    FillCraneTree(&tree, Db(), *test.app->Language, nullptr);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    int depth = 0;
    // Follows the first child downwards until an item has none, so depth ends as the number of
    // levels filled. The increment sits in the name check: level 1 must read "Chain 1", level 2
    // "Chain 2", and so on.
    for (QTreeWidgetItem* item = tree.topLevelItem(1)->child(0); item; item = item->child(0)) {
        EXPECT_EQ(item->text(0), QStringLiteral("Chain %1").arg(++depth));
        EXPECT_TRUE(item->isExpanded());
    }
    EXPECT_EQ(depth, kMaxFleetFolderDepth);
    EXPECT_NE(Find(tree, QStringLiteral("Hire pool")), nullptr);
}

TEST_F(CraneListViewsTest, TheListFiltersAndSortsByValueOrText)
{
    // The filter ignores case and also looks at the maker: neither designation contains "QUAR",
    // but both cranes are from Quarnel.
    FillCraneList(&list, Db(), {0, -1}, QStringLiteral("QUAR"));
    EXPECT_EQ(Column(ColDesignation), (QStringList{"QM 3 empty record", "QT 60-4"}));
    FillCraneList(&list, Db(), {0, -1}, QString());
    // Each click on a column flips the direction.
    emit list.header()->sectionClicked(ColManufacturer);
    EXPECT_EQ(Column(ColManufacturer), (QStringList{"Ombrelo", "Quarnel", "Quarnel", "Vestrik"}));
    // The direction is shared by the columns. The first click sorted the makers upwards, so this
    // second one, although on another column, sorts downwards and puts the empty record last.
    emit list.header()->sectionClicked(ColCapacity);
    EXPECT_EQ(Column(ColDesignation), (QStringList{"VK 300", "QT 60-4", "OB 28", "QM 3 empty record"}));
    EXPECT_EQ(list.headerItem()->text(ColDesignation), test.Text("word.designation"));
}

TEST_F(CraneListViewsTest, TheLoadSearchShowsProgressAndRefusesASecondSearchMeanwhile)
{
    QProgressBar progress;
    std::vector<int> values;
    int refused = 0;
    // The bar emits valueChanged from inside the running search, so this second search starts
    // while the first is still on the stack. It must answer false and leave both the rows and the
    // bar alone; a change of the bar would call this handler again.
    QObject::connect(&progress, &QProgressBar::valueChanged, [&](int value) {
        values.push_back(value);
        const int before = list.topLevelItemCount();
        if (!FillCraneListByLoad(&list, Db(), {0, -1}, QStringLiteral("50"), QStringLiteral("10"), &progress))
            ++refused;
        EXPECT_EQ(list.topLevelItemCount(), before);
    });
    EXPECT_TRUE(FillCraneListByLoad(&list, Db(), {0, -1}, QStringLiteral("2"), QStringLiteral("20"), &progress));
    EXPECT_EQ(Column(ColDesignation), (QStringList{"OB 28", "QT 60-4", "VK 300"}));
    // One step for each of the four cranes in the database, including the empty record that the
    // search does not list.
    EXPECT_EQ(progress.maximum(), 4);
    EXPECT_TRUE(progress.isHidden());
    EXPECT_EQ(refused, static_cast<int>(values.size()));
    // Without this the equality above would also hold at 0 == 0, with a bar that never moved.
    EXPECT_GE(refused, 1);
    // Once it has ended, the next search runs.
    EXPECT_TRUE(FillCraneListByLoad(&list, Db(), {0, -1}, QStringLiteral("50"), QStringLiteral("10"), nullptr));
    EXPECT_EQ(Column(ColDesignation), QStringList{"VK 300"});
}

TEST_F(CraneListViewsTest, ARefillDuringTheLoadSearchEndsTheSearch)
{
    QProgressBar progress;
    bool refilled = false;
    // The flag limits the refill to the first value change. From then on the running search must
    // add no more rows: the list ends with the two cranes of the refill and not with OB 28 or VK
    // 300, which the search alone would have found.
    QObject::connect(&progress, &QProgressBar::valueChanged, [&](int) {
        if (refilled)
            return;
        refilled = true;
        FillCraneList(&list, Db(), {0, 1}, QString());
    });
    FillCraneListByLoad(&list, Db(), {0, -1}, QStringLiteral("2"), QStringLiteral("20"), &progress);
    EXPECT_EQ(Column(ColDesignation), (QStringList{"QM 3 empty record", "QT 60-4"}));
}

TEST_F(CraneListViewsTest, ThePictureFolderIsMadeOnlyWhenTheUserAgrees)
{
    OpenCranePictureFolder(&list, test.app->DatabaseFolder, *test.app->Language);
    EXPECT_EQ(test.beeps, 1);  // no row selected
    FillCraneList(&list, Db(), {0, 1}, QString());
    // Row 0 is the empty record and row 1 is QT 60-4. The folder expected below is built from the
    // maker and the designation of this row.
    list.setCurrentItem(list.topLevelItem(1));
    const QString folder = test.app->DatabaseFolder + QStringLiteral("Data/Quarnel/QT 60-4");
    // Answer 7 declines: the question is asked once, and neither a folder nor an opened address
    // follows. Answer 6 further down makes the folder and opens it.
    test.answer = 7;
    OpenCranePictureFolder(&list, test.app->DatabaseFolder, *test.app->Language);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("objectselect.foldernotexists"));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(opened.isEmpty());
    test.answer = 6;
    OpenCranePictureFolder(&list, test.app->DatabaseFolder, *test.app->Language);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    OpenCranePictureFolder(&list, test.app->DatabaseFolder, *test.app->Language);
    EXPECT_EQ(test.messages.size(), 2u);  // an existing folder opens without asking
    EXPECT_EQ(opened.size(), 2);
}

} // namespace
