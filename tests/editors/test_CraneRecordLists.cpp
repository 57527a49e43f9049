// The chart and hook lists of the crane record editor over the sample
// crane database: their rows and order, deleting charts in one
// transaction, copying a hook block, and the column sorting.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "editors/CraneRecordLists.h"
#include "language/cLanguage.h"
#include "support/DatabaseTestSupport.h"

namespace {

using testsupport::FirstValue;
using testsupport::ScopedDecimalSeparator;
using velmarond::ListRows;

// The tests here write to the database, and gtest builds a new fixture for each of them, so a
// deletion, copy or trigger in one test can't reach the next.
class CraneRecordListsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir))); }

    int Count(const QString& sql, const cSqliteDB::Values& values = {})
    {
        return FirstValue(db, sql, values).toInt();
    }
    // Adds up the chart's own row, its telescope states and its load cells. The single bound id
    // serves all three subqueries through ?1, and the sum is 0 only when nothing of the chart is
    // left in these tables.
    int ChartRows(int chartId)
    {
        return Count(QStringLiteral("SELECT (SELECT count(*) FROM kranlast WHERE id=?1)"
                                    " + (SELECT count(*) FROM teleskopzustand WHERE idkranlast=?1)"
                                    " + (SELECT count(*) FROM kranlastdaten WHERE idkranlast=?1);"),
                     {chartId});
    }
    static QStringList Ids(const ListRows& rows)
    {
        QStringList ids;
        for (const QStringList& row : rows)
            ids << row.value(0);
        return ids;
    }

    // The directory stands before the database on purpose: members are destroyed in reverse order,
    // so db goes before the folder holding its file is removed. In the same way config has to
    // exist before language, which takes its address.
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    velmarond::ChartTexts texts{QStringLiteral("m"), QStringLiteral("t"), [](const QString& base) { return base; }};
};

TEST_F(CraneRecordListsTest, ChartRowsComeInTheQueryOrderWithTheirDescription)
{
    const ListRows rows = velmarond::LoadChartRows(db, 1, language, texts);
    ASSERT_EQ(rows.size(), 6);
    // Boom type, then counterweight (chart 4 has none), then outrigger base.
    EXPECT_EQ(Ids(rows).mid(0, 2), (QStringList{"4", "2"}));
    // Since mid(4) runs to the end of the list, this also fixes 5 and 6 as the last two rows. The
    // ids at positions 2 and 3 are left open.
    EXPECT_EQ(Ids(rows).mid(4), (QStringList{"5", "6"}));
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), 10);
    // A crane with no charts gives an empty list rather than a placeholder row.
    EXPECT_TRUE(velmarond::LoadChartRows(db, 4, language, texts).isEmpty());
}

TEST_F(CraneRecordListsTest, HookRowsShowATitleThatIsNoNumberAsItsText)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator decimal(separator);
        const ListRows rows = velmarond::HookRows(db, 2);
        // An ASSERT, because rows[0] and rows[2] are indexed below and a shorter list would be
        // read past its end.
        ASSERT_EQ(rows.size(), 3);
        const QString s(separator);
        EXPECT_EQ(rows[0].mid(1), (QStringList{"Ball 20", "1", "20" + s + "0", "0" + s + "5", "1" + s + "20"}));
        // Here the title is a number and is formatted like one, so 300 shows as "300.0" or
        // "300,0", while "Ball 20" above stays as it is. The number of strands keeps no decimals
        // in either row.
        EXPECT_EQ(rows[2].mid(1), (QStringList{"300" + s + "0", "14", "300" + s + "0", "3" + s + "2", "2" + s + "90"}));
    }
}

TEST_F(CraneRecordListsTest, DeletingSeveralChartsRemovesTheirStatesAndCells)
{
    // The product is above 0 only if each of the three charts has rows. Without this, the zero
    // checks after the deletion could pass on charts that were empty from the start.
    ASSERT_GT(ChartRows(1) * ChartRows(2) * ChartRows(3), 0);
    EXPECT_TRUE(velmarond::DeleteLoadCharts(db, {3, 2, 1}));
    for (int id : {1, 2, 3})
        EXPECT_EQ(ChartRows(id), 0) << id;
    EXPECT_EQ(Ids(velmarond::LoadChartRows(db, 1, language, texts)), (QStringList{"4", "5", "6"}));
}

TEST_F(CraneRecordListsTest, AFailingDeletionLeavesEveryChartAsItWas)
{
    // Chart 1 is the last of the list passed below. ABORT undoes just the statement that failed,
    // so rows deleted by earlier statements come back only if the whole transaction is rolled
    // back.
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TRIGGER keep1 BEFORE DELETE ON kranlast WHEN old.id = 1"
                                       " BEGIN SELECT RAISE(ABORT, 'kept'); END;")));
    const int before = ChartRows(2) + ChartRows(3) + ChartRows(1);
    EXPECT_FALSE(velmarond::DeleteLoadCharts(db, {3, 2, 1}));
    EXPECT_EQ(ChartRows(2) + ChartRows(3) + ChartRows(1), before);
}

TEST_F(CraneRecordListsTest, CopyingAHookAddsTheSameValuesWithAnEmptyOtherText)
{
    // The source needs a text in this column; otherwise the empty one expected in the copy would
    // prove nothing.
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranhaken SET sonstiges='note' WHERE geschirr='Ball 20';")));
    const int hook = FirstValue(db, QStringLiteral("SELECT id FROM kranhaken WHERE geschirr='Ball 20';")).toInt();
    EXPECT_TRUE(velmarond::CopyHook(db, hook));
    const sqlite_result original = db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE id=?;"), {hook});
    // The copy is found by its equal title and different id, so the size check also shows that
    // exactly one row was added.
    const sqlite_result copies =
        db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE geschirr='Ball 20' AND id<>?;"), {hook});
    ASSERT_EQ(copies.size(), 1u);
    for (const char* column : {"idkran", "geschirr", "seilstraenge", "traglast", "gewicht", "hoehe"})
        EXPECT_EQ(copies[0].value(QLatin1String(column)), original[0].value(QLatin1String(column))) << column;
    EXPECT_EQ(copies[0].value(u"idkran"), QStringLiteral("2"));
    EXPECT_EQ(copies[0].value(u"sonstiges"), QString());
    EXPECT_FALSE(velmarond::CopyHook(db, 9999));
    // Crane 2 starts with three hooks and gains one copy. The count also shows that the failed
    // copy of hook 9999 left no row behind.
    EXPECT_EQ(velmarond::HookRows(db, 2).size(), 4);
}

TEST_F(CraneRecordListsTest, AColumnClickInvertsTheDirectionAndNumbersSortAsTexts)
{
    ListRows rows{{"1", "9.5"}, {"2", "10.0"}, {"3", "b"}, {"4", "B"}};
    velmarond::ListSort sort;
    sort.ColumnClick(1);  // the first click sorts descending
    EXPECT_FALSE(sort.Ascending);
    // The second click on the same column turns the direction back to ascending, which is what the
    // order checked below relies on.
    sort.ColumnClick(1);
    sort.Sort(rows);
    QStringList ids;
    for (const QStringList& row : rows)
        ids << row[0];
    EXPECT_EQ(ids.mid(0, 2), (QStringList{"2", "1"}));  // "10.0" before "9.5"
    // After the sort the two letters hold places 2 and 3 in either order. Only their being unequal
    // is fixed, not which comes first.
    EXPECT_NE(sort.Compare(rows[2], rows[3]), 0);          // "b" and "B" differ
    // The direction carries over to another column: it was ascending, so this click makes it
    // descending and id 4 comes first.
    sort.ColumnClick(0);
    sort.Sort(rows);
    EXPECT_EQ(rows.first().value(0), QStringLiteral("4"));
}

TEST(OutriggerBaseListText, GoesToOneValuePerLineAndBack)
{
    EXPECT_EQ(velmarond::OutriggerBaseListToLines(QStringLiteral("6,5;5,2")), QStringLiteral("6,5\n5,2"));
    // The line break at the end must not leave an empty value, so the result has no closing
    // semicolon. The commas are decimal separators and pass through untouched.
    EXPECT_EQ(velmarond::OutriggerBaseLinesToList(QStringLiteral("6,5\r\n5,2\r\n")), QStringLiteral("6,5;5,2"));
    EXPECT_EQ(velmarond::OutriggerBaseLinesToList(QString()), QString());
}

TEST(ListRowIds, ACaptionThatIsNoIntegerIsMinusOne)
{
    EXPECT_EQ(velmarond::ListRowId(QStringLiteral("12")), 12);
    // Text that can't be read and an empty caption give the same -1, so a caller can't tell the
    // two apart by the result.
    EXPECT_EQ(velmarond::ListRowId(QStringLiteral("x")), -1);
    EXPECT_EQ(velmarond::ListRowId(QString()), -1);
}

} // namespace
