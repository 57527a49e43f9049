#pragma once
// An outrigger beam of the 3D view: a bar of square section whose two ends
// are half circles in plan, a closed body with its faces wound
// counter-clockwise seen from outside.
#include "core/cVector3D.h"

class cPart;
class cVertex;

namespace velmarond {

// The bar of width and height 2h from a to b, its top running from a to b:
// faces to the part's fill list, its edges to the wireframe list. Nothing
// for an h that is not above 0.
void AddOutriggerBeam(cPart& part, cVertex& vertices, const cVector3D& a, const cVector3D& b, double h);

} // namespace velmarond
