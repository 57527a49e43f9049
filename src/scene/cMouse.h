#pragma once
// What the OpenGL panel's mouse events leave for the next frame: where a
// button went down, where the pointer is, which buttons are held, the pane
// of the last press and whether the panel had the keyboard focus.
#include "core/cVector2D.h"

namespace velmarond {
class ScreenPointer;
}

class cMouse
{
public:
    // pointer: not owned; null uses the system pointer.
    explicit cMouse(velmarond::ScreenPointer* pointer = nullptr);
    virtual ~cMouse();
    cMouse(const cMouse&) = delete;
    cMouse& operator=(const cMouse&) = delete;

    // 0 left, 1 right, 2 middle; the press position becomes the pointer's
    // screen position.
    void ButtonDown(int button);
    void ResetButtons();
    bool IsActivePane(int style) const;

    // Screen position of the pointer now.
    cVector2D PointerPos() const;
    // A drag step: true when the pointer has left the press position;
    // delta is press position minus pointer position. The pointer goes back
    // to the press position or, where it cannot be moved, the press
    // position follows it, so the next step is relative either way.
    bool TakeDragStep(cVector2D& delta);

    cVector2D PressPosition;
    cVector2D CurrentPosition;  // panel client coordinates
    bool Focused = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    int ActivePane = 0;

private:
    velmarond::ScreenPointer* m_pointer;
    velmarond::ScreenPointer* m_ownPointer = nullptr;
};
