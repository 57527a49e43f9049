#include "site/cPyramid.h"

#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cPyramid::cPyramid()
{
    SetKind(Kind<otPyramid>());
}

const SolidPickShape* cPyramid::PickShape() const
{
    // From the front and the side the triangle under its apex.
    static constexpr SolidPickShape shape = SolidPickShape::Turned(Figure::Triangle);
    return &shape;
}
