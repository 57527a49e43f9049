#include "site/cCylinder.h"

#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cCylinder::cCylinder()
{
    SetKind(Kind<otCylinder>());
}

const SolidPickShape* cCylinder::PickShape() const
{
    // From the front and the side the box of its corners.
    static constexpr SolidPickShape shape = SolidPickShape::Upright(Figure::Box);
    return &shape;
}
