#pragma once
// The pointer's position on the screen and the warp that drags use to put
// it back where the button went down. Tests replace it with their own.
#include "core/cVector2D.h"

namespace velmarond {

class ScreenPointer
{
public:
    virtual ~ScreenPointer();
    virtual cVector2D GetPos() const;
    // False where the platform does not let a program move the pointer
    // (Wayland, offscreen): the caller then measures moves relative to the
    // last position instead.
    virtual bool SetPos(const cVector2D& position);
};

} // namespace velmarond
