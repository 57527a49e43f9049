// Reading records by position into a part's keys: what a missing item, an
// empty item and an item that is no number give under either rule.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/PartKeys.h"
#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include "CraneTestSupport.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranChassis.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using velmarond::InvalidNumber;

TEST(CraneRecord, ItemsGoToTheirKeysByPosition)
{
    struct Case
    {
        const char* record;
        InvalidNumber invalid;
        double a, b, c;  // the three keys after reading; each starts at 7
    };
    const Case cases[] = {
        {"UW:1,2.5,3.25,4", InvalidNumber::Keep, 2.5, 3.25, 4},
        {"UW:1,2.5,abc,4", InvalidNumber::Keep, 2.5, 7, 4},
        {"UW:1,2.5,abc,4", InvalidNumber::Zero, 2.5, 0, 4},
        {"UW:1,,1e1", InvalidNumber::Keep, 0, 10, 7},
        {"UW:1", InvalidNumber::Zero, 7, 7, 7},
        {"UW:1,2,5", InvalidNumber::Keep, 2, 5, 7},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const testsupport::ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.record);
            cPropertyList properties;
            const velmarond::PartKeys keys(&properties, QStringLiteral("Part."));
            for (const char* name : {"A", "B", "C"})
                keys.SetDouble(QLatin1String(name), 7);
            velmarond::ReadRecordKeys(velmarond::SplitRecord(QString::fromLatin1(c.record)), 2, keys,
                                      {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, c.invalid);
            EXPECT_DOUBLE_EQ(keys.Double(QStringLiteral("A")), c.a);
            EXPECT_DOUBLE_EQ(keys.Double(QStringLiteral("B")), c.b);
            EXPECT_DOUBLE_EQ(keys.Double(QStringLiteral("C")), c.c);
        }
    }
}

TEST(CraneRecord, OnlyTheStorageFormOfANumberIsReadAsOne)
{
    struct Case
    {
        const char* item;
        bool read;
        double value;  // the value after reading; it starts at 7
    };
    const Case cases[] = {
        {"12.5", true, 12.5}, {"+3", true, 3},     {"-.5", true, -0.5},  {"5.", true, 5},
        {"1e3", true, 1000},  {"2.5E-1", true, 0.25}, {" 8 ", true, 8}, {"", true, 0},
        {".", false, 7},      {"1.2.3", false, 7}, {"e5", false, 7},     {"1e", false, 7},
        {"1e+", false, 7},    {"--1", false, 7},   {"12a", false, 7},    {"inf", false, 7},
        {"0x10", false, 7},   {"1 5", false, 7},   {"\u0663", false, 7},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const testsupport::ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            double value = 7;
            const QStringList items{QStringLiteral("UW"), QString::fromUtf8(c.item)};
            EXPECT_EQ(velmarond::ReadRecordNumber(items, 1, value), c.read);
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(CraneRecord, TypedValuesThatWouldBreakTheRecordAreRefused)
{
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    QString text = QStringLiteral("MN:0;");
    EXPECT_TRUE(velmarond::AppendTypedRecord(text, QStringLiteral("UW"), {QStringLiteral("1"), QStringLiteral("2,5")}));
    EXPECT_EQ(text, QStringLiteral("MN:0;UW:1,2.5;"));
    EXPECT_FALSE(velmarond::AppendTypedRecord(text, QStringLiteral("UW"), {QStringLiteral("1;OW:3")}));
    EXPECT_EQ(text, QStringLiteral("MN:0;UW:1,2.5;"));
}

// A dimensions text past a limit comes only from a crafted database: the
// crane is not loaded (read in part, its geometry would be another
// crane's), at once and without splitting the text; within the limits it
// loads as always.
// Stores the dimensions of crane 1 as another program would, also past the
// program's own value limit.
void StoreDimensions(const QString& file, const QString& dimensions)
{
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &plain), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "UPDATE kran SET abmessungen=? WHERE id=1;", -1, &statement, nullptr),
              SQLITE_OK);
    const QByteArray utf8 = dimensions.toUtf8();
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(plain);
}

TEST(CraneRecord, ACraneWhoseDimensionsPassALimitIsNotLoaded)
{
    const testsupport::ScopedErrorLog log;
    struct Case
    {
        const char* name;
        QString dimensions;
        bool loads;
        QString logged;  // in the log line of a refusal
    };
    const Case cases[] = {
        // Past the database's value limit as well: the record is not read at all.
        {"3.2 MB of 640,000 records", QStringLiteral("BM:0;").repeated(640000), false,
         QString::number(cSqliteDB::kMaxValueBytes)},
        {"100,000 characters", QStringLiteral("BM:0;").repeated(20000), false,
         QString::number(velmarond::kDimensionTextCharacters.most)},
        {"more records than the limit", QStringLiteral("X;").repeated(velmarond::kDimensionTextRecords.most + 1), false,
         QString::number(velmarond::kDimensionTextRecords.most)},
        {"records up to the limit",
         QStringLiteral("MN:3.20,3.05,1.20;")
             + QStringLiteral("XX:1;").repeated(velmarond::kDimensionTextRecords.most - 1),
         true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        const QString file = testsupport::CopySampleDatabase(dir);
        StoreDimensions(file, c.dimensions);
        cSqliteDB db;
        ASSERT_TRUE(db.Open(file));
        cranetest::DefaultOptions options;
        cKran crane(nullptr, options.options);
        EXPECT_EQ(crane.LoadFromDB(db, 1), c.loads);
        if (c.loads) {
            EXPECT_DOUBLE_EQ(crane.GetChassis()->GetRotationCenter(), 3.2);
        } else {
            EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(c.logged)) << log.Lines().join('\n').toStdString();
            EXPECT_TRUE(velmarond::SplitDimensionText(c.dimensions).isEmpty());
        }
    }
}

} // namespace
