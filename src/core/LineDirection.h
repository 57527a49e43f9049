#pragma once
// Directions of lines on screen and plan points: the angle of a line drawn
// on a picture, and the point a given distance along the way to another.
#include "core/cVector2D.h"

#include <QPoint>

// Direction from point 1 to point 2 in degrees, anticlockwise from +x with y
// up, in (0, 360]: +x gives 360; equal points give 270.
double LineAngleDeg(int x1, int y1, int x2, int y2);

// The point at the distance from A on the ray through B, y pointing down.
// Equal points give the point straight below A: (A.x, A.y + distance).
cVector2D PointTowards(const cVector2D& a, const cVector2D& b, double distance);
// Canvas form: each coordinate truncated toward zero.
QPoint PointTowards(int x1, int y1, int x2, int y2, double distance);
