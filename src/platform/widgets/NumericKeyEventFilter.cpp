#include "platform/widgets/NumericKeyEventFilter.h"

#include "core/NumericKeyFilter.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace {

struct Selection
{
    int start = 0;
    int length = 0;
};

Selection SelectionOf(const QLineEdit* edit)
{
    if (!edit->hasSelectedText())
        return {edit->cursorPosition(), 0};
    return {edit->selectionStart(), edit->selectionLength()};
}

QLineEdit* CellEditor(QTableWidget* grid, int column, int row)
{
    return qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, column)));
}

// Keys that act before the character stage in a dialog (default button,
// cancel, focus change) go their way; the filters judge characters only.
bool IsDialogKey(QChar key)
{
    return key == QLatin1Char('\r') || key == QLatin1Char('\n') || key == QLatin1Char('\t')
           || key.unicode() == 27;
}

// Function keys type no character, though X11 gives Delete the text "\x7f":
// the edit acts on their key code, so they are not the filters' business.
bool IsFunctionKey(const QKeyEvent* event)
{
    return event->key() >= Qt::Key_Escape;
}

} // namespace

void NumericEditKeyPress(QObject* sender, QChar& key, bool allowNegative)
{
    const QLineEdit* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        return;
    const Selection sel = SelectionOf(edit);
    key = velmarond::NumericEditKey(edit->text(), sel.start, sel.length, key, allowNegative);
}

void NumericGridKeyPress(QObject* sender, QChar& key, bool allowNegative, bool rejectOthers)
{
    QTableWidget* grid = qobject_cast<QTableWidget*>(sender);
    if (!grid)
        return;
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    QString text;
    Selection sel;
    if (const QLineEdit* editor = CellEditor(grid, column, row)) {
        text = editor->text();
        sel = SelectionOf(editor);
    } else {
        // A key typed on a cell that is not being edited replaces its text.
        const QTableWidgetItem* item = grid->item(row, column);
        text = item ? item->text() : QString();
        sel = {0, static_cast<int>(text.size())};
    }
    key = velmarond::NumericGridKey(text, sel.start, sel.length, key, allowNegative, rejectOthers);
}

QString GetGridCellSelText(QTableWidget* grid, int column, int row)
{
    const QLineEdit* editor = grid ? CellEditor(grid, column, row) : nullptr;
    if (!editor)
        return QString();
    const Selection sel = SelectionOf(editor);
    return velmarond::GetGridCellSelText(editor->text(), sel.start, sel.length);
}

namespace velmarond {

NumericKeyEventFilter::NumericKeyEventFilter(QObject* target, bool allowNegative, bool rejectOthers)
    : QObject(target), m_target(target), m_allowNegative(allowNegative), m_rejectOthers(rejectOthers)
{
    target->installEventFilter(this);
    // A grid's in-place editors are children of its viewport.
    if (QTableWidget* grid = qobject_cast<QTableWidget*>(target)) {
        grid->viewport()->installEventFilter(this);
        for (QObject* child : grid->viewport()->children())
            child->installEventFilter(this);
    }
}

NumericKeyEventFilter* NumericKeyEventFilter::Install(QObject* target, bool allowNegative,
                                                      bool rejectOthers)
{
    return new NumericKeyEventFilter(target, allowNegative, rejectOthers);
}

bool NumericKeyEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::KeyPress || m_resending)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->text().isEmpty() || IsDialogKey(keyEvent->text().at(0)) || IsFunctionKey(keyEvent))
        return false;
    const QChar typed = keyEvent->text().at(0);
    QChar key = typed;
    if (qobject_cast<QTableWidget*>(m_target))
        NumericGridKeyPress(m_target, key, m_allowNegative, m_rejectOthers);
    else
        NumericEditKeyPress(m_target, key, m_allowNegative);
    if (key == typed)
        return false;
    if (!key.isNull()) {
        // "." and "," arrive as the display separator.
        QKeyEvent replaced(QEvent::KeyPress, keyEvent->key(), keyEvent->modifiers(), QString(key));
        m_resending = true;
        QCoreApplication::sendEvent(watched, &replaced);
        m_resending = false;
    }
    return true;
}

} // namespace velmarond
