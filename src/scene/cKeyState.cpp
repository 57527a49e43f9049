/*
 * Keeps the held keys in a set, so repeated presses of one key need just one release.
 * SyncModifiers corrects Ctrl alone, from the modifiers that came with an event.
 */
#include "scene/cKeyState.h"

void cKeyState::KeyDown(int key)
{
    m_down.insert(key);
}

void cKeyState::KeyUp(int key)
{
    m_down.erase(key);
}

bool cKeyState::IsDown(int key) const
{
    return m_down.count(key) != 0;
}

bool cKeyState::IsDown(int key, int alternative) const
{
    return IsDown(key) || IsDown(alternative);
}

bool cKeyState::IsCtrlDown() const
{
    return IsDown(Qt::Key_Control);
}

void cKeyState::SyncModifiers(Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ControlModifier))
        KeyDown(Qt::Key_Control);
    else
        KeyUp(Qt::Key_Control);
}

void cKeyState::Clear()
{
    m_down.clear();
}
