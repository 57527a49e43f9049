#pragma once
// The pick tests shared by the solids that turn about the vertical with
// their footprint: cuboid, pyramid, tank, saddle roof and pent roof.
#include "core/cVector2D.h"
#include "site/PickTests.h"

#include <span>

class cObject3D_TwoPoint;

namespace velmarond {

// The solid seen from the front (view 0) or the side (view 2). The eight
// footprint points (x1, z1), (x2, z2), (x2, z1), (x1, z2), (cx, z1),
// (cx, z2), (x2, cz), (x1, cz), turned by the rotation about y, give their
// horizontal coordinate in the view; A and B span the profile's box from
// height y1 to y2 over the turned footprint.
struct SolidProfile
{
    double h[8];
    cVector2D A;
    cVector2D B;
    double y1;
    double y2;
};

// One face of a turned solid seen from the front or the side: the figure
// in the box from (h[from], y1) to (h[to], y2) of its profile.
struct ProfileFace
{
    Figure figure;
    int from;
    int to;
};

// Whether one of the faces holds the point.
bool InFaces(const SolidProfile& profile, std::span<const ProfileFace> faces,
             const cVector2D& point);

// No test of the five kinds hits or finds inside beyond this, in any view.
bool TurnedSolidInReach(const cObject3D_TwoPoint& solid, const cVector2D& point,
                        double tolerance, int view);
// Top view: the grips turn with the footprint, the turning grip included;
// then the outline of the turned rectangle. Without a hit inside tells
// whether the point lies within the turned rectangle (false out of reach).
bool PickTurnedTop(const cObject3D_TwoPoint& solid, const cVector2D& point, int& handle,
                   double tolerance, bool& inside);
SolidProfile ProfileOf(const cObject3D_TwoPoint& solid, int view);
// Front and side views: the grips of the profile's box (a turned solid
// offers only the middles 6 and 9 and the centre, else its body), then the
// outline figure in it.
bool PickProfile(const SolidProfile& profile, const cVector2D& point, double rotation,
                 int& handle, double tolerance, Figure outline);

} // namespace velmarond
