#pragma once
// Reading number text that must really be a number, as the runtime library's
// StrToFloatDef does: the display form only (digits, one decimal separator,
// a leading minus, blanks around), anything else is refused.
#include <QString>

namespace velmarond {

bool TryStrToFloatLocale(const QString& text, double& value);
// fallback for empty text and text that is no number.
double StrToFloatDef(const QString& text, double fallback);

} // namespace velmarond
