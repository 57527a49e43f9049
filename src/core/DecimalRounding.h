#pragma once
// Decimal rounding of a double worked out without writing its text: the
// hot paths (property values, chart look-ups) round on every redraw. Each
// function gives up (false) where only the text itself decides - within a
// hair of a tie, or out of its range - and the caller then takes the text.
namespace velmarond {

// What the storage text of value (15 significant digits, FloatToStrDot)
// reads back as.
bool TryRoundToStorageDigits(double value, double& rounded);
// The same kept apart from ties, for 15-digit texts that other code wrote
// (SQLite's text of a real), whose rounding right at a tie is not known.
bool TryRoundToFifteenDigits(double value, double& rounded);

// What FormatFloat with `decimals` digits after the point ("0.0", "0.00")
// reads back as, for 0 < value and value * 10^decimals < 2^32.
bool TryRoundAsShown(double value, int decimals, double& rounded);
// The shown digits as a whole number (value * 10^decimals rounded so), for
// comparing two values as shown.
bool TryShownWhole(double value, int decimals, double& whole);

} // namespace velmarond
