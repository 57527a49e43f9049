#include "platform/widgets/NumericKeyEventFilter.h"

#include "core/NumericKeyFilter.h"
#include "platform/Beep.h"

#include <QAction>
#include <QChildEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

#include <memory>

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

// Chords with Ctrl are the edit's commands (select all, copy, cut, undo);
// they type no character, though X11 gives them a control character as text.
bool IsCommandChord(const QKeyEvent* event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
}

// The editor of the grid, or the edit itself, that an event is aimed at.
QLineEdit* EditOf(QObject* watched)
{
    return qobject_cast<QLineEdit*>(watched);
}

// The paste entry of the edit's standard menu: named so by newer Qt, known
// by its translated text before.
bool IsPasteAction(const QAction* action)
{
    return action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(QLineEdit::tr("&Paste"));
}

void EnableDrops(QObject* object, bool enabled)
{
    if (auto* edit = EditOf(object))
        edit->setAcceptDrops(enabled);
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
    // Dropped text would bypass every check; dragging numbers in is no loss.
    EnableDrops(target, false);
    // A grid's in-place editors are children of its viewport.
    if (QTableWidget* grid = qobject_cast<QTableWidget*>(target)) {
        grid->viewport()->installEventFilter(this);
        for (QObject* child : grid->viewport()->children()) {
            child->installEventFilter(this);
            EnableDrops(child, false);
        }
    }
}

NumericKeyEventFilter* NumericKeyEventFilter::Install(QObject* target, bool allowNegative,
                                                      bool rejectOthers)
{
    return new NumericKeyEventFilter(target, allowNegative, rejectOthers);
}

bool NumericKeyEventFilter::Paste(QObject* watched, QClipboard::Mode mode)
{
    QLineEdit* edit = EditOf(watched);
    if (!edit || edit->isReadOnly())
        return false;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const Selection sel = SelectionOf(edit);
    QString accepted;
    const bool grid = qobject_cast<QTableWidget*>(m_target) != nullptr;
    const bool ok = grid ? velmarond::NumericGridPaste(edit->text(), sel.start, sel.length, pasted, m_allowNegative,
                                                       m_rejectOthers, accepted)
                         : velmarond::NumericEditPaste(edit->text(), sel.start, sel.length, pasted, m_allowNegative,
                                                       accepted);
    if (ok)
        edit->insert(accepted);
    else
        Beep();
    return true;
}

bool NumericKeyEventFilter::ShowContextMenu(QObject* watched, const QContextMenuEvent* event)
{
    QLineEdit* edit = EditOf(watched);
    if (!edit)
        return false;
    // The edit's own menu, with its paste judged like a typed one.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (!IsPasteAction(action))
            continue;
        QObject::disconnect(action, &QAction::triggered, edit, nullptr);
        connect(action, &QAction::triggered, this, [this, edit]() { Paste(edit, QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
    return true;
}

bool NumericKeyEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        child->installEventFilter(this);
        EnableDrops(child, false);
        return false;
    }
    case QEvent::ContextMenu:
        return ShowContextMenu(watched, static_cast<QContextMenuEvent*>(event));
    case QEvent::MouseButtonRelease: {
        // X11 pastes the selection with the middle button.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (QLineEdit* edit = EditOf(watched))
            edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
        return Paste(watched, QClipboard::Selection);
    }
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (m_resending)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->matches(QKeySequence::Paste))
        return Paste(watched, QClipboard::Clipboard);
    if (keyEvent->text().isEmpty() || IsDialogKey(keyEvent->text().at(0)) || IsFunctionKey(keyEvent)
        || IsCommandChord(keyEvent))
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
