/*
 * Tests a point against solids whose footprint turns about the vertical, in world coordinates.
 * From above, PickTurnedTop works on the turned rectangle itself. From the front and the side,
 * ProfileOf first flattens the turned footprint to its horizontal coordinates and an upright box,
 * and PickProfile and InFaces then test that profile. Grips are tried before outlines, so a grip
 * wins where both are in reach, and handle 1 stands for a hit on the body.
 */
#include "site/TurnedSolids.h"

#include "core/cMath2d.h"
#include "site/cObject3D_TwoPoint.h"

#include <algorithm>
#include <cmath>

namespace velmarond {

bool TurnedSolidInReach(const cObject3D_TwoPoint& solid, const cVector2D& point,
                        double tolerance, int view)
{
    // However it turns, the footprint stays within its half extents summed
    // about its centre.
    const double reach = (std::abs(solid.GetP2X() - solid.GetP1X())
                          + std::abs(solid.GetP2Z() - solid.GetP1Z())) / 2.0;
    if (view == 1) {
        // The turning grip lies three tolerances beyond the footprint.
        const cVector2D centre(solid.GetCenterX(), solid.GetCenterZ());
        // Three tolerances lead to the turning grip and a fourth covers the reach around it. A
        // footprint of 6 by 4 has a reach of 5, so with a tolerance of 0.5 points up to 7 from the
        // centre on each axis go on to the exact tests.
        return std::abs(point.x - centre.x) <= reach + 4.0 * tolerance
            && std::abs(point.y - centre.y) <= reach + 4.0 * tolerance;
    }
    // The ends of a tank are tested as ellipses, whose inside test may
    // reach half their larger axis from their centre.
    const double halfHeight = std::abs(solid.GetP2Y() - solid.GetP1Y()) / 2.0;
    const double across = view == 0 ? solid.GetCenterX() : solid.GetCenterZ();
    return std::abs(point.x - across) <= reach + halfHeight + tolerance
        && std::abs(point.y - solid.GetCenterY()) <= std::max(reach, halfHeight) + tolerance;
}

bool InFaces(const SolidProfile& profile, std::span<const ProfileFace> faces,
             const cVector2D& point)
{
    // The faces are alternatives: the first that holds the point settles it, and an empty list
    // gives false.
    for (const ProfileFace& face : faces)
        if (PointInFigure(face.figure, point, {profile.h[face.from], profile.y1},
                          {profile.h[face.to], profile.y2}))
            return true;
    return false;
}

bool PickTurnedTop(const cObject3D_TwoPoint& solid, const cVector2D& point, int& handle,
                   double tolerance, bool& inside)
{
    if (!TurnedSolidInReach(solid, point, tolerance, 1)) {
        inside = false;
        return false;
    }
    const cVector2D a(solid.GetP1X(), solid.GetP1Z());
    const cVector2D b(solid.GetP2X(), solid.GetP2Z());
    const double rotation = solid.GetRotationY();
    // A grip hit returns without writing inside, so the caller finds its earlier value there.
    if (cMath2d::HitHandles(point, a, b, rotation, handle, false, tolerance))
        return true;
    if (!cMath2d::PointOnRotatedRectangle(point, a, b, rotation, tolerance, inside))
        return false;
    handle = 1;
    return true;
}

SolidProfile ProfileOf(const cObject3D_TwoPoint& solid, int view)
{
    const double x1 = solid.GetP1X();
    const double x2 = solid.GetP2X();
    const double z1 = solid.GetP1Z();
    const double z2 = solid.GetP2Z();
    const double cx = solid.GetCenterX();
    const double cz = solid.GetCenterZ();
    // The plan's z is stored as y, so that the 2D turn works in the footprint plane; this is why
    // the side view reads q.y below. The order of the points is fixed, as ProfileFace refers to
    // them by index.
    const cVector3D footprint[8] = {{x1, z1, 0}, {x2, z2, 0}, {x2, z1, 0}, {x1, z2, 0},
                                    {cx, z1, 0}, {cx, z2, 0}, {x2, cz, 0}, {x1, cz, 0}};
    const double rotation = solid.GetRotationY();
    const cVector3D centre(cx, cz, 0.0);
    SolidProfile profile{};
    for (int i = 0; i < 8; ++i) {
        // Not turned, the points stay exactly as they are.
        const cVector3D q = rotation == 0.0 ? footprint[i]
                                            : RotatePoint2D(centre, footprint[i], rotation);
        profile.h[i] = view == 0 ? q.x : q.y;
    }
    // The four corners are enough for the extent, since the side middles lie between them at
    // whatever rotation.
    const double h0 = std::min({profile.h[0], profile.h[1], profile.h[2], profile.h[3]});
    const double h1 = std::max({profile.h[0], profile.h[1], profile.h[2], profile.h[3]});
    profile.y1 = solid.GetP1Y();
    profile.y2 = solid.GetP2Y();
    profile.A = {h0, profile.y1};
    profile.B = {h1, profile.y2};
    return profile;
}

bool PickProfile(const SolidProfile& profile, const cVector2D& point, double rotation,
                 int& handle, double tolerance, Figure outline)
{
    // The box is already upright around the turned footprint, so its grips are tested with no
    // rotation.
    if (cMath2d::HitHandles(point, profile.A, profile.B, 0.0, handle, true, tolerance)) {
        // The sides of this box are not sides of a turned solid, so sizing by them makes no sense:
        // a hit on handle 2, for example, becomes 1 and counts as the body.
        if (rotation != 0.0 && handle != 6 && handle != 9 && handle != 10)
            handle = 1;
        return true;
    }
    if (!PointOnFigure(outline, point, profile.A, profile.B, tolerance))
        return false;
    handle = 1;
    return true;
}

} // namespace velmarond
