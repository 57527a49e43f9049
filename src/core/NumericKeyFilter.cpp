#include "core/NumericKeyFilter.h"

#include "core/NumberText.h"

namespace {

constexpr char16_t kBackspace = 8;

bool IsSeparatorKey(QChar key)
{
    return key == QLatin1Char('.') || key == QLatin1Char(',');
}

bool PassesUnchanged(QChar key)
{
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key.unicode() == kBackspace;
}

} // namespace

namespace velmarond {

QChar NumericEditKey(const QString& text, int selStart, int selLength, QChar key,
                     bool allowNegative)
{
    const QChar separator = DecimalSeparator();
    if (IsSeparatorKey(key)) {
        const qsizetype at = text.indexOf(separator);
        // The typed key replaces the selection, and with it an old separator.
        const bool replaced = at >= selStart && at < selStart + selLength;
        return at < 0 || replaced ? separator : QChar();
    }
    if (key == QLatin1Char('-')) {
        const bool accepted = allowNegative && selStart == 0 && !text.contains(QLatin1Char('-'));
        return accepted ? key : QChar();
    }
    return PassesUnchanged(key) ? key : QChar();
}

QChar NumericGridKey(const QString& cellText, int selStart, int selLength, QChar key,
                     bool allowNegative, bool rejectOthers)
{
    const QChar separator = DecimalSeparator();
    if (IsSeparatorKey(key)) {
        const bool replaced = GetGridCellSelText(cellText, selStart, selLength).contains(separator);
        return !cellText.contains(separator) || replaced ? separator : QChar();
    }
    if (key == QLatin1Char('-'))
        return allowNegative && !cellText.contains(QLatin1Char('-')) ? key : QChar();
    if (PassesUnchanged(key) || !rejectOthers)
        return key;
    return QChar();
}

QString GetGridCellSelText(const QString& cellText, int selStart, int selLength)
{
    if (selStart < 0 || selLength <= 0)
        return QString();
    return cellText.mid(selStart, selLength);
}

} // namespace velmarond
