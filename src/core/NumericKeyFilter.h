#pragma once
// Key filters of number fields, as pure functions of the control's text and
// selection. The result is the key to pass on; QChar(0) discards it.
#include <QChar>
#include <QString>

namespace velmarond {

// An edit: text, selection start and length (counted from 0).
QChar NumericEditKey(const QString& text, int selStart, int selLength, QChar key,
                     bool allowNegative);

// A grid cell with its in-place editor's selection. rejectOthers discards
// keys that are neither digits, separators, minus nor backspace.
QChar NumericGridKey(const QString& cellText, int selStart, int selLength, QChar key,
                     bool allowNegative, bool rejectOthers);

// Pasted text judged as if it were typed character by character at the
// selection, blanks and line breaks at both ends dropped: true with the
// characters to put in place of the selection (separators as the display
// separator) when every one would be accepted; false when any would be
// discarded or nothing is left, so a paste never leaves half a number.
bool NumericEditPaste(const QString& text, int selStart, int selLength, const QString& pasted,
                      bool allowNegative, QString& accepted);
bool NumericGridPaste(const QString& cellText, int selStart, int selLength, const QString& pasted,
                      bool allowNegative, bool rejectOthers, QString& accepted);

// The selected stretch of a cell text; out-of-range parts are cut off.
QString GetGridCellSelText(const QString& cellText, int selStart, int selLength);

} // namespace velmarond
