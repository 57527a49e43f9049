#include "site/cCone.h"

#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cCone::cCone()
{
    SetKind(Kind<otCone>());
}

const SolidPickShape* cCone::PickShape() const
{
    // From the front and the side the triangle under its apex.
    static constexpr SolidPickShape shape = SolidPickShape::Upright(Figure::Triangle);
    return &shape;
}
