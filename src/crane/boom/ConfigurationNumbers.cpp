/*
 * Compares configuration numbers within a tolerance, reads them from text and turns them into
 * statement values.
 */
#include "crane/boom/ConfigurationNumbers.h"

#include "core/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>

namespace velmarond {

bool SameNumber(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance + kNumberNoise;
}

bool ReadConfigurationNumber(const QString& text, double& value)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString dotted = DecimalSeparatorToDot(text).trimmed();
    if (!number.match(dotted).hasMatch())
        return false;
    value = StrToFloatLocale(dotted);
    // "1e999" fits the pattern, so finiteness is checked as well; `value` is already overwritten
    // by then.
    return std::isfinite(value);
}

SqlValue NumberValue(double value)
{
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    // The range test must precede the cast, which is undefined for a double beyond 64 bits; 12.0
    // becomes the integer 12, 12.5 stays a double.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= kLargestExact)
        return SqlValue(static_cast<std::int64_t>(value));
    return SqlValue(value);
}

} // namespace velmarond
