#include "core/RoundedUpNumberText.h"

#include "core/NumberText.h"

#include <cmath>

namespace velmarond {

int PatternDecimals(const QString& pattern)
{
    int decimals = 0;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';' || c == u'E' || c == u'e') {
            break;
        } else if (c == u'.') {
            afterPoint = true;
        } else if (afterPoint && (c == u'0' || c == u'#')) {
            ++decimals;
        }
    }
    return decimals;
}

double RoundedUpAt(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The scale is a whole number, exact in a double, and the digits a
    // whole number too: their quotient is the double nearest the decimal.
    const double scale = std::pow(10.0, decimals);
    // Adding zero makes a negative zero (-0.001 rounded up) plain zero.
    return std::ceil(value * scale - kRoundUpNoise * scale) / scale + 0.0;
}

QString FormatFloatRoundedUp(const QString& pattern, double value)
{
    return FormatFloat(pattern, RoundedUpAt(value, PatternDecimals(pattern)));
}

} // namespace velmarond
