// The colours by the names a user reads, in the shipped English and German
// tables, and the red, green and blue of a colour without a name.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "core/ColorNames.h"
#include "core/cPropertyList.h"
#include "language/cLanguage.h"

#include <QSet>

namespace {

using velmarond::ColorDisplayName;
using velmarond::ColorNameKey;

QString Name(const cLanguage& language, TColor color)
{
    return ColorDisplayName(color, [&language](const QString& key) { return language.GetText(key); });
}

class ColorNamesTest : public ::testing::Test
{
protected:
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
};

// Every colour a colour row can name, and the word of the list's last
// entry, has its own text in both tables.
TEST_F(ColorNamesTest, EveryNamedColourHasAnEnglishAndAGermanName)
{
    QList<TColor> named = velmarond::OfferedColors();
    EXPECT_EQ(named.size(), 20);
    named << static_cast<TColor>(0xFF000005u)   // the window's background
          << static_cast<TColor>(0xFF000008u)   // the window's text
          << static_cast<TColor>(0xFF00000Fu)   // button face
          << static_cast<TColor>(0x1FFFFFFF)    // no colour
          << static_cast<TColor>(0x20000000);   // the default
    QStringList keys;
    for (TColor color : named) {
        const QString key = ColorNameKey(color);
        EXPECT_FALSE(key.isEmpty()) << std::hex << color;
        keys << key;
    }
    keys << QStringLiteral("word.color.other");
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << "one key for each colour";

    QStringList english;
    for (const QString& key : keys)
        english << language.GetText(key);
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(qPrintable(keys[i]));
        EXPECT_FALSE(english[i].isEmpty());
        EXPECT_NE(english[i], keys[i]);
        // A German text of its own, not the English one filled in.
        EXPECT_NE(language.GetText(keys[i]), english[i]);
    }
}

TEST_F(ColorNamesTest, AColourReadsByItsNameOrByItsRedGreenAndBlue)
{
    struct Case
    {
        TColor color;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {clYellow, "Yellow", "Gelb"},
        {clSilver, "Silver", "Silber"},
        {clNavy, "Navy", "Marineblau"},
        {static_cast<TColor>(0x1FFFFFFF), "No colour", "Keine Farbe"},
        // Without a name: red, green and blue (TColor keeps blue highest).
        {static_cast<TColor>(0x123456), "#563412", "#563412"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name(language, c.color), QString::fromUtf8(c.english)) << std::hex << c.color;
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    for (const Case& c : cases)
        EXPECT_EQ(Name(language, c.color), QString::fromUtf8(c.german)) << std::hex << c.color;
    // Without the user's texts every colour reads by its red, green and blue.
    EXPECT_EQ(ColorDisplayName(clYellow, {}), QStringLiteral("#FFFF00"));
}

} // namespace
