// Deleting a crane record on a copy of the sample database, with the order
// of the deletes logged by triggers.
#include <gtest/gtest.h>

#include "files/ExchangeTestSupport.h"

#include "files/CraneRecordDeletion.h"

#include <QTemporaryDir>

namespace {

// Gives each test its own copy of the sample database, so a delete in one test cannot reach
// another. Members are destroyed in reverse order, so db goes before dir removes the folder that
// holds its file.
class CraneRecordDeletionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir))); }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
};

TEST_F(CraneRecordDeletionTest, ChartsWithTheirRowsThenHooksThenTheCrane)
{
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TEMP TABLE deleted(what TEXT);")));
    // Each pair names a table and the column whose old value is logged: chart 13 going from
    // kranlast writes "kranlast 13", while its detail rows log the chart they belong to.
    for (const auto& [table, key] : {std::pair{"teleskopzustand", "idkranlast"}, {"kranlastdaten", "idkranlast"},
                                     {"kranlast", "id"}, {"kranhaken", "idkran"}, {"kran", "id"}}) {
        ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TEMP TRIGGER log_%1 AFTER DELETE ON %1 BEGIN"
                                           " INSERT INTO deleted VALUES ('%1 ' || old.%2); END;")
                                .arg(QLatin1String(table), QLatin1String(key))));
    }
    const QStringList others = testsupport::CraneRows(db, 1) + testsupport::CraneRows(db, 2);
    const QString fleet = testsupport::FirstValue(db, QStringLiteral("SELECT group_concat(idkran) FROM fuhrpark;"));
    const int makers = db.Count(QStringLiteral("hersteller"));

    ASSERT_TRUE(CraneRecordDeletion::DeleteFromDB(db, 3));
    QStringList order;
    // A trigger fires once per deleted row, so a chart with many rows logs the same text many
    // times. Equal neighbours are folded into one entry, which checks the order without depending
    // on row counts.
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT what FROM deleted ORDER BY rowid;"))) {
        if (order.isEmpty() || order.last() != row.value(0))
            order << row.value(0);
    }
    EXPECT_EQ(order, (QStringList{"teleskopzustand 13", "kranlastdaten 13", "kranlast 13", "teleskopzustand 14",
                                  "kranlastdaten 14", "kranlast 14", "teleskopzustand 15", "kranlastdaten 15",
                                  "kranlast 15", "kranhaken 3", "kran 3"}));
    EXPECT_TRUE(testsupport::CraneRows(db, 3).isEmpty());
    EXPECT_EQ(testsupport::CraneRows(db, 1) + testsupport::CraneRows(db, 2), others);
    EXPECT_EQ(testsupport::FirstValue(db, QStringLiteral("SELECT group_concat(idkran) FROM fuhrpark;")), fleet);
    EXPECT_EQ(db.Count(QStringLiteral("hersteller")), makers);
}

TEST_F(CraneRecordDeletionTest, AFailingDeleteLeavesTheWholeRecord)
{
    // Hooks are deleted after the charts, so the charts of crane 3 are already gone when this
    // trigger fires. ABORT undoes only its own statement; the equal rows below therefore need the
    // earlier deletes rolled back too.
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TEMP TRIGGER stop BEFORE DELETE ON kranhaken BEGIN SELECT RAISE(ABORT, 'stop'); END;")));
    const QStringList before = testsupport::AllRows(db);
    EXPECT_FALSE(CraneRecordDeletion::DeleteFromDB(db, 3));
    EXPECT_EQ(testsupport::AllRows(db), before);
}

} // namespace
