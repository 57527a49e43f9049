/*
 * Puts checks before the tolerant StrToFloatLocale; a refused text leaves value untouched, and
 * StrToFloatDef then returns its fallback.
 */
#include "app/StrictNumber.h"

#include "app/NumberText.h"

#include <algorithm>

namespace velmarond {

bool TryStrToFloatLocale(const QString& text, double& value)
{
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    // With "," as separator, "1,2,3" is refused here.
    if (!hasDigit || !IsNumeric(text) || text.count(DecimalSeparator()) > 1)
        return false;
    value = StrToFloatLocale(text);
    return true;
}

double StrToFloatDef(const QString& text, double fallback)
{
    double value = 0;
    return TryStrToFloatLocale(text, value) ? value : fallback;
}

} // namespace velmarond
