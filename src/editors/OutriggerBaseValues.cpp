/*
 * Rewrites typed text into its "0.00" form before the duplicate test, so two spellings of one
 * number count as the same value.
 */
#include "editors/OutriggerBaseValues.h"

#include "core/NumberText.h"

namespace velmarond {

BaseValueAdd AddOutriggerBaseValue(QStringList& lines, QString& text)
{
    if (text.isEmpty())
        return BaseValueAdd::Empty;
    text = FormatFloat(QStringLiteral("0.00"), StrToFloatLocale(text));
    // On Exists the text stays, already in its rewritten form.
    if (lines.contains(text))
        return BaseValueAdd::Exists;
    lines << text;
    text.clear();
    return BaseValueAdd::Added;
}

void RemoveOutriggerBaseValue(QStringList& lines, QString& text)
{
    lines.removeOne(text);
    text.clear();
}

} // namespace velmarond
