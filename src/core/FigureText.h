#pragma once
// A figure as it is shown with its unit: apart, so that a unit never reads
// as more digits of its number ("50.0010³ lbf") nor runs into it.
#include <QString>

namespace velmarond {

// "388.00 kN", "0.09 m²", "l=3.606 m"; the number alone without a unit.
QString WithUnit(const QString& number, const QString& unit);

} // namespace velmarond
