/*
 * Records button presses and turns pointer movement into relative drag steps. ButtonDown stores
 * the start position that TakeDragStep measures from, so it has to come first.
 */
#include "scene/cMouse.h"

#include "scene/ScreenPointer.h"

cMouse::cMouse(velmarond::ScreenPointer* pointer) : m_pointer(pointer)
{
    if (!m_pointer) {
        m_ownPointer = new velmarond::ScreenPointer;
        m_pointer = m_ownPointer;
    }
}

cMouse::~cMouse()
{
    // Still null when the caller supplied the pointer, which is then not deleted here.
    delete m_ownPointer;
}

void cMouse::ButtonDown(int button)
{
    if (button == 0)
        Left = true;
    else if (button == 1)
        Right = true;
    else if (button == 2)
        Middle = true;
    PressPosition = PointerPos();
}

void cMouse::ResetButtons()
{
    Left = false;
    Right = false;
    Middle = false;
}

bool cMouse::IsActivePane(int style) const
{
    return ActivePane == style;
}

cVector2D cMouse::PointerPos() const
{
    return m_pointer->GetPos();
}

bool cMouse::TakeDragStep(cVector2D& delta)
{
    const cVector2D p = PointerPos();
    if (p == PressPosition)
        return false;
    // Pressed at x = 100 with the pointer now at 110, delta.x is -10.
    delta = cVector2D(PressPosition.x - p.x, PressPosition.y - p.y);
    if (!m_pointer->SetPos(PressPosition))
        PressPosition = p;
    return true;
}
