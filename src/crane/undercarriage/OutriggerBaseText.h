#pragma once
// How an outrigger base value of a load chart reads: a base of 0 or more as
// its number ("0.00#"), the negative codes as "no outriggers" or "creep",
// some with the tyre size the chart holds for.
#include <QString>

class cLanguage;

namespace velmarond {

QString OutriggerBaseValueText(double value, const cLanguage& language);
// The text read as a number in the user's form (0 when it is none).
QString OutriggerBaseText(const QString& text, const cLanguage& language);

} // namespace velmarond
