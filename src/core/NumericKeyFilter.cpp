/*
 * Decides whether a typed or pasted character may enter a number text, and gives back the
 * character to insert or a null QChar to drop it. Either point key, "." or ",", comes out as
 * DecimalSeparator(). A paste runs the same key rules over a working copy of the text, one
 * character after another, so both ways of entry agree. Nothing is remembered between calls: the
 * caller brings text and selection each time.
 */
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

// Each character in turn goes through judge against the text as typing it
// would have left it.
template <typename Judge>
bool JudgePaste(QString text, int selStart, int selLength, const QString& pasted, QString& accepted,
                const Judge& judge)
{
    accepted.clear();
    for (const QChar c : pasted.trimmed()) {
        // Control characters are refused before judge sees them: it would let a backspace (8)
        // through as an editing key, and a tab or line break inside the paste would end up in the
        // text.
        const QChar key = c.unicode() < 0x20 ? QChar() : judge(text, selStart, selLength, c);
        if (key.isNull()) {
            accepted.clear();
            return false;
        }
        // The first character takes the place of the selection, the rest follow it. With "." as
        // separator, "3,4" pasted over the "2." of "12.5" goes "135", "13.5", "13.45", and
        // accepted is "3.4".
        text.replace(selStart, selLength, key);
        ++selStart;
        selLength = 0;
        accepted += key;
    }
    return !accepted.isEmpty();
}

} // namespace

namespace velmarond {

bool NumericEditPaste(const QString& text, int selStart, int selLength, const QString& pasted,
                      bool allowNegative, QString& accepted)
{
    return JudgePaste(text, selStart, selLength, pasted, accepted,
                      [allowNegative](const QString& t, int start, int length, QChar c) {
                          return NumericEditKey(t, start, length, c, allowNegative);
                      });
}

bool NumericGridPaste(const QString& cellText, int selStart, int selLength, const QString& pasted,
                      bool allowNegative, bool rejectOthers, QString& accepted)
{
    return JudgePaste(cellText, selStart, selLength, pasted, accepted,
                      [allowNegative, rejectOthers](const QString& t, int start, int length, QChar c) {
                          return NumericGridKey(t, start, length, c, allowNegative, rejectOthers);
                      });
}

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
    // Without rejectOthers letters pass too, but separator and minus have been settled above.
    if (PassesUnchanged(key) || !rejectOthers)
        return key;
    return QChar();
}

QString GetGridCellSelText(const QString& cellText, int selStart, int selLength)
{
    // mid takes a length of -1 as everything up to the end, so a missing selection is answered
    // here.
    if (selStart < 0 || selLength <= 0)
        return QString();
    return cellText.mid(selStart, selLength);
}

} // namespace velmarond
