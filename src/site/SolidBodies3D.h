#pragma once
// The site's solids as bodies of the 3D view, in world coordinates: faces
// in each object's fill colour, edges in black, by the view's draw mode
// (0 edges, 1 faces, 2 both). Flat objects, texts, polylines and pictures
// do not appear in 3D. A sphere is drawn as the ellipsoid of its box, so
// that an obstacle never hides from the 3D view.
#include "core/cColor.h"
#include "core/cVector3D.h"

class cObjectList;

namespace velmarond {

void DrawSolidBodies(const cObjectList& list, int drawMode);

// The unit sphere scaled to the box of p1 and p2 about its centre, turned
// about x, y and z by the rotation.
void DrawEllipsoid(int drawMode, const cColor& fill, const cColor& edge, const cVector3D& p1,
                   const cVector3D& p2, const cVector3D& rotation);

} // namespace velmarond
