#pragma once
// Plane geometry behind the mouse interaction with drawing objects: hits on
// grip handles, edges, outlines and insides, segment crossings, and the
// direction angles. Stateless; angles in degrees; tolerances are distances in
// the caller's coordinate units.
//
// Two corner points P1 and P2 span an axis-parallel box; P1 need not be the
// smaller corner. Rotations turn about the box centre, clockwise for positive
// angles when y grows upwards (anticlockwise on a y-down canvas).
#include "core/cVector2D.h"
#include "core/cVector3D.h"

class cMath2d
{
public:
    // Handle codes: 2 P1, 3 P2, 8 (P2.x, P1.y), 5 (P1.x, P2.y), edge middles
    // 9 at P1.y, 6 at P2.y, 7 at P2.x, 4 at P1.x, 10 centre, 11 rotation
    // handle; 0 no handle. The last hit wins, so the centre beats all others.
    static bool HitHandles(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                           double angle, int& handle, bool noRotationHandle, double tolerance);

    static bool PointNearPoint(const cVector2D& p, const cVector2D& c, double tolerance);
    static bool PointOnSegment(const cVector2D& p, const cVector2D& a, const cVector2D& b,
                               double tolerance);
    // Strictly inside: the border is outside.
    static bool PointInBox(const cVector2D& p, const cVector2D& p1, const cVector2D& p2);
    static bool PointOnRectangle(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                                 double tolerance);
    // True on an edge hit (inside untouched); otherwise inside tells whether
    // p lies within the rotated rectangle, border included.
    static bool PointOnRotatedRectangle(const cVector2D& p, const cVector2D& p1,
                                        const cVector2D& p2, double angle, double tolerance,
                                        bool& inside);
    // The x extent of the box turned about its centre.
    static void RotatedBounds(const cVector2D& p1, const cVector2D& p2, double angle,
                              double& minX, double& maxX);
    // The isosceles triangle standing on the edge at P1's y, apex at P2's y.
    static bool PointOnTriangle(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                                double tolerance);
    // The outline band of the inscribed ellipse lies inside the ellipse only.
    static bool PointOnEllipse(const cVector2D& p, const cVector2D& p1, const cVector2D& p2,
                               double tolerance);
    static bool PointInEllipse(const cVector2D& p, const cVector2D& p1, const cVector2D& p2);
    // Strictly inside; a degenerate triangle contains nothing.
    static bool PointInTriangle(double px, double py, double ax, double ay, double bx, double by,
                                double cx, double cy);
    // Segments AB and CD; a shared end point or a zero-length segment does
    // not cross. x and y receive the crossing only when the result is true.
    static bool SegmentsIntersect(double ax, double ay, double bx, double by, double cx,
                                  double cy, double dx, double dy, double& x, double& y);
    static double RotatedEllipseHalfWidth(double angle, double a, double b);
    // Direction of A - B, clockwise from +y, in [0, 360).
    static double LineDirectionAngle(const cVector2D& a, const cVector2D& b);
    // Direction from A to B, anticlockwise from +x: (0, 360] with y up,
    // (-90, 270] with y down.
    static double Angle(bool yDown, const cVector2D& a, const cVector2D& b);
};

// The point turned about the centre, from x and y only; z of the result is 0.
cVector3D RotatePoint2D(const cVector3D& centre, const cVector3D& point, double angle);
