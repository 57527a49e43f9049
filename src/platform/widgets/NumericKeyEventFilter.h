#pragma once
// Keeps number fields numeric: the edit and grid key filters applied to a
// QLineEdit or to a QTableWidget's in-place editor.
#include <QChar>
#include <QClipboard>
#include <QObject>
#include <QString>

class QContextMenuEvent;
class QTableWidget;

// A key set to QChar(0) is to be discarded. Senders of another kind leave
// the key unchanged.
void NumericEditKeyPress(QObject* sender, QChar& key, bool allowNegative);
void NumericGridKeyPress(QObject* sender, QChar& key, bool allowNegative, bool rejectOthers);
// The selected text of the grid's open in-place editor; empty when none is open.
QString GetGridCellSelText(QTableWidget* grid, int column, int row);

namespace velmarond {

// Installed on a QLineEdit or a QTableWidget (it follows the grid's editors);
// swallows the typed characters the filters discard and replaces a "." or
// "," by the display separator. Ctrl chords (select all, copy, cut, undo)
// reach the edit. Pasted text (keyboard, context menu, middle button) is
// judged as if typed: it goes in whole, or not at all with a beep. Text
// cannot be dropped in.
class NumericKeyEventFilter : public QObject
{
    Q_OBJECT
public:
    NumericKeyEventFilter(QObject* target, bool allowNegative, bool rejectOthers = true);

    static NumericKeyEventFilter* Install(QObject* target, bool allowNegative,
                                          bool rejectOthers = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Both true when they took the event over.
    bool Paste(QObject* watched, QClipboard::Mode mode);
    bool ShowContextMenu(QObject* watched, const QContextMenuEvent* event);

    QObject* m_target;
    bool m_allowNegative;
    bool m_rejectOthers;
    bool m_resending = false;
};

} // namespace velmarond
