#pragma once
// Pick-test pieces shared by the flat kinds and the solids, on top of the
// plane geometry of cMath2d. The reach tests answer quickly for the far
// objects of a view; they never refuse a point the full test would hit.
#include "core/cVector2D.h"

namespace velmarond {

// The box of a and b widened by margin on every side, bounds included.
bool WithinBox(const cVector2D& p, const cVector2D& a, const cVector2D& b, double margin);
// The square about centre reaching half to each side, bounds included.
bool WithinSquare(const cVector2D& p, const cVector2D& centre, double half);
// Where the ellipse test of the box a-b can say inside: the ellipse point
// it compares with lies at most the larger half axis from the centre.
bool WithinEllipseReach(const cVector2D& p, const cVector2D& a, const cVector2D& b,
                        double margin);
// The figures a pick test meets in the box of the points a and b: the box;
// the triangle on the base along a.y with its apex over the middle at b.y;
// the ramp on the same base rising to its apex b; the ellipse in the box.
enum class Figure { Box, Triangle, Ramp, Ellipse };
// Strictly inside the figure (the ellipse as cMath2d::PointInEllipse has it).
bool PointInFigure(Figure figure, const cVector2D& p, const cVector2D& a, const cVector2D& b);
// Within the tolerance of the figure's outline (the ellipse's band lies
// inside it). No solid shows a ramp as its outline: it has none here.
bool PointOnFigure(Figure figure, const cVector2D& p, const cVector2D& a, const cVector2D& b,
                   double tolerance);
// Arrows, dimension lines and 3D lines: on the segment within the
// tolerance, handle 2 near a (first), 3 near b, else 1.
bool PickSegment(const cVector2D& p, const cVector2D& a, const cVector2D& b, double tolerance,
                 int& handle);

} // namespace velmarond
