// The crane database information of a sample copy, and its compaction,
// which leaves a read-only file alone.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "db/DatabaseInfo.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"
#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Compares the information lines of a crane database with counts taken directly by SQL, and checks
// that compaction frees unused pages but refuses a connection that cannot write. The fixture only
// prepares a copied file, a language and an error log. Each test opens its own connections,
// because the compaction test has to close the file, change its permissions and open it again.
class DatabaseInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = testsupport::CopySampleDatabase(dir);
        ASSERT_FALSE(file.isEmpty());
    }

    static int Value(cSqliteDB& db, const QString& sql) { return testsupport::FirstValue(db, sql).toInt(); }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    QString file;
    cPropertyList config;
    // Built from the address of config, so config must stay declared above it.
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
};

TEST_F(DatabaseInfoTest, ListsTheLibraryVersionAndSevenTableCounts)
{
    cSqliteDB db;
    ASSERT_TRUE(db.Open(file));
    const QStringList lines = velmarond::DatabaseInfoLines(db, language);
    // Four head lines and seven tables make 11. The assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("DB-Version: ") + QString::fromLatin1(sqlite3_libversion()));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], language.GetText(QStringLiteral("word.count")));
    EXPECT_EQ(lines[3], QString(38, QLatin1Char('-')));
    const std::pair<const char*, QString> tables[] = {
        {"hersteller", language.GetText(QStringLiteral("word.manufacturer"))},
        {"kran", language.GetText(QStringLiteral("word.cranes"))},
        {"kranlast", language.GetText(QStringLiteral("word.loadcharts"))},
        {"teleskopzustand", language.GetText(QStringLiteral("word.telescope"))},
        {"kranlastdaten", language.GetText(QStringLiteral("word.loadcharts")) + QStringLiteral(" 2")},
        {"fuhrpark", language.GetText(QStringLiteral("word.favorite"))},
        {"kranhaken", language.GetText(QStringLiteral("word.hook"))},
    };
    int line = 4;
    for (const auto& [table, text] : tables) {
        const int count = Value(db, QStringLiteral("SELECT count(*) AS n FROM %1;").arg(QLatin1String(table)));
        EXPECT_EQ(lines[line++], QString::number(count) + QStringLiteral(" - ") + text) << table;
    }
    // Index 5 is the second table, kran. The text before the first space is its count.
    EXPECT_GT(lines[5].section(QLatin1Char(' '), 0, 0).toInt(), 0);  // the sample has cranes
}

TEST_F(DatabaseInfoTest, CompactingFreesThePagesOfDeletedRows)
{
    {
        // The inner block ends this connection before the file is made read-only and opened again.
        cSqliteDB db;
        ASSERT_TRUE(db.Open(file));
        // Writes 2000 rows of 500 characters, about 1 MB, then drops the table. Its pages stay in
        // the file as free pages, which gives the compaction something to remove.
        ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE scratch(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                           "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO scratch SELECT "
                                           "printf('%0500d', i) FROM n; DROP TABLE scratch;")));
        ASSERT_GT(Value(db, QStringLiteral("SELECT freelist_count AS n FROM pragma_freelist_count;")), 0);
        const int cranes = db.Count(QStringLiteral("kran"));
        EXPECT_TRUE(velmarond::CompactDatabase(db));
        EXPECT_EQ(Value(db, QStringLiteral("SELECT freelist_count AS n FROM pragma_freelist_count;")), 0);
        EXPECT_EQ(db.Count(QStringLiteral("kran")), cranes);
        // The connection must come out of the compaction with its usual statement time limit.
        EXPECT_EQ(db.StatementTimeLimit(), cSqliteDB::kStatementTimeLimitMs);
    }
    const auto read = [this]() {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = read();
    cSqliteDB readOnly;
    ASSERT_TRUE(readOnly.Open(file));
    ASSERT_TRUE(readOnly.ReadOnly());
    EXPECT_FALSE(velmarond::CompactDatabase(readOnly));
    // Closed before the comparison, so that a write made on closing would show as well.
    readOnly.Close();
    EXPECT_EQ(read(), before);
    cSqliteDB closed;
    EXPECT_FALSE(velmarond::CompactDatabase(closed));
}

} // namespace
