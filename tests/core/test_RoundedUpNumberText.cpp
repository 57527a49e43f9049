// A radius shown rounded up at its last shown digit: a value off a digit
// by floating noise only is that digit, any more is the next one up.
#include <gtest/gtest.h>

#include "core/RoundedUpNumberText.h"
#include "support/TestSupport.h"

namespace {

using velmarond::FormatFloatRoundedUp;

TEST(RoundedUpNumberText, ARadiusIsShownRoundedUpAtItsLastDigit)
{
    const struct
    {
        double value;
        const char* shown;
    } cases[] = {
        {3.0, "3.0"},
        {3.0000000001, "3.0"},    // noise above a digit is that digit
        {3.0 - 1e-12, "3.0"},
        {3.004, "3.01"},          // nearest would say "3.0"
        {2.999, "3.0"},
        {3.01, "3.01"},
        {3.010000002, "3.02"},    // beyond the noise
        {3.095, "3.1"},
        {0.0, "0.0"},
        {-0.001, "0.0"},          // up, as the chart look-up rounds
        {9.844, "9.85"},          // imperial: feet as metres, 9.84 ft read at 9.9
        {32.8084, "32.81"},
        {1000.0, "1000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatRoundedUp(QStringLiteral("0.0#"), c.value), QLatin1String(c.shown)) << c.value;
    testsupport::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(FormatFloatRoundedUp(QStringLiteral("0.0#"), 3.004), QStringLiteral("3,01"));
    EXPECT_EQ(FormatFloatRoundedUp(QStringLiteral("0.00"), 3.0), QStringLiteral("3,00"));
    EXPECT_EQ(FormatFloatRoundedUp(QStringLiteral("0.00"), 3.004), QStringLiteral("3,01"));
}

TEST(RoundedUpNumberText, APatternShowsTheDecimalsOfItsFirstSection)
{
    const struct
    {
        const char* pattern;
        int decimals;
    } cases[] = {{"0.0#", 2}, {"0.00", 2}, {"0.0", 1}, {"0", 0}, {"#,##0.0##", 3}, {"0.0 \"m.00\"", 1},
                 {"0.0;-0.00", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(velmarond::PatternDecimals(QLatin1String(c.pattern)), c.decimals) << c.pattern;
    EXPECT_EQ(FormatFloatRoundedUp(QStringLiteral("0"), 2.001), QStringLiteral("3"));
}

} // namespace
