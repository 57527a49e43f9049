// The boom's sections of the crane dimensions text: reading each section
// into the boom, writing them from the crane record editor's fields, and the
// round trip through both.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/TestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/CraneRecord.h"

#include <array>

namespace {

using cranetest::FormFields;
using testsupport::ScopedDecimalSeparator;

// Moves boom values from stored text to editor fields and back, and checks what each step keeps.
// Read hands a text's sections to one boom, EditorShowing turns the boom's values into field
// texts, and WriteData builds the text again from those fields, taking the counterweight, lattice
// and free movement sections from the boom itself. Stored numbers use a decimal point while typed
// ones follow the display separator, so several tests run under both. A read builds on what the
// boom already holds, so loops that read call Reset first. This format gives two decimals and a
// third when needed: 0.7 becomes 0.70, 0.125 stays 0.125.
const QString kNumber = QStringLiteral("0.00#");

class BoomDataText : public ::testing::Test
{
protected:
    // Adds to the boom's present state and never resets it. Tests use this to read one section
    // over another, and those that need an empty boom must call Reset themselves.
    void Read(const QString& text)
    {
        for (const QStringList& items : velmarond::SplitDimensionText(text))
            boom.ReadData(&items);
    }

    // The crane record editor's boom page as it shows the boom's values.
    FormFields EditorShowing() const
    {
        FormFields form;
        auto show = [&form](const QString& field, double value) {
            form.texts[field] = FormatFloat(kNumber, value);
        };
        show(QStringLiteral("edtBoomWidth"), boom.GetBoomWidth());
        show(QStringLiteral("edtPikeWidth"), boom.GetShortJibWidth());
        show(QStringLiteral("edtSLPosition"), boom.GetSLPosition());
        show(QStringLiteral("edtSLLength"), boom.GetSLLength());
        show(QStringLiteral("edtSLOfset"), boom.GetSLOfset());
        // The list index is the style number itself, with 0 for no variant, so it goes over
        // without conversion.
        form.indices[QStringLiteral("cbbLuffingJibType")] = boom.LJibStyle;
        // Only the fields of variant 2 are filled here, and below only those of self-erecting
        // variant 3. A round trip with another variant needs its fields added first, or the writer
        // finds no texts for it.
        show(QStringLiteral("edtLufJibStyle2_Length1"), boom.LJibValues[cKranBoom::LuffingJibLength1]);
        show(QStringLiteral("edtLufJibStyle2_Length2"), boom.LJibValues[cKranBoom::LuffingJibLength2]);
        show(QStringLiteral("edtLufJibStyle2_Angle1"), boom.LJibValues[cKranBoom::LuffingJibAngle1]);
        form.indices[QStringLiteral("cbbSelferectingMobileCranes")] = boom.SEMCStyle;
        // Field names count from 1 and the array from 0, so edtSelfMobStyle3_Length8 shows
        // SEMCValues[7]. The angle has a place of its own, not the one after the last length.
        for (int i = 1; i <= 8; ++i)
            show(QStringLiteral("edtSelfMobStyle3_Length%1").arg(i), boom.SEMCValues[static_cast<size_t>(i - 1)]);
        show(QStringLiteral("edtSelfMobStyle3_Angle1"), boom.SEMCValues[cKranBoom::SelfErectingAngle]);
        return form;
    }

    // The boom is constructed with the address of the properties and with the options, so both
    // must be declared before it: members are built in this order and destroyed in reverse.
    cranetest::DefaultOptions defaults;
    cPropertyList properties;
    cKranBoom boom{nullptr, &properties, defaults.options};
};

TEST_F(BoomDataText, DefaultBoomIsWrittenAsTheEditorShowsIt)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        boom.Reset();
        // Gives both widths explicitly, so the expected text does not depend on the option
        // defaults. The strut values are left at 0 by the Reset.
        Read(QStringLiteral("BM:0.7,0.5;"));
        bool ok = false;
        const FormFields form = EditorShowing();
        // A boom without counterweights, lattices or free movements writes no section for them,
        // while the two variant sections are still written with type 0.
        EXPECT_EQ(boom.WriteData(&form, &ok),
                  QStringLiteral("BM:0.70,0.50;SL:0.00,0.00,0.00;LJib:0;SEMC:0;"))
            << "separator " << QString(separator).toStdString();
        EXPECT_TRUE(ok);
    }
}

TEST_F(BoomDataText, WholeTextSurvivesReadingAndWritingUnderBothSeparators)
{
    // The text must already be in the writer's own form for the comparison to hold: sections in
    // its order, numbers with two decimals, and variants 2 and 3, which EditorShowing can fill.
    // The two counterweight sections also show that repeated records keep their order.
    const QString text = QStringLiteral(
        "BM:0.70,0.50;SL:1.25,2.50,0.10;LJib:2,12.00,8.00,30.00;SEMC:3,1.00,2.00,3.00,4.00,5.00,6.00,"
        "7.00,8.50,45.00;SuspendCounterweight:1,12.50,2.00,3.00,1.50;SuspendCounterweight:0;"
        "LatticeCrane:3,1#12.00#5.00#30.00,0,;FreeMovement:10.00,40.00,30.00,80.00,#FF0000,0.50;");
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        boom.Reset();
        Read(text);
        const FormFields form = EditorShowing();
        EXPECT_EQ(boom.WriteData(&form), text) << "separator " << QString(separator).toStdString();
    }
}

TEST_F(BoomDataText, ListSectionsAccumulateInTextOrderAndAResetEmptiesThem)
{
    const QString text = QStringLiteral(
        "SuspendCounterweight:1,10,1,1,1;FreeMovement:5;SuspendCounterweight:1,20,1,1,1;"
        "LatticeCrane:3,0,0,;LatticeCrane:4,0,0,;");
    // The second pass finds the lists filled by the first. If Reset left them, it would count four
    // counterweights instead of two.
    for (int reading = 0; reading < 2; ++reading) {
        boom.Reset();
        Read(text);
        ASSERT_EQ(boom.SuspendCounterweights.size(), 2u);
        EXPECT_EQ(boom.SuspendCounterweights[0].Weight, 10.0);
        EXPECT_EQ(boom.SuspendCounterweights[1].Weight, 20.0);
        ASSERT_EQ(boom.Lattices.size(), 2u);
        EXPECT_EQ(boom.Lattices[1].GetName(), QStringLiteral("4"));
        EXPECT_EQ(boom.FreeMovements.size(), 1u);
    }
}

TEST_F(BoomDataText, LuffingJibVariants)
{
    struct Case
    {
        const char* section;
        int style;
        // Places are length 1, length 2, length 3, angle 1, angle 2. Variant 2 has no third length
        // or second angle, so "2,12,8,30" puts 30 in the fourth place and leaves the 9s in the
        // third and fifth.
        std::array<double, 5> values;
    };
    // Every case reads over the values 9, 9, 9, 9, 9 of an earlier section.
    const Case cases[] = {
        {"LJib:1,1,2,3,4,5", 1, {1, 2, 3, 4, 5}},
        {"LJib:2,12,8,30", 2, {12, 8, 9, 30, 9}},
        {"LJib:2,12", 2, {12, 9, 9, 9, 9}},
        {"LJib:1,abc,2", 1, {0, 2, 9, 9, 9}},
        {"LJib:0", 0, {9, 9, 9, 9, 9}},
        {"LJib:7,1,2", 7, {9, 9, 9, 9, 9}},
        {"LJib", 0, {9, 9, 9, 9, 9}},             // no type token: no variant
        {"LJib:1.5,1,2,3,4,5", 0, {9, 9, 9, 9, 9}},  // not a whole number: no variant
    };
    for (const Case& c : cases) {
        boom.Reset();
        // Also leaves the style at 1, so a case expecting 0 shows that an unreadable type clears
        // the style, and the case with 7 that an unknown one is stored without touching the
        // values.
        Read(QStringLiteral("LJib:1,9,9,9,9,9;"));
        Read(QString::fromLatin1(c.section));
        EXPECT_EQ(boom.LJibStyle, c.style) << c.section;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(boom.LJibValues[i], c.values[i]) << c.section << " value " << i;
    }
}

TEST_F(BoomDataText, SelfErectingVariantsFillTheirPlaces)
{
    // The reads in this test follow one another without a Reset, so each expectation below depends
    // on what the earlier sections left. Thirteen lengths come first and the fourteenth number is
    // the angle.
    Read(QStringLiteral("SEMC:2,1,2,3,4,5,6,7,8,9,10,11,12,13,60;"));
    for (size_t i = 0; i < 13; ++i)
        EXPECT_EQ(boom.SEMCValues[i], double(i + 1));
    EXPECT_EQ(boom.SEMCValues[cKranBoom::SelfErectingAngle], 60.0);

    // With eight lengths the ninth number is the angle: 45 goes to the angle's place and
    // SEMCValues[8] still holds 9 from the first section.
    Read(QStringLiteral("SEMC:3,21,22,23,24,25,26,27,28,45;"));
    EXPECT_EQ(boom.SEMCStyle, 3);
    EXPECT_EQ(boom.SEMCValues[0], 21.0);
    EXPECT_EQ(boom.SEMCValues[7], 28.0);
    EXPECT_EQ(boom.SEMCValues[8], 9.0);  // lengths 9 to 13 keep what they held
    EXPECT_EQ(boom.SEMCValues[12], 13.0);
    EXPECT_EQ(boom.SEMCValues[cKranBoom::SelfErectingAngle], 45.0);

    // Ten lengths, then the angle: 40 replaces the tenth length, while the eleventh is still the
    // 11 read under variant 2.
    Read(QStringLiteral("SEMC:1,31,32,33,34,35,36,37,38,39,40,15;"));
    EXPECT_EQ(boom.SEMCValues[9], 40.0);
    EXPECT_EQ(boom.SEMCValues[10], 11.0);
    EXPECT_EQ(boom.SEMCValues[cKranBoom::SelfErectingAngle], 15.0);

    // A type without numbers selects the variant and keeps the values, so the first length is
    // still 31.
    Read(QStringLiteral("SEMC:1;"));
    EXPECT_EQ(boom.SEMCStyle, 1);
    EXPECT_EQ(boom.SEMCValues[0], 31.0);
}

TEST_F(BoomDataText, WidthsAndStrutsReadStoredNumbersWhateverTheDisplaySeparator)
{
    // Under a comma display 0.75 must still read as 0.75, because in stored text the comma
    // separates values.
    ScopedDecimalSeparator comma(QLatin1Char(','));
    Read(QStringLiteral("BM:0.75;SL:1.5,2.25,0.125;"));
    EXPECT_EQ(boom.GetBoomWidth(), 0.75);
    EXPECT_EQ(boom.GetShortJibWidth(), defaults.options.GetShortJibWidth());  // not in the section
    EXPECT_EQ(boom.GetSLPosition(), 1.5);
    EXPECT_EQ(boom.GetSLLength(), 2.25);
    EXPECT_EQ(boom.GetSLOfset(), 0.125);

    // A null section is accepted and changes nothing.
    boom.ReadData(nullptr);
    Read(QStringLiteral("UW:1,2,3;bm:9;"));  // other parts' keys, and keys differ by case
    EXPECT_EQ(boom.GetBoomWidth(), 0.75);

    // A value that is no stored number reads as 0.
    Read(QStringLiteral("BM:abc,0.4;SL:2 5;"));
    EXPECT_EQ(boom.GetBoomWidth(), 0.0);
    EXPECT_EQ(boom.GetShortJibWidth(), 0.4);
    EXPECT_EQ(boom.GetSLPosition(), 0.0);
    EXPECT_EQ(boom.GetSLLength(), 2.25);
}

// Every section kind read after one of its kind: a value that is there but
// is no number reads as 0, never as what the earlier record left; a value
// that is not there keeps it.
TEST_F(BoomDataText, ASectionAfterAnotherKeepsNoValueItCannotRead)
{
    struct Case
    {
        const char* earlier;
        const char* later;
        const char* value;
        // Lambdas without captures convert to this plain function pointer, which lets each row
        // name the value it checks.
        double (*read)(const cKranBoom&);
        double expected;
    };
    // An empty value counts as present: "SL:x,,0,5" sets the length to 0, and its fourth value is
    // ignored. 1e999 is too large for a double and also reads as 0. In the list sections the later
    // text makes a new record, so a missing value takes that record's default: the angle is 90,
    // not the 80 of the record before.
    const Case cases[] = {
        {"BM:0.7,0.4", "BM:abc,0.5", "boom width", [](const cKranBoom& b) { return b.GetBoomWidth(); }, 0},
        {"BM:0.7,0.4", "BM:abc,0.5", "short jib width", [](const cKranBoom& b) { return b.GetShortJibWidth(); }, 0.5},
        {"BM:0.7,0.4", "BM:0.8,1e999", "short jib width", [](const cKranBoom& b) { return b.GetShortJibWidth(); }, 0},
        {"SL:1.5,2.25,0.125", "SL:x,,0,5", "strut position", [](const cKranBoom& b) { return b.GetSLPosition(); }, 0},
        {"SL:1.5,2.25,0.125", "SL:x,,0,5", "strut length", [](const cKranBoom& b) { return b.GetSLLength(); }, 0},
        {"SL:1.5,2.25,0.125", "SL:1,2 5", "strut length", [](const cKranBoom& b) { return b.GetSLLength(); }, 0},
        {"SL:1.5,2.25,0.125", "SL:1,2", "strut offset", [](const cKranBoom& b) { return b.GetSLOfset(); }, 0.125},
        {"LJib:1,9,9,9,9,9", "LJib:1,abc,2", "luffing jib length 1",
         [](const cKranBoom& b) { return b.LJibValues[cKranBoom::LuffingJibLength1]; }, 0},
        {"LJib:2,12,8,30", "LJib:2,12,8,3O", "luffing jib angle 1",
         [](const cKranBoom& b) { return b.LJibValues[cKranBoom::LuffingJibAngle1]; }, 0},
        {"SEMC:3,1,2,3,4,5,6,7,8,45", "SEMC:3,1,2,x,4,5,6,7,8,45", "self-erecting length 3",
         [](const cKranBoom& b) { return b.SEMCValues[2]; }, 0},
        {"SEMC:3,1,2,3,4,5,6,7,8,45", "SEMC:3,1,2,3,4,5,6,7,8,45deg", "self-erecting angle",
         [](const cKranBoom& b) { return b.SEMCValues[cKranBoom::SelfErectingAngle]; }, 0},
        {"SuspendCounterweight:1,10,1,1,1", "SuspendCounterweight:1,12t,1,1,1", "suspended weight",
         [](const cKranBoom& b) { return b.SuspendCounterweights.back().Weight; }, 0},
        {"LatticeCrane:3,2#1#2#3#4#5,0", "LatticeCrane:4,2#1#x#3#4#5,0", "lattice main length 2",
         [](const cKranBoom& b) { return b.Lattices.back().MainValues[1]; }, 0},
        {"LatticeCrane:3,0,3#1#2#3#4", "LatticeCrane:4,0,3#1#2#3#-", "lattice jib angle 2",
         [](const cKranBoom& b) { return b.Lattices.back().JibValues[3]; }, 0},
        {"FreeMovement:10,40,30,80,#FF0000,0.5", "FreeMovement:10,abc,30,80,#FF0000,0.5", "free length to",
         [](const cKranBoom& b) { return b.FreeMovements.back().LengthTo; }, 0},
        {"FreeMovement:10,40,30,80,#FF0000,0.5", "FreeMovement:10,40,30,80,#FF0000,wide", "free width",
         [](const cKranBoom& b) { return b.FreeMovements.back().Width; }, 0},
        {"FreeMovement:10,40,30,80,#FF0000,0.5", "FreeMovement:10,40", "free angle to",
         [](const cKranBoom& b) { return b.FreeMovements.back().AngleTo; }, 90},  // its default
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            boom.Reset();
            Read(QString::fromLatin1(c.earlier));
            Read(QString::fromLatin1(c.later));
            EXPECT_EQ(c.read(boom), c.expected)
                << c.later << " after " << c.earlier << ": " << c.value << ", separator "
                << QString(separator).toStdString();
        }
    }
}

TEST_F(BoomDataText, WriterTakesTheSelectedVariantsOnly)
{
    FormFields form;
    for (const char* field : {"edtBoomWidth", "edtPikeWidth", "edtSLPosition", "edtSLLength", "edtSLOfset"})
        form.texts[QString::fromLatin1(field)] = QStringLiteral("1");
    const QString head = QStringLiteral("BM:1,1;SL:1,1,1;");
    // Fills more fields than the variants take, so a wrong count would show in the text. The
    // second luffing style's lengths start at 11 to tell them from the first's. The name "Lenth"
    // is the key the writer looks up and must stay as spelled.
    for (int i = 1; i <= 13; ++i) {
        for (int style = 1; style <= 3; ++style)
            form.texts[QStringLiteral("edtSelfMobStyle%1_Length%2").arg(style).arg(i)] = QString::number(i);
        form.texts[QStringLiteral("edtLufJibStyle1_Lenth%1").arg(i)] = QString::number(i);
        form.texts[QStringLiteral("edtLufJibStyle2_Length%1").arg(i)] = QString::number(10 + i);
    }
    for (const char* angle : {"edtLufJibStyle1_Angle1", "edtLufJibStyle1_Angle2", "edtLufJibStyle2_Angle1",
                              "edtSelfMobStyle1_Angle1", "edtSelfMobStyle2_Angle1", "edtSelfMobStyle3_Angle1"})
        form.texts[QString::fromLatin1(angle)] = QStringLiteral("45");

    struct Case
    {
        int luffingJib;
        int selfErecting;
        const char* tail;
    };
    // An index of -1, nothing selected, and one past the last variant, 3 or 4 here, are both
    // written as type 0 with no values. Typed texts go out as they are, 1 and not 1.00.
    const Case cases[] = {
        {-1, -1, "LJib:0;SEMC:0;"},
        {1, 0, "LJib:1,1,2,3,45,45;SEMC:0;"},
        {2, 0, "LJib:2,11,12,45;SEMC:0;"},
        {0, 1, "LJib:0;SEMC:1,1,2,3,4,5,6,7,8,9,10,45;"},
        {0, 2, "LJib:0;SEMC:2,1,2,3,4,5,6,7,8,9,10,11,12,13,45;"},
        {0, 3, "LJib:0;SEMC:3,1,2,3,4,5,6,7,8,45;"},
        {3, 4, "LJib:0;SEMC:0;"},
    };
    for (const Case& c : cases) {
        form.indices[QStringLiteral("cbbLuffingJibType")] = c.luffingJib;
        form.indices[QStringLiteral("cbbSelferectingMobileCranes")] = c.selfErecting;
        EXPECT_EQ(boom.WriteData(&form), head + QString::fromLatin1(c.tail)) << c.luffingJib << "/" << c.selfErecting;
    }
}

TEST_F(BoomDataText, WriterRefusesOtherFormsAndTextsThatWouldBreakTheRecords)
{
    // Starts as true so that the false afterwards must come from the writer.
    bool ok = true;
    EXPECT_EQ(boom.WriteData(nullptr, &ok), QString());
    EXPECT_FALSE(ok);
    FormFields other(FormFields::Role::LatticeDialog);
    ok = true;
    EXPECT_EQ(boom.WriteData(&other, &ok), QString());
    EXPECT_FALSE(ok);

    struct Case
    {
        QChar separator;
        const char* typed;
        const char* written;  // nullptr: refused
    };
    // Under a point display "1,5" would be stored as two values, shifting the offset; a semicolon
    // would end the section early and a colon belongs after a key. Such a text makes the whole
    // result empty.
    const Case cases[] = {
        {QLatin1Char(','), "1,5", "1.5"},
        {QLatin1Char('.'), "1.5", "1.5"},
        {QLatin1Char('.'), "1,5", nullptr},
        {QLatin1Char(','), "1;5", nullptr},
        {QLatin1Char('.'), "SL:2", nullptr},
    };
    for (const Case& c : cases) {
        ScopedDecimalSeparator scoped(c.separator);
        FormFields form;
        form.texts[QStringLiteral("edtSLLength")] = QString::fromLatin1(c.typed);
        const QString text = boom.WriteData(&form, &ok);
        if (c.written == nullptr) {
            EXPECT_FALSE(ok) << c.typed;
            EXPECT_EQ(text, QString()) << c.typed;
        } else {
            EXPECT_TRUE(ok) << c.typed;
            // Fields without a text are written as empty values that keep their commas, so the
            // length stays second in its section. Only the start is compared, leaving the variant
            // sections to the other tests.
            EXPECT_TRUE(text.startsWith(QStringLiteral("BM:,;SL:,") + QString::fromLatin1(c.written) + QStringLiteral(",;")))
                << text.toStdString();
        }
    }
}

} // namespace
