#pragma once
// A flat drawing object: it belongs to one 2D view and is shown only there.
#include "core/cVector2D.h"
#include "site/cBaseObject.h"

class cObject2D : public cBaseObject
{
public:
    explicit cObject2D(int viewIn);

    bool Is3D() const override { return false; }
    // True when the point touches the object within the tolerance (world
    // units). handle receives the grip or part under the point (0 nothing,
    // 1 body or outline, 2 to 10 the grips); inside whether the point lies
    // inside the object's area, for the kinds that have one.
    virtual bool HitTest(const cVector2D& point, int& handle, double tolerance,
                         bool& inside) const = 0;
    // Inside the selection rectangle x1..x2, y1..y2 of its view; the caller
    // passes x1 <= x2 and y1 <= y2.
    virtual bool IsInside(double x1, double y1, double x2, double y2) const = 0;
};
