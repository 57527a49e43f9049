/*
 * Turns a rectangle drawn in one view into the two opposite corners of a lying tank's box, and
 * gives the pick test the tank's outline.
 */
#include "site/cTank.h"

#include "site/Extents.h"
#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cTank::cTank()
{
    SetKind(Kind<otTank>());
}

const SolidPickShape* cTank::PickShape() const
{
    // From the front and the side its ends at x1 and x2 as ellipses and
    // the body between their middles.
    static constexpr ProfileFace faces[] = {{Figure::Ellipse, 3, 0}, {Figure::Ellipse, 1, 2},
                                            {Figure::Box, 7, 6}};
    static constexpr SolidPickShape shape = SolidPickShape::Turned(Figure::Box, faces);
    return &shape;
}

void cTank::SetFromView(const cVector2D& a, const cVector2D& b, int view)
{
    const double xmin = SmallerOf(a.x, b.x);
    const double xmax = LargerOf(a.x, b.x);
    const double ymin = SmallerOf(a.y, b.y);
    const double ymax = LargerOf(a.y, b.y);
    const double d = ymax - ymin;
    switch (view) {
    case 0:
        SetP1(xmin, ymin, d / 2.0);
        SetP2(xmax, ymax, -d / 2.0);
        break;
    case 1:
        // Drawn from above, the tank rests on height 0 and takes its height from the drawn depth:
        // corners (2, 1) and (8, 4) give d = 3, so P1 = (2, 0, 4) and P2 = (8, 3, 1).
        SetP1(xmin, 0.0, ymax);
        SetP2(xmax, d, ymin);
        break;
    case 2:
        SetP1(d / 2.0, ymin, xmin);
        SetP2(-d / 2.0, ymax, xmax);
        break;
    default:
        break;
    }
}
