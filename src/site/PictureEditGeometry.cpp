/*
 * Computes positions for editing a picture: a distance arrow, a crop frame with eight grips, a
 * small view of the whole picture, and scrolling during drags. The functions keep no state between
 * calls; results come back as values, except that KeepArrowOnPicture changes the two points it is
 * given. Where a result may not exist it is an optional, which the caller has to test first.
 * GripAt gives the grip number that DragGrip turns, with a pointer position, into new margins.
 * Real coordinates become pixels through TruncToInt.
 */
#include "site/PictureEditGeometry.h"

#include "core/DegreeMath.h"
#include "core/LineDirection.h"
#include "core/cMath2d.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace velmarond {

namespace {

// A positive theta turns counterclockwise on the screen, because y grows downwards: at 90 degrees
// a point 10 to the right of the centre lands 10 above it.
QPoint TurnAbout(QPoint p, QPoint centre, double theta)
{
    const double c = CosDeg(theta);
    const double s = SinDeg(theta);
    const double x = p.x();
    const double y = p.y();
    const double x1 = centre.x();
    const double y1 = centre.y();
    // x c + y s + (1 - c) x1 - s y1, written about the centre so that the
    // centre itself stays on its pixel.
    return {TruncToInt(x1 + (x - x1) * c + (y - y1) * s), TruncToInt(y1 + (y - y1) * c - (x - x1) * s)};
}

QPoint Trunc(double x, double y)
{
    return {TruncToInt(x), TruncToInt(y)};
}

// A square test, not a circle: with a tolerance of 5, an offset of 5 across and 5 down still
// counts, though that point is about 7 away.
bool Within(QPoint a, QPoint b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace

double ArrowLength(QPoint start, QPoint end)
{
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    return std::sqrt(dx * dx + dy * dy);
}

// Lays the arrow out level, running right from start, then turns the points about start, so the
// heads and bars need no slanted arithmetic. With start (10, 20) and end (10, 70) the length is
// 50, the level end is (60, 20), and a Theta of -90 brings it to (10, 70).
std::optional<ArrowLayout> LayOutArrow(QPoint start, QPoint end, int labelWidth, int labelHeight)
{
    const double length = ArrowLength(start, end);
    // The ends are whole pixels, so a length below 0.05 means they are the same pixel and the line
    // has no direction.
    if (length < 0.05)
        return std::nullopt;
    const double a = kArrowHeadLength;
    const double x1 = start.x();
    const double y1 = start.y();
    const int halfLabel = labelWidth / 2;
    ArrowLayout layout;
    layout.Length = length;
    // The head corners lie 10 along the line and 5 to either side of it; the bars reach 10 to
    // either side.
    layout.Q = {Trunc(x1 + length / 2 - halfLabel, y1 - labelHeight),
                start,
                Trunc(x1 + length, y1),
                Trunc(x1 + a, y1 + a / 2),
                Trunc(x1 + a, y1 - a / 2),
                Trunc(x1 + length - a, y1 + a / 2),
                Trunc(x1 + length - a, y1 - a / 2),
                Trunc(x1 + length / 2 + halfLabel, y1 + labelHeight),
                Trunc(x1, y1 - a),
                Trunc(x1, y1 + a),
                Trunc(x1 + length, y1 - a),
                Trunc(x1 + length, y1 + a)};
    layout.Theta = -LineAngleDeg(start.x(), start.y(), end.x(), end.y());
    // Start turns onto itself, so Q[1] stays exact. The other points were truncated once already
    // and are truncated again here, so Q[2] need not match end to the pixel.
    for (QPoint& q : layout.Q)
        q = TurnAbout(q, start, layout.Theta);
    return layout;
}

// An arrow of 200 pixels that stands for a distance of 4 gives 50.
std::optional<double> ArrowFactor(QPoint start, QPoint end, double distance)
{
    const double length = ArrowLength(start, end);
    // The negated comparison refuses a NaN distance as well as zero and negative ones.
    if (length < 0.05 || !(distance > 0.0) || !std::isfinite(distance))
        return std::nullopt;
    const double factor = length / distance;
    // A very small distance can overflow the quotient to infinity.
    if (!std::isfinite(factor))
        return std::nullopt;
    return factor;
}

void KeepArrowOnPicture(QSize picture, QPoint& start, QPoint& end)
{
    // Seen as unsigned, -1 becomes the largest value, so one comparison catches both sides. In a
    // picture 400 wide a start at x -1 moves to 350 and an end there to 380; the different insets
    // keep the two apart when both are moved.
    const auto tooLarge = [](int coordinate, int size) {
        return static_cast<unsigned>(size) < static_cast<unsigned>(coordinate);
    };
    const int w = picture.width();
    const int h = picture.height();
    if (tooLarge(start.y(), h))
        start.setY(h - 50);
    if (tooLarge(end.y(), h))
        end.setY(h - 20);
    if (tooLarge(start.x(), w))
        start.setX(w - 50);
    if (tooLarge(end.x(), w))
        end.setX(w - 20);
}

// Close to an end, its handle beats the line. On an arrow so short that both ends are in reach,
// the end wins over the start.
int ArrowDragMode(QPoint pointer, QPoint start, QPoint end)
{
    int mode = 0;
    if (cMath2d::PointOnSegment({double(pointer.x()), double(pointer.y())},
                                {double(start.x()), double(start.y())},
                                {double(end.x()), double(end.y())}, kArrowHitTolerance))
        mode = 1;
    if (Within(pointer, start, kArrowHitTolerance))
        mode = 2;
    if (IsNearArrowEnd(pointer, end))
        mode = 3;
    return mode;
}

bool IsNearArrowEnd(QPoint pointer, QPoint end)
{
    return Within(pointer, end, kArrowHitTolerance);
}

// Grips 1 to 3 run along the top, 4 and 5 sit left and right at middle height, and 6 to 8 run
// along the bottom; DragGrip and GripCursorShape depend on this order. With width 200, Left 20 and
// Right 40 the middle is 20 + 140 / 2 = 90.
std::array<QPoint, 8> GripCenters(QSize picture, const PictureMargins& m)
{
    const int w = picture.width();
    const int h = picture.height();
    const int midX = m.Left + (w - m.Left - m.Right) / 2;
    const int midY = m.Top + (h - m.Top - m.Bottom) / 2;
    const int right = w - m.Right;
    const int bottom = h - m.Bottom;
    return {QPoint(m.Left, m.Top), QPoint(midX, m.Top),    QPoint(right, m.Top),
            QPoint(m.Left, midY),  QPoint(right, midY),    QPoint(m.Left, bottom),
            QPoint(midX, bottom),  QPoint(right, bottom)};
}

bool IsOnGrip(QPoint grip, QPoint pointer)
{
    return Within(pointer, grip, kGripHalfSize);
}

// Where grips overlap in a small frame, the lowest number wins.
int GripAt(QSize picture, const PictureMargins& margins, QPoint pointer)
{
    const auto grips = GripCenters(picture, margins);
    for (int i = 0; i < 8; ++i) {
        if (IsOnGrip(grips[i], pointer))
            return i + 1;
    }
    return -1;
}

PictureMargins ClampMargins(QSize picture, PictureMargins m)
{
    // The first margin is served first and the second gets what remains. In a size of 100, margins
    // 80 and 50 become 80 and 19, which leaves one pixel; a size of 0 makes both 0.
    const auto clampPair = [](int& first, int& second, int size) {
        const int room = std::max(size - 1, 0);
        first = std::clamp(first, 0, room);
        second = std::clamp(second, 0, room - first);
    };
    clampPair(m.Left, m.Right, picture.width());
    clampPair(m.Top, m.Bottom, picture.height());
    return m;
}

// A corner grip sets two margins, an edge grip one. At width 200 with Left 20, dragging grip 5 to
// x 150 gives Right 50; at x 10 it would be 190 and is held at 179, so one pixel stays.
PictureMargins DragGrip(int grip, QPoint pointer, QSize picture, PictureMargins m)
{
    const int w = picture.width();
    const int h = picture.height();
    // The limit turns negative when the opposite margin already fills the picture, and std::clamp
    // needs an upper bound that is not below the lower one.
    const auto keep = [](int value, int limit) { return std::clamp(value, 0, std::max(limit, 0)); };
    const bool left = grip == 1 || grip == 4 || grip == 6;
    const bool right = grip == 3 || grip == 5 || grip == 8;
    const bool top = grip == 1 || grip == 2 || grip == 3;
    const bool bottom = grip == 6 || grip == 7 || grip == 8;
    if (left)
        m.Left = keep(pointer.x(), w - 1 - m.Right);
    if (right)
        m.Right = keep(w - pointer.x(), w - 1 - m.Left);
    if (top)
        m.Top = keep(pointer.y(), h - 1 - m.Bottom);
    if (bottom)
        m.Bottom = keep(h - pointer.y(), h - 1 - m.Top);
    return m;
}

// Opposite grips share a shape because they pull along the same line. A number outside 1 to 8,
// such as the -1 from GripAt, gives the plain arrow.
int GripCursorShape(int grip)
{
    switch (grip) {
    case 1:
    case 8:
        return Qt::SizeFDiagCursor;
    case 2:
    case 7:
        return Qt::SizeVerCursor;
    case 3:
    case 6:
        return Qt::SizeBDiagCursor;
    case 4:
    case 5:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The mapped far corner lies one pixel past the picture, while QRect counts its bottom-right
// corner in, hence the -1. A 200 by 100 picture has scale 0.5 and OffsetY 25, so the rectangle
// runs from (0, 25) to (99, 74).
QRect MiniViewFit::PictureRect(QSize picture) const
{
    return QRect(QPoint(OffsetX, OffsetY), Map({picture.width(), picture.height()})).adjusted(0, 0, -1, -1);
}

QPoint MiniViewFit::Map(QPoint p) const
{
    return Trunc(OffsetX + p.x() * Scale, OffsetY + p.y() * Scale);
}

// The longer side fills the mini view and the shorter one is centred in it, so the offset along
// the longer side stays 0.
std::optional<MiniViewFit> FitMiniView(QSize picture)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    MiniViewFit fit;
    if (w < h) {
        fit.Scale = double(kMiniViewSize) / h;
        fit.OffsetX = TruncToInt((kMiniViewSize - w * fit.Scale) * 0.5);
    } else {
        fit.Scale = double(kMiniViewSize) / w;
        fit.OffsetY = TruncToInt((kMiniViewSize - h * fit.Scale) * 0.5);
    }
    return fit;
}

std::optional<QPoint> MiniViewScroll(QSize picture, QPoint pointer, QSize viewport)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const int cw = viewport.width();
    const int ch = viewport.height();
    const double full = kMiniViewSize;
    // Along the shorter side the pointer is measured from the picture's edge, past the blank
    // strip, and the pressed point goes to the middle of the viewport. For a 200 by 400 picture
    // and a viewport 100 wide, ox is 25 and span 50, so a press at x 50 is halfway across and
    // gives 100 - 50 = 50.
    if (w <= h) {
        const double ox = (full - double(w) / h * full) * 0.5;
        const double span = full - 2 * ox;
        const int x = span > 0 ? TruncToInt(w * 0.01 * ((pointer.x() - ox) / span * full) - cw * 0.5) : 0;
        return QPoint(x, (h / kMiniViewSize) * pointer.y() - ch / 2);
    }
    const double oy = (full - double(h) / w * full) * 0.5;
    const double span = full - 2 * oy;
    const int y = span > 0 ? TruncToInt(h * 0.01 * ((pointer.y() - oy) / span * full) - ch * 0.5) : 0;
    return QPoint((w / kMiniViewSize) * pointer.x() - cw / 2, y);
}

// Points exactly on an edge count as visible, which matches AutoScrollStep, where such a point
// ends the scrolling.
bool IsOutsideView(QPoint scroll, QSize viewport, QPoint p)
{
    return p.x() > viewport.width() + scroll.x() || p.y() > viewport.height() + scroll.y()
        || p.x() < scroll.x() || p.y() < scroll.y();
}

std::optional<QPoint> AutoScrollStep(QPoint scroll, QSize viewport, QPoint mover)
{
    const int right = viewport.width() + scroll.x();
    const int bottom = viewport.height() + scroll.y();
    QPoint next = scroll;
    // Right and bottom go first, so a point beyond opposite edges takes two steps. With scroll (0,
    // 40), a viewport of 100 by 100 and the mover at (130, 10), this step gives (30, 40), the next
    // (30, 10), and a third call none.
    if (mover.x() > right || mover.y() > bottom) {
        if (mover.x() > right)
            next.rx() += mover.x() - right;
        if (mover.y() > bottom)
            next.ry() += mover.y() - bottom;
        return next;
    }
    if (scroll.x() > mover.x() || scroll.y() > mover.y()) {
        if (scroll.x() > mover.x())
            next.setX(mover.x());
        if (scroll.y() > mover.y())
            next.setY(mover.y());
        return next;
    }
    return std::nullopt;
}

QPoint DragCross(QPoint crossTopLeft, QPoint delta, QPoint scroll)
{
    QPoint next = crossTopLeft + delta;
    if (next.y() + scroll.y() < 0)
        next.setY(0);
    if (next.x() + scroll.x() < 0)
        next.setX(0);
    return next;
}

// Adding the scroll turns the view position into picture pixels; the centre lies 15 right of and
// below the top-left. A cross at (20, 30) with scroll (100, 0) marks (135, 45).
QPoint CrossCenter(QPoint crossTopLeft, QPoint scroll)
{
    return crossTopLeft + scroll + QPoint(15, 15);
}

} // namespace velmarond
