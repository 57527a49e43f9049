/*
 * Keeps the part's value apart from the text in the field, so a value can arrive while the user
 * types. QLineEdit's modified flag tells typed text from shown text: ShowValue replaces the text
 * only while the flag is clear, and Restore clears it. Enter, the arrow keys, Escape and loss of
 * focus all end in Restore.
 */
#include "planner/widgets/TMoveValueEdit.h"

#include "platform/widgets/NumericKeyEventFilter.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace velmarond {

TMoveValueEdit::TMoveValueEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumericKeyEventFilter::Install(this, false);
}

void TMoveValueEdit::ShowValue(const QString& value)
{
    m_shown = value;
    if (!isModified())
        setText(value);
}

void TMoveValueEdit::Restore()
{
    setText(m_shown);
    setModified(false);
}

void TMoveValueEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QString typed = text();
        // Enter on an untouched field emits nothing. Restore follows the signal, so a value that a
        // slot passes to ShowValue meanwhile is the one shown.
        if (isModified())
            emit ValueEntered(typed);
        Restore();
        selectAll();
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Restoring first clears the modified flag, so a ShowValue during the step reaches the
        // field at once.
        Restore();
        emit StepRequested(event->key() == Qt::Key_Up);
        selectAll();
        return;
    case Qt::Key_Escape:
        Restore();
        selectAll();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TMoveValueEdit::focusOutEvent(QFocusEvent* event)
{
    Restore();
    QLineEdit::focusOutEvent(event);
}

} // namespace velmarond
