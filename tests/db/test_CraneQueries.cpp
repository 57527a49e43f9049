// The shared crane database reads on a copy of the sample database: the
// key=value lookup, single values, choice lists, the fleet tree and the
// all-or-nothing deletion of fleet folders.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "db/CraneQueries.h"
#include "core/NumberText.h"

#include <QTemporaryDir>

using testsupport::FirstValue;

namespace {

// Checks the crane database reads against known rows of a sample database. The fixture opens a
// fresh copy in a temporary directory for each test, so a test may insert rows, drop tables or add
// triggers without touching its neighbours. A test hands the open connection to the query
// functions, then compares what they return or counts the rows left through Rows. The tests on
// GetOtherValue need no database and run without the fixture. The value -1 has two roles here: no
// result where an id is returned, and the top level where a parent folder is given.
class CraneQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.Open(testsupport::CopySampleDatabase(m_dir)));
    }

    int Rows(const char* table, const QString& where)
    {
        // A result that is no number becomes -1, so a failed count cannot pass for the 0 that the
        // deletion tests expect. Table and condition are pasted into the SQL as they stand, so
        // they must be fixed text.
        return velmarond::StrToIntDef(
            FirstValue(m_db, QStringLiteral("SELECT count(*) FROM %1 WHERE %2;").arg(QLatin1String(table), where)), -1);
    }

    // Members are destroyed in reverse order, so the connection goes before the directory that
    // holds its file. Keep m_dir above m_db.
    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    cSqliteDB m_db;
};

TEST(GetOtherValue, FindsTheFirstExactKey)
{
    struct Case
    {
        const char* text;
        const char* key;
        const char* expected;
    };
    // The rules in turn: the key is compared with case, so "CW" misses "cw". The value ends at a
    // second "=", so "a=b=c" gives "b". Of two equal keys the first wins. Line breaks between
    // pairs and empty pairs are skipped. A missing key, a key without "=" and an empty value
    // compare alike, as empty text.
    const Case cases[] = {
        {"otlu=2;cw=1.5;", "cw", "1.5"},  {"otlu=2;cw=1.5;", "CW", ""},     {"a=b=c", "a", "b"},
        {"k=1;k=2;", "k", "1"},           {"x=1\r\ny=2;", "y", "2"},        {"a=;b=2", "a", ""},
        {";;otlu=kN;", "otlu", "kN"},     {"", "otlu", ""},                 {"wind", "wind", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetOtherValue(QString::fromUtf8(c.text), QString::fromUtf8(c.key), false), QString::fromUtf8(c.expected))
            << c.text << " / " << c.key;
    }
}

TEST(GetOtherValue, FormattedShowsTheStoredNumberInTheDisplayForm)
{
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        // Declared inside the loop, so each separator is in force for just one pass.
        testsupport::ScopedDecimalSeparator scoped(separator);
        EXPECT_EQ(GetOtherValue(QStringLiteral("otlu=2;cw=1.5;"), QStringLiteral("cw"), true),
                  QStringLiteral("1") + separator + QStringLiteral("5"));
        // A whole number gains one decimal in the display form: "2" becomes "2.0" or "2,0", while
        // the unformatted lookup would give "2".
        EXPECT_EQ(GetOtherValue(QStringLiteral("otlu=2;cw=1.5;"), QStringLiteral("otlu"), true),
                  QStringLiteral("2") + separator + QStringLiteral("0"));
    }
}

TEST_F(CraneQueriesTest, SingleValuesOfTheSample)
{
    EXPECT_EQ(GetDatabaseDataVersion(m_db), QStringLiteral("S-2025.1"));
    EXPECT_EQ(GetMaxLoadTableId(m_db, 1), 6);
    EXPECT_EQ(GetMaxLoadTableId(m_db, 4), -1);
    // The second argument is the parent folder, and only direct children count: the top level
    // gives 1 although folder 2 exists, folder 1 gives 2, and folder 2 has no children, hence -1.
    EXPECT_EQ(GetMaxFleetTreeId(m_db, -1), 1);
    EXPECT_EQ(GetMaxFleetTreeId(m_db, 1), 2);
    EXPECT_EQ(GetMaxFleetTreeId(m_db, 2), -1);
    EXPECT_EQ(GetMaxCraneId(m_db), 4);
    EXPECT_EQ(GetMaxFleetId(m_db), 2);
    EXPECT_EQ(GetFleetIdOfCrane(m_db, 3), 2);
    EXPECT_EQ(GetFleetIdOfCrane(m_db, 2), -1);
    EXPECT_TRUE(FleetEntryExists(m_db, 1, 1));
    EXPECT_FALSE(FleetEntryExists(m_db, 1, 3));
    EXPECT_EQ(GetManufacturerId(m_db, QStringLiteral("Ombrelo")), 3);
    // The name is matched with case, so a different first letter finds no manufacturer.
    EXPECT_EQ(GetManufacturerId(m_db, QStringLiteral("ombrelo")), -1);
    EXPECT_EQ(GetManufacturerName(m_db, 2), QStringLiteral("Vestrik"));
    EXPECT_EQ(GetManufacturerName(m_db, 99), QString());
    // The list is sorted by name, not by id: Ombrelo has id 3 and still comes before Vestrik with
    // id 2.
    EXPECT_EQ(velmarond::ManufacturerNames(m_db), (QStringList{QStringLiteral("Ombrelo"), QStringLiteral("Quarnel"),
                                                               QStringLiteral("Tarnholm"), QStringLiteral("Vestrik")}));
    // A lookup that finds nothing is an ordinary answer and must not reach the error log.
    EXPECT_TRUE(m_log.Lines().isEmpty());
}

TEST_F(CraneQueriesTest, EmptyTablesGiveTheNoneResults)
{
    // With no rows left there is no highest id. The result must be -1 rather than 0, and the data
    // version reports the same as the text "-1".
    ASSERT_TRUE(m_db.Exec(QStringLiteral("DELETE FROM kran; DELETE FROM fuhrpark; DELETE FROM programm;")));
    EXPECT_EQ(GetMaxCraneId(m_db), -1);
    EXPECT_EQ(GetMaxFleetId(m_db), -1);
    EXPECT_EQ(GetDatabaseDataVersion(m_db), QStringLiteral("-1"));
}

TEST_F(CraneQueriesTest, ManufacturerNamesAreBoundNotSpliced)
{
    // Spliced into a statement, the quote would end the literal and the rest would run as SQL.
    // Bound, it is plain text that must be found again by name and come back unchanged by id.
    const QString hostile = QStringLiteral("x'); DROP TABLE kran; --");
    ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO hersteller(id, name, info) VALUES (7, ?, '');"), {hostile}));
    EXPECT_EQ(GetManufacturerId(m_db, hostile), 7);
    EXPECT_EQ(GetManufacturerName(m_db, 7), hostile);
    EXPECT_EQ(m_db.Count(QStringLiteral("kran")), 4);
}

TEST_F(CraneQueriesTest, FillComboItemFromQueryChoosesByTheRules)
{
    const QString modes = QStringLiteral("SELECT DISTINCT betriebsart FROM kranlast WHERE idkran=? ORDER BY betriebsart;");
    const QString spreads = QStringLiteral("SELECT DISTINCT abstuetzbasis FROM kranlast WHERE idkran=? ORDER BY abstuetzbasis;");
    struct Case
    {
        QString sql;
        cSqliteDB::Values values;
        QString column;
        QString format;
        // The choice the item holds before the call. The remembered text outranks the index: with
        // index 0 and text "7.2" the third line is chosen, and index 3, past the end of three
        // lines, does no harm when the text "5" is found.
        int selectedBefore;
        QString textBefore;
        QStringList lines;
        int selected;
    };
    const Case cases[] = {
        {modes, {1}, QStringLiteral("betriebsart"), {}, -1, {}, {QStringLiteral("5"), QStringLiteral("6")}, 0},
        {QStringLiteral("SELECT '6' AS betriebsart UNION SELECT '7' ORDER BY 1;"), {}, QStringLiteral("betriebsart"), {},
         -1, {}, {QStringLiteral("6"), QStringLiteral("7")}, 1},
        {QStringLiteral("SELECT '6' AS betriebsart;"), {}, QStringLiteral("betriebsart"), {}, -1, {}, {QStringLiteral("6")}, 0},
        // "6" first is no reason to skip it for another column.
        {QStringLiteral("SELECT '6' AS x UNION SELECT '7' ORDER BY 1;"), {}, QStringLiteral("x"), {}, -1, {},
         {QStringLiteral("6"), QStringLiteral("7")}, 0},
        {spreads, {1}, QStringLiteral("abstuetzbasis"), {}, 0, QStringLiteral("7.2"),
         {QStringLiteral("-1"), QStringLiteral("5"), QStringLiteral("7.2")}, 2},
        {spreads, {1}, QStringLiteral("abstuetzbasis"), QStringLiteral("Decimal"), 3, QStringLiteral("5"),
         {QStringLiteral("-1"), QStringLiteral("5"), QStringLiteral("7,2")}, 1},
        {spreads, {1}, QStringLiteral("abstuetzbasis"), QStringLiteral("0.00#"), 0, QStringLiteral("6"),
         {QStringLiteral("-1,00"), QStringLiteral("5,00"), QStringLiteral("7,20")}, 0},
        // A plan read back remembers the stored value, not the line shown.
        {spreads, {1}, QStringLiteral("abstuetzbasis"), QStringLiteral("0.00#"), 0, QStringLiteral("5"),
         {QStringLiteral("-1,00"), QStringLiteral("5,00"), QStringLiteral("7,20")}, 1},
    };
    // With a comma the shown "7,2" differs from the stored "7.2", so a mix-up of the two forms
    // shows.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    for (const Case& c : cases) {
        // The line "old" must be gone afterwards, as the call replaces the lines instead of adding
        // to them.
        velmarond::ComboChoices item{{QStringLiteral("old")}, c.selectedBefore, c.textBefore};
        FillComboItemFromQuery(m_db, item, c.sql, c.values, c.column, c.format);
        EXPECT_EQ(item.lines, c.lines) << c.sql.toStdString();
        EXPECT_EQ(item.selected, c.selected) << c.sql.toStdString();
        EXPECT_EQ(item.text, c.selected >= 0 ? c.lines.at(c.selected) : QString());
    }
}

TEST_F(CraneQueriesTest, FillComboItemFromQueryKeepsTheStoredValueOfEachLine)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    const QString spreads = QStringLiteral("SELECT DISTINCT abstuetzbasis FROM kranlast WHERE idkran=? ORDER BY abstuetzbasis;");
    velmarond::ComboChoices item;
    // The format keeps one to two decimals, so 12.5 stays "12,5" while 10.125 is shown rounded as
    // "10,13". The exact number then survives only in values.
    FillComboItemFromQuery(m_db, item, QStringLiteral("SELECT 10.125 AS x UNION SELECT 12.5 ORDER BY 1;"), {},
                           QStringLiteral("x"), QStringLiteral("0.0#"));
    EXPECT_EQ(item.lines, (QStringList{"10,13", "12,5"}));
    EXPECT_EQ(item.values, (QStringList{"10.125", "12.5"}));
    EXPECT_EQ(item.value, QStringLiteral("10.125"));
    // Converting the shown line back would give 10.13, so the stored value has to win.
    EXPECT_EQ(velmarond::ChoiceValue(item), QStringLiteral("10.125"));

    // An empty result chooses nothing: the choice, its text and value stay.
    FillComboItemFromQuery(m_db, item, spreads, {4}, QStringLiteral("abstuetzbasis"), {});
    EXPECT_TRUE(item.lines.isEmpty());
    // The index now points into an empty list, so check lines before using selected as an index.
    EXPECT_EQ(item.selected, 0);
    EXPECT_EQ(item.text, QStringLiteral("10,13"));
    EXPECT_EQ(item.value, QStringLiteral("10.125"));

    // A text set without its stored value gives its storage form.
    EXPECT_EQ(velmarond::ChoiceValue(velmarond::ComboChoices{{}, 0, QStringLiteral("7,2")}), QStringLiteral("7.2"));
}

TEST_F(CraneQueriesTest, ReadFleetTreeNestsFoldersByName)
{
    ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO fleettree(id, idparent, reserved, text) VALUES"
                                         " (3, -1, -1, 'Depot East'), (4, 1, -1, 'Awaiting repair');")));
    // Folders are sorted by name within each level: "Depot East" with id 3 precedes folder 1, and
    // "Awaiting repair" with id 4 precedes folder 2.
    const std::vector<velmarond::FleetFolder> top = velmarond::ReadFleetTree(m_db, -1);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].text, QStringLiteral("Depot East"));
    EXPECT_TRUE(top[0].children.empty());
    EXPECT_EQ(top[1].id, 1);
    ASSERT_EQ(top[1].children.size(), 2u);
    EXPECT_EQ(top[1].children[0].text, QStringLiteral("Awaiting repair"));
    EXPECT_EQ(top[1].children[1].id, 2);
}

TEST_F(CraneQueriesTest, DeleteFleetFolderRemovesTheSubtreeAndItsEntries)
{
    // Folder 1 > 2 > 3, an entry in each level; folder 4 stays untouched.
    ASSERT_TRUE(m_db.Exec(QStringLiteral(
        "INSERT INTO fleettree(id, idparent, reserved, text) VALUES (3, 2, -1, 'Long term'), (4, -1, -1, 'Other');"
        "INSERT INTO fuhrpark(id, idkran, idfleettree) VALUES (3, 2, 3), (4, 2, 4), (5, 2, -1);")));
    EXPECT_TRUE(DeleteFleetFolder(m_db, 1));
    EXPECT_EQ(Rows("fleettree", QStringLiteral("id IN (1, 2, 3)")), 0);
    EXPECT_EQ(Rows("fuhrpark", QStringLiteral("id IN (1, 2, 3)")), 0);
    EXPECT_EQ(Rows("fleettree", QStringLiteral("id = 4")), 1);
    // Entry 5 has folder -1, so it lies at the top level outside the deleted subtree and must
    // stay, like entry 4 in folder 4.
    EXPECT_EQ(Rows("fuhrpark", QStringLiteral("id IN (4, 5)")), 2);
}

TEST_F(CraneQueriesTest, FleetTreeWalksEndOnACycle)
{
    ASSERT_TRUE(m_db.Exec(QStringLiteral(
        "INSERT INTO fleettree(id, idparent, reserved, text) VALUES (5, 6, -1, 'Loop A'), (6, 5, -1, 'Loop B');"
        "INSERT INTO fuhrpark(id, idkran, idfleettree) VALUES (6, 1, 5), (7, 1, 6);")));
    // Neither folder can be reached from the top, so the read starts inside the loop. It finds 6
    // below 5, then meets 5 again. The starting folder counts as already seen, which leaves 6
    // without children.
    const std::vector<velmarond::FleetFolder> loop = velmarond::ReadFleetTree(m_db, 5);
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_TRUE(loop[0].children.empty());
    EXPECT_TRUE(DeleteFleetFolder(m_db, 5));
    EXPECT_EQ(Rows("fleettree", QStringLiteral("id IN (5, 6)")), 0);
    EXPECT_EQ(Rows("fuhrpark", QStringLiteral("id IN (6, 7)")), 0);
    EXPECT_EQ(Rows("fleettree", QStringLiteral("id IN (1, 2)")), 2);
}

// A crafted file may nest folders without end; the tree stops at its depth
// cap, and a folder that turns up again below itself ends its branch.
TEST_F(CraneQueriesTest, FleetTreeReadsADeepChainOnlyToItsDepthCap)
{
    ASSERT_TRUE(testsupport::AddFleetFolderChain(m_db, 100, 20000));
    const std::vector<velmarond::FleetFolder> top = velmarond::ReadFleetTree(m_db, -1);
    ASSERT_EQ(top.size(), 2u);
    ASSERT_EQ(top[0].text, QStringLiteral("Chain 1"));
    // The top folder counts as depth 1, so the cap is the number of folders on a branch, not the
    // number of steps between them.
    int depth = 1;
    for (const velmarond::FleetFolder* folder = &top[0]; !folder->children.empty(); folder = &folder->children[0]) {
        ASSERT_EQ(folder->children.size(), 1u);
        ++depth;
    }
    EXPECT_EQ(depth, velmarond::kMaxFleetFolderDepth);
    EXPECT_TRUE(DeleteFleetFolder(m_db, 100));
    // Deletion must go past the cap for reading. Stopping there would leave the lower part of the
    // chain in the table with no way to reach it from the top.
    EXPECT_EQ(m_db.Count(QStringLiteral("fleettree")), 2);
}

TEST_F(CraneQueriesTest, FleetTreeEndsOnACycleBelowTheTopLevel)
{
    // Without a primary key a folder id can come again under its own child.
    ASSERT_TRUE(m_db.Exec(QStringLiteral(
        "DROP TABLE fleettree; CREATE TABLE fleettree(id INTEGER, idparent INTEGER, reserved INTEGER, text TEXT);"
        " INSERT INTO fleettree VALUES (1, -1, -1, 'Yard'), (2, 1, -1, 'Pool'), (1, 2, -1, 'Yard again');")));
    const std::vector<velmarond::FleetFolder> top = velmarond::ReadFleetTree(m_db, -1);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(top[0].children.size(), 1u);
    EXPECT_EQ(top[0].children[0].text, QStringLiteral("Pool"));
    // The path is 1, 2, then 1 again. The repeated id is dropped even though its row has a text of
    // its own, "Yard again".
    EXPECT_TRUE(top[0].children[0].children.empty());
    EXPECT_TRUE(DeleteFleetFolder(m_db, 1));
    // Both rows with id 1 go along with folder 2, so nothing is left.
    EXPECT_EQ(m_db.Count(QStringLiteral("fleettree")), 0);
}

TEST_F(CraneQueriesTest, DeleteFleetFolderIsAllOrNothing)
{
    // The top folder refuses to go after its subfolder and entries went.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("CREATE TRIGGER keep_yard BEFORE DELETE ON fleettree WHEN old.id = 1"
                                         " BEGIN SELECT RAISE(ABORT, 'kept'); END;")));
    EXPECT_FALSE(DeleteFleetFolder(m_db, 1));
    // RAISE(ABORT) undoes only the statement it stops. Rows deleted by earlier statements come
    // back only because the whole deletion is rolled back.
    EXPECT_EQ(Rows("fleettree", QStringLiteral("id IN (1, 2)")), 2);
    EXPECT_EQ(Rows("fuhrpark", QStringLiteral("id IN (1, 2)")), 2);
    EXPECT_EQ(m_log.Lines().size(), 1);
}

TEST_F(CraneQueriesTest, DeleteFleetFolderRefusesTheFleetRoot)
{
    // Here -1 marks the top level and is no stored folder. Taken as one, it would have the whole
    // tree below it.
    EXPECT_FALSE(DeleteFleetFolder(m_db, -1));
    EXPECT_EQ(m_db.Count(QStringLiteral("fleettree")), 2);
    EXPECT_EQ(m_db.Count(QStringLiteral("fuhrpark")), 2);
}

} // namespace
