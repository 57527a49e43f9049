// The outrigger base's "AS" and "OTG" records: reading by type and position,
// the editor's "AS" text, building-set records and which of them belong to
// the outrigger base value in use.
#include "UndercarriageTestSupport.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <array>

namespace {

using testsupport::ScopedDecimalSeparator;

// These tests load record text into one crane, read the outrigger base back through its getters,
// and write it out again to compare. The fixture's helpers turn the base's state into arrays and
// text lists that can be compared whole. The same crane serves every Load in a test, so a type can
// carry over from one text to the next.
class OutriggerRecords : public cranetest::LoadedCrane
{
protected:
    cKranOutriggerbase& Base() { return *crane.GetOutriggerbase(); }

    // Angle, Length1_1, Length1_2, Length2_1, Length2_2.
    std::array<double, 5> Values()
    {
        // The order is fixed whatever the type, so a value that the type doesn't use shows up as
        // 0: type 1 has no angle and starts with 0.
        return {Base().GetAngle(), Base().GetLength1_1(), Base().GetLength1_2(), Base().GetLength2_1(),
                Base().GetLength2_2()};
    }

    // The editor's texts of the current type's fields, shown as it shows them.
    QStringList EditTexts()
    {
        // The names come in the order WriteDBSection takes its texts, so the list can be passed
        // straight back. The format keeps two decimals and a third where needed: 45 gives 45 with
        // two zeros, 2.125 keeps all its digits.
        QStringList texts;
        for (const QString& name : cKranOutriggerbase::ASValueNames(Base().GetType()))
            texts << FormatFloat(QStringLiteral("0.00#"),
                                 crane.GetProperties()->GetDouble(QStringLiteral("Outriggerbase.") + name));
        return texts;
    }
};

// Takes one record without its closing semicolon and reads it without a crane, so the fields it
// lacks show the defaults of a fresh cOutrigger.
cOutrigger ReadOutrigger(const QString& record)
{
    const QStringList items = velmarond::SplitRecord(record);
    cOutrigger outrigger;
    outrigger.LoadFromDBSection(&items);
    return outrigger;
}

// Same order as the fields of an "OTG" record, so index 3 in a failure message is the thickness.
// The two styles are whole numbers and lose nothing as doubles.
std::array<double, 13> Fields(const cOutrigger& o)
{
    return {o.BaseLength,   double(o.Style), double(o.Style2), o.Thickness, o.WidthFront,
            o.WidthBack,    o.LengthLeft1,   o.LengthLeft2,    o.LengthRight1, o.LengthRight2,
            o.Height1,      o.Height2,       o.Middle};
}

TEST_F(OutriggerRecords, AnASRecordFillsTheValuesOfItsTypeByPosition)
{
    struct Case
    {
        const char* text;
        int type;
        std::array<double, 5> values;  // Angle, Length1_1, Length1_2, Length2_1, Length2_2
    };
    // Type 3 doesn't follow the getters' order: after the angle 45, the text's 1.2 goes to
    // Length1_2 and 2.5 to Length1_1. Surplus values are dropped, a blank one reads as 0, and a
    // type that is no number gives -1. Types 0 and 5 take no values at all.
    const Case cases[] = {
        {"AS:3,45,1.2,2.5,3.0;", 3, {45, 2.5, 1.2, 3.0, 0}},
        {"AS:1,3.2,1.1,3.3,1.4,9,9;", 1, {0, 3.2, 1.1, 3.3, 1.4}},
        {"AS:4,2.1,4.6,2.2,4.7;", 4, {0, 2.1, 4.6, 2.2, 4.7}},
        {"AS:2,30;", 2, {30, 0, 0, 0, 0}},
        {"AS:2,45,1.20,1.30;", 2, {45, 1.2, 1.3, 0, 0}},
        {"AS:2, ,7;", 2, {0, 7, 0, 0, 0}},
        {"AS:abc,1,2;", -1, {0, 0, 0, 0, 0}},
        {"AS:0,1,2;", 0, {0, 0, 0, 0, 0}},
        {"AS:5,1;", 5, {0, 0, 0, 0, 0}},
        {"AS:;", -1, {0, 0, 0, 0, 0}},
    };
    // The records use a point in either setting, so 1.2 must not depend on the user's decimal
    // separator.
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            Load(QString::fromLatin1(c.text));
            EXPECT_EQ(Base().GetType(), c.type);
            const std::array<double, 5> values = Values();
            for (size_t i = 0; i < values.size(); ++i)
                EXPECT_DOUBLE_EQ(values[i], c.values[i]) << "value " << i;
        }
    });
}

TEST_F(OutriggerRecords, AShortRecordLeavesTheMissingValuesAndResetKeepsTheType)
{
    Load(QStringLiteral("AS:3,45,1.2,2.5,3.0;OTG:7.5;"));
    const QStringList shortRecord = velmarond::SplitRecord(QStringLiteral("AS:2,30"));
    // Called directly, because Load would clear the old values first. Type 2 takes its second
    // value as Length1_1, which this record lacks, so the 2.5 from the type 3 record is still
    // there.
    Base().LoadFromDBSection(&shortRecord);
    EXPECT_EQ(Base().GetLength1_1(), 2.5);
    // A value that is there but no number reads as 0; a missing one stays.
    const QStringList unreadable = velmarond::SplitRecord(QStringLiteral("AS:2,x"));
    Base().LoadFromDBSection(&unreadable);
    EXPECT_EQ(Base().GetAngle(), 0.0);
    EXPECT_EQ(Base().GetLength1_1(), 2.5);

    Base().Reset();
    EXPECT_EQ(Base().GetType(), 2);
    EXPECT_EQ(Values(), (std::array<double, 5>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Base().Outriggers.empty());
    // A crane text without "AS" keeps the type of the crane read before.
    Load(QStringLiteral("UW:1,10,2.5,3,0.4;"));
    EXPECT_EQ(Base().GetType(), 2);
}

TEST_F(OutriggerRecords, AnOTGRecordAppendsOneOutriggerWithTheDefaultsForMissingFields)
{
    struct Case
    {
        const char* text;
        std::array<double, 13> fields;
    };
    // Only fields beyond the end of the record keep a default, -1 for the base length and 0.2 for
    // the thickness. The empty item between two commas counts as present and gives 0. A text such
    // as 1.2.3 is rejected whole, not read as 1.2, and a fourteenth value is ignored.
    const Case cases[] = {
        {"OTG:7.5,1", {7.5, 1, 0, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"OTG:7.125,1,2,0.3,2.1,2.2,1.1,4.5,1.2,4.6,0.9,0.4,1.5,99",
         {7.125, 1, 2, 0.3, 2.1, 2.2, 1.1, 4.5, 1.2, 4.6, 0.9, 0.4, 1.5}},
        // A value that is no number reads as 0, not as the default.
        {"OTG:x,y,1,,0.5", {0, 0, 1, 0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"OTG:7.5,1,0,abc,1.2.3", {7.5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"OTG", {-1, 0, 0, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const std::array<double, 13> fields = Fields(ReadOutrigger(QString::fromLatin1(c.text)));
            for (size_t i = 0; i < fields.size(); ++i)
                EXPECT_DOUBLE_EQ(fields[i], c.fields[i]) << "field " << i;
        }
    });
}

TEST_F(OutriggerRecords, OutriggerRecordsAreKeptInTextOrderWhateverTheType)
{
    Load(QStringLiteral("AS:1,1,2,3,4;OTG:7.5,1;OTG:5.0;OTG:7.5,2;"));
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(Base().Outriggers.size(), 3u);
    EXPECT_EQ(Base().Outriggers[0].Style, 1);
    EXPECT_EQ(Base().Outriggers[1].BaseLength, 5.0);
    EXPECT_EQ(Base().Outriggers[2].Style, 2);
}

TEST_F(OutriggerRecords, AnOutriggerIsWrittenWithThreeDecimalsAndReadBackUnchanged)
{
    // Mixes values that need the third decimal, such as 4.625, with others that must come out with
    // two, such as 2.1.
    cOutrigger turned;
    turned.BaseLength = 7.125;
    turned.Style = 1;
    turned.Thickness = 0.125;
    turned.WidthFront = 2.1;
    turned.LengthLeft2 = 4.625;
    turned.Middle = -0.5;
    struct Case
    {
        cOutrigger outrigger;
        const char* text;
    };
    const Case cases[] = {
        {cOutrigger(), "OTG:-1.00,0,0,0.20,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00;"},
        {turned, "OTG:7.125,1,0,0.125,2.10,0.00,0.00,4.625,0.00,0.00,0.00,0.00,-0.50;"},
    };
    cranetest::UnderBothSeparators([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const QString text = c.outrigger.GetDBText();
            EXPECT_EQ(text, QString::fromLatin1(c.text));
            // The closing semicolon is cut off because ReadOutrigger expects a bare record.
            EXPECT_EQ(Fields(ReadOutrigger(text.chopped(1))), Fields(c.outrigger));
        }
    });
}

TEST_F(OutriggerRecords, TheCurrentOutriggersAreThoseOfTheBaseValueInUse)
{
    Load(QStringLiteral("AS:5;OTG:7.125,1;OTG:5.00,2;OTG:7.125,3;"));
    // Its base length is the default -1, yet the case -1.0 below must not find it.
    Base().Outriggers.push_back(cOutrigger());  // added in the editor, no base value yet
    struct Case
    {
        double length;
        std::vector<int> styles;
    };
    // 7.1254 still finds the records stored as 7.125, being 0.0004 away, while 7.13 finds none.
    // Matches come in list order, here styles 1 and 3.
    const Case cases[] = {
        {7.125, {1, 3}}, {7.1254, {1, 3}}, {7.13, {}}, {5.0, {2}}, {-1.0, {}}, {0.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Base().SetLength(c.length);
        std::vector<int> styles;
        for (const cOutrigger* outrigger : Base().GetCurrentOutriggers())
            styles.push_back(outrigger->Style);
        EXPECT_EQ(styles, c.styles);
    }
}

TEST_F(OutriggerRecords, TheEditorsASTextTakesTheTextsAsTyped)
{
    Load(QStringLiteral("AS:5;OTG:7.125,1;OTG:5.00,2;"));
    ScopedDecimalSeparator comma(QLatin1Char(','));
    struct Case
    {
        int type;
        QStringList texts;
        const char* text;
        bool ok;
    };
    // Digits stay as typed apart from the comma, so 2,10 becomes 2.10 and 3 stays 3. A missing
    // fourth text leaves an empty field and a surplus one is dropped. Type 5 writes the base's own
    // outriggers instead of texts. An unknown type gives an empty text but still succeeds; a
    // semicolon or colon inside a text fails, as it would split the record.
    const Case cases[] = {
        {3, {"45", "1,2", "2,5", "3"}, "AS:3,45,1.2,2.5,3;", true},
        {1, {"2,10", "", "2,1"}, "AS:1,2.10,,2.1,;", true},
        {2, {"30", "1", "2", "ignored"}, "AS:2,30,1,2;", true},
        {0, {"1"}, "AS:0;", true},
        {5, {},
         "AS:5;OTG:7.125,1,0,0.20,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00;"
         "OTG:5.00,2,0,0.20,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00;",
         true},
        {-1, {}, "", true},
        {6, {}, "", true},
        {1, {"1;AS:0", "2", "3", "4"}, "", false},
        {4, {"1", "2:3", "3", "4"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected result, so a call that never sets the flag fails
        // the test.
        bool ok = !c.ok;
        EXPECT_EQ(Base().WriteDBSection(c.type, c.texts, &ok), QString::fromLatin1(c.text));
        EXPECT_EQ(ok, c.ok);
    }
}

TEST_F(OutriggerRecords, ARecordShownInTheEditorAndSavedReadsBackTheSame)
{
    const char* const texts[] = {
        "AS:3,45,1.2,2.5,3.0;",
        "AS:1,2.10,4.60,2.10,4.60;",
        "AS:2,45,1.20,1.20;",
        "AS:4,2.125,4.6,2.1,4.6;",
        "AS:0;",
        "AS:5;OTG:7.125,1,0,0.125,2.10,2.20,1.10,4.50,1.20,4.60,0.90,0.40,1.50;OTG:9.00,0,0,0.20,2.50,2.50,"
        "1.00,5.00,1.00,5.00,1.00,0.50,2.00;",
    };
    cranetest::UnderBothSeparators([&] {
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            Load(QString::fromLatin1(text));
            const int type = Base().GetType();
            // Copied before the second Load, which replaces the values and the outriggers in the
            // base.
            const std::array<double, 5> values = Values();
            std::vector<std::array<double, 13>> outriggers;
            for (const cOutrigger& outrigger : Base().Outriggers)
                outriggers.push_back(Fields(outrigger));

            // The argument is built completely before Load runs, so EditTexts still reads the
            // first crane.
            Load(Base().WriteDBSection(type, EditTexts()));
            EXPECT_EQ(Base().GetType(), type);
            EXPECT_EQ(Values(), values);
            std::vector<std::array<double, 13>> again;
            for (const cOutrigger& outrigger : Base().Outriggers)
                again.push_back(Fields(outrigger));
            EXPECT_EQ(again, outriggers);
        }
    });
}

} // namespace
