// The project assistant's crane list on a copy of the sample database:
// the fleet and all cranes, the drop before the search (by the database and
// by the summary of what every crane can lift), labels and sorting.
#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "db/cSqliteDB.h"
#include "planner/AssistantCraneList.h"
#include "support/DatabaseTestSupport.h"

#include <QStringList>
#include <QTemporaryDir>

namespace {

using List = velmarond::AssistantCraneList;

// Each test works on its own database copy, so it may delete or change rows freely. The list is
// bound to db while that is still closed; SetUp opens it before a test fills the list.
class AssistantCraneListTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir))); }

    // "manufacturer|title|capacity|registration" per row.
    static QStringList Texts(const List& list)
    {
        QStringList texts;
        for (const List::TListViewData& row : list.Rows()) {
            QStringList cells;
            for (int column = 0; column < List::ColumnCount; ++column)
                cells << List::Cell(row, column);
            // Empty cells keep their separator, so a crane without a text in the last column ends
            // in a bar.
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    // Declared so that the list is destroyed before the database, and the database before its
    // directory.
    QTemporaryDir dir;
    cSqliteDB db;
    List list{db};
};

// Checks which cranes appear, in which order, and which ids a row carries.
TEST_F(AssistantCraneListTest, EachSourceListsItsCranesThatCanLiftInItsOrder)
{
    struct Case
    {
        List::Source source;
        const char* load;
        QStringList rows;
    };
    // At load 10 the OB 28 with its capacity of 4.0 drops out of the fleet. The last column holds
    // the registration for fleet rows and another text, possibly empty, for all cranes. A load
    // that is no number gives no rows rather than every crane.
    const Case cases[] = {
        {List::Source::Fleet, "2", {"Ombrelo|OB 28|4.0|QX 456", "Quarnel|QT 60-4|60.0|QX 123"}},
        {List::Source::Fleet, "10", {"Quarnel|QT 60-4|60.0|QX 123"}},
        {List::Source::All, "2",
         {"Ombrelo|OB 28|4.0|", "Quarnel|QT 60-4|60.0|Sample chart book p.12", "Vestrik|VK 300|300.0|Flyer 2/24"}},
        {List::Source::Fleet, "no number", {}},
    };
    for (const Case& c : cases) {
        // The same list is filled for each case, so rows left over from the case before would show
        // up as a difference.
        list.Fill(c.source, QString::fromLatin1(c.load), QStringLiteral("10"), {});
        EXPECT_EQ(Texts(list), c.rows) << c.load;
    }
    // Filled again because the last case left the list empty; the size is asserted before the rows
    // are indexed.
    list.Fill(List::Source::Fleet, QStringLiteral("2"), QStringLiteral("10"), {});
    ASSERT_EQ(list.Rows().size(), 2u);
    // Crane id 3 and fleet id 2 differ, so mixing up the two would be noticed.
    EXPECT_EQ(list.Rows()[0].CraneId, 3);
    EXPECT_EQ(list.Rows()[0].FleetId, 2);
    EXPECT_NE(list.Rows()[0].ChartId, -1);
    EXPECT_EQ(list.Rows()[0].BoomType, 60);
    list.Fill(List::Source::All, QStringLiteral("2"), QStringLiteral("10"), {});
    // Rows that don't come from the fleet carry -1 as their fleet id.
    EXPECT_EQ(list.Rows()[0].FleetId, -1);
}

TEST_F(AssistantCraneListTest, AnEmptyFleetListsNothingAndAllCranesStillList)
{
    // Removes only the fleet entries; the crane records stay, so the second fill still finds
    // three.
    ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM fuhrpark;")));
    list.Fill(List::Source::Fleet, QStringLiteral("2"), QStringLiteral("10"), {});
    EXPECT_TRUE(list.Rows().empty());
    list.Fill(List::Source::All, QStringLiteral("2"), QStringLiteral("10"), {});
    EXPECT_EQ(list.Rows().size(), 3u);
}

TEST_F(AssistantCraneListTest, CranesNoChartCellAllowsAreNeverSearched)
{
    // 10 t at 10 m: the 4 t crane has no such cell, the empty record no
    // chart at all; only the two others reach the search.
    EXPECT_EQ(list.Candidates(List::Source::All).size(), 4u);
    std::vector<int> counts;
    list.Fill(List::Source::All, QStringLiteral("10"), QStringLiteral("10"), {},
              [&](int, int count) { counts.push_back(count); });
    // Two entries mean two searches, and each entry is the total passed to the callback. That
    // total is already 2 and not 4 at the first call, so the drop is finished before the search
    // begins.
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
    EXPECT_EQ(list.Rows().size(), 2u);
}

// "crane/fleet entry/chart/boom type/outline points" of a row.
QString RowKey(const List::TListViewData& c)
{
    // Crane 3 of fleet entry 2 on chart 7 with boom type 60 and no outline gives 3/2/7/60/0. Only
    // the number of outline points is compared, not their positions.
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(c.CraneId).arg(c.FleetId).arg(c.ChartId).arg(c.BoomType).arg(c.BoomPoints.size());
}

// What the list must hold: every candidate searched, none dropped before.
QStringList SearchEveryCandidate(cSqliteDB& db, List::Source source, const QString& load, const QString& radius,
                                 double obstacleX, double obstacleY)
{
    QStringList rows;
    // The reference is not const because the search is handed the candidate's own boom type, chart
    // and outline, which RowKey reads afterwards. The separate List shares no reach summary with
    // the list under test.
    for (List::TListViewData& c : List(db).Candidates(source)) {
        if (cKranBoom::AssistantSearch(db, c.CraneId, load, radius, obstacleX, obstacleY, c.BoomType,
                                       c.ChartId, c.BoomPoints))
            rows << RowKey(c);
    }
    return rows;
}

// Keeps the list's order, so comparing with the full search checks the order as well as the
// content.
QStringList Found(const List& list)
{
    QStringList rows;
    for (const List::TListViewData& c : list.Rows())
        rows << RowKey(c);
    return rows;
}

// Compares Fill, which drops cranes early, with a plain search of every candidate: eleven lifts
// for both sources, each with and without the summary, which makes 44 comparisons.
TEST(AssistantCraneListDrop, LeavesExactlyTheRowsOfSearchingEveryCandidate)
{
    struct Lift
    {
        const char* load;
        const char* radius;
        double obstacleX;
        double obstacleY;
    };
    // Metric and imperial sample databases; the fleet holds one crane twice,
    // one cell's load is a text and one reach row carries a large load:
    // neither may let a crane through that the search would not list.
    struct Database
    {
        const char* file;
        std::vector<Lift> lifts;
    };
    // A lift is load, radius, then the obstacle's distance and height, where -1 means no obstacle.
    // The obstacles used lie within their radius (6 of 10, 10 of 20, 20 of 30), so each is one
    // that counts.
    const Database databases[] = {
        {"Velmarond.dat",
         {{"2", "10", -1, -1}, {"10", "10", -1, -1}, {"60", "3", -1, -1}, {"0.5", "25", -1, -1},
          {"250", "8", -1, -1}, {"10", "10", 6, 8}, {"2", "20", 10, 30}}},
        {"Velmarond-us.dat",
         {{"4000", "30", -1, -1}, {"20000", "30", -1, -1}, {"1000", "80", -1, -1}, {"20000", "30", 20, 25}}},
    };
    // Guards against a hollow pass: two empty lists compare equal, so the total has to show that
    // cranes were really found.
    size_t listed = 0;
    for (const Database& d : databases) {
        QTemporaryDir dir;
        cSqliteDB db;
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(d.file))));
        // Both entries lead to the same crane; RowKey tells them apart by the fleet id.
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO fuhrpark(idkran, kennzeichen) VALUES (1, 'QX 789');")));
        // SQLite ranks a stored text above any number, so a bare comparison of traglast with the
        // load would accept this cell for every load.
        ASSERT_TRUE(db.Exec(QStringLiteral(
            "UPDATE kranlastdaten SET traglast = 'much' WHERE id = (SELECT min(id) FROM kranlastdaten"
            " WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran = 3));")));
        // 100000 is more than any load asked for here, the largest being 20000, so counting this
        // row as a normal cell would keep crane 3 in every search.
        ASSERT_TRUE(db.Exec(QStringLiteral(
            "UPDATE kranlastdaten SET traglast = 100000 WHERE ausladung = 1000 AND idkranlast ="
            " (SELECT min(id) FROM kranlast WHERE idkran = 3);")));
        List list(db);
        // The drop asks the database, then the summary read on its worker.
        for (const bool summarised : {false, true}) {
            // The pass without the summary has to come first, as nothing here takes a summary away
            // again.
            if (summarised) {
                list.StartReachSummary();
                // The summary is read on another thread; without waiting, the second pass could
                // begin before it is there.
                ASSERT_TRUE(list.WaitForReachSummary());
            }
            for (const List::Source source : {List::Source::Fleet, List::Source::All}) {
                for (const Lift& lift : d.lifts) {
                    const QString load = QString::fromLatin1(lift.load);
                    const QString radius = QString::fromLatin1(lift.radius);
                    std::vector<velmarond::AssistantBorderline> borderlines;
                    // The search takes a bare distance and height while Fill takes borderlines: 6
                    // and 8 become the row 6, 1, 8, and -1 leaves the rows empty.
                    if (lift.obstacleX >= 0)
                        borderlines.push_back({lift.obstacleX, 1.0, lift.obstacleY});
                    list.Fill(source, load, radius, borderlines);
                    listed += list.Rows().size();
                    EXPECT_EQ(Found(list), SearchEveryCandidate(db, source, load, radius, lift.obstacleX,
                                                                lift.obstacleY))
                        << d.file << " " << lift.load << " at " << lift.radius << (summarised ? " summarised" : "");
                }
            }
        }
    }
    EXPECT_GT(listed, 10u);
}

TEST_F(AssistantCraneListTest, TheCriticalBorderlineShapesTheFoundBoom)
{
    list.Fill(List::Source::Fleet, QStringLiteral("10"), QStringLiteral("10"), {});
    ASSERT_EQ(list.Rows().size(), 1u);
    // With no borderline to clear, the row carries no outline.
    EXPECT_TRUE(list.Rows()[0].BoomPoints.empty());
    // The far one is beyond the radius and does not count.
    list.Fill(List::Source::Fleet, QStringLiteral("10"), QStringLiteral("10"), {{6, 1, 8}, {12, 1, 40}});
    ASSERT_EQ(list.Rows().size(), 1u);
    const std::vector<cVector2D>& boom = list.Rows()[0].BoomPoints;
    ASSERT_GE(boom.size(), 2u);
    // The last outline point has to lie above the height 8 of the borderline at distance 6, the
    // only one within the radius of 10.
    EXPECT_GT(boom.back().y, 8.0);
}

TEST_F(AssistantCraneListTest, HeadersSortByNumberOrTextAndEveryClickTurnsTheDirection)
{
    list.Fill(List::Source::All, QStringLiteral("2"), QStringLiteral("10"), {});
    // Captures the list by reference, so each call reads the order of that moment.
    const auto titles = [&] {
        QStringList t;
        for (const List::TListViewData& row : list.Rows())
            t << row.Title;
        return t;
    };
    list.SortBy(List::ColCapacity);
    // Shows that capacities sort as numbers: falling as texts, 60.0 and 4.0 would both come before
    // 300.0 and put the VK 300 last.
    EXPECT_EQ(titles(), (QStringList{"VK 300", "QT 60-4", "OB 28"}));
    EXPECT_FALSE(list.SortAscending());
    // The direction is shared by the columns: the first click sorted falling, this one on another
    // column turns to rising, and the next one falls again.
    list.SortBy(List::ColTitle);
    EXPECT_EQ(titles(), (QStringList{"OB 28", "QT 60-4", "VK 300"}));
    list.SortBy(List::ColCapacity);
    EXPECT_EQ(titles(), (QStringList{"VK 300", "QT 60-4", "OB 28"}));
    EXPECT_EQ(list.SortColumn(), List::ColCapacity);
}

TEST_F(AssistantCraneListTest, TheCraneLabelJoinsManufacturerTitleAndCapacity)
{
    list.Fill(List::Source::Fleet, QStringLiteral("10"), QStringLiteral("10"), {});
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(List::CraneLabel(list.Rows()[0]), QStringLiteral("Quarnel, QT 60-4 - 60.0"));
}

} // namespace
