// Reading records by position into a part's keys: what a missing item, an
// empty item and an item that is no number give under either rule.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/PartKeys.h"
#include "support/TestSupport.h"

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

} // namespace
