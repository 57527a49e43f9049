#pragma once
// What the two own view controls share: they keep arrow keys and tab for
// themselves and report mouse, wheel and key events to their owner. A move
// reports the buttons held; a double click comes as the double click, then
// the press and the release of its second click.
#include <QPoint>
#include <QWidget>

namespace velmarond {

class ViewControl : public QWidget
{
    Q_OBJECT
public:
    explicit ViewControl(QWidget* parent);

    // 0 left, 1 right, 2 middle, -1 any other button.
    static int ButtonNumber(Qt::MouseButton button);

signals:
    void mouseDown(int button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseUp(int button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMoved(Qt::KeyboardModifiers modifiers, QPoint position, Qt::MouseButtons buttons);
    void mouseDoubleClicked(int button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseEntered();
    void mouseLeft();
    void focusLeft();
    void mouseWheel(int delta, Qt::KeyboardModifiers modifiers);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    // Tab and backtab reach keyPressEvent instead of moving the focus on.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace velmarond
