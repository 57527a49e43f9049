#pragma once
// The geometry of the picture editors: the distance arrow's twelve points and
// angle, the crop frame's grips, the margins a grip drag gives, the mini
// view's fit and navigation, and the automatic scrolling during drags. All
// coordinates are picture pixels, origin top left, y downwards.
#include "site/PictureMargins.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace velmarond {

constexpr int kGripHalfSize = 6;
constexpr double kArrowHitTolerance = 5.0;
constexpr double kArrowHeadLength = 10.0;
constexpr int kMiniViewSize = 100;

// The arrow laid out from P1 to the right and turned onto P2: q[0] the label
// anchor, q[1] P1, q[2] P2, q[3]/q[4] the start head, q[5]/q[6] the end
// head, q[7] the second label anchor, q[8]/q[9] the start bar, q[10]/q[11]
// the end bar. `Theta` is the turn in degrees (minus the line's screen angle).
struct ArrowLayout
{
    std::array<QPoint, 12> Q;
    double Theta = 0.0;
    double Length = 0.0;
};

double ArrowLength(QPoint start, QPoint end);
// None when both ends lie on one pixel: no heads, no label, no factor.
std::optional<ArrowLayout> LayOutArrow(QPoint start, QPoint end, int labelWidth, int labelHeight);

// Picture pixels per length unit; none when the arrow has no length or the
// length is not a positive number, so the previous factor stays.
std::optional<double> ArrowFactor(QPoint start, QPoint end, double distance);

// Keeps the arrow on a picture of that size; a coordinate is compared as an
// unsigned number, so a negative one counts as too large.
void KeepArrowOnPicture(QSize picture, QPoint& start, QPoint& end);

// Drag mode of a press: 0 none, 1 the whole arrow, 2 its start, 3 its end;
// a later hit overrides an earlier one.
int ArrowDragMode(QPoint pointer, QPoint start, QPoint end);
bool IsNearArrowEnd(QPoint pointer, QPoint end);

// The eight grips of the crop frame, numbered 1 to 8 (index 0 is grip 1).
std::array<QPoint, 8> GripCenters(QSize picture, const PictureMargins& margins);
bool IsOnGrip(QPoint grip, QPoint pointer);
// 1 to 8, or -1 when no grip lies under the pointer.
int GripAt(QSize picture, const PictureMargins& margins, QPoint pointer);
// The margins after grip `grip` was dragged to the pointer, kept inside the
// picture: none below 0, and at least one pixel left between them.
PictureMargins DragGrip(int grip, QPoint pointer, QSize picture, PictureMargins margins);
PictureMargins ClampMargins(QSize picture, PictureMargins margins);
// The Qt cursor shape of a grip (1 to 8).
int GripCursorShape(int grip);

// Where a picture sits in the mini view: scale and offset. None for a
// picture without pixels.
struct MiniViewFit
{
    double Scale = 0.0;
    int OffsetX = 0;
    int OffsetY = 0;
    // The picture's place: from the offset to the mapped far corner.
    QRect PictureRect(QSize picture) const;
    QPoint Map(QPoint picturePoint) const;
};
std::optional<MiniViewFit> FitMiniView(QSize picture);
// The scroll position a press at `pointer` in the mini view asks for; none for
// a picture without pixels.
std::optional<QPoint> MiniViewScroll(QSize picture, QPoint pointer, QSize viewport);

// One step of the automatic scrolling: the new scroll position, or none when
// the point is visible and the scrolling stops.
std::optional<QPoint> AutoScrollStep(QPoint scroll, QSize viewport, QPoint mover);
bool IsOutsideView(QPoint scroll, QSize viewport, QPoint point);

// The centre cross dragged by `delta` from its top-left `crossTopLeft` in view
// coordinates (without the scroll offset): its new top-left, never left of or
// above the view's visible edge.
QPoint DragCross(QPoint crossTopLeft, QPoint delta, QPoint scroll);
// The centre point the cross at that view position marks.
QPoint CrossCenter(QPoint crossTopLeft, QPoint scroll);

} // namespace velmarond
