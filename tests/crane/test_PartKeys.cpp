// A part's keys: whatever the name's text is (a literal, a buffer of raw
// characters used again for another name, a made string), a read gives the
// value stored now under the prefix and that name.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "crane/core/PartKeys.h"

#include <array>
#include <cstring>

namespace {

TEST(PartKeys, AReusedBufferOfRawCharactersReadsTheNameItHoldsNow)
{
    cPropertyList properties;
    properties.SetDouble(QStringLiteral("Part.AB"), 1.5);
    properties.SetDouble(QStringLiteral("Part.CD"), 2.5);
    properties.SetDouble(QStringLiteral("Part.CDE"), 3.5);
    const velmarond::PartKeys keys(&properties, QStringLiteral("Part."));
    std::array<QChar, 3> buffer{QLatin1Char('A'), QLatin1Char('B'), QLatin1Char('E')};
    struct Case
    {
        const char* characters;
        qsizetype size;
        double value;
    };
    const Case cases[] = {{"AB", 2, 1.5}, {"CD", 2, 2.5}, {"CDE", 3, 3.5}, {"AB", 2, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        for (qsizetype i = 0; i < c.size; ++i)
            buffer[static_cast<size_t>(i)] = QLatin1Char(c.characters[i]);
        EXPECT_DOUBLE_EQ(keys.Double(QString::fromRawData(buffer.data(), c.size)), c.value);
    }
}

TEST(PartKeys, ResetNamesInABufferUsedAgainGoToTheNameItHoldsNow)
{
    cPropertyList properties;
    const velmarond::PartKeys keys(&properties, QStringLiteral("Part."));
    char buffer[] = "AB";
    for (const char* name : {"AB", "CD", "AB"}) {
        SCOPED_TRACE(name);
        std::strcpy(buffer, name);
        keys.SetDoubles({buffer, "Fixed"}, 4.5);
        EXPECT_DOUBLE_EQ(properties.GetDouble(QStringLiteral("Part.") + QLatin1String(name)), 4.5);
        keys.SetTexts({buffer, "Fixed"}, QStringLiteral("x"));
        EXPECT_EQ(properties.GetString(QStringLiteral("Part.") + QLatin1String(name)), QStringLiteral("x"));
        EXPECT_EQ(properties.GetString(QStringLiteral("Part.Fixed")), QStringLiteral("x"));
    }
    EXPECT_EQ(properties.Count(), 3);
    // A list cleared and filled again is written through the same literal.
    properties.Clear();
    keys.SetDoubles({"Fixed"}, 2.0);
    EXPECT_DOUBLE_EQ(keys.Double(QStringLiteral("Fixed")), 2.0);
}

TEST(PartKeys, NumberedValuesGoToTheirOwnKeysAndFollowTheList)
{
    cPropertyList properties;
    const velmarond::PartKeys keys(&properties, QStringLiteral("Part."));
    for (int index = 0; index <= 4; ++index)
        keys.SetNumberedDouble(QStringLiteral("Length"), index, 3, index * 10.0);
    EXPECT_FALSE(properties.Has(QStringLiteral("Part.Length0")));
    EXPECT_FALSE(properties.Has(QStringLiteral("Part.Length4")));
    for (int index = 1; index <= 3; ++index)
        EXPECT_DOUBLE_EQ(properties.GetDouble(QStringLiteral("Part.Length%1").arg(index)), index * 10.0);
    // A value written past the part's keys is what the next read gives.
    properties.SetDouble(QStringLiteral("Part.Length2"), 7.25);
    properties.SetString(QStringLiteral("Part.Length"), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(keys.NumberedDouble(QStringLiteral("Length"), 2, 3), 7.25);
    EXPECT_DOUBLE_EQ(keys.Double(QStringLiteral("Length")), 9.0);
    EXPECT_DOUBLE_EQ(keys.NumberedDouble(QStringLiteral("Length"), 4, 3), 0.0);
    properties.Clear();
    EXPECT_DOUBLE_EQ(keys.NumberedDouble(QStringLiteral("Length"), 2, 3), 0.0);
}

} // namespace
