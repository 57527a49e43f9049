// The rows of the crane tree and the crane list on the sample crane
// database: the roots and their children, the cranes of each node, the text
// filter, the load search, the column order and the picture folder.
#include <gtest/gtest.h>

#include "db/CraneList.h"
#include "db/CraneQueries.h"
#include "support/DatabaseTestSupport.h"

#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace {

using namespace velmarond;

// Several tests here change fleet or folder rows, which works because each test opens a fresh copy
// of the sample.
class CraneListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    }

    // Reduces rows to their designations in the given order, so one comparison checks both which
    // cranes are listed and how they are sorted. value() gives an empty text for a row that is too
    // short.
    QStringList Designations(const std::vector<CraneListRow>& rows) const
    {
        QStringList names;
        for (const CraneListRow& row : rows)
            names << row.value(ColDesignation);
        return names;
    }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
};

TEST_F(CraneListTest, TheTreeHasItsThreeRootsWithFleetFoldersAndManufacturers)
{
    const std::vector<CraneTreeNode> roots = ReadCraneTree(db);
    ASSERT_EQ(roots.size(), 3u);
    // Roots carry a text key, while the nodes below them carry the text stored in the database.
    EXPECT_EQ(roots[0].textKey, QStringLiteral("word.allobjects"));
    // The pair is kind and id: kind 0 selects cranes by manufacturer, kind 1 by fleet folder, and
    // id -1 stands for the root of that kind.
    EXPECT_EQ(roots[0].data, (CraneNodeData{0, -1}));
    EXPECT_EQ(roots[1].textKey, QStringLiteral("word.favorite"));
    EXPECT_EQ(roots[1].data, (CraneNodeData{1, -1}));
    ASSERT_EQ(roots[1].children.size(), 1u);
    EXPECT_EQ(roots[1].children[0].text, QStringLiteral("Yard North"));
    ASSERT_EQ(roots[1].children[0].children.size(), 1u);
    EXPECT_EQ(roots[1].children[0].children[0].data, (CraneNodeData{1, 2}));
    EXPECT_EQ(roots[2].textKey, QStringLiteral("word.manufacturer"));
    QStringList manufacturers;
    for (const CraneTreeNode& node : roots[2].children)
        manufacturers << node.text;
    // Manufacturers are sorted by name, and one without cranes, such as Tarnholm, is listed too.
    EXPECT_EQ(manufacturers, (QStringList{"Ombrelo", "Quarnel", "Tarnholm", "Vestrik"}));
    EXPECT_EQ(roots[2].children[1].data, (CraneNodeData{0, 1}));
    EXPECT_EQ(roots[2].children[1].image, 38);
    EXPECT_EQ(roots[2].children[1].selectedImage, 39);
}

TEST_F(CraneListTest, ADeepFolderChainBuildsTheTreeToTheDepthCap)
{
    // Adds 20000 folders, each inside the one before, with ids counting up from 100. The tree must
    // stop at its cap and not follow the chain to the end.
    ASSERT_TRUE(testsupport::AddFleetFolderChain(db, 100, 20000));
    const std::vector<CraneTreeNode> roots = ReadCraneTree(db);
    ASSERT_EQ(roots.size(), 3u);
    // The chain's first folder joins "Yard North" below the fleet root and sorts before it, so it
    // is child 0.
    ASSERT_EQ(roots[1].children.size(), 2u);
    int depth = 0;
    for (const CraneTreeNode* node = &roots[1].children[0]; node; node = node->children.empty() ? nullptr : &node->children[0]) {
        // The increment sits inside this expectation, so the next line already uses the raised
        // depth: the first folder is "Chain 1" with id 99 + 1 = 100.
        EXPECT_EQ(node->text, QStringLiteral("Chain %1").arg(++depth));
        EXPECT_EQ(node->data, (CraneNodeData{1, 99 + depth}));
    }
    EXPECT_EQ(depth, kMaxFleetFolderDepth);
}

TEST_F(CraneListTest, EachNodeListsItsCranesByCapacity)
{
    // Capacities are formatted while the rows are read, so the separator must be set before the
    // first read for "60,0" to appear.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    const std::vector<CraneListRow> all = ReadCraneListRows(db, {0, -1});
    // The extra parentheses are needed because the preprocessor would split the braced list at its
    // commas.
    EXPECT_EQ(Designations(all), (QStringList{"QM 3 empty record", "OB 28", "QT 60-4", "VK 300"}));
    const CraneListRow& qt = all[2];
    ASSERT_EQ(qt.size(), CraneListColumnCount);
    EXPECT_EQ(qt.mid(0, 9), (QStringList{"1", "Quarnel", "0", "QT 60-4", "60,0", "48,0", "0",
                                         "Sample chart book p.12", "QT60-0001"}));
    // The licence plate belongs to a fleet entry, so it stays empty under a kind 0 node and is
    // filled for the pool row below.
    EXPECT_TRUE(qt[ColLicencePlate].isEmpty());
    EXPECT_EQ(Designations(ReadCraneListRows(db, {0, 1})), (QStringList{"QM 3 empty record", "QT 60-4"}));
    EXPECT_TRUE(ReadCraneListRows(db, {0, 4}).empty());  // a manufacturer without cranes
    const std::vector<CraneListRow> pool = ReadCraneListRows(db, {1, 2});
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0][ColLicencePlate], QStringLiteral("QX 123"));
    EXPECT_EQ(pool[0][ColFleetId], QStringLiteral("1"));
    // Id -1 means different things for the two kinds: {0, -1} lists all cranes, {1, -1} only
    // entries directly at the fleet root, not those in its folders.
    EXPECT_TRUE(ReadCraneListRows(db, {1, -1}).empty());  // nothing at the fleet's top level
}

// The sample fleet: "Yard North" (1) holds entry 2, "Hire pool" (2) inside
// it holds entry 1, the fleet root itself holds none.
TEST_F(CraneListTest, AChooserOpensOnANodeThatListsACrane)
{
    // Looked up by name, so the cases do not depend on the id this manufacturer has in the sample.
    const int tarnholm = testsupport::FirstValue(db, QStringLiteral("SELECT id FROM hersteller WHERE name='Tarnholm';"))
                             .toInt();
    ASSERT_FALSE(CraneNodeListsRows(db, {0, tarnholm})) << "a maker without cranes";
    struct Case
    {
        const char* change;
        std::optional<CraneNodeData> kept;
        CraneNodeData opening;
    };
    // The changes add up from case to case, so their order matters. A kept node wins if it lists a
    // crane; otherwise the fleet root is tried, then its folders, and last all cranes. After both
    // entries move to folder 2 and entry 1 moves on to the root, the kept folder 1 is empty and
    // the root wins with {1, -1}, although folder 2 still holds entry 2. The SQL comment in the
    // last case changes nothing and only labels it.
    const Case cases[] = {
        {nullptr, std::nullopt, {1, 1}},
        {nullptr, CraneNodeData{1, 2}, {1, 2}},
        {nullptr, CraneNodeData{0, -1}, {0, -1}},
        {nullptr, CraneNodeData{1, -1}, {1, 1}},
        {nullptr, CraneNodeData{0, tarnholm}, {1, 1}},
        {nullptr, CraneNodeData{1, 99}, {1, 1}},
        // An empty folder sorted first is passed over.
        {"INSERT INTO fleettree(id, idparent, reserved, text) VALUES (3, -1, -1, 'Annex');", std::nullopt, {1, 1}},
        {"UPDATE fuhrpark SET idfleettree=2;", std::nullopt, {1, 2}},
        {"UPDATE fuhrpark SET idfleettree=-1 WHERE id=1;", CraneNodeData{1, 1}, {1, -1}},
        {"DELETE FROM fuhrpark;", std::nullopt, {0, -1}},
        {"-- still empty", CraneNodeData{1, 2}, {0, -1}},
    };
    for (const Case& c : cases) {
        if (c.change)
            ASSERT_TRUE(db.Exec(QString::fromLatin1(c.change))) << c.change;
        const CraneNodeData opening = OpeningCraneNode(db, c.kept);
        // Prints -2 when no node was kept, since -1 is a real id.
        EXPECT_EQ(opening, c.opening) << (c.change ? c.change : "shipped") << " kept " << (c.kept ? c.kept->id : -2)
                                      << ": " << opening.kind << "/" << opening.id;
        // Whatever the case, the chosen node must list at least one crane, even when the fleet is
        // empty.
        EXPECT_FALSE(ReadCraneListRows(db, opening).empty()) << (c.change ? c.change : "shipped");
    }
}

TEST_F(CraneListTest, TheFilterLooksAtManufacturerDesignationAndCapacityText)
{
    const std::vector<CraneListRow> all = ReadCraneListRows(db, {0, -1});
    struct Case { const char* filter; QStringList expected; };
    // "60.0" can match only the capacity, as the designation "QT 60-4" does not contain it.
    // Matches keep the order of the rows passed in.
    const std::vector<Case> cases = {
        {"", {"QM 3 empty record", "OB 28", "QT 60-4", "VK 300"}},
        {"quar", {"QM 3 empty record", "QT 60-4"}},  // manufacturer, any case
        {"vk 3", {"VK 300"}},                        // designation
        {"60.0", {"QT 60-4"}},                       // capacity as formatted
        {"300", {"VK 300"}},
        {"nothing", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Designations(FilterCraneRows(all, QString::fromUtf8(c.filter))), c.expected) << c.filter;
}

TEST_F(CraneListTest, TheLoadSearchListsTheCranesThatCanLiftAtTheRadius)
{
    const std::vector<CraneListRow> all = ReadCraneListRows(db, {0, -1});
    // The three cranes with a chart point for 2 t at 20 m; "QM 3 empty record" drops out.
    EXPECT_EQ(Designations(SearchCraneRowsByLoad(db, all, "2", "20")), (QStringList{"OB 28", "QT 60-4", "VK 300"}));
    EXPECT_EQ(Designations(SearchCraneRowsByLoad(db, all, "50", "10")), QStringList{"VK 300"});
    EXPECT_TRUE(SearchCraneRowsByLoad(db, all, "100", "30").empty());
    // Load and radius are typed text and are read with the separator in force at the time of the
    // search, even though the rows were read under the earlier one.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    // 2,5 t is more than the self-erecting crane lifts at 20 m.
    EXPECT_EQ(Designations(SearchCraneRowsByLoad(db, all, "2,5", "20,0")), (QStringList{"QT 60-4", "VK 300"}));
}

// A number column may hold a word; SQLite would rank it above every number.
TEST_F(CraneListTest, AChartCellStoredAsTextLiftsNothing)
{
    const std::vector<CraneListRow> all = ReadCraneListRows(db, {0, -1});
    // Proves that the unchanged sample has hits for this search, so an empty result below is due
    // to the update alone.
    ASSERT_FALSE(SearchCraneRowsByLoad(db, all, "2", "20").empty());
    // Each column gets its own fresh copy, so the second pass does not also carry the text written
    // by the first.
    for (const char* column : {"traglast", "ausladung"}) {
        cSqliteDB copy;
        QTemporaryDir other;
        ASSERT_TRUE(copy.Open(testsupport::CopySampleDatabase(other)));
        // With its comma the value is no number to SQLite, so it stays text whatever the column's
        // declared type. A plain "at least 2" comparison would then hold for every such row.
        ASSERT_TRUE(copy.Exec(QStringLiteral("UPDATE kranlastdaten SET %1='9999,5';").arg(QLatin1String(column))));
        EXPECT_TRUE(SearchCraneRowsByLoad(copy, all, "2", "20").empty()) << column;
    }
}

TEST_F(CraneListTest, TheLoadSearchHasItsIndex)
{
    // Returns one row per index column in index order, and none if the index does not exist, which
    // fails the comparison too. The chart id must lead: SQLite looks it up by equality and can
    // then apply the range on the load within that chart.
    const sqlite_result columns = db.Query(QStringLiteral("SELECT name FROM pragma_index_info('kld_load') ORDER BY seqno;"));
    QStringList names;
    for (const sqlite_fields& row : columns)
        names << row.value(0);
    EXPECT_EQ(names, (QStringList{"idkranlast", "traglast", "ausladung"}));
}

TEST_F(CraneListTest, TheLoadSearchListsNoCraneForALoadOrRadiusThatIsNoNumber)
{
    const std::vector<CraneListRow> all = ReadCraneListRows(db, {0, -1});
    // Each pair spoils one side only. A number followed by a unit is refused, not read up to the
    // unit.
    const char* const cases[][2] = {{"", "20"}, {"2", ""}, {"5 t", "20"}, {"abc", "20"}, {"2", "20 m"}};
    for (const auto& c : cases)
        EXPECT_TRUE(SearchCraneRowsByLoad(db, all, c[0], c[1]).empty()) << c[0] << " / " << c[1];
}

TEST_F(CraneListTest, TheLoadSearchReportsEveryRowAndStopsWhenAsked)
{
    const std::vector<CraneListRow> all = ReadCraneListRows(db, {0, -1});
    std::vector<int> steps;
    int listed = 0;
    // The callback gets the position in the rows passed in, with a null row when that crane cannot
    // lift the load, and returns false to stop. Row 0 is the empty record and reports null; row 1
    // is "OB 28", reports a hit and ends the search.
    const auto found = SearchCraneRowsByLoad(db, all, "2", "20", [&](int index, const CraneListRow* row) {
        steps.push_back(index);
        listed += row != nullptr;
        return index < 1;
    });
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    EXPECT_EQ(listed, 1);
    // The crane at which the search stopped is still part of the result.
    EXPECT_EQ(Designations(found), QStringList{"OB 28"});
}

TEST(CraneListOrder, NumbersByValueTextsByLocaleAndIdsAsText)
{
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    // As numbers 10 would follow 9; as text "1" sorts before "9".
    EXPECT_LT(CompareCraneListCells(ColCraneId, "10", "9"), 0);
    EXPECT_GT(CompareCraneListCells(ColCapacity, "10.0", "9.5"), 0);
    EXPECT_EQ(CompareCraneListCells(ColCapacity, "60.0", "60"), 0);
    EXPECT_LT(CompareCraneListCells(ColCapacity, "-1", "0.5"), 0);
    EXPECT_LT(CompareCraneListCells(ColDesignation, "OB 28", "VK 300"), 0);
    // A sort needs a strict weak order: antisymmetric and transitive even
    // with numbers, texts and number-like texts mixed.
    const QStringList cells = {"2", "10", "1a", "-", "1.2.3", "abc", "9.5", "", "10"};
    for (const QString& a : cells) {
        for (const QString& b : cells) {
            // Wants the exact negated value, not just the opposite sign; with a equal to b this
            // also forces 0.
            EXPECT_EQ(CompareCraneListCells(ColCapacity, a, b), -CompareCraneListCells(ColCapacity, b, a));
            for (const QString& c : cells) {
                if (CompareCraneListCells(ColCapacity, a, b) < 0 && CompareCraneListCells(ColCapacity, b, c) < 0) {
                    EXPECT_LT(CompareCraneListCells(ColCapacity, a, c), 0)
                        << a.toStdString() << " " << b.toStdString() << " " << c.toStdString();
                }
            }
        }
    }
    QStringList sorted = cells;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return CompareCraneListCells(ColCapacity, a, b) < 0; });
    // Only the four numbers are compared here, because the order of the texts after them depends
    // on the locale. The two equal "10" cells may change places unnoticed.
    EXPECT_EQ(sorted.mid(0, 4), (QStringList{"2", "9.5", "10", "10"}));  // the numbers first
}

TEST(CraneListPictures, PictureIndexesOfTypeAndSource)
{
    EXPECT_EQ(CraneTypeImageIndex("2"), 2);
    // Text that is no number gives -1 here, whereas an empty source type falls back to picture 10.
    EXPECT_EQ(CraneTypeImageIndex("lorry"), -1);
    EXPECT_EQ(SourceTypeImageIndex("1"), 1);
    EXPECT_EQ(SourceTypeImageIndex(""), 10);
}

TEST(CraneListPictures, ThePictureFolderStaysInsideTheDataFolder)
{
    // Builds the path from the names alone; the folder need not exist.
    EXPECT_EQ(CranePictureFolder("/db/", "Quarnel", "QT 60-4"), QStringLiteral("/db/Data/Quarnel/QT 60-4"));
    // Each name is one folder: separators and ".." cannot climb out.
    EXPECT_EQ(CranePictureFolder("/db/", "..", "../../etc"), QStringLiteral("/db/Data/__/.._.._etc"));
    // Slash and backslash become underscores, while the colon is dropped.
    EXPECT_EQ(CranePictureFolder("/db/", "A/B", "C\\D:E"), QStringLiteral("/db/Data/A_B/C_DE"));
    // An empty name becomes "_", so the path keeps its two levels below Data and does not collapse
    // onto Data itself.
    EXPECT_EQ(CranePictureFolder("/db/", "", ""), QStringLiteral("/db/Data/_/_"));
}

} // namespace
