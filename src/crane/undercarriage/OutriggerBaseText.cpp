/*
 * Turns a stored number into display text: values from 0 up are formatted as numbers, while
 * negative ones are codes for a word, in some ranges followed by a tyre size.
 */
#include "crane/undercarriage/OutriggerBaseText.h"

#include "core/NumberText.h"
#include "language/cLanguage.h"

#include <cmath>

namespace velmarond {

namespace {

// The tyre sizes of the codes -11 to -15 and -21 to -25.
const char* const kTyres[] = {" 14.00 R 25", " 16.00 R 25", " 18.00 R 25", " 23.50 R 25", " 26.50 R 25"};

} // namespace

QString OutriggerBaseValueText(double value, const cLanguage& language)
{
    if (value >= 0.0)
        return FormatFloat(QStringLiteral("0.00#"), value);
    // Truncation goes towards zero, so -1.9 counts as -1, while -0.5 matches no code and gives an
    // empty text.
    const double code = std::trunc(value);
    if (code == -1.0)
        return language.GetText(QStringLiteral("word.none"));
    if (code == -2.0)
        return language.GetText(QStringLiteral("word.creep"));
    // The range check keeps the index within 0 to 4; code -13 gives 2, the third size.
    if (code <= -11.0 && code >= -15.0)
        return language.GetText(QStringLiteral("word.none")) + QLatin1String(kTyres[int(-code) - 11]);
    if (code <= -21.0 && code >= -25.0)
        return language.GetText(QStringLiteral("word.creep")) + QLatin1String(kTyres[int(-code) - 21]);
    return {};
}

QString OutriggerBaseText(const QString& text, const cLanguage& language)
{
    return OutriggerBaseValueText(StrToFloatLocale(text), language);
}

} // namespace velmarond
