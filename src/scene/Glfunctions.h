#pragma once
// Geometry of the 3D view: vertex, normal and face emitters, rim points of
// ellipses and arcs, spheres, and the solid shapes drawn between two corner
// points. Everything goes through the current GL emitter, in single
// precision; nothing is kept between calls.
#include "core/cColor.h"
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <vector>

// Emitters for use between a caller's Begin and End.
void glVertex(const cVector3D& p);
// Unit normal of (p2 - p1) x (p3 - p1); the zero vector for points on a line.
cVector3D GetNormal(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3);
void glNormal(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3);
void glLine(const cVector3D& p1, const cVector3D& p2);
void glTriangle(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3);
void glQuad(const cVector3D& p1, const cVector3D& p2, const cVector3D& p3, const cVector3D& p4);

// Appends the rim of an ellipse (semi-axes r1 along x, r2 along y), running
// clockwise from near (-r1, 0), turned by one degree: n points, or n + 1
// when 360 / n does not step down to 0 exactly. n < 1 appends nothing.
void BuildEllipsePoints(std::vector<cVector2D>& points, double r1, double r2, int n);
// Appends steps + 1 points of a circular arc of the chord about the centre
// angle (degrees). Chord 0, radius 0 or fewer than one step append nothing.
void BuildArcPoints(std::vector<cVector2D>& points, double radius, double chord,
                    double centre, bool ascending, int steps);

// Radius not above 0 becomes 0.1; fewer than 4 segments become 4.
void DrawSphere(const cVector3D& centre, double radius, int segments);
void DrawSphereWire(const cVector3D& centre, double radius, int segments);

// Shapes between two corner points, turned about their centre. Mode 1 fill,
// 0 edges, 2 fill then edges; any other mode draws nothing.
void DrawCuboid(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                const cVector3D& p2, const cVector3D& rotation);
void DrawPyramid(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                 const cVector3D& p2, const cVector3D& rotation);
void DrawSaddleRoof(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                    const cVector3D& p2, const cVector3D& rotation);
void DrawPentRoof(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                  const cVector3D& p2, const cVector3D& rotation);
void DrawCylinder(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                  const cVector3D& p2, const cVector3D& rotation);
void DrawTank(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
              const cVector3D& p2, const cVector3D& rotation);
void DrawCone(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
              const cVector3D& p2, const cVector3D& rotation);
// A tube of the radius from p1 to p2 with spheres or flat discs at the ends.
// Fewer than 3 segments draw nothing.
void DrawLine3D(int mode, const cColor& fill, const cColor& line, const cVector3D& p1,
                const cVector3D& p2, double radius, bool roundEnds, int segments);

namespace velmarond {

enum class SolidShape { Box, Pyramid, SaddleRoof, PentRoof, Cylinder, Tank, Cone };

// Rim points of the circular shapes.
constexpr int ShapeRimPoints = 32;

// A shape about the centre of its box: push the matrix, move to the centre,
// turn about x, y and z, draw the fill part (fill true) or the wire part of
// the shape with the half sizes size / 2, pop. Sets no colour.
void DrawShapeBody(SolidShape shape, bool fill, const cVector3D& centre, const cVector3D& size,
                   const cVector3D& rotation);

// One half of the tube: fill true gives the side and the end discs or
// spheres, false the lines along it and the rim rings or wire spheres. Sets
// no colour.
void DrawTubeBody(bool fill, const cVector3D& p1, const cVector3D& p2, double radius,
                  bool roundEnds, int segments);

} // namespace velmarond
