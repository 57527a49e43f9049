#pragma once
// Number text in its two forms.
//  storage form: "." as decimal separator, always (configuration, plan files,
//                crane database text, SQL);
//  display form: the user's decimal separator (edits, grids, printouts).
// Reading is tolerant: StrToFloatLocale accepts both forms. No other code
// converts number text on its own.
#include <QChar>
#include <QString>
#include <QStringView>

#include <string_view>

// The display decimal separator, read once from the system locale at start-up
// and switchable in tests. It never affects the storage form.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
void InitDecimalSeparatorFromLocale();

// Display form. Patterns: "0" digit always shown, "#" digit shown unless a trailing zero, "." the
// decimal separator, "," thousands grouping, ";" between the positive,
// negative and zero sections, quoted or other characters literal text;
// rounding is half away from zero on the decimal value. An empty pattern
// gives the general format.
QString FormatFloat(const QString& pattern, double value);
// The same for a pattern written in the code.
QString FormatFloat(QLatin1String pattern, double value);
// General format, display form: at most 15 significant digits, no trailing
// zeros, "E" notation below 0.0001 and from 1E15 on ("1.5E-7", "1E20").
QString FloatToStr(double value);

// [sign] digits [point digits] [E [sign] digits], spaces around; "." and the
// display separator both count as the point, at most one of them. Empty or
// other text gives 0. A number too large for a double is invalid and gives
// 0 too, except the 15-digit text FloatToStrDot writes for the largest
// double; a number too small for the smallest double reads as 0.
double StrToFloatLocale(const QString& text);
// Storage forms of FloatToStr and FormatFloat.
QString FloatToStrDot(double value);
QString FormatFloatDot(const QString& pattern, double value);
// The same texts straight in UTF-8, for writers that hand the bytes on.
// The text lives in a buffer of the calling thread until its next call of
// either: hand it on before asking for another.
const char* FloatToUtf8Dot(double value);
const char* FormatFloatUtf8Dot(const QString& pattern, double value);
// A text straight in UTF-8, in the same buffer; the second with every
// display separator made "." (DecimalSeparatorToDot).
const char* TextToUtf8(QStringView text);
const char* DecimalSeparatorToDotUtf8(QStringView text);
// StrToFloatLocale of UTF-8 text, such as an attribute's value as it stands.
double Utf8ToFloatLocale(std::string_view text);
// Display separators become "."; the text is not trimmed.
QString DecimalSeparatorToDot(const QString& text);
// Trimmed, "." becomes the display separator.
QString DotToDecimalSeparator(const QString& text);
// Storage text read and formatted for display.
QString FormatFloatFromDB(const QString& pattern, const QString& text);
// Digits and display separators, "-" first only; not empty after trimming.
bool IsNumeric(const QString& text);

namespace velmarond {

// A whole decimal number in int range ([sign] digits, spaces around);
// defaultValue for anything else.
int StrToIntDef(const QString& text, int defaultValue);
// The same rule on UTF-8 text: false, and value untouched, where
// StrToIntDef gives its default.
bool Utf8ToInt(std::string_view text, int& value);
// Number text that must really be a number, as the runtime library's
// StrToFloatDef reads it: digits, at most one display separator, a leading
// minus, blanks around; anything else is refused.
bool TryStrToFloatLocale(const QString& text, double& value);
double StrToFloatDef(const QString& text, double fallback);

} // namespace velmarond
