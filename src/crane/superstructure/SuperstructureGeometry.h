#pragma once
// Geometry shared by the superstructure's parts: turning top-view pixels
// about the slewing centre and the tail radius of a part's rear corners.
#include <QPoint>

namespace velmarond {

// The top-view pixel (x, y) turned by `angle` degrees about (cx, cy), each
// coordinate truncated toward zero; an angle of exactly 360 counts as 0.
QPoint TurnAboutCentre(int x, int y, int cx, int cy, double angle);

// The distance from the slewing axis to the farther rear corner of a part
// whose rear end lies `back` behind the axis and which spans the lateral
// coordinates -sideOffset to width - sideOffset. Both corners count: a part
// off the crane's axis swings wider on its far side.
double FarCornerRadius(double back, double sideOffset, double width);

} // namespace velmarond
