#include "site/cSphere.h"

#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cSphere::cSphere()
{
    SetKind(Kind<otSphere>());
}

const SolidPickShape* cSphere::PickShape() const
{
    // An ellipse in every view; a grip hit tells the inside too.
    static constexpr SolidPickShape shape = SolidPickShape::Upright(Figure::Ellipse, true);
    return &shape;
}
