#pragma once
// Number text in its two forms.
//  storage form: "." as decimal separator, always (configuration, plan files,
//                crane database text, SQL);
//  display form: the user's decimal separator (edits, grids, printouts).
// Reading is tolerant: StrToFloatLocale accepts both forms. No other code
// converts number text on its own.
#include <QChar>
#include <QString>

// The display decimal separator, read once from the system locale at start-up
// and switchable in tests. It never affects the storage form.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
void InitDecimalSeparatorFromLocale();

// Display form, with the patterns of the original runtime library:
// "0" digit always shown, "#" digit shown unless a trailing zero, "." the
// decimal separator; rounding is half away from zero.
QString FormatFloat(const QString& pattern, double value);
// General format with at most 15 significant digits, display form.
QString FloatToStr(double value);

double StrToFloatLocale(const QString& text);
QString FloatToStrDot(double value);
QString FormatFloatDot(const QString& pattern, double value);
QString DecimalSeparatorToDot(const QString& text);
QString DotToDecimalSeparator(const QString& text);
QString FormatFloatFromDB(const QString& pattern, const QString& text);
bool IsNumeric(const QString& text);
