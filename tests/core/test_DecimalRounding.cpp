// The decimal roundings worked out without text give what the text gives,
// or give up; never another number.
#include <gtest/gtest.h>

#include "core/DecimalRounding.h"
#include "core/NumberText.h"
#include "support/TestSupport.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<double> ShownValues()
{
    // Ties of the shown digit as a user reads them (2.675 is "2.675"), their
    // neighbours, and values along the range.
    std::vector<double> values = {0.05, 0.15, 0.25, 2.675, 2.665, 1.005, 10.25, 10.35, 12.45, 0.004999, 0.005,
                                  99.95, 99.949999, 1e-9, 4.2e8, 3e9};
    for (const double v : std::vector<double>(values)) {
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, 1e300));
    }
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> any(0.0, 5000.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(i % 3 ? any(random) : std::round(any(random) * 1000.0) / 1000.0);
    return values;
}

TEST(DecimalRounding, RoundAsShownReadsAsFormatFloatWrites)
{
    testsupport::ScopedDecimalSeparator comma(u',');
    int answered = 0;
    for (const int decimals : {1, 2}) {
        const QString pattern = decimals == 1 ? QStringLiteral("0.0") : QStringLiteral("0.00");
        for (const double value : ShownValues()) {
            double rounded = 0.0;
            if (!velmarond::TryRoundAsShown(value, decimals, rounded))
                continue;
            ++answered;
            ASSERT_EQ(rounded, StrToFloatLocale(FormatFloat(pattern, value))) << value << " to " << decimals;
        }
    }
    EXPECT_GT(answered, 38000);  // gives up only near ties
}

TEST(DecimalRounding, RoundAsShownLeavesWhatItCannotDecide)
{
    double rounded = 0.0;
    const double outside[] = {0.0, -1.5, std::nan(""), 1e10};
    for (const double value : outside)
        EXPECT_FALSE(velmarond::TryRoundAsShown(value, 2, rounded)) << value;
    EXPECT_FALSE(velmarond::TryRoundAsShown(2.675, 2, rounded));  // beside a tie: only the text decides
    ASSERT_TRUE(velmarond::TryRoundAsShown(10.25, 1, rounded));    // on a tie: away from zero
    EXPECT_EQ(rounded, 10.3);
}

} // namespace
