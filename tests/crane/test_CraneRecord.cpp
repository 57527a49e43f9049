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

#include <QTemporaryDir>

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
TEST(CraneRecord, ACraneWhoseDimensionsPassALimitIsNotLoaded)
{
    QTemporaryDir dir;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    const testsupport::ScopedErrorLog log;
    struct Case
    {
        const char* name;
        QString dimensions;
        bool loads;
        QString logged;  // in the log line of a refusal
    };
    const Case cases[] = {
        {"3.2 MB of 640,000 records", QStringLiteral("BM:0;").repeated(640000), false,
         QString::number(velmarond::kMaxDimensionTextLength)},
        {"more records than the limit", QStringLiteral("X;").repeated(velmarond::kMaxDimensionRecords + 1), false,
         QString::number(velmarond::kMaxDimensionRecords)},
        {"records up to the limit", QStringLiteral("MN:3.20,3.05,1.20;") + QStringLiteral("XX:1;").repeated(velmarond::kMaxDimensionRecords - 1),
         true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kran SET abmessungen=? WHERE id=1;"), {c.dimensions}));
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
