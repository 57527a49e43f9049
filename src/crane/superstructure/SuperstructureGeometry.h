#pragma once
// Geometry shared by the superstructure's parts: the slewing turn of their
// top-view pixels, lengths in whole pixels, the faces they give the side
// view and the tail radius of a part's rear corners.
#include "crane/core/PlanRotation.h"
#include "platform/TColor.h"

#include <QPoint>
#include <initializer_list>

class cPolyNode;
class cPoly3DTree;
class cPropertyList;

namespace velmarond {

// The turn of a part's slewing angle; an angle of exactly 360 counts as 0.
TPlanTurn SlewingTurn(double angle);

// Far beyond any view, and small enough that the sums of a part's lengths
// stay within int whatever a record holds.
constexpr double kMaxPartPixels = 1 << 24;

// value × scale held within ±kMaxPartPixels, for rows truncated as a whole.
double ClampedPixels(double value, double scale);
// A length in whole pixels: value × scale, truncated toward zero and held
// within ±kMaxPartPixels; a value that is no number gives 0.
int ScaledPixels(double value, double scale);

// "Superstructure.Color.Fill", the colour every part of the superstructure
// is filled with.
TColor SuperstructureFill(const cPropertyList* properties);

// One corner of a side-view face: screen x, screen y and depth.
struct FaceCorner
{
    double x;
    double y;
    double depth;
};

// The corner at screen row `row` below or above the top-view point `p`,
// whose top-view y is the depth.
inline FaceCorner Over(QPoint p, double row)
{
    return {static_cast<double>(p.x()), row, static_cast<double>(p.y())};
}

// Adds the face of a part (a cPolyNode id) with its corners in order.
void AddFace(cPoly3DTree* set, int id, TColor color, std::initializer_list<FaceCorner> corners);

// The distance from the slewing axis to the farther rear corner of a part
// whose rear end lies `back` behind the axis and which spans the lateral
// coordinates -sideOffset to width - sideOffset. Both corners count: a part
// off the crane's axis swings wider on its far side.
double FarCornerRadius(double back, double sideOffset, double width);

} // namespace velmarond
