/*
 * Checks the arithmetic helpers that give a defined result where the plain operation would give
 * NaN or be undefined, and the trigonometry in degrees. Results are compared exactly where a
 * fallback value or the last digit matters.
 */
#include <gtest/gtest.h>

#include "core/DegreeMath.h"

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DegreeMath, GuardedArithmetic)
{
    EXPECT_EQ(SafeSqrt(-4), 0.0);
    EXPECT_EQ(SafeSqrt(0), 0.0);
    EXPECT_EQ(SafeSqrt(kNaN), 0.0);
    EXPECT_EQ(SafeSqrt(9), 3.0);
    EXPECT_EQ(Negate(-2), 2.0);
    EXPECT_EQ(Negate(2), -2.0);
    // -0.0 compares equal to 0.0, so the sign bit has to be looked at to see that zero stays
    // positive.
    EXPECT_FALSE(std::signbit(Negate(0.0)));
    EXPECT_FALSE(std::signbit(Negate(-0.0)));
}

TEST(DegreeMath, TruncToIntIsDefinedForEveryDouble)
{
    EXPECT_EQ(velmarond::TruncToInt(-7.9), -7);
    EXPECT_EQ(velmarond::TruncToInt(7.9), 7);
    EXPECT_EQ(velmarond::TruncToInt(kNaN), 0);
    EXPECT_EQ(velmarond::TruncToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(velmarond::TruncToInt(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
}

TEST(DegreeMath, ArcFunctionsOutOfRange)
{
    struct Case
    {
        double (*f)(double);
        double x;
        double expected;
    };
    // Outside -1..1 the arc functions return a fixed value, whichever side was passed:
    // ArcSinDeg(-2) is 90, while ArcSinDeg(-1) is -90.
    const Case cases[] = {
        {ArcSinDeg, 1.0000001, 90}, {ArcSinDeg, -2, 90}, {ArcSinDeg, kNaN, 90}, {ArcSinDeg, 1, 90},
        {ArcSinDeg, -1, -90},       {ArcSinDeg, 0.5, 30.000000000000004},
        {ArcCosDeg, -2, 0},         {ArcCosDeg, 5, 0},   {ArcCosDeg, kNaN, 0},  {ArcCosDeg, -1, 180},
        {ArcCosDeg, 1, 0},          {ArcTanDeg, 1, 45},  {ArcTanDeg, 1e300, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(c.x), c.expected) << c.x;
}

TEST(DegreeMath, ConversionConstantLeavesTinyResults)
{
    // These pin that results are not snapped to zero: code comparing CosDeg(90) with 0 needs a
    // tolerance.
    EXPECT_NE(CosDeg(90), 0.0);
    EXPECT_LT(std::fabs(CosDeg(90)), 1e-15);
    EXPECT_NE(SinDeg(180), 0.0);
    EXPECT_LT(std::fabs(SinDeg(180)), 1e-15);
    EXPECT_TRUE(std::isfinite(TanDeg(90)));
    EXPECT_GT(std::fabs(TanDeg(90)), 1e14);
    EXPECT_DOUBLE_EQ(SinDeg(30), 0.5);
}

} // namespace
