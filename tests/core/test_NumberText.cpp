/*
 * Checks the conversions between numbers and text: formatting by pattern, the general form with 15
 * significant digits, reading back, and the UTF-8 counterparts. Tests whose result may depend on
 * the display separator run twice through a parameterised fixture, which sets "." or "," before
 * the body starts. Tables give expected texts in storage form, with a point, and a helper turns
 * them into display form. Where tables would cover too little, random values from constant seeds
 * compare two routes to the same result, either two of the tested functions or one of them and
 * printf.
 */
#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "support/TestSupport.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using testsupport::ScopedDecimalSeparator;

// Readable failures; internal linkage, found by argument-dependent lookup.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Runs each test of the fixture under "." and under "," as display separator.
class NumberTextBoth : public ::testing::TestWithParam<QChar>
{
protected:
    NumberTextBoth() : m_sep(GetParam()) {}
    QChar Sep() const { return GetParam(); }
    // Display text of a storage text.
    QString Shown(const char* storage) const
    {
        // Replaces all points, not just the first: "1.2.3" becomes "1,2,3" under a comma, while
        // "NAN" or "7" pass unchanged.
        return QString::fromLatin1(storage).replace(QLatin1Char('.'), Sep());
    }

private:
    // A member, so that it is built before the test body and destroyed after it; gtest makes a new
    // fixture object for each run. As a local of the constructor it would end before the body
    // starts.
    ScopedDecimalSeparator m_sep;
};

// The name generator is needed because gtest accepts only letters, digits and underscores in a
// parameter's name, which rules out "." and "," themselves.
INSTANTIATE_TEST_SUITE_P(Separators, NumberTextBoth,
                         ::testing::Values(QChar(u'.'), QChar(u',')),
                         [](const auto& info) { return info.param == u'.' ? "Dot" : "Comma"; });

struct FormatCase
{
    const char* pattern;
    double value;
    const char* storage;
};

TEST_P(NumberTextBoth, FormatPatterns)
{
    // A 0 place is written even when empty, a # place only when it has a digit to show: under
    // "0.00#" 1.5 gives "1.50", and under "#.##" zero gives an empty text. Halves go away from
    // zero, so 0.5 gives 1 and -0.5 gives -1 under "0". Sections after semicolons serve negatives
    // and zeros, chosen by the rounded value: 0.0001 is zero with two decimals and takes the third
    // section.
    const FormatCase cases[] = {
        {"0.00#", 1.2345, "1.235"},  // the decimal value 1.2345, not its binary neighbour
        {"0.00#", 1.2346, "1.235"},
        {"0.00#", 1.5, "1.50"},
        {"0.00", 2.675, "2.68"},
        {"0.00", 1.005, "1.01"},
        {"0.00", -2.675, "-2.68"},
        {"0.00", -0.001, "0.00"},  // no sign on a zero
        {"0.000", 0.0, "0.000"},
        {"0.000", 12.3456789, "12.346"},
        {"0.000", 0.0005, "0.001"},
        {"0.0#", 2.5, "2.5"},
        {"0.0#", 2.0, "2.0"},
        {"0.0#", 2.999, "3.0"},
        {"0.0##", 0.125, "0.125"},
        {"0.0##", 10.1, "10.1"},
        {"0.00", 9.999, "10.00"},
        {"0.00", 123456789.125, "123456789.13"},
        {"0", 0.5, "1"},
        {"0", -0.5, "-1"},
        {"#.##", 0.5, ".5"},
        {"#.##", 0.0, ""},
        {"000", 7.0, "007"},
        {"0.00", 1e20, "100000000000000000000.00"},
        {"0.00", 1e-20, "0.00"},
        {"0.00 m", 3.14159, "3.14 m"},
        {"'Radius: '0.0' m'", 12.25, "Radius: 12.3 m"},
        {"\"#\"0.0", 1.25, "#1.3"},
        {"00-00", 1234.0, "12-34"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"0.00;(0.00)", -5.5, "(5.50)"},
        {"0.00;(0.00);'zero'", 0.0001, "zero"},
        {"0.00;(0.00);'zero'", 1.0, "1.00"},
    };
    for (const FormatCase& c : cases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(FormatFloatDot(pattern, c.value), QString::fromLatin1(c.storage))
            << c.pattern << " " << c.value;
        QString shown = FormatFloat(pattern, c.value);
        // The "#" is a placeholder that keeps the two swaps from undoing each other:
        // "1.234.567,89" becomes "1.234.567#89", then "1,234,567#89", then "1,234,567.89".
        if (Sep() == QLatin1Char(','))  // the display form swaps point and grouping
            shown.replace(QLatin1Char(','), QLatin1Char('#')).replace(QLatin1Char('.'), QLatin1Char(','))
                .replace(QLatin1Char('#'), QLatin1Char('.'));
        // Under a comma the swap above has also changed quoted text, for example the quoted "#"
        // into a point, so the result no longer fits the table. The Dot form of these patterns has
        // been compared by now.
        if (QByteArray(c.pattern).contains('\'') || QByteArray(c.pattern).contains('"'))
            continue;  // literal text is not swapped
        EXPECT_EQ(shown, QString::fromLatin1(c.storage)) << c.pattern << " " << c.value;
    }
}

// The fixed-decimals patterns the figures use, on their edges: half-way
// points of the decimal value, carries, negatives that round to zero,
// the largest and smallest magnitudes and the values beyond numbers.
TEST_P(NumberTextBoth, FixedDecimalsOnTheirEdges)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The sign follows the rounded result: -0.0049 gives "0.00" and -0.005 gives "-0.01". Near
    // 1e13 neighbouring doubles lie 2^-9 apart, about 0.002, so 9999999999999.995 is held as
    // 9999999999999.994140625; its shortest decimal text ends in .994 and rounds down to .99.
    // Infinite values and NaN give words whatever the pattern.
    const FormatCase cases[] = {
        {"0.00", 0.125, "0.13"},
        {"0.00", 0.135, "0.14"},
        {"0.00", 0.145, "0.15"},
        {"0.00", 1.115, "1.12"},
        {"0.00", 0.005, "0.01"},
        {"0.00", 0.00499999, "0.00"},
        {"0.00", -0.005, "-0.01"},
        {"0.00", -0.0049, "0.00"},
        {"0.00", -0.0, "0.00"},
        {"0.00", 99.995, "100.00"},
        {"0.00", -99.995, "-100.00"},
        {"0.0", 0.05, "0.1"},
        {"0.0", 0.95, "1.0"},
        {"0.0", -0.04, "0.0"},
        {"0.0#", 12.304, "12.3"},
        {"0.0#", 12.305, "12.31"},
        {"0.0#", -3.0, "-3.0"},
        {"0.0##", 1.0005, "1.001"},
        {"0.0##", 2.1000001, "2.1"},
        {"0.00#", -0.0004, "0.00"},
        {"0.000000", 0.0000005, "0.000001"},
        {"0.######", 1.25, "1.25"},
        {"0.##", 7.0, "7"},
        {"0.##", 0.004, "0"},
        {"0.00", 9999999999999.995, "9999999999999.99"},
        {"0.00", 12345678901234.5, "12345678901234.50"},
        {"0.00", 1e15, "1000000000000000.00"},
        {"0.00", -1e20, "-100000000000000000000.00"},
        {"0.00", -std::numeric_limits<double>::min(), "0.00"},
        {"0.00", std::nan(""), "NAN"},
        {"0.0#", inf, "INF"},
        {"0.0", -inf, "-INF"},
    };
    for (const FormatCase& c : cases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(FormatFloatDot(pattern, c.value), QString::fromLatin1(c.storage)) << c.pattern << " " << c.value;
        EXPECT_EQ(FormatFloat(pattern, c.value), Shown(c.storage)) << c.pattern << " " << c.value;
        // The overload for a Latin-1 pattern is an entry point of its own and has to agree with
        // the one for a QString.
        EXPECT_EQ(FormatFloat(QLatin1String(c.pattern), c.value), Shown(c.storage)) << c.pattern << " " << c.value;
    }
}

// A fixed-decimals pattern writes what the same pattern with its negative
// section spelled out writes: values at and beside the half-way points of
// every place, and values of every magnitude.
TEST_P(NumberTextBoth, FixedDecimalsWriteAsTheGeneralPattern)
{
    const char* const patterns[] = {"0.0", "0.00", "0.0#", "0.00#", "0.0##", "0.000", "0.##"};
    std::vector<double> values;
    std::mt19937_64 rng(3);
    std::uniform_int_distribution<long long> whole(0, 99999999);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-20, 20);
    for (int i = 0; i < 4000; ++i) {
        const double places = std::pow(10.0, 1 + i % 3);
        // Ties are built from whole numbers: 123 with 100 as places gives 123.5 / 100 = 1.235,
        // half-way for two decimals. The shift by 0 to 26 bits spreads the magnitudes; 99999999 is
        // below 2^27, so the largest shift leaves 0 or 1.
        const double halfway = (double(whole(rng) >> (i % 27)) + 0.5) / places;
        // The half-way value is above zero, so nextafter toward 0.0 and toward 1e300 gives the
        // doubles directly below and above it, which have to round in different directions.
        for (const double v : {halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e300)})
            values.insert(values.end(), {v, -v});
        values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    }
    for (const char* pattern : patterns) {
        const QString fixed = QString::fromLatin1(pattern);
        // "0.00" becomes "0.00;-0.00". The second section writes the minus as literal text, so
        // both patterns ask for the same output in two different ways.
        const QString general = fixed + QStringLiteral(";-") + fixed;
        for (const double v : values) {
            // ASSERT ends the test at the first difference; with 28000 values for each of seven
            // patterns, EXPECT could flood the log.
            ASSERT_EQ(FormatFloat(fixed, v), FormatFloat(general, v)) << pattern << " " << v;
            ASSERT_EQ(FormatFloat(QLatin1String(pattern), v), FormatFloat(general, v)) << pattern << " " << v;
        }
    }
}

TEST_P(NumberTextBoth, FormatLiteralKeepsItsText)
{
    // The quoted point in "kN.m" has to survive a comma separator, so only the number goes through
    // Shown. 2.25 is a tie for one decimal and becomes 2.3.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0' kN.m'"), 2.25), Shown("2.3") + QStringLiteral(" kN.m"));
}

TEST_P(NumberTextBoth, NonFiniteAndEmptyPattern)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatFloatDot(QStringLiteral("0.00"), std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloatDot(QStringLiteral("0.00"), -inf), QStringLiteral("-INF"));
    EXPECT_EQ(FloatToStrDot(inf), QStringLiteral("INF"));
    // An empty pattern stands for the general form here, not for an empty text.
    EXPECT_EQ(FormatFloat(QString(), 2.5), Shown("2.5"));
}

struct GeneralCase
{
    double value;
    const char* storage;
};

TEST_P(NumberTextBoth, FloatToStrGeneralFormat)
{
    // Plain notation reaches from 0.0001 to just below 1e15; outside it the text takes an exponent
    // without plus sign or leading zeros, as in "1E15" and "1E-5". The 16 digits of
    // 1234567890123456 are rounded to 15, giving "1.23456789012346E15". Negative zero loses its
    // sign.
    const GeneralCase cases[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {0.0, "0"},
        {-0.0, "0"},
        {-12.75, "-12.75"},
        {0.1 + 0.2, "0.3"},  // 15 significant digits
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e15, "1E15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1.5E-7"},
        {1e300, "1E300"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},  // shortest is exact enough here
    };
    for (const GeneralCase& c : cases) {
        EXPECT_EQ(FloatToStrDot(c.value), QString::fromLatin1(c.storage)) << c.value;
        EXPECT_EQ(FloatToStr(c.value), Shown(c.storage)) << c.value;
    }
}

struct ParseCase
{
    const char* text;
    double dotResult;    // "." as display separator
    double commaResult;  // "," as display separator
};

TEST_P(NumberTextBoth, StrToFloatLocale)
{
    // A point is read under either separator, whereas a comma counts only as the display
    // separator, so "1,5" is 0 under a point. Text that is no number gives 0 too, which a caller
    // cannot tell from a real zero; StrToFloatDef takes a fallback for that.
    const ParseCase cases[] = {
        {"", 0, 0},
        {"   ", 0, 0},
        {"abc", 0, 0},
        {"  12.5 \t", 12.5, 12.5},
        {"1.5", 1.5, 1.5},
        {"1,5", 0, 1.5},
        {"1,234.5", 0, 0},  // becomes two separators
        {"1.2.3", 0, 0},
        {"-7", -7, -7},
        {"+7", 7, 7},
        {".5", 0.5, 0.5},
        {"5.", 5, 5},
        {"-", 0, 0},
        {".", 0, 0},
        {"1e3", 1000, 1000},
        {"1.5E-7", 1.5e-7, 1.5e-7},
        {"2E+2", 200, 200},
        {"1e", 0, 0},
        {"1 000", 0, 0},
        {"0x10", 0, 0},
        {"INF", 0, 0},
        {"NAN", 0, 0},
    };
    for (const ParseCase& c : cases) {
        const double expected = Sep() == QLatin1Char('.') ? c.dotResult : c.commaResult;
        EXPECT_EQ(StrToFloatLocale(QString::fromLatin1(c.text)), expected) << '"' << c.text << '"';
    }
}

// A number beyond the range of a double is no value: as the largest double,
// a pad length "1e999" would give an endless bearing area. One too small
// reads as 0. Exponents beyond any integer type keep their sign.
TEST_P(NumberTextBoth, OutOfRangeNumbers)
{
    const double largest = std::numeric_limits<double>::max();
    // "1.79769313486232E308" lies slightly above the largest double but is that double's own
    // 15-digit text, so it is read as the largest double, also when spelt 179769313486232000E291.
    // The slightly larger 1.797693134862321E308 is out of range and gives 0. At the lower end
    // 2E-324 is less than half the smallest subnormal, about 4.94E-324, and rounds to 0.
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"1e999", 0},
        {"1E400", 0},
        {"-1E400", 0},
        {"1000E306", 0},
        {"2E9223372036854775807", 0},
        {"-2E9223372036854775807", 0},
        {"1E99999999999999999999999", 0},
        {"1E-400", 0},
        {"1E-99999", 0},
        {"1E-99999999999999999999999", 0},
        {"0.01E-9223372036854775808", 0},  // the point shift once wrapped this to the largest double
        {"0E99999999999999999999", 0},
        // The largest double, and the 15-digit text it is written as.
        {"1.7976931348623157E308", largest},
        {"1.79769313486232E308", largest},
        {"-1.79769313486232E308", -largest},
        {"0.0179769313486232E310", largest},
        {"179769313486232000E291", largest},
        {"1.797693134862321E308", 0},
        {"1.8E308", 0},
        // Subnormal numbers are read, and what rounds below them is 0.
        {"4.9E-324", std::numeric_limits<double>::denorm_min()},
        {"1E-320", 1e-320},
        {"2E-324", 0},
    };
    // The comparison uses ==, so a result of -0.0 also passes where 0 is expected.
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloatLocale(QString::fromLatin1(c.text).replace(QLatin1Char('.'), Sep())), c.value)
            << '"' << c.text << '"';
}

TEST_P(NumberTextBoth, FloatToStrDotRoundTrips)
{
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        // A mantissa near 10 with exponent 308 exceeds the largest double. The infinite product is
        // skipped below, because its text "INF" reads back as 0.
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (!std::isfinite(v))
            continue;
        const QString text = FloatToStrDot(v);
        const double back = StrToFloatLocale(text);
        // Stable under the 15-digit limit, and close to the value.
        ASSERT_EQ(FloatToStrDot(back), text) << text.toStdString();
        // Rounding to 15 digits moves a normal value by at most 5e-15 of itself, so 1e-14 leaves
        // room. The smaller values include subnormals, which hold fewer digits, so no relative
        // bound is asked of them.
        if (std::fabs(v) > 1e-300) {
            ASSERT_NEAR(back, v, std::fabs(v) * 1e-14) << text.toStdString();
        }
    }
    // Values of at most 15 significant digits come back exactly.
    std::uniform_int_distribution<long long> digits(1, 999999999999999LL);
    std::uniform_int_distribution<int> shift(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Makes texts such as "123E-7". A decimal of up to 15 significant digits survives the way
        // into a double and back to 15 digits, so the second reading has to hit the same double
        // and not just a near one.
        const QString written = QString::number(digits(rng)) + QStringLiteral("E") + QString::number(shift(rng));
        const double decimal = StrToFloatLocale(written);
        ASSERT_EQ(StrToFloatLocale(FloatToStrDot(decimal)), decimal) << written.toStdString();
    }
    EXPECT_EQ(StrToFloatLocale(FloatToStrDot(std::numeric_limits<double>::max())),
              std::numeric_limits<double>::max());
    EXPECT_EQ(StrToFloatLocale(FloatToStr(0.65)), 0.65);
}

TEST_P(NumberTextBoth, SeparatorConversions)
{
    // The two directions treat blanks differently: DecimalSeparatorToDot leaves them around the
    // number, DotToDecimalSeparator strips them.
    EXPECT_EQ(DecimalSeparatorToDot(QStringLiteral(" ") + Shown("2.5") + QStringLiteral(" ")),
              QStringLiteral(" 2.5 "));
    EXPECT_EQ(DotToDecimalSeparator(QStringLiteral("  2.5\t")), Shown("2.5"));
    // The stored text is read first and then formatted, so an empty or unreadable text counts as 0
    // and gives "0.0", and "2.50" loses its optional last zero.
    EXPECT_EQ(FormatFloatFromDB(QStringLiteral("0.0#"), QStringLiteral(" 2.50 ")), Shown("2.5"));
    EXPECT_EQ(FormatFloatFromDB(QStringLiteral("0.0#"), QString()), Shown("0.0"));
    EXPECT_EQ(FormatFloatFromDB(QStringLiteral("0.0#"), QStringLiteral("x")), Shown("0.0"));
    EXPECT_EQ(FormatFloatFromDB(QStringLiteral("0.00#"), QStringLiteral("1.2345")), Shown("1.235"));
}

TEST_P(NumberTextBoth, IsNumeric)
{
    struct Case
    {
        QString text;
        bool numeric;
    };
    // Characters are judged here, not values: "-" and "1.2.3" count as numeric although
    // StrToFloatDef refuses both. A plus sign or an exponent is not accepted, although
    // StrToFloatLocale reads them.
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("12-3"), false},
        {QStringLiteral("-"), true},
        {QStringLiteral(" 42 "), true},
        {Shown("1.2.3"), true},
        {QStringLiteral("1e5"), false},
        {QStringLiteral("+5"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text.toStdString();
    // Only the display separator counts.
    EXPECT_EQ(IsNumeric(QStringLiteral("1.5")), Sep() == QLatin1Char('.'));
    EXPECT_EQ(IsNumeric(QStringLiteral("1,5")), Sep() == QLatin1Char(','));
}

TEST(NumberText, StrToIntDef)
{
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral(" -42 "), 7), -42);
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral("+3"), 7), 3);
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral("2147483647"), 7), 2147483647);
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral("-2147483648"), 7), std::numeric_limits<int>::min());
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral("2147483648"), 7), 7);
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral("1.5"), 7), 7);
    EXPECT_EQ(velmarond::StrToIntDef(QStringLiteral("-"), 7), 7);
    EXPECT_EQ(velmarond::StrToIntDef(QString(), 7), 7);
}

// Plain decimals read as the double nearest to them, the value from_chars
// gives, whatever their length.
TEST(NumberText, DecimalsReadAsTheNearestDouble)
{
    // 9007199254740993 is 2^53 + 1, midway between two doubles; the tie goes to the even one,
    // 9007199254740992, while 9007199254740995 goes up to 9007199254740996.
    const char* const texts[] = {"0.1", "0.3", "-0.000", "0", "-0", "5.", ".5", "-.25", "123.456789012345",
                                 "9007199254740992", "9007199254740993", "9007199254740995", "1234567890123456",
                                 "12345678901234567", "0.0000000000000000000001", "0.00000000000000000000001",
                                 "1.0000000000000002", "4503599627370496.5", "0.1000000000000000055511151231257827",
                                 "79228162514264337593543950336", "2.2250738585072014", "99999999999999.99"};
    for (const char* text : texts) {
        double expected = 0.0;
        const char* const end = text + std::strlen(text);
        if (std::from_chars(text, end, expected).ptr != end)
            expected = 0.0;
        const double read = Utf8ToFloatLocale(text);
        // Compares the bits, since == would let 0.0 pass for the -0.0 that "-0" and "-0.000" give.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << '"' << text << "\": " << read;
    }
}

// UTF-8 text reads as whole number where StrToIntDef reads its QString as one.
TEST(NumberText, Utf8ToIntReadsAsStrToIntDef)
{
    // Literals such as "\xC2\xA0" "12" are split because a hex escape takes in the hex digits that
    // follow it. The list steps over both ends of the int range and holds a blank and a digit
    // outside ASCII.
    const char* const texts[] = {" -42 ", "+3", "2147483647", "-2147483648", "2147483648", "-2147483649", "1.5",
                                 "-", "+", "", "\t7\n", "0x10", "1 2", "\xC2\xA0" "12", "\xEF\xBC\x91", "99999999999",
                                 "007", "-0"};
    for (const char* text : texts) {
        int read = 7;
        const bool isNumber = velmarond::Utf8ToInt(text, read);
        EXPECT_EQ(isNumber ? read : 7, velmarond::StrToIntDef(QString::fromUtf8(text), 7)) << '"' << text << '"';
        // "\t7\n" reads as 7, the same as the fallback above, so a refusal is recognised by a
        // second fallback, 8, which is the value of none of these texts.
        EXPECT_EQ(isNumber, velmarond::StrToIntDef(QString::fromUtf8(text), 8) != 8) << '"' << text << '"';
    }
}

TEST_P(NumberTextBoth, StrToFloatDefRefusesWhatIsNoNumber)
{
    struct Case
    {
        QString text;
        double value;  // 99 is the fallback
    };
    // Stricter than StrToFloatLocale: an exponent is refused, as in "1e5", and what is no number
    // gives the caller's fallback instead of 0.
    const Case cases[] = {
        {Shown(" 12.5 "), 12.5}, {QStringLiteral("-3"), -3}, {Shown(".5"), 0.5},
        {QString(), 99},         {QStringLiteral("-"), 99},  {Shown("1.2.3"), 99},
        {QStringLiteral("1e5"), 99}, {QStringLiteral("abc"), 99},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(velmarond::StrToFloatDef(c.text, 99), c.value) << c.text.toStdString();
}

} // namespace

namespace {

// Values whose texts take every path of the storage forms.
const double kWrittenValues[] = {
    0.0, -0.0, 2.5, -12.75, 0.1 + 0.2, 1.0 / 3.0, 2.675, -2.675, 0.0005, -0.0005, 9.99951, 123456.789,
    123456789012345.0, 1234567890123456.0, 1e15, 1e17, 0.0001, 0.00001, -1.5e-7, 1e300,
    std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN()};

const char* const kWriterPatterns[] = {"0.000", "0.00", "0.0##", "0", "#,##0.00", "0.00;(0.00);'nil'", ""};

} // namespace

// The writers' UTF-8 texts are the storage texts, byte for byte.
TEST_P(NumberTextBoth, Utf8StorageTextsAreTheStorageTexts)
{
    for (const double value : kWrittenValues) {
        EXPECT_EQ(std::string(FloatToUtf8Dot(value)), FloatToStrDot(value).toStdString()) << value;
        for (const char* pattern : kWriterPatterns) {
            const QString p = QString::fromLatin1(pattern);
            EXPECT_EQ(std::string(FormatFloatUtf8Dot(p, value)), FormatFloatDot(p, value).toStdString())
                << pattern << " " << value;
        }
    }
    // Literal text that is no ASCII is written as UTF-8.
    EXPECT_STREQ(FormatFloatUtf8Dot(QStringLiteral("0.0 °"), 12.25), "12.3 \xC2\xB0");
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        // Products beyond the largest double stay in as infinities, since both functions have a
        // text for them.
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        ASSERT_EQ(std::string(FloatToUtf8Dot(v)), FloatToStrDot(v).toStdString()) << v;
        ASSERT_EQ(std::string(FormatFloatUtf8Dot(QStringLiteral("0.000"), v)),
                  FormatFloatDot(QStringLiteral("0.000"), v).toStdString())
            << v;
    }
}

// The general form's digits are the value rounded to 15 significant
// digits, as printf's "%.15g" rounds it.
TEST(NumberText, TheGeneralFormKeepsFifteenCorrectlyRoundedDigits)
{
    // Reduces a text to its significant digits: the exponent is cut off, sign, point and leading
    // zeros are passed over, and trailing zeros go last. "-1.5E-7", "-1.5e-07" and "0.0015" become
    // "15", so notation does not matter, and the comparison is about digits alone, not about
    // magnitude.
    const auto digitsOf = [](std::string text) {
        text = text.substr(0, text.find_first_of("eE"));
        std::string digits;
        for (const char c : text) {
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
                digits.push_back(c);
        }
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        return digits;
    };
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 100000; ++i) {
        double v = 0.0;
        const std::uint64_t b = bits(rng);
        // Random bit patterns spread over the exponents, which a uniform range of doubles would
        // not do. memcpy is the defined way to take bits as a double.
        std::memcpy(&v, &b, sizeof v);
        // Subnormals are left out because their texts can be shorter: the smallest is written
        // "5E-324", where printf gives 4.94065645841247e-324.
        if (!std::isfinite(v) || v == 0.0 || std::fabs(v) < std::numeric_limits<double>::min())
            continue;
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15g", v);
        ASSERT_EQ(digitsOf(FloatToUtf8Dot(v)), digitsOf(expected)) << expected;
    }
    // Values of up to 15 digits, printed shortest.
    std::uniform_int_distribution<long long> digits(1, 999999999999999LL);
    std::uniform_int_distribution<int> shift(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        // A long number with a shift near 300 overflows to infinity; both texts then have no
        // digits and compare equal as empty strings.
        const double v = std::strtod((std::to_string(digits(rng)) + "e" + std::to_string(shift(rng))).c_str(), nullptr);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15g", v);
        ASSERT_EQ(digitsOf(FloatToUtf8Dot(v)), digitsOf(expected)) << expected;
    }
    // Whole numbers on both sides of 10^15, and their fixed form.
    std::uniform_int_distribution<long long> whole(-20000000000000000LL, 20000000000000000LL);
    for (int i = 0; i < 20000; ++i) {
        // The first 2000 rounds take -1000 to 999 one by one, the others random numbers shifted
        // down by up to 49 bits to vary their length.
        const long long n = i < 2000 ? i - 1000 : whole(rng) >> (i % 50);
        const double v = double(n);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15g", v);
        ASSERT_EQ(digitsOf(FloatToUtf8Dot(v)), digitsOf(expected)) << expected;
        // Up to 2^53 the shortest text of a whole number is the number.
        if (std::llabs(n) > (1LL << 53))
            continue;
        std::snprintf(expected, sizeof expected, "%.3f", v);
        ASSERT_STREQ(FormatFloatUtf8Dot(QStringLiteral("0.000"), v), expected);
    }
}

// An attribute's UTF-8 text reads as the same text read as a QString.
TEST_P(NumberTextBoth, Utf8TextReadsAsItsQString)
{
    // Besides ordinary spellings the list holds invalid UTF-8, full-width digits, blanks outside
    // ASCII and a control character, where reading bytes could differ from reading decoded text.
    const char* const texts[] = {
        "", "   ", "abc", "  12.5 \t", "1.5", "1,5", "1,234.5", "1.2.3", "-7", "+7", ".5", "5.", "-", ".", "1e3",
        "1.5E-7", "2E+2", "1e", "1 000", "0x10", "INF", "NAN", "1e999", "-1E400", "1.79769313486232E308",
        "4.9E-324", "2E-324", "0.01E-9223372036854775808", "12.5\n", "\x01" "3", "\xC2\xA0" "12",
        "\xEF\xBC\x91\xEF\xBC\x92", "12,5\xE2\x80\xAF", "\xFF\xFE", "100000000000000000.000", "-0.001",
        "1-2", "-.5", "1e5.5", "1.5e-5-", "--1", "1e+5", "7e-400", "0.5e1", "0.1", "-0.000", "0.3",
        "123.456789012345", "9007199254740992", "9007199254740993", "1234567890123456", "12345678901234567",
        "0.0000000000000000000001", "0.00000000000000000000001", "  -3.25 ", "00000000000000000001.5", "1..5"};
    for (const char* text : texts) {
        const double expected = StrToFloatLocale(QString::fromUtf8(text));
        const double read = Utf8ToFloatLocale(text);
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << '"' << text << "\": " << read;
    }
}
