#pragma once
// The list of a crane record's outrigger base values as its dialog edits
// it: values added in "0.00" (display form), each once, and removed by
// their text.
#include <QString>
#include <QStringList>

namespace velmarond {

enum class BaseValueAdd { Empty, Exists, Added };

// An empty text adds nothing. Otherwise the text is read as a number (0
// when it is none) and becomes its "0.00" form; that value is appended
// unless the list holds it already. `text` is emptied after an Added.
BaseValueAdd AddOutriggerBaseValue(QStringList& lines, QString& text);
// Removes the line equal to the text, if any; the text is emptied.
void RemoveOutriggerBaseValue(QStringList& lines, QString& text);

} // namespace velmarond
