/*
 * Draws the pictures of the rigging dialog with QPainter, from one set of page coordinates. Points
 * gives the attachment points of a rigging type, OnTop turns them into page pixels, and
 * DrawRigging, Dimensions and RopeNumberPlaces place the ropes, arrows and rope numbers from them.
 * Dimensions feeds both the arrows of RiggingPagePicture and the positions of RiggingPageLabels,
 * so a label moves together with its arrow. The order of the points carries meaning: it numbers
 * the dimensions and ropes, and its parity tells from which end a point is measured.
 */
#include "crane/load/widgets/RiggingPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace velmarond {

namespace {

const QColor kLoadFace(0xE8, 0xC0, 0x60);
const QColor kLoadSide(0xC8, 0x98, 0x40);
const QColor kRope(0x30, 0x30, 0x30);
const QColor kArrow(0x00, 0x00, 0xA0);
const QColor kTraverse(0xD0, 0x30, 0x20);

// The page's box in an oblique view: the top face from the reference end
// (u 0) to the far end (u 1), from the reference side (v 0, the lower edge)
// to the far side (v 1).
constexpr QPointF kNearRef(60, 210);
constexpr QPointF kAlong(240, 0);
constexpr QPointF kAcross(60, -50);
constexpr double kBoxHeight = 60;
constexpr QPointF kHook(210, 30);
constexpr double kTraverseLeft = 110;
constexpr double kTraverseRight = 310;

// Linear in u and v: OnTop(0.5, 0.5) is (60 + 120 + 30, 210 - 25) = (210, 185), straight below
// kHook at x 210. Moving the box or the hook alone would lose that alignment.
QPointF OnTop(double u, double v) { return kNearRef + kAlong * u + kAcross * v; }

struct Point
{
    double u, v;
};

// The attachment points of each type on the top face.
std::vector<Point> Points(int type)
{
    // Even indexes lie towards the reference end and odd ones towards the far end. Dimensions
    // picks the measuring end by that parity, and DrawRigging ties 0 and 2 to the left traverse
    // end, 1 and 3 to the right, so the order must stay.
    switch (type) {
    case 1: return {{0.15, 0.5}, {0.85, 0.5}};
    case 2: return {{0.15, 0.25}, {0.85, 0.25}, {0.3, 0.75}};
    case 3:
    case 6: return {{0.15, 0.25}, {0.85, 0.25}, {0.15, 0.75}, {0.85, 0.75}};
    case 4:
    // Only the height of these two points is used: the ropes of types 4 and 5 hang straight down
    // from the traverse ends.
    case 5: return {{0.25, 0.5}, {0.75, 0.5}};
    default: return {};
    }
}

// Also called for types without a traverse, where the result goes unused.
double TraverseRow(int type) { return type == 4 ? 100.0 : 120.0; }

void DrawBox(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    // y grows downwards on the page, so adding this moves a top corner to the bottom edge.
    const QPointF down(0, kBoxHeight);
    const QPolygonF top{OnTop(0, 0), OnTop(1, 0), OnTop(1, 1), OnTop(0, 1)};
    const QPolygonF front{OnTop(0, 0), OnTop(1, 0), OnTop(1, 0) + down, OnTop(0, 0) + down};
    const QPolygonF end{OnTop(1, 0), OnTop(1, 1), OnTop(1, 1) + down, OnTop(1, 0) + down};
    p.setBrush(kLoadSide);
    p.drawPolygon(front);
    p.drawPolygon(end);
    p.setBrush(kLoadFace);
    p.drawPolygon(top);
}

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(kArrow, 1));
    p.setBrush(kArrow);
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Too short for heads, and a length of 0 would make the division below fail; the line itself
    // is already drawn.
    if (length < 1.0)
        return;
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    // One head per end, 8 long and 6 wide at its base, each pointing outwards.
    for (const auto& [tip, back] : {std::pair{to, -unit}, std::pair{from, unit}})
        p.drawPolygon(QPolygonF{tip, tip + back * 8 + normal * 3, tip + back * 8 - normal * 3});
}

struct PageDimension
{
    QString name;
    QPointF from;
    QPointF to;
    QPoint label;
};

// x of a point along the near or far edge, z along the reference or far end.
std::vector<PageDimension> Dimensions(int type)
{
    std::vector<PageDimension> out;
    const std::vector<Point> points = Points(type);
    const QPointF down(0, kBoxHeight);
    const bool legs = type >= 1 && type <= 3;
    if (legs || type == 6) {
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& pt = points[i];
            const bool farEnd = i % 2 == 1;
            // Type 2 measures its third point from the reference side as well, although it lies at
            // v 0.75.
            const bool farSide = pt.v > 0.5 && type != 2;
            const QString n = QString::number(i + 1);
            // x along the box's lower front edge (near points) or above the
            // far edge (far points), from the end it is measured from.
            const double endU = farEnd ? 1.0 : 0.0;
            // For type 1, x1 runs from (60, 284) to (96, 284): 60 down to the box's lower edge, 14
            // more for clearance, and 0.15 of 240 along. Its label then stands at (78 - 18, 284 +
            // 3) = (60, 287).
            const QPointF xOffset = farSide ? QPointF(0, -18) : down + QPointF(0, 14);
            const QPointF xFrom = OnTop(endU, farSide ? 1.0 : 0.0) + xOffset;
            const QPointF xTo = OnTop(pt.u, farSide ? 1.0 : 0.0) + xOffset;
            out.push_back({"x" + n, xFrom, xTo,
                           QPoint(int((xFrom.x() + xTo.x()) / 2) - 18, int(xFrom.y()) + (farSide ? -16 : 3))});
            // z along the box's end, from the side it is measured from.
            const double sideV = farSide ? 1.0 : 0.0;
            const QPointF zOffset = farEnd ? QPointF(14, 0) : QPointF(-14, 0);
            const QPointF zFrom = OnTop(endU, sideV) + zOffset;
            const QPointF zTo = OnTop(endU, pt.v) + zOffset;
            // The label stands outside the arrow, right of it at the far end and left of it at the
            // reference end, where 44 leaves room for the text.
            const int zLeft = farEnd ? int(std::max(zFrom.x(), zTo.x())) + 4 : int(std::min(zFrom.x(), zTo.x())) - 44;
            out.push_back({"z" + n, zFrom, zTo, QPoint(zLeft, int((zFrom.y() + zTo.y()) / 2) - 7)});
        }
    }
    const QPointF topLevel(380, OnTop(1, 0.5).y());
    if (legs || type == 4) {
        // Type 4 measures its height up to the traverse, the leg types up to the hook. Types 5 and
        // 6 split the same distance into y1 and y2 at the traverse.
        const double upper = type == 4 ? TraverseRow(type) : kHook.y();
        out.push_back({"y", topLevel, QPointF(380, upper), QPoint(336, int((topLevel.y() + upper) / 2) - 7)});
    }
    if (type == 5 || type == 6) {
        const double row = TraverseRow(type);
        out.push_back({"y1", topLevel, QPointF(380, row), QPoint(336, int((topLevel.y() + row) / 2) - 7)});
        out.push_back({"y2", QPointF(380, row), QPointF(380, kHook.y()), QPoint(336, int((row + kHook.y()) / 2) - 7)});
    }
    if (type >= 4) {
        const double row = TraverseRow(type) - 16;
        out.push_back({"l1", QPointF(kTraverseLeft, row), QPointF(kTraverseRight, row),
                       QPoint(int(kTraverseRight) - 50, int(row) - 16)});
        // l2 ends at the hook's x, so it shows the part of the traverse left of the hook, while l1
        // spans all of it. It is drawn 22 higher to keep the two arrows apart.
        out.push_back({"l2", QPointF(kTraverseLeft, row - 22), QPointF(kHook.x(), row - 22),
                       QPoint(int(kTraverseLeft) + 30, int(row) - 19)});
    }
    return out;
}

void DrawRigging(QPainter& p, int type, double scale, QPointF shift)
{
    // Points are scaled here instead of by the painter, so that the pen widths below can keep a
    // minimum. At scale 0.16 a rope would be 0.32 wide and is drawn 1 wide.
    const auto at = [&](QPointF q) { return q * scale + shift; };
    p.setPen(QPen(kRope, std::max(1.0, 2 * scale)));
    const std::vector<Point> points = Points(type);
    if (type == 0) {
        p.drawLine(at(kHook), at(OnTop(0.5, 0.5)));
        return;
    }
    // From here on a type without a traverse is finished; the code below needs at least two
    // points, and four for type 6.
    if (type <= 3) {
        for (const Point& pt : points)
            p.drawLine(at(kHook), at(OnTop(pt.u, pt.v)));
        return;
    }
    const double row = TraverseRow(type);
    const QPointF left(kTraverseLeft, row);
    const QPointF right(kTraverseRight, row);
    if (type == 4) {
        p.drawLine(at(kHook), at(QPointF(kHook.x(), row)));
    } else {
        p.drawLine(at(kHook), at(left));
        p.drawLine(at(kHook), at(right));
    }
    if (type == 6) {
        p.drawLine(at(left), at(OnTop(points[0].u, points[0].v)));
        p.drawLine(at(left), at(OnTop(points[2].u, points[2].v)));
        p.drawLine(at(right), at(OnTop(points[1].u, points[1].v)));
        p.drawLine(at(right), at(OnTop(points[3].u, points[3].v)));
    } else {
        // Takes x from the traverse end and only y from the point, which makes the rope vertical.
        p.drawLine(at(left), at(QPointF(left.x(), OnTop(points[0].u, points[0].v).y())));
        p.drawLine(at(right), at(QPointF(right.x(), OnTop(points[1].u, points[1].v).y())));
    }
    // Drawn after the ropes, so the bar covers their ends.
    p.setPen(QPen(kTraverse, std::max(2.0, 6 * scale)));
    p.drawLine(at(left), at(right));
}

void DrawHook(QPainter& p, double scale, QPointF shift)
{
    const QPointF c = kHook * scale + shift;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::gray);
    p.drawEllipse(c, 6 * scale + 1, 6 * scale + 1);
    // The line runs up to y 0, the top edge of the picture, whatever the scale.
    p.drawLine(c, QPointF(c.x(), 0));
}

// Where a rope's circled number stands: beside its leg.
std::vector<QPointF> RopeNumberPlaces(int type)
{
    const std::vector<Point> points = Points(type);
    std::vector<QPointF> out;
    // The result is the top-left corner of a 16 x 16 number: 22 to the left leaves 6 free beside
    // the leg's middle, and 8 up centres it vertically.
    const auto middle = [](QPointF a, QPointF b) { return (a + b) / 2 + QPointF(-22, -8); };
    if (type >= 1 && type <= 3)
        for (const Point& pt : points)
            out.push_back(middle(kHook, OnTop(pt.u, pt.v)));
    const double row = TraverseRow(type);
    const QPointF left(kTraverseLeft, row);
    const QPointF right(kTraverseRight, row);
    // The order here is the rope numbering. Type 6 numbers the four ropes under the traverse 1 to
    // 4 first, so its two upper ropes become 5 and 6; in type 5 the upper ropes are 1 and 2.
    if (type == 6)
        for (const size_t i : {0u, 1u, 2u, 3u})
            out.push_back(middle(i % 2 ? right : left, OnTop(points[i].u, points[i].v)));
    if (type == 5 || type == 6) {
        out.push_back(middle(kHook, left));
        out.push_back(middle(kHook, right));
    }
    return out;
}

QPixmap Blank(QSize size, const QColor& fill)
{
    QPixmap pixmap(size);
    pixmap.fill(fill);
    return pixmap;
}

} // namespace

QPixmap RiggingTypePicture(int type)
{
    QPixmap pixmap = Blank(QSize(64, 64), Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The page's drawing, shrunk to fit.
    const double scale = 0.16;
    p.scale(scale, scale);
    // Applied before the scaling, so a page point (x, y) lands at ((x - 20) * 0.16, (y + 40) *
    // 0.16); the hook comes out at (30.4, 11.2).
    p.translate(-20, 40);
    DrawBox(p);
    // DrawRigging does its own scaling. Without this reset the ropes would be shrunk twice; the
    // shift it is given repeats the translation in picture pixels.
    p.resetTransform();
    DrawRigging(p, type, scale, QPointF(-20 * scale, 40 * scale));
    return pixmap;
}

QPixmap LoadTypePicture(int type)
{
    QPixmap pixmap = Blank(QSize(16, 16), Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kLoadFace);
    // The half-pixel coordinates centre the 1-wide outline on whole pixels, which keeps straight
    // edges sharp under antialiasing. An unknown type stays transparent.
    switch (type) {
    case 0: p.drawRect(QRectF(1.5, 4.5, 13, 9)); break;
    case 1: p.drawRect(QRectF(3.5, 3.5, 9, 10)); p.drawEllipse(QRectF(3.5, 1.5, 9, 4)); break;
    case 2: p.drawRect(QRectF(2.5, 4.5, 11, 8)); p.drawEllipse(QRectF(11.5, 4.5, 3, 8)); break;
    case 3: p.drawPolygon(QPolygonF{{1.5, 14.5}, {14.5, 14.5}, {8, 2}}); break;
    case 4: p.drawPolygon(QPolygonF{{1.5, 14.5}, {14.5, 14.5}, {14.5, 8.5}, {8, 2.5}, {1.5, 8.5}}); break;
    case 5: p.drawPolygon(QPolygonF{{2.5, 14.5}, {13.5, 14.5}, {8, 1.5}}); p.drawEllipse(QRectF(2.5, 12.5, 11, 3)); break;
    default: break;
    }
    return pixmap;
}

QPixmap RiggingPagePicture(int type)
{
    QPixmap pixmap = Blank(QSize(400, 300), Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBox(p);
    DrawRigging(p, type, 1.0, QPointF());
    DrawHook(p, 1.0, QPointF());
    for (const PageDimension& d : Dimensions(type))
        Arrow(p, d.from, d.to);
    const std::vector<QPointF> places = RopeNumberPlaces(type);
    // Painted last, so that no rope or arrow runs across a number.
    for (size_t i = 0; i < places.size(); ++i)
        p.drawPixmap(places[i], CircledNumber(int(i) + 1));
    return pixmap;
}

const std::vector<RiggingPageLabel>& RiggingPageLabels(int type)
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const std::array<std::vector<RiggingPageLabel>, 7> labels = [] {
        std::array<std::vector<RiggingPageLabel>, 7> all;
        for (int t = 1; t <= 6; ++t)
            for (const PageDimension& d : Dimensions(t))
                all[size_t(t)].push_back({d.name, d.label});
        return all;
    }();
    // Entry 0 is left empty and also answers for a type out of range.
    return labels[size_t(type >= 0 && type <= 6 ? type : 0)];
}

QPixmap CircledNumber(int number)
{
    QPixmap pixmap = Blank(QSize(16, 16), Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The half-pixel inset keeps the whole outline inside the 16 x 16 picture.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

QPixmap CenterPicture()
{
    QPixmap pixmap = Blank(QSize(16, 16), Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(kArrow, 1));
    // No antialiasing here: whole coordinates give sharp lines, and the frame from 1 to 15 has its
    // middle at 8, where the cross and the dot sit.
    p.drawRect(QRect(1, 1, 14, 14));
    p.drawLine(8, 3, 8, 13);
    p.drawLine(3, 8, 13, 8);
    p.setBrush(kArrow);
    p.drawEllipse(QPoint(8, 8), 2, 2);
    return pixmap;
}

} // namespace velmarond
