#pragma once
// Decimal rounding of a double worked out without writing its text: the
// hot paths (property values, chart look-ups) round on every redraw. Each
// function gives up (false) where only the text itself decides - within a
// hair of a tie, or out of its range - and the caller then takes the text.
namespace velmarond {

// The whole number nearest to magnitude * 10^power, for magnitude >= 0,
// 0 <= power <= 22 and a product below 2^52; false when the exact product
// lies within 1/10,000 of a tie.
bool TryNearestWholeOfScaled(double magnitude, int power, double& whole);

// What the storage text of value (15 significant digits) reads back as.
bool TryRoundToStorageDigits(double value, double& rounded);

// What FormatFloat with `decimals` digits after the point ("0.0", "0.00")
// reads back as, for 0 < value and value * 10^decimals < 2^32.
bool TryRoundAsShown(double value, int decimals, double& rounded);

// 10^power for 0 <= power <= 22, exactly.
double ExactPowerOfTen(int power);

} // namespace velmarond
