#include "site/cPentRoof.h"

#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cPentRoof::cPentRoof()
{
    SetKind(Kind<otPentRoof>());
}

const SolidPickShape* cPentRoof::PickShape() const
{
    // From the front and the side its ends at z1 and z2 rising to x2, and
    // the high face at x2.
    static constexpr ProfileFace faces[] = {{Figure::Ramp, 0, 2}, {Figure::Ramp, 3, 1},
                                            {Figure::Box, 2, 1}};
    static constexpr SolidPickShape shape = SolidPickShape::Turned(Figure::Box, faces);
    return &shape;
}
