#pragma once
// Which keys are held down, kept from the key events of the control that
// has the focus. The 3D navigation polls it once per frame, as it would ask
// the system for a key's state at that moment.
#include <Qt>
#include <set>

class cKeyState
{
public:
    // Qt key codes (Qt::Key_Up, Qt::Key_W, Qt::Key_Control, ...).
    void KeyDown(int key);
    void KeyUp(int key);
    bool IsDown(int key) const;
    // Either of two keys held (an arrow and its letter).
    bool IsDown(int key, int alternative) const;
    bool IsCtrlDown() const;
    // Events outside the control (Ctrl pressed elsewhere) still reach the
    // modifiers of the next mouse or wheel event.
    void SyncModifiers(Qt::KeyboardModifiers modifiers);
    // Key releases are lost while the control lacks the focus.
    void Clear();

private:
    std::set<int> m_down;
};
