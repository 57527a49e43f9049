// The configuration code tables with the shipped English language table:
// texts and angles of every code family, the reverse look-ups and the
// choice lists.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "language/cLanguage.h"
#include "core/cPropertyList.h"
#include "crane/boom/ConfigurationCodes.h"

namespace {

// Checks the functions that turn stored configuration codes into display texts and back, and those
// that fill the choice lists. The expected words are fetched by key from the same cLanguage object
// the functions receive, so the tests fix which key belongs to a code and not the English wording.
// Texts written out here, such as "Y" or "Wing-Lift", are expected literally. The lists differ in
// kind: boom types, add-ons and working areas are listed as codes, operation modes and standards
// as texts.
const QString kDegree = QStringLiteral("\u00B0");

class ConfigurationCodes : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so a table that did not load
    // is reported once and not as a row of wrong texts.
    void SetUp() override { ASSERT_TRUE(language.IsLoaded()) << language.GetErrorText().toStdString(); }

    QString Text(const char* key) const { return language.GetText(QString::fromLatin1(key)); }

    // Must stay declared before language, whose initialiser takes its address: members are
    // constructed in the order of declaration.
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
};

TEST_F(ConfigurationCodes, BoomTypesShowTheirWordsAndOtherCodesTheirNumber)
{
    const std::pair<int, const char*> known[] = {
        {0, "word.mainboom"},        {10, "word.boom.extension"},
        {11, "word.foldingboomextension"}, {12, "word.doublefoldingboomextension"},
        {15, "word.telescopicboomextension"}, {20, "word.hydraulicjibunderload"},
        {21, "word.hydraulicboomextension"}, {30, "word.jib"},
        {31, "word.jibhydraulic"},   {40, "word.luffingjib"},
        {50, "word.shortjib"},       {51, "word.shortjibfixedhook"},
        {60, "word.selferectingmobilecranes"}, {100, "word.freemovement"},
    };
    for (const auto& [code, key] : known) {
        // Without this check a missing key could pass unnoticed, with an empty text on both sides
        // of the next comparison.
        EXPECT_FALSE(Text(key).isEmpty()) << key;
        EXPECT_EQ(BoomTypeGetTextFromValue(code, language), Text(key)) << code;
        // The way back works only while no two boom types share a word in the language table.
        EXPECT_EQ(BoomTypeGetValueFromText(Text(key), language), code) << key;
    }
    // 13 lies in a gap of the table, between 12 and 15.
    EXPECT_EQ(BoomTypeGetTextFromValue(13, language), QStringLiteral("13"));
    EXPECT_EQ(BoomTypeGetTextFromValue(-1, language), QStringLiteral("-1"));
    // The reverse look-up respects case and takes words only. Even "40", the number of a known
    // type, gives -1, so the number shown for an unknown code does not lead back to it.
    EXPECT_EQ(BoomTypeGetValueFromText(Text("word.luffingjib").toUpper(), language), -1);
    EXPECT_EQ(BoomTypeGetValueFromText(QStringLiteral("40"), language), -1);

    // The old entry has to be gone afterwards: the fill function replaces the list and does not
    // append to it.
    QStringList list{QStringLiteral("old")};
    FillBoomTypeList(list);
    EXPECT_EQ(list.join(QLatin1Char(' ')), QStringLiteral("0 10 11 12 15 20 21 30 31 40 50 51 60 100"));
}

TEST_F(ConfigurationCodes, AddOnsShowTheirTextAndStandForTheirAngle)
{
    const QString ssl = Text("word.ssl");
    struct Case
    {
        int code;
        QString text;
        double angle;
    };
    // Codes from -10 down carry a family in their first two digits and an angle in the last three:
    // -20045 is family 20 at 45 degrees. The angle is read even when the family is unknown, as for
    // -60045, whose text stays the number. Codes 12 to 16 likewise have an angle but no words. -1
    // stands for no angle, which differs from an angle of 0.
    const Case cases[] = {
        {0, QStringLiteral(" "), -1},
        {1, Text("word.sl"), 0},
        {2, ssl, 0},
        {3, QStringLiteral("0") + kDegree + QStringLiteral(" ") + ssl, 0},
        {4, QStringLiteral("30") + kDegree + QStringLiteral(" ") + ssl, 30},
        {5, QStringLiteral("60") + kDegree + QStringLiteral(" ") + ssl, 60},
        {6, QStringLiteral("Y"), 0},
        {7, QStringLiteral("0") + kDegree + QStringLiteral(" Y"), 0},
        {8, QStringLiteral("10") + kDegree + QStringLiteral(" Y"), 10},
        {9, QStringLiteral("15") + kDegree + QStringLiteral(" Y"), 15},
        {10, QStringLiteral("42") + kDegree + QStringLiteral(" Y"), 42},
        {11, QStringLiteral("Wing-Lift"), 0},
        {12, QStringLiteral("12"), 38},
        {13, QStringLiteral("13"), 20},
        {14, QStringLiteral("14"), 28},
        {15, QStringLiteral("15"), 25},
        {16, QStringLiteral("16"), 45},
        {17, QStringLiteral("17"), -1},
        {-1, QStringLiteral("-1"), -1},
        {-10, QStringLiteral("SL"), 0},
        {-100, QStringLiteral("SL"), 0},
        {-10030, QStringLiteral("30") + kDegree + QStringLiteral(" SL"), 30},
        {-20045, QStringLiteral("45") + kDegree + QStringLiteral(" SSL"), 45},
        {-30, QStringLiteral("Y"), 0},
        {-40010, QStringLiteral("10") + kDegree + QStringLiteral(" Wing-Lift"), 10},
        {-50, QStringLiteral("Power-Brace"), 0},
        {-7, QStringLiteral("-7"), 0},
        {-60045, QStringLiteral("-60045"), 45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddOnGetTextFromValue(c.code, language), c.text) << c.code;
        EXPECT_EQ(velmarond::AddOnGetAngleFromValue(c.code), c.angle) << c.code;
    }
    QStringList list;
    FillAddOnList(list);
    // The families appear without angles, and 12 to 16 are not offered although they have an
    // angle.
    EXPECT_EQ(list.join(QLatin1Char(' ')), QStringLiteral("-50 -40 -30 -20 -10 0 1 2 3 4 5 6 7 8 9 10 11"));
}

TEST_F(ConfigurationCodes, OperationModesBothWays)
{
    // The stored form is a text, not a number: seven modes are digits, and one is a phrase.
    const std::pair<const char*, const char*> modes[] = {
        {"0", "word.boomlocked"}, {"1", "word.unlockedextenting"}, {"2", "word.unlockedretracting"},
        {"3", "word.heavy"},      {"4", "word.light"},             {"5", "word.normal"},
        {"6", "word.telescopableloads"}, {"rigging counterweight", "word.rigging.counterweight"},
    };
    for (const auto& [stored, key] : modes) {
        EXPECT_EQ(OperationModeGetTextFromValue(QString::fromLatin1(stored), language), Text(key)) << stored;
        EXPECT_EQ(OperationModeGetValueFromText(Text(key), language), QString::fromLatin1(stored)) << key;
    }
    // What neither direction knows comes back unchanged, so a mode outside the table survives
    // being shown and stored again.
    EXPECT_EQ(OperationModeGetTextFromValue(QStringLiteral("7"), language), QStringLiteral("7"));
    EXPECT_EQ(OperationModeGetValueFromText(Text("word.heavy") + QStringLiteral(" "), language), QStringLiteral("3"));
    // Only the digit modes are compared without blanks.
    const QString rigging = Text("word.rigging.counterweight") + QStringLiteral(" ");
    // The trailing blank keeps the phrase from matching, so the text is returned as unknown, blank
    // included.
    EXPECT_EQ(OperationModeGetValueFromText(rigging, language), rigging);
    EXPECT_EQ(OperationModeGetValueFromText(QStringLiteral("Custom"), language), QStringLiteral("Custom"));

    QStringList list;
    FillOperationModeList(list, language);
    // Modes 0 to 2 can be shown and read back but are not offered for choice.
    EXPECT_EQ(list, (QStringList{Text("word.heavy"), Text("word.light"), Text("word.normal"),
                                 Text("word.telescopableloads"), Text("word.rigging.counterweight")}));
}

TEST_F(ConfigurationCodes, WorkingAreasWithTheirSlewingAngles)
{
    const QString rear = Text("word.overrear");
    const QString front = Text("word.overfront");
    const QString both = Text("word.overrearfront");
    const QString pm = QStringLiteral("\u00B1");
    // Below -9 the first two digits are the area, followed by groups of three digits for the
    // angles: -10045 is the rear with 45, -30030060 is both areas with 30 and 60. An incomplete
    // group is treated differently by area: -1004 still shows the rear without an angle, while
    // -3000 falls back to its number.
    const std::pair<int, QString> cases[] = {
        {0, QStringLiteral("360") + kDegree},
        {1, rear},
        {2, front},
        {3, both},
        {4, QStringLiteral("270") + kDegree + QStringLiteral(" ") + rear},
        {5, QStringLiteral("90") + kDegree + QStringLiteral(" ") + front},
        {6, QStringLiteral("180") + kDegree + QStringLiteral(" ") + rear},
        {7, QStringLiteral("7")},
        {-1, QStringLiteral("-1")},
        {-10, rear},
        {-10045, pm + QStringLiteral("45") + kDegree + QStringLiteral(" ") + rear},
        {-1004, rear},
        {-20, front},
        {-20100, pm + QStringLiteral("100") + kDegree + QStringLiteral(" ") + front},
        {-30, both},
        {-30030060, pm + QStringLiteral("30/") + pm + QStringLiteral("60") + kDegree + QStringLiteral(" ") + both},
        {-3000, QStringLiteral("-3000")},
        {-40, QStringLiteral("-40")},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(WorkingAreaGetTextFromValue(code, language), text) << code;

    QStringList list;
    FillWorkingAreaList(list);
    EXPECT_EQ(list.join(QLatin1Char(' ')), QStringLiteral("-30 -20 -10 0 1 2 3 4 5 6"));
}

// Needs no language table, so it stands outside the fixture: the names are the same in every
// language.
TEST(LoadChartStandards, AreListedInTheirFixedOrder)
{
    QStringList list{QStringLiteral("old")};
    FillStandardList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("DIN/ISO/EN"), QStringLiteral("DIN/ISO"), QStringLiteral("DIN 15019"),
                                 QStringLiteral("EN 13000"), QStringLiteral("75% DIN/ISO"), QStringLiteral("SAE"),
                                 QStringLiteral("SAE J765"), QStringLiteral("ASME"), QStringLiteral("85%"),
                                 QStringLiteral("66 2/3")}));
}

} // namespace
