// cSqliteDB on copies of the sample crane databases and on small files of
// its own: flags at open, the rows and their text, bound values, statement
// sequences, transactions and the error log lines of failures.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

using testsupport::FirstValue;

namespace {

// Decodes the literal as UTF-8, for texts such as "Krän Ø 10³" and "otlu=10³ lbf;". Read as
// Latin-1, each two-byte character would become two wrong ones. Plain ASCII texts below use
// QStringLiteral or fromLatin1 instead.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// GoogleTest builds a new fixture object for each test, so a test works on its own copy and may
// write to it freely. Members are destroyed in reverse order: m_db goes first, while the log
// capture and the directory with its file still exist. Keep m_db declared last.
class SqliteDBTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on an
        // open m_db without checking it again.
        ASSERT_TRUE(m_dir.isValid());
        m_file = testsupport::CopySampleDatabase(m_dir);
        ASSERT_FALSE(m_file.isEmpty()) << "sample database missing in " << testsupport::ShareDir().toStdString();
        ASSERT_TRUE(m_db.Open(m_file));
    }

    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    QString m_file;
    cSqliteDB m_db;
};

// ---- the two sample files -------------------------------------------------

class SampleFileTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_file = testsupport::CopySampleDatabase(m_dir, QString::fromLatin1(GetParam()));
        ASSERT_FALSE(m_file.isEmpty());
        ASSERT_TRUE(m_db.Open(m_file));
        // Expected rather than asserted: a copy that fails the check still runs the row counts,
        // which then show which table differs.
        EXPECT_FALSE(m_db.IntegrityFailed());
    }

    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    QString m_file;
    cSqliteDB m_db;
};

// Runs once for each of the two files with the same expected counts, which also pins down that the
// imperial file has as many rows in these tables as the metric one.
TEST_P(SampleFileTest, TablesHoldTheSampleRows)
{
    // Counts of the shipped sample data. Adding or removing a sample row means changing the number
    // here. The 15 kranlast rows are the charts; the later check finds telescope rows for 14 of
    // them.
    const std::pair<const char*, int> tables[] = {
        {"programm", 2},         {"hersteller", 4},     {"kran", 4},      {"kranlast", 15},  {"teleskopzustand", 50},
        {"kranlastdaten", 649}, {"kranhaken", 8},      {"fuhrpark", 2},  {"fleettree", 2},
    };
    for (const auto& [table, count] : tables)
        EXPECT_EQ(m_db.Count(QString::fromLatin1(table)), count) << table;
    // Reach rows of charts 1 and 2 (radius row plus six columns each).
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kranlastdaten WHERE ausladung = 1000;")),
              QStringLiteral("14"));
    // Chart 5 has no telescope rows; every other chart has.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(DISTINCT idkranlast) FROM teleskopzustand;")),
              QStringLiteral("14"));
    // A failed Count also answers with a number, so the empty log confirms that none of the
    // queries above went wrong.
    EXPECT_TRUE(m_log.Lines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothUnits, SampleFileTest, ::testing::Values("Velmarond.dat", "Velmarond-us.dat"));

// Runs the same SQL on both files and compares each answer with its own literal. No conversion is
// computed here, so the expected texts also fix the number of decimals kept by the converted file.
TEST(SampleFiles, ImperialTwinHoldsTheSameRowsConverted)
{
    // One query with the text expected from each file. The strings are UTF-8 and go through Text()
    // before use.
    struct Case
    {
        const char* sql;
        const char* metric;
        const char* imperial;
    };
    // Masses grow by about 2204.62 (60 gives 132277) and lengths by about 3.28084 (48 gives
    // 157.48); the support force 452 becomes 101.61 in 10³ lbf. Values that are no measure stay as
    // they are: the -1 entries, the reach marker 1000, the colours and the leading "2,45" of the
    // AS entry. Inside packed texts single numbers are converted, as in MASS:36 to MASS:79366. The
    // uuid differs, so the two files do not share crane identities.
    const Case cases[] = {
        {"SELECT wert FROM programm WHERE field='Unit';", "0", "1"},
        {"SELECT uuid FROM kran WHERE id=1;", "{00000000-0000-4000-8000-0000000000A1}",
         "{00000000-0000-4000-9000-0000000000A1}"},
        {"SELECT tragfaehigkeit FROM kran WHERE id=1;", "60", "132277"},
        {"SELECT auslegerlaenge FROM kran WHERE id=1;", "48", "157.48"},
        {"SELECT substr(abmessungen, 1, instr(abmessungen, ';')) FROM kran WHERE id=1;", "MN:3.20,3.05,1.20;",
         "MN:10.50,10.01,3.94;"},
        {"SELECT substr(abmessungen, instr(abmessungen, 'AB:')) FROM kran WHERE id=1;", "AB:7.20,5.00;",
         "AB:23.62,16.40;"},
        {"SELECT substr(abmessungen, instr(abmessungen, 'AS:'), 17) FROM kran WHERE id=3;", "AS:2,45,1.20,1.20",
         "AS:2,45,3.94,3.94"},
        {"SELECT abstuetzbasis FROM kranlast WHERE id=1;", "7.2", "23.62"},
        {"SELECT abstuetzbasis FROM kranlast WHERE id=4;", "-1", "-1"},
        {"SELECT schwebeballast FROM kranlast WHERE id=9;", "-1", "-1"},
        {"SELECT zentralballast FROM kranlast WHERE id=7;", "20", "44092"},
        {"SELECT sonstiges FROM kranlast WHERE id=1;", "otlu=kN;", "otlu=10³ lbf;"},
        {"SELECT winkelabstand FROM kranlast WHERE id=12;", "12.0,1.5;18.0,1.5", "39.4,4.92;59.1,4.92"},
        {"SELECT auslegerlaenge FROM teleskopzustand WHERE idkranlast=1 AND cellx=1;", "10.5", "34.45"},
        {"SELECT traglast || '|' || stuetzkraft || '|' || ausladung FROM kranlastdaten"
         " WHERE idkranlast=1 AND cellx=1 AND celly=1;",
         "60|452|3", "132277|101.61|9.84"},
        {"SELECT traglast || '|' || ausladung FROM kranlastdaten WHERE idkranlast=1 AND cellx=1 AND celly=17;",
         "23|1000", "50706|1000"},
        {"SELECT sonstiges FROM kranlastdaten WHERE idkranlast=9 AND cellx=1 AND celly=6;", "scw=50;", "scw=110231;"},
        {"SELECT geschirr || '|' || traglast || '|' || hoehe FROM kranhaken WHERE id=6;", "Ball 20|20|1.2",
         "Ball 20|44092|3.94"},
        {"SELECT sonstiges FROM fuhrpark WHERE id=1;", "COLOR:65535,12632256;MASS:36;OUTRIGGER:0,0.6,0.6;",
         "COLOR:65535,12632256;MASS:79366;OUTRIGGER:0,1.97,1.97;"},
    };
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB metric;
    cSqliteDB imperial;
    // Both copies lie in one directory and are told apart by their file names alone.
    ASSERT_TRUE(metric.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"))));
    ASSERT_TRUE(imperial.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond-us.dat"))));
    for (const Case& c : cases) {
        // The SQL is added to the failure message because the loop runs all cases at one source
        // line.
        EXPECT_EQ(FirstValue(metric, Text(c.sql)), Text(c.metric)) << c.sql;
        EXPECT_EQ(FirstValue(imperial, Text(c.sql)), Text(c.imperial)) << c.sql;
    }
}

// Numeric affinity: text-looking numbers compare and sort as numbers.
TEST_F(SqliteDBTest, NumericColumnsOrderAndCompareAsNumbers)
{
    QStringList loads;
    for (const sqlite_fields& row : m_db.Query(QStringLiteral("SELECT traglast FROM kranhaken WHERE idkran=1 ORDER BY traglast;")))
        loads << row.value(u"traglast");
    // Sorted as text the order would be 32, 6, 60, since "3" comes before "6". The expected order
    // is reached only if the column compares as numbers.
    EXPECT_EQ(loads, (QStringList{QStringLiteral("6"), QStringLiteral("32"), QStringLiteral("60")}));

    // A spread stored as the text "7.20" is the number 7.2.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("UPDATE kranlast SET abstuetzbasis=? WHERE id=2;"), {QStringLiteral("7.20")}));
    // The value is bound as a real. A row that had kept the text "7.20" would not equal it,
    // because SQLite never treats a text value and a number as equal without a conversion.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kranlast WHERE idkran=1 AND abstuetzbasis=?;"), {7.2}),
              QStringLiteral("5"));
    // As text, a load such as "95" would beat "300"; the maximum is right only for numbers.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT max(traglast) FROM kranlastdaten WHERE idkranlast=7;")),
              QStringLiteral("300"));
}

// ---- rows and their text ---------------------------------------------------

TEST_F(SqliteDBTest, RowsWithNullStayAndReadAsEmptyText)
{
    // The column names of a UNION come from its first SELECT, so the NULL in the second row still
    // belongs to column t.
    const sqlite_result rows = m_db.Query(QStringLiteral(
        "SELECT 1 AS n, 'a' AS t UNION ALL SELECT 2, NULL UNION ALL SELECT 3, 'c' ORDER BY n;"));
    ASSERT_EQ(rows.size(), 3u);
    // contains() is what tells a NULL column from one that is absent, since value() gives an empty
    // text for both.
    EXPECT_TRUE(rows[1].contains(u"t"));
    // QString compares a null string and an empty one as equal, so this does not fix which of the
    // two is returned.
    EXPECT_EQ(rows[1].value(u"t"), QString());
    EXPECT_EQ(rows[2].value(u"t"), QStringLiteral("c"));

    // An aggregate without GROUP BY gives one row even when no row matches. Callers of max() must
    // therefore test the text for being empty, not the result for having no rows.
    const sqlite_result none = m_db.Query(QStringLiteral("SELECT max(id) AS id FROM kran WHERE id < 0;"));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].value(u"id"), QString());
}

TEST_F(SqliteDBTest, ValuesComeBackAsSqliteWritesThem)
{
    // One column for each kind of value: a real that keeps its ".0", an integer, non-ASCII text,
    // two columns of one name, a blob and an empty text.
    const sqlite_result rows = m_db.Query(
        Text("SELECT 50.0 AS r, 7 AS i, 'Krän Ø 10³' AS u, 1 AS d, 2 AS d, x'41' AS b, '' AS e;"));
    ASSERT_EQ(rows.size(), 1u);
    const sqlite_fields& row = rows[0];
    // Both columns named d are counted, so access by position still reaches the first of them
    // although the name finds the second.
    EXPECT_EQ(row.count(), 7);
    EXPECT_EQ(row.name(2), QStringLiteral("u"));
    EXPECT_EQ(row[u"r"], QStringLiteral("50.0"));
    EXPECT_EQ(row[u"i"], QStringLiteral("7"));
    EXPECT_EQ(row[u"u"], Text("Krän Ø 10³"));
    EXPECT_EQ(row[u"d"], QStringLiteral("2")); // the later of two equal names wins
    // The blob x'41' is read as its bytes: 0x41 is the letter A.
    EXPECT_EQ(row[u"b"], QStringLiteral("A"));
    EXPECT_EQ(row[u"e"], QString());
    EXPECT_FALSE(row.contains(u"missing"));
    EXPECT_EQ(row[u"missing"], QString());
}

TEST_F(SqliteDBTest, QueryReturnsTheRowsOfEveryStatementInOrder)
{
    // The two statements name their column differently, which shows that the rows are appended to
    // one result while each keeps the names of its own statement.
    const sqlite_result rows = m_db.Query(QStringLiteral(
        "SELECT name FROM hersteller WHERE id=1; SELECT bezeichnung AS title FROM kran WHERE id IN (2, 3) ORDER BY id;"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][u"name"], QStringLiteral("Quarnel"));
    EXPECT_EQ(rows[1][u"title"], QStringLiteral("VK 300"));
    EXPECT_EQ(rows[2][u"title"], QStringLiteral("OB 28"));
    // Code that reads a joined result has to know which statement a row came from; a name from
    // another statement is simply not there.
    EXPECT_FALSE(rows[1].contains(u"name"));
}

// ---- bound values ----------------------------------------------------------

TEST_F(SqliteDBTest, BoundValuesKeepTheirKind)
{
    // A bare placeholder has no column affinity, so typeof() reports the kind that was bound. Had
    // the values been pasted in or all bound as text, the number 5 and the text "5" would not come
    // out as integer and text. A default SqlValue is NULL.
    const sqlite_result rows = m_db.Query(
        QStringLiteral("SELECT typeof(?) AS a, typeof(?) AS b, typeof(?) AS c, typeof(?) AS d, ? AS e;"),
        {5, 2.5, QStringLiteral("5"), velmarond::SqlValue(), 2.5});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][u"a"], QStringLiteral("integer"));
    EXPECT_EQ(rows[0][u"b"], QStringLiteral("real"));
    EXPECT_EQ(rows[0][u"c"], QStringLiteral("text"));
    EXPECT_EQ(rows[0][u"d"], QStringLiteral("null"));
    EXPECT_EQ(rows[0][u"e"], QStringLiteral("2.5"));
}

TEST_F(SqliteDBTest, HostileTextIsStoredAndReadBackVerbatim)
{
    // Pasted into the statement, the leading quote and bracket would end the VALUES list and the
    // rest would run as SQL. Bound, the whole text is only a value, quotes and Ø included.
    const QString hostile = Text("x'); DROP TABLE kran; -- \"Ø\"");
    ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO hersteller(name, info) VALUES (?, ?);"), {hostile, QString()}));
    // The text serves twice, as the value searched for and as the result, so both binding and
    // reading have to keep it unchanged.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT name FROM hersteller WHERE name=?;"), {hostile}), hostile);
    EXPECT_EQ(m_db.Count(QStringLiteral("kran")), 4);
    // The four sample manufacturers plus the one inserted.
    EXPECT_EQ(m_db.Count(QStringLiteral("hersteller")), 5);
}

TEST_F(SqliteDBTest, PlaceholderCountMismatchRunsNothingAndIsLogged)
{
    // SQLite itself treats a placeholder without a value as NULL and would run the statement. The
    // wrapper has to count first, or a row with an empty wert could slip in.
    EXPECT_FALSE(m_db.Exec(QStringLiteral("INSERT INTO programm(field, wert) VALUES (?, ?);"), {QStringLiteral("only")}));
    EXPECT_FALSE(m_db.ErrorText().isEmpty());
    EXPECT_EQ(m_db.Count(QStringLiteral("programm")), 2);
    // Too many values are refused just like too few, rather than the extra ones being dropped.
    EXPECT_FALSE(m_db.Exec(QStringLiteral("INSERT INTO programm(field, wert) VALUES (?, ?);"), {"a", "b", "c"}));
    EXPECT_EQ(m_db.Count(QStringLiteral("programm")), 2);
    EXPECT_TRUE(m_db.Query(QStringLiteral("SELECT ?;"), {1, 2}).empty());
    // One line for each of the three refused calls; the Count calls in between add none.
    EXPECT_EQ(m_log.Lines().size(), 3);
}

// The kept copy of a statement answers as Query does, run after run, with
// other values, after a write, and fails as it does.
TEST_F(SqliteDBTest, QueryCachedGivesTheRowsOfQueryEveryRun)
{
    // One placeholder stands in the select list and one in the filter, so a value left over from
    // an earlier run would show either in column asked or in the set of rows.
    const QString sql = QStringLiteral("SELECT id, bezeichnung AS title, ? AS asked FROM kran WHERE id >= ? ORDER BY id;");
    // Runs the SQL both ways and compares row count, column names by position and values by name.
    // A failing ASSERT leaves only this lambda, so the later calls still run.
    const auto same = [&](const cSqliteDB::Values& values) {
        const sqlite_result expected = m_db.Query(sql, values);
        const sqlite_result cached = m_db.QueryCached(sql, values);
        ASSERT_EQ(cached.size(), expected.size());
        for (size_t i = 0; i < cached.size(); ++i) {
            ASSERT_EQ(cached[i].count(), expected[i].count());
            for (int c = 0; c < cached[i].count(); ++c) {
                EXPECT_EQ(cached[i].name(c), expected[i].name(c));
                EXPECT_EQ(cached[i][cached[i].name(c)], expected[i][expected[i].name(c)]);
            }
        }
    };
    same({QStringLiteral("a"), 1});
    same({2.5, 3});
    same({velmarond::SqlValue(), 99});
    // A write between two runs tells a kept statement from a kept result: stored rows would still
    // show the old title.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("UPDATE kran SET bezeichnung='Neu' WHERE id=3;")));
    same({QStringLiteral("b"), 2});
    // With the filter id >= 3 and the order by id, the first row is crane 3, the one just renamed.
    EXPECT_EQ(m_db.QueryCached(sql, {1, 3}).front()[u"title"], QStringLiteral("Neu"));
    EXPECT_TRUE(m_log.Lines().isEmpty());

    // The failures are one value too few, one too many and an unknown column. Each returns no rows
    // and logs one line, three in all.
    EXPECT_TRUE(m_db.QueryCached(sql, {1}).empty());
    EXPECT_TRUE(m_db.QueryCached(sql, {1, 2, 3}).empty());
    EXPECT_TRUE(m_db.QueryCached(QStringLiteral("SELECT nosuchcolumn FROM kran;"), {}).empty());
    EXPECT_EQ(m_log.Lines().size(), 3);
    // Nothing of the failed runs stays bound: the next run reads as before.
    same({QStringLiteral("c"), 4});
}

TEST_F(SqliteDBTest, CountRefusesAnythingButATableName)
{
    // The argument is a table name, not SQL. A refusal gives 0, the same answer as an empty table,
    // so the next line counts kran again to show that it is still there.
    EXPECT_EQ(m_db.Count(QStringLiteral("kran; DROP TABLE kran")), 0);
    EXPECT_EQ(m_db.Count(QStringLiteral("kran")), 4);
    EXPECT_EQ(m_db.Count(QStringLiteral("nosuchtable")), 0);
}

// ---- sequences and transactions -------------------------------------------

TEST_F(SqliteDBTest, FailingStatementStopsTheSequenceAfterTheEarlierOnes)
{
    // No transaction surrounds the sequence, so SQLite commits each statement as it finishes. The
    // first row stays, the second statement fails and the third is not reached.
    const QString sql = QStringLiteral("INSERT INTO programm(field, wert) VALUES ('first', '1');"
                                       "INSERT INTO nosuchtable VALUES (1);"
                                       "INSERT INTO programm(field, wert) VALUES ('third', '3');");
    EXPECT_FALSE(m_db.Exec(sql));
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT wert FROM programm WHERE field='first';")), QStringLiteral("1"));
    EXPECT_TRUE(m_db.Query(QStringLiteral("SELECT wert FROM programm WHERE field='third';")).empty());
    const QStringList lines = m_log.Lines();
    // Asserted because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1);
    // The line names the statement that failed, not the first of the text, and ends with SQLite's
    // own message.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("INSERT INTO nosuchtable")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("no such table: nosuchtable")));
}

TEST_F(SqliteDBTest, FailedQueryLogsItsStatementAndKeepsEarlierRows)
{
    const sqlite_result rows =
        m_db.Query(QStringLiteral("SELECT name FROM hersteller WHERE id=1; SELECT nosuchcolumn FROM kran;"));
    // The row of the first statement is returned although the second failed. A non-empty result is
    // therefore no proof of success; ErrorText tells.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][u"name"], QStringLiteral("Quarnel"));
    EXPECT_EQ(m_log.Lines().size(), 1);
    EXPECT_TRUE(m_db.ErrorText().contains(QStringLiteral("nosuchcolumn")));
}

TEST_F(SqliteDBTest, TextTransactionThatFailsIsRolledBackAndNotLeftOpen)
{
    // The failure comes before COMMIT, so the transaction opened by the text has no statement left
    // to end it. Exec has to roll it back itself.
    EXPECT_FALSE(m_db.Exec(QStringLiteral("BEGIN; INSERT INTO programm(field, wert) VALUES ('a', '1');"
                                          " INSERT INTO nosuchtable VALUES (1); COMMIT;")));
    // If that transaction were still open, this insert would join it and be lost at Close, as
    // nothing would commit it.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO programm(field, wert) VALUES ('b', '2');")));
    // Closing and opening again reads what really reached the file, not what the old connection
    // could see in a transaction.
    m_db.Close();
    ASSERT_TRUE(m_db.Open(m_file));
    EXPECT_TRUE(m_db.Query(QStringLiteral("SELECT wert FROM programm WHERE field='a';")).empty());
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT wert FROM programm WHERE field='b';")), QStringLiteral("2"));
}

TEST_F(SqliteDBTest, TransactionCommitsAllOrNothing)
{
    // Returns the success of Exec, so that calls can be chained with && inside the transaction
    // work below.
    const auto insert = [&](const char* field) {
        return m_db.Exec(QStringLiteral("INSERT INTO programm(field, wert) VALUES (?, 'x');"), {field});
    };
    // r1 is inserted, then the second statement fails and the work returns false, so r1 has to
    // vanish again.
    EXPECT_FALSE(m_db.Transaction([&] { return insert("r1") && m_db.Exec(QStringLiteral("INSERT INTO nosuchtable VALUES (1);")); }));
    // A failed statement rolls back even when the work goes on.
    EXPECT_FALSE(m_db.Transaction([&] {
        // The result is dropped on purpose: the work ends with true from insert("r2"), yet
        // Transaction must return false and r2 must not stay.
        m_db.Exec(QStringLiteral("INSERT INTO nosuchtable VALUES (1);"));
        return insert("r2");
    }));
    // A Transaction inside another is allowed, although SQLite refuses a BEGIN within a BEGIN.
    // Both rows must be there afterwards.
    EXPECT_TRUE(m_db.Transaction([&] { return insert("c1") && m_db.Transaction([&] { return insert("c2"); }); }));
    QStringList fields;
    for (const sqlite_fields& row : m_db.Query(QStringLiteral("SELECT field FROM programm ORDER BY field;")))
        fields << row[u"field"];
    // SQLite compares text by bytes here, so the capital U of Unit sorts before the small letters.
    // Unit and dbdataversion are the two sample rows; r1 and r2 are absent.
    EXPECT_EQ(fields, (QStringList{QStringLiteral("Unit"), QStringLiteral("c1"), QStringLiteral("c2"),
                                   QStringLiteral("dbdataversion")}));
}

TEST_F(SqliteDBTest, SchemaCannotBeRewrittenThroughStatements)
{
    // If the update went through, kran would be described as a table with the single column x.
    EXPECT_FALSE(m_db.Exec(QStringLiteral("PRAGMA writable_schema=ON;"
                                          " UPDATE sqlite_schema SET sql='CREATE TABLE kran(x)' WHERE name='kran';")));
    // A schema is read when a connection first needs it, so a changed one might show only after
    // opening again. The query below then needs the column bezeichnung.
    m_db.Close();
    ASSERT_TRUE(m_db.Open(m_file));
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT bezeichnung FROM kran WHERE id=1;")), QStringLiteral("QT 60-4"));
}

// ---- open, flags and closed objects ----------------------------------------

TEST(SqliteDBOpen, MissingFileSetsOpenFailedAndIsNotCreated)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    const QString missing = dir.filePath(QStringLiteral("missing.dat"));
    cSqliteDB db;
    EXPECT_FALSE(db.Open(missing));
    EXPECT_TRUE(db.OpenFailed());
    EXPECT_FALSE(db.IsOpen());
    // SQLite's default open creates a missing file, so a mistyped path would leave an empty
    // database behind.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(db.Count(QStringLiteral("kran")), 0);
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 1); // the open; a closed object logs nothing
    EXPECT_TRUE(lines[0].contains(missing));
}

TEST(SqliteDBOpen, WriteProtectedFileOpensReadOnlyAndRefusesWrites)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    const QString file = testsupport::CopySampleDatabase(dir);
    // Takes away write permission before the open, since the read-only state is expected to be
    // found while opening.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    cSqliteDB db;
    // A write-protected file is not a failed open: the call succeeds, ReadOnly is set and reading
    // works. Callers that want to write have to ask ReadOnly.
    ASSERT_TRUE(db.Open(file));
    EXPECT_TRUE(db.ReadOnly());
    EXPECT_FALSE(db.OpenFailed());
    EXPECT_EQ(db.Count(QStringLiteral("kran")), 4);
    EXPECT_FALSE(db.Exec(QStringLiteral("DELETE FROM kran;")));
    EXPECT_EQ(db.Count(QStringLiteral("kran")), 4);
    const QStringList lines = log.Lines();
    // One line for the read-only open and one for the refused DELETE.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" >>> Filename ") + file + QStringLiteral(" is readonly!")));
}

TEST(SqliteDBOpen, MemoryDatabaseLeavesTheFlagsAsTheyWere)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    // Fails first, to leave OpenFailed set before the database in memory is opened.
    EXPECT_FALSE(db.Open(dir.filePath(QStringLiteral("missing.dat"))));
    ASSERT_TRUE(db.Open(QStringLiteral(":memory:")));
    // The flag still speaks of the earlier file although a database is open now. After opening
    // ":memory:", go by the return value or IsOpen, not by OpenFailed.
    EXPECT_TRUE(db.OpenFailed());
    EXPECT_TRUE(db.Exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (1);")));
    EXPECT_EQ(db.Count(QStringLiteral("t")), 1);
    // No file was created in the directory, and the next line makes sure that ":memory:" was not
    // taken as a file name in the working directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral(":memory:")));
}

TEST(SqliteDBOpen, FileThatIsNoDatabaseFailsToOpen)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    const QString file = dir.filePath(QStringLiteral("notes.dat"));
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // 4096 bytes without the SQLite file header. sqlite3_open does not read the file yet, so Open
    // has to touch its content to notice; otherwise the error would come only with the first
    // query.
    text.write(QByteArray(4096, 'x'));
    // Flushes the bytes to disk before the database code reads them.
    text.close();
    cSqliteDB db;
    EXPECT_FALSE(db.Open(file));
    EXPECT_TRUE(db.OpenFailed());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(log.Lines().size(), 1);
}

TEST(SqliteDBOpen, DamagedFileIsReportedNotRepaired)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    const QString file = dir.filePath(QStringLiteral("damaged.dat"));
    int page = 0;
    int pageSize = 0;
    {
        // The inner scope ends this connection before the file is changed by hand; page and
        // pageSize are carried out of it.
        cSqliteDB db;
        ASSERT_TRUE(db.Create(file));
        // Fills 2000 rows and an index on them. Damage to the index can then be found by the
        // integrity check while the table's own pages stay as written.
        ASSERT_TRUE(db.Exec(QStringLiteral(
            "CREATE TABLE t(a TEXT); CREATE INDEX t_a ON t(a);"
            " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
            " INSERT INTO t SELECT printf('value %08d', i) FROM n;")));
        // The root page of the index is looked up, not assumed, as page numbers depend on how
        // SQLite lays out the file. A failed lookup gives 0, which the assertion below catches.
        page = velmarond::StrToIntDef(FirstValue(db, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name='t_a';")), 0);
        pageSize = velmarond::StrToIntDef(FirstValue(db, QStringLiteral("PRAGMA page_size;")), 0);
    }
    // Page 1 holds the file header and the schema. Overwriting it would test a file that is no
    // database, which is another case.
    ASSERT_GT(page, 1);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1: with pages of 4096 bytes, page 3 starts at (3 - 1) * 4096 =
    // 8192. The product is computed in 64 bits.
    ASSERT_TRUE(raw.seek(qint64(page - 1) * pageSize));
    raw.write(QByteArray(pageSize, '\x7f'));
    raw.close();
    // Taken after the damage and before the open, so that the comparison at the end shows what
    // opening, checking and reading did to the file.
    const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    cSqliteDB db;
    // Damage does not refuse the open: it succeeds and sets IntegrityFailed, leaving the decision
    // to the caller.
    ASSERT_TRUE(db.Open(file));
    EXPECT_TRUE(db.IntegrityFailed());
    EXPECT_EQ(FirstValue(db, QStringLiteral("SELECT count(*) FROM t;")), QStringLiteral("2000"));
    db.Close();
    const QByteArray after = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Byte for byte the same, so neither the check nor Close wrote to the file.
    EXPECT_EQ(before, after);
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().first().contains(QStringLiteral("failed the integrity check")));
}

// A crane table that is a view (or a virtual table) passes the integrity
// check but may answer without end; one that is missing makes no crane
// database either.
TEST(SqliteDBOpen, CraneDatabaseWithoutItsPlainTablesIsRefused)
{
    // Each case changes a sample copy and names the table the refusal must mention; nullptr marks
    // the unchanged copy that has to open. The last case puts a view named FLEETTREE in place of
    // fleettree: SQLite ignores case in table names, so the check must do so too.
    const struct
    {
        const char* change;
        const char* table;
    } cases[] = {
        {"", nullptr},
        {"DROP TABLE kran; CREATE VIEW kran AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
         " SELECT i AS id, i AS idhersteller, '' AS bezeichnung, 0 AS tragfaehigkeit FROM n;",
         "kran"},
        {"DROP TABLE kranlastdaten;", "kranlastdaten"},
        {"DROP TABLE kranhaken; CREATE VIRTUAL TABLE kranhaken USING rtree(id, x0, x1);", "kranhaken"},
        {"ALTER TABLE fleettree RENAME TO folders; CREATE VIEW FLEETTREE AS SELECT * FROM folders;", "fleettree"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        testsupport::ScopedErrorLog log;
        const QString file = testsupport::CopySampleDatabase(dir);
        {
            cSqliteDB db;
            ASSERT_TRUE(db.Open(file));
            // The change is made through an open without a table list, which does not ask for
            // crane tables. For the first case the text is empty, and Exec has to count that as
            // success.
            ASSERT_TRUE(db.Exec(QString::fromUtf8(c.change)));
        }
        cSqliteDB db;
        // The second argument turns on the table check; the same file opened without it above.
        const bool opened = db.Open(file, velmarond::CraneDatabaseTables());
        EXPECT_EQ(opened, c.table == nullptr) << c.change;
        EXPECT_EQ(db.IsOpen(), opened);
        // A refusal counts as a failed open and leaves no connection behind, just as with a file
        // that cannot be read.
        EXPECT_EQ(db.OpenFailed(), !opened);
        if (c.table) {
            ASSERT_FALSE(log.Lines().isEmpty());
            // The last line is the one looked at, so other lines before it do not disturb the
            // test.
            EXPECT_TRUE(log.Lines().last().contains(file)) << c.change;
            EXPECT_TRUE(log.Lines().last().contains(QString::fromUtf8(c.table))) << c.change;
        }
    }
}

// However a crafted file makes a statement run on, the statement stops at
// the time limit and fails like any other; the connection stays usable.
TEST(SqliteDBOpen, AStatementWithoutEndStopsAtTheTimeLimit)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    // One millisecond, so that the endless statements below end at once. Without a limit this test
    // would never finish.
    db.SetStatementTimeLimit(1);
    // The count yields its row only after the recursion has ended, so stopping it leaves no row at
    // all.
    EXPECT_TRUE(db.Query(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
                                        " SELECT count(*) FROM n;"))
                    .empty());
    EXPECT_TRUE(db.ErrorText().contains(QStringLiteral("interrupted")));
    // Rows are already being inserted when the limit strikes. SQLite undoes an interrupted INSERT
    // as a whole, which the count of 2 at the end confirms.
    EXPECT_FALSE(db.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
                                        " INSERT INTO programm(field, wert) SELECT 'row', i FROM n;")));
    EXPECT_EQ(log.Lines().size(), 2);
    // Puts the normal limit back first; with one millisecond the count itself might be cut off.
    db.SetStatementTimeLimit(cSqliteDB::kStatementTimeLimitMs);
    EXPECT_EQ(db.Count(QStringLiteral("programm")), 2);
}

// A crafted file's schema may compute a value of any size for every row
// read (a generated column): a crane database whose tables compute columns
// is refused when it opens. Stored values past the value limit (written by
// another program) fail to read, named in the log, and the program writes
// none.
TEST(SqliteDBOpen, ValuesAreNeverComputedNorLongerThanTheValueLimit)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    const QString computing = testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"));
    {
        cSqliteDB db;
        // Builds the table in steps: take the CREATE statement of kran, swap one column for a
        // computed one, rename the old table, create the new one, copy the other columns and drop
        // the old table.
        ASSERT_TRUE(db.Open(computing));
        // The crane table of the schema, its title made a 200 MB text a row.
        QString table = testsupport::FirstValue(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='kran';"));
        const QString title = QStringLiteral("bezeichnung TEXT NOT NULL DEFAULT ''");
        // If the wording of the schema changes, replace() would find nothing and the test would go
        // on with an ordinary table. This stops it here.
        ASSERT_TRUE(table.contains(title));
        // The precision in the format repeats the character 200000000 times. VIRTUAL means
        // computed at each read and not stored, so the file itself stays small.
        table.replace(title, QStringLiteral("bezeichnung TEXT GENERATED ALWAYS AS (printf('%.*c', 200000000, 'x')) VIRTUAL"));
        QStringList columns;
        // Read while kran is still the original table. The computed column is left out because
        // SQLite does not allow inserting into one.
        for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT name FROM pragma_table_info('kran');"))) {
            if (row.value(u"name") != QLatin1String("bezeichnung"))
                columns << row.value(u"name");
        }
        // The rename comes first to free the name kran for the new table. arg() fills both places
        // of %1 with the same column list, so names and values match by position.
        ASSERT_TRUE(db.Exec(QStringLiteral("ALTER TABLE kran RENAME TO kran_stored;") + table
                            + QStringLiteral("; INSERT INTO kran(%1) SELECT %1 FROM kran_stored; DROP TABLE kran_stored;")
                                  .arg(columns.join(QLatin1Char(',')))));
    }
    cSqliteDB db;
    // Opened with the table list, the file is refused for its schema alone, before any title is
    // computed.
    EXPECT_FALSE(db.Open(computing, velmarond::CraneDatabaseTables()));
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().contains(QStringLiteral("kran computes its column bezeichnung")))
        << log.Lines().last().toStdString();

    // A title of 2 MB, as SQLite itself lets another program write it.
    const QString storing = dir.filePath(QStringLiteral("stored.dat"));
    ASSERT_TRUE(QFile::copy(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat")), storing));
    {
        // Uses SQLite directly, because the wrapper would refuse to write a value of this size.
        sqlite3* plain = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(storing).constData(), &plain), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(plain, "UPDATE kran SET bezeichnung=printf('%.*c', 2000000, 'x') WHERE id=1;", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(plain);
    }
    // The open succeeds: the schema is in order, and an oversized stored value is noticed only
    // when its row is read.
    ASSERT_TRUE(db.Open(storing, velmarond::CraneDatabaseTables()));
    EXPECT_TRUE(db.Query(QStringLiteral("SELECT bezeichnung FROM kran WHERE id=1;")).empty());
    EXPECT_TRUE(db.ErrorText().contains(QString::number(cSqliteDB::kMaxValueBytes))) << db.ErrorText().toStdString();
    EXPECT_TRUE(log.Lines().last().contains(QString::number(cSqliteDB::kMaxValueBytes)));
    // Crane 2 still reads, so one oversized value spoils its own row and not the table or the
    // connection.
    EXPECT_FALSE(db.Query(QStringLiteral("SELECT bezeichnung FROM kran WHERE id=2;")).empty());
    // The program's own values stay within the limit; one past it is refused.
    EXPECT_TRUE(db.Exec(QStringLiteral("UPDATE kran SET sonstiges=? WHERE id=2;"),
                        {QString(cSqliteDB::kMaxValueBytes / 2, QLatin1Char('x'))}));
    // An ASCII character takes one byte in UTF-8, so this text is a single byte past the limit.
    // The accepted one above has half as many characters as the limit has bytes.
    EXPECT_FALSE(db.Exec(QStringLiteral("UPDATE kran SET sonstiges=? WHERE id=2;"),
                         {QString(cSqliteDB::kMaxValueBytes + 1, QLatin1Char('x'))}));
}

TEST(SqliteDBOpen, CreateRefusesAnExistingFile)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    const QString file = testsupport::CopySampleDatabase(dir);
    // Kept to show that the refused Create did not empty or extend the file.
    const qint64 size = QFileInfo(file).size();
    cSqliteDB db;
    EXPECT_FALSE(db.Create(file));
    EXPECT_TRUE(db.OpenFailed());
    EXPECT_EQ(QFileInfo(file).size(), size);
}

TEST(SqliteDBOpen, ClosedObjectReturnsNothingAndLogsNothing)
{
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    // Valid SQL on purpose: with an open database these calls would succeed, so the closed state
    // alone makes them fail.
    EXPECT_TRUE(db.Query(QStringLiteral("SELECT 1;")).empty());
    EXPECT_FALSE(db.Exec(QStringLiteral("SELECT 1;")));
    // The work would return true, yet the result is false, because there is no connection to
    // commit on.
    EXPECT_FALSE(db.Transaction([] { return true; }));
    db.Close();
    EXPECT_TRUE(log.Lines().isEmpty());
}

// ---- prepared statements ---------------------------------------------------

// A typed read gives what reading Query's text gives, for numbers stored as
// numbers, as number texts (the display separator included) and as words.
TEST_F(SqliteDBTest, TypedReadsGiveWhatTheTextReads)
{
    // With a comma as display separator the stored text "12,5" is a number, 12.5, to
    // StrToFloatLocale, while the texts SQLite writes use a point. Both forms have to be read.
    testsupport::ScopedDecimalSeparator comma(u',');
    // Each value is stored twice. The NUMERIC column may turn a text into a number, such as "7.20"
    // into 7.2, while x has no type and keeps what was bound.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("CREATE TABLE t(n NUMERIC, x);")));
    // Picked for the edges: doubles whose text is rounded, one in exponent form, 4294967296 (2 to
    // the 32nd, past a 32-bit int), number texts with a comma or blanks, a word, NULL and an empty
    // text.
    const velmarond::SqlValue stored[] = {12.5, 0.1 + 0.2, 1.0 / 3.0, 123456789012345678.0, 2.5e-7, 7, -3,
                                          4294967296LL, QStringLiteral("12,5"), QStringLiteral("7.20"),
                                          QStringLiteral("abc"), QStringLiteral(" 3 "), velmarond::SqlValue(),
                                          QStringLiteral("")};
    for (const velmarond::SqlValue& value : stored)
        ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO t VALUES (?, ?);"), {value, value}));
    const QString sql = QStringLiteral("SELECT n, x FROM t ORDER BY rowid;");
    const sqlite_result rows = m_db.Query(sql);
    cSqliteDB::Statement statement = m_db.Prepare(sql);
    ASSERT_TRUE(statement.IsValid());
    ASSERT_TRUE(statement.Bind({}));
    size_t i = 0;
    while (statement.Step()) {
        // Guards rows[i] below in case Step gives more rows than Query did.
        ASSERT_LT(i, rows.size());
        for (int column = 0; column < 2; ++column) {
            const QString text = rows[i].value(column);
            EXPECT_EQ(statement.Text(column), text) << i;
            EXPECT_EQ(QString::fromUtf8(statement.RawText(column)), text) << i;
            // Exact equality is intended. Number has to agree with the parsed text even where that
            // text is a rounded form of the stored double, as with 1.0 / 3.0.
            EXPECT_EQ(statement.Number(column), StrToFloatLocale(text)) << text.toStdString();
            // None of the stored values is -9, so the default shows clearly when a value does not
            // read as an integer.
            EXPECT_EQ(statement.Integer(column, -9), velmarond::StrToIntDef(text, -9)) << text.toStdString();
        }
        ++i;
    }
    EXPECT_FALSE(statement.Failed());
    // Catches a Step that ended too early; without it, fewer rows would pass unnoticed.
    EXPECT_EQ(i, rows.size());
    EXPECT_EQ(statement.ColumnIndex(u"x"), 1);
    // The -1 may be handed straight to the typed reads, as the next lines do, so an optional
    // column needs no check of its own.
    EXPECT_EQ(statement.ColumnIndex(u"missing"), -1);
    EXPECT_EQ(statement.Number(-1), 0.0);  // no such column reads as NULL
    EXPECT_EQ(statement.Integer(-1, -1), -1);
    EXPECT_STREQ(statement.RawText(-1), "");
}

TEST_F(SqliteDBTest, APreparedStatementRunsAgainWithNewValues)
{
    // The pointer belongs to the connection, and the same text gives the same pointer. Two users
    // of one text therefore share its bound values and its position; do not nest loops over the
    // same cached SQL.
    cSqliteDB::Statement* names = m_db.Cached(QStringLiteral("SELECT name FROM hersteller WHERE id=?;"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(m_db.Cached(QStringLiteral("SELECT name FROM hersteller WHERE id=?;")), names);  // kept
    ASSERT_TRUE(names->Bind({1}));
    ASSERT_TRUE(names->Step());
    EXPECT_EQ(names->Text(0), QStringLiteral("Quarnel"));
    // The id is unique, so the second Step reports the end.
    EXPECT_FALSE(names->Step());
    // The value 1 is still bound, so the row comes again. A loop has to stop at the first false;
    // calling Step once more starts over.
    EXPECT_TRUE(names->Step());  // after the last row it runs again
    // The statement still stands on a row here. SQLite refuses to bind to a running statement, so
    // Bind has to reset it first.
    ASSERT_TRUE(names->Bind({-5}));
    EXPECT_FALSE(names->Step());
    // Step returns false both at the end and on an error; Failed tells the two apart.
    EXPECT_FALSE(names->Failed());

    // The wrong number of values runs nothing and is logged.
    EXPECT_FALSE(names->Bind({1, 2}));
    EXPECT_FALSE(names->Bind({}));
    EXPECT_TRUE(m_log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("SELECT name FROM hersteller WHERE id=?;")));
}

TEST_F(SqliteDBTest, PrepareTakesOneStatementAndLogsWhatFails)
{
    // SQLite compiles the first statement and hands back the rest of the text. Accepting that
    // would drop SELECT 2 without a word, so a second statement is refused.
    EXPECT_FALSE(m_db.Prepare(QStringLiteral("SELECT 1; SELECT 2;")).IsValid());
    EXPECT_FALSE(m_db.Prepare(QStringLiteral("SELECT nothing FROM nowhere;")).IsValid());
    // SQLite reports no error for blank text and gives no statement either, so this needs a check
    // of its own.
    EXPECT_FALSE(m_db.Prepare(QStringLiteral("  ")).IsValid());
    // Prepare shows failure by an invalid Statement, Cached by a null pointer, which callers must
    // test before use.
    EXPECT_EQ(m_db.Cached(QStringLiteral("SELECT nothing FROM nowhere;")), nullptr);
    EXPECT_TRUE(m_log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("SELECT nothing FROM nowhere;")));
    // Blanks after the semicolon are no second statement.
    EXPECT_TRUE(m_db.Prepare(QStringLiteral("SELECT 1;  ")).IsValid());
}

TEST_F(SqliteDBTest, AStatementOfAClosedConnectionRunsNoMore)
{
    // Held by the test itself and not by the connection, so it outlives the Close below while
    // standing on a row.
    cSqliteDB::Statement statement = m_db.Prepare(QStringLiteral("SELECT id FROM kran ORDER BY id;"));
    ASSERT_TRUE(statement.Bind({}));
    ASSERT_TRUE(statement.Step());
    m_db.Close();
    // SQLite must not be called with a statement that is already finalized, so the object has to
    // know that its connection is gone. It reports this as a failure, not as the end of the rows.
    EXPECT_FALSE(statement.Step());
    EXPECT_TRUE(statement.Failed());
    EXPECT_FALSE(statement.Bind({}));
    ASSERT_TRUE(m_db.Open(m_file));  // nor after another open
    // The same object has the same file open again, yet the old statement belongs to the earlier
    // connection and has to be prepared anew.
    EXPECT_FALSE(statement.Step());
}

TEST(SqliteDBOpen, CheckFileJudgesAFileOnItsOwnConnection)
{
    QTemporaryDir dir;
    const QString sample = testsupport::CopySampleDatabase(dir);
    // The result has two parts: ran says whether the check took place, clean what it found. Read
    // clean only when ran is true.
    const cSqliteDB::CheckResult clean = cSqliteDB::CheckFile(sample);
    EXPECT_TRUE(clean.ran);
    EXPECT_TRUE(clean.clean);
    const cSqliteDB::CheckResult missing = cSqliteDB::CheckFile(dir.filePath(QStringLiteral("missing.dat")));
    EXPECT_FALSE(missing.ran);
    EXPECT_FALSE(missing.error.isEmpty());
    // Checking a path must not create the file, just as opening one must not.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing.dat"))));
}

} // namespace

TEST_F(SqliteDBTest, LastInsertRowIdIsTheIdOfTheRowJustWritten)
{
    // A NULL id lets SQLite choose the number, which the test cannot know beforehand and has to
    // ask for.
    ASSERT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO hersteller(id, name, info) VALUES (NULL, ?, '');"), {"New"}));
    const qint64 id = m_db.LastInsertRowId();
    // Looks the row up by the reported id, which works because the id column of hersteller holds
    // the row id.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT name FROM hersteller WHERE id=?;"), {qlonglong(id)}),
              QStringLiteral("New"));
    // A failing insert leaves it alone.
    EXPECT_FALSE(m_db.Exec(QStringLiteral("INSERT INTO nosuchtable VALUES (1);")));
    EXPECT_EQ(m_db.LastInsertRowId(), id);
}
