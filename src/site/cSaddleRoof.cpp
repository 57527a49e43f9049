#include "site/cSaddleRoof.h"

#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cSaddleRoof::cSaddleRoof()
{
    SetKind(Kind<otSaddleRoof>());
}

const SolidPickShape* cSaddleRoof::PickShape() const
{
    // From the front and the side its gables at z1 and z2 and the box
    // under the ridge.
    static constexpr ProfileFace faces[] = {{Figure::Triangle, 0, 2}, {Figure::Triangle, 3, 1},
                                            {Figure::Box, 4, 5}};
    static constexpr SolidPickShape shape = SolidPickShape::Turned(Figure::Box, faces);
    return &shape;
}
