/*
 * Translates Qt's input events into signals with plain button numbers, key codes and positions in
 * whole logical pixels. A subclass that overrides a handler must call the version here, or the
 * matching signal is lost. Wheel and key events are accepted, so they do not travel on to the
 * parent widget.
 */
#include "scene/widgets/ViewControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace velmarond {

ViewControl::ViewControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Qt no longer erases the background, so a subclass has to paint its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int ViewControl::ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 0;
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    default:
        return -1;
    }
}

bool ViewControl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // QWidget::event would use these keys to change the focus. The call is virtual and so
            // reaches a subclass's override; Shift+Tab arrives as Key_Backtab.
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void ViewControl::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(ButtonNumber(event->button()), event->modifiers(), event->position().toPoint());
}

void ViewControl::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(ButtonNumber(event->button()), event->modifiers(), event->position().toPoint());
}

void ViewControl::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->modifiers(), event->position().toPoint(), event->buttons());
}

void ViewControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt would send the second press alone; the owner sees the double click
    // first, so that it may have the press ignored.
    emit mouseDoubleClicked(ButtonNumber(event->button()), event->modifiers(), event->position().toPoint());
    // Also virtual: a subclass handles the second press like any other, and mouseDown follows the
    // double-click signal.
    mousePressEvent(event);
}

void ViewControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit mouseEntered();
}

void ViewControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

void ViewControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit focusLeft();
}

void ViewControl::wheelEvent(QWheelEvent* event)
{
    emit mouseWheel(event->angleDelta().y(), event->modifiers());
    // An accepted wheel event does not also scroll an enclosing scroll area.
    event->accept();
}

void ViewControl::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    event->accept();
}

void ViewControl::keyReleaseEvent(QKeyEvent* event)
{
    emit keyUp(event->key(), event->modifiers());
    event->accept();
}

} // namespace velmarond
