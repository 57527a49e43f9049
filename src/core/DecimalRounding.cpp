#include "core/DecimalRounding.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace velmarond {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestPower = 22;  // the largest power of ten a double holds exactly
constexpr double kTwoTo52 = 4503599627370496.0;
constexpr double kTwoTo32 = 4294967296.0;
constexpr double kSmallestSignificand = 1e14;  // 15 digits
constexpr double kLargestSignificand = 1e15;

// For 0 <= x < 2^52 under the default rounding: the nearest whole number.
double NearestWhole(double x) { return (x + kTwoTo52) - kTwoTo52; }

} // namespace

double ExactPowerOfTen(int power) { return kPowersOfTen[power]; }

// The product is split exactly into hi + lo (lo is what the rounding of hi
// dropped); the whole number nearest to hi is the answer unless hi + lo
// comes near a tie.
bool TryNearestWholeOfScaled(double magnitude, int power, double& whole)
{
    if (!(magnitude >= 0.0) || power < 0 || power > kLargestPower)
        return false;
    const double scale = kPowersOfTen[power];
    const double hi = magnitude * scale;
    if (!(hi < kTwoTo52))
        return false;
    const double lo = std::fma(magnitude, scale, -hi);
    whole = NearestWhole(hi);
    return std::fabs(hi - whole) + std::fabs(lo) < 0.4999;
}

// The storage text holds value correctly rounded to 15 significant digits,
// N * 10^-k, and reading it gives the double nearest to that: N / 10^k, one
// correctly rounded division.
bool TryRoundToStorageDigits(double value, double& rounded)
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
        if (!TryNearestWholeOfScaled(magnitude, k, whole))
            return false;
        rounded = std::copysign(whole / kPowersOfTen[k], value);
        return true;
    }
    return false;
}

// FormatFloat rounds the shortest text of the value half away from zero.
// That text lies within half a unit of the last place of the exact value;
// below 2^32 that is far less than the margin kept from a tie, so both
// round alike.
bool TryRoundAsShown(double value, int decimals, double& rounded)
{
    if (!(value > 0.0) || decimals < 0 || decimals > kLargestPower || !(value * kPowersOfTen[decimals] < kTwoTo32))
        return false;
    double whole = 0.0;
    if (!TryNearestWholeOfScaled(value, decimals, whole))
        return false;
    rounded = whole / kPowersOfTen[decimals];
    return true;
}

} // namespace velmarond
