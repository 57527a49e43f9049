#include "core/DecimalRounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace velmarond {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestPower = 22;  // the largest power of ten a double holds exactly
constexpr double kTwoTo52 = 4503599627370496.0;
constexpr double kTwoTo51 = 2251799813685248.0;
constexpr double kTwoTo32 = 4294967296.0;
constexpr double kSmallestSignificand = 1e14;  // 15 digits
constexpr double kLargestSignificand = 1e15;

// For 0 <= x < 2^52 under the default rounding: the nearest whole number.
double NearestWhole(double x) { return (x + kTwoTo52) - kTwoTo52; }

// Veltkamp's split of a double into two halves of 26 bits, whose products
// are exact; with it Dekker's product gives what a * b rounded away.
struct Halves
{
    double high;
    double low;
};

constexpr Halves Split(double a)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double high = c - (c - a);
    return {high, a - high};
}

constexpr auto MakeSplitPowers()
{
    struct Table
    {
        Halves halves[std::size(kPowersOfTen)];
    } table{};
    for (size_t i = 0; i < std::size(kPowersOfTen); ++i)
        table.halves[i] = Split(kPowersOfTen[i]);
    return table;
}

constexpr auto kSplitPowers = MakeSplitPowers();

// a * 10^power - hi exactly, hi being the rounded product.
[[gnu::always_inline]] inline double ProductError(double a, int power, double hi)
{
    const Halves x = Split(a);
    const Halves& y = kSplitPowers.halves[power];
    return ((x.high * y.high - hi) + x.high * y.low + x.low * y.high) + x.low * y.low;
}

// The exact product is hi + lo, lo being what the rounding of hi dropped.
// Below 2^51 a unit of hi's last place is at most 1/4, so lo is at most
// 1/8: a hi within 3/8 of a whole number needs lo not at all.
//  - Kept apart from ties (margin): the answer whenever hi + lo is farther
//    than 1/10,000 from a tie, for texts rounded by code not known to round
//    exactly.
//  - Exact: hi + lo decides on which side of a tie it lies, as a correctly
//    rounding text does; only a product exactly on a tie is left out.
//  - Away from zero: as Margin, and a product exactly on a tie - a value
//    that is that short decimal exactly - goes up.
enum class Ties { Margin, Exact, AwayFromZero };

[[gnu::always_inline]] inline bool NearestWholeOfScaled(double magnitude, int power, Ties ties, double& whole)
{
    if (!(magnitude >= 0.0) || power < 0 || power > kLargestPower)
        return false;
    const double scale = kPowersOfTen[power];
    const double hi = magnitude * scale;
    if (!(hi < kTwoTo51))
        return false;
    whole = NearestWhole(hi);
    const double off = hi - whole;  // exact: both lie on hi's grid
    if (std::fabs(off) < 0.375)
        return true;
    const double lo = ProductError(magnitude, power, hi);
    if (ties == Ties::AwayFromZero && std::fabs(off) == 0.5 && lo == 0.0) {
        whole = hi + 0.5;
        return true;
    }
    if (ties != Ties::Exact)
        return std::fabs(off) + std::fabs(lo) < 0.4999;
    if (std::fabs(off) == 0.5) {
        if (lo == 0.0)
            return false;
        whole = lo > 0.0 ? hi + 0.5 : hi - 0.5;
        return true;
    }
    // |off| < 1/2 and |lo| <= 1/8: the sum is within a unit of 1/2's last
    // place of the true distance, so only a hair around 1/2 is in doubt.
    const double distance = off + lo;
    constexpr double kDoubt = 1e-15;
    if (std::fabs(distance) < 0.5 - kDoubt)
        return true;
    if (std::fabs(distance) > 0.5 + kDoubt) {
        whole += distance > 0.0 ? 1.0 : -1.0;
        return true;
    }
    return false;
}

// 15 significant digits: N * 10^-k, read back as the double nearest to it,
// N / 10^k, one correctly rounded division.
bool RoundToFifteenDigits(double value, Ties ties, double& rounded)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-8 && magnitude < kLargestSignificand))
        return false;
    // The decimal exponent from the binary one; it may come out one off,
    // which the loop mends.
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int k = 14 - ((binaryExponent * 1233) >> 12);
    for (int attempt = 0; attempt < 3 && k >= 0 && k <= kLargestPower; ++attempt) {
        const double hi = magnitude * kPowersOfTen[k];
        if (hi < kSmallestSignificand) {
            ++k;
            continue;
        }
        if (hi >= kLargestSignificand) {
            --k;
            continue;
        }
        double whole = 0.0;
        if (!NearestWholeOfScaled(magnitude, k, ties, whole))
            return false;
        rounded = std::copysign(whole / kPowersOfTen[k], value);
        return true;
    }
    return false;
}

} // namespace

// FloatToStrDot rounds the exact binary value correctly.
bool TryRoundToStorageDigits(double value, double& rounded)
{
    return RoundToFifteenDigits(value, Ties::Exact, rounded);
}

bool TryRoundToFifteenDigits(double value, double& rounded)
{
    return RoundToFifteenDigits(value, Ties::Margin, rounded);
}

// FormatFloat rounds the shortest text of the value half away from zero.
// That text lies within half a unit of the last place of the exact value;
// below 2^32 that is far less than the margin kept from a tie, so both
// round alike. A value exactly on a tie is its own shortest text.
bool TryShownWhole(double value, int decimals, double& whole)
{
    if (!(value > 0.0) || decimals < 0 || decimals > kLargestPower || !(value * kPowersOfTen[decimals] < kTwoTo32))
        return false;
    return NearestWholeOfScaled(value, decimals, Ties::AwayFromZero, whole);
}

bool TryRoundAsShown(double value, int decimals, double& rounded)
{
    double whole = 0.0;
    if (!TryShownWhole(value, decimals, whole))
        return false;
    rounded = whole / kPowersOfTen[decimals];
    return true;
}

} // namespace velmarond
