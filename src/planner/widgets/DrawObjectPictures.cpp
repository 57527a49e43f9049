/*
 * Draws a 16 by 16 pixel picture for each drawing-object kind and files it under the image index
 * the kind names. A table pairs type numbers with shape functions, and Picture gives each function
 * a prepared painter with the ink pen and the fill brush. For a kind with point pictures the same
 * shape is drawn twice more, with a corner dot on top. The list is built on first use and shared
 * afterwards.
 */
#include "planner/widgets/DrawObjectPictures.h"

#include "site/ObjectKinds.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <utility>

namespace velmarond {

namespace {

const QColor kInk(0x3A, 0x40, 0x48);
const QColor kFill(0x9C, 0xC8, 0xF0);
const QColor kRoof(0xC8, 0x6A, 0x4A);
const QColor kStartMark(0x2E, 0x9A, 0x3C);
const QColor kEndMark(0xD0, 0x30, 0x30);

using Shape = std::function<void(QPainter&)>;

// Which corner of a solid its picture marks.
enum class Corner { None, Start, End };

// The shape gets a painter with ink pen and pale fill already set, so a shape function changes
// only what differs. The painter is new for each picture, so a pen, brush or font that a shape
// leaves behind reaches no other picture.
QPixmap Picture(const Shape& shape, Corner corner = Corner::None)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(kFill);
    shape(p);
    if (corner != Corner::None) {
        // The first corner lies front, low and left; the second back, high
        // and right.
        const QPointF at = corner == Corner::Start ? QPointF(3, 13) : QPointF(13, 3);
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(corner == Corner::Start ? kStartMark : kEndMark);
        // The dot is drawn after the shape so that it lies on top. With radius 2.6 about (3, 13)
        // it spans 0.4 to 5.6 across and 10.4 to 15.6 down, just inside the picture.
        p.drawEllipse(at, 2.6, 2.6);
    }
    return pixmap;
}

// The front face uses the brush set by Picture; the top and the right side are darker in steps,
// which gives the depth. The faces share their edge points, so moving one corner means changing it
// in each face.
void Box(QPainter& p)
{
    p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(10, 6), QPointF(10, 14), QPointF(2, 14)}));
    p.setBrush(kFill.darker(115));
    p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(6, 2), QPointF(14, 2), QPointF(10, 6)}));
    p.setBrush(kFill.darker(135));
    p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(14, 2), QPointF(14, 10), QPointF(10, 14)}));
}

void Pyramid(QPainter& p)
{
    p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(11, 14), QPointF(8, 2)}));
    p.setBrush(kFill.darker(130));
    p.drawPolygon(QPolygonF({QPointF(11, 14), QPointF(14, 10), QPointF(8, 2)}));
}

// Order matters: the bottom ellipse covers the lower edge of the body, and the lighter lid goes
// last to cover the upper edge.
void Cylinder(QPainter& p)
{
    p.drawRect(QRectF(3, 4, 10, 9));
    p.drawEllipse(QRectF(3, 11, 10, 4));
    p.setBrush(kFill.lighter(115));
    p.drawEllipse(QRectF(3, 2, 10, 4));
}

// The light spot sits up and left of the centre (8, 8). The farthest rim point is about 2.8 + 6 =
// 8.8 from it, so a gradient radius of 9 spans the whole ball.
void Sphere(QPainter& p)
{
    QRadialGradient shade(QPointF(6, 6), 9);
    shade.setColorAt(0, kFill.lighter(130));
    shade.setColorAt(1, kFill.darker(130));
    p.setBrush(shade);
    p.drawEllipse(QRectF(2, 2, 12, 12));
}

// The thick line is the object; the dotted run and rise beside it set it apart from the flat
// line's picture.
void Line3D(QPainter& p)
{
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 13), QPointF(13, 3));
    p.setPen(QPen(kInk, 0.8, Qt::DotLine));
    p.drawLine(QPointF(3, 13), QPointF(13, 13));
    p.drawLine(QPointF(13, 13), QPointF(13, 3));
}

void SaddleRoof(QPainter& p)
{
    p.drawRect(QRectF(2, 9, 12, 5));
    p.setBrush(kRoof);
    p.drawPolygon(QPolygonF({QPointF(1, 9), QPointF(15, 9), QPointF(12, 3), QPointF(4, 3)}));
}

void PentRoof(QPainter& p)
{
    p.drawRect(QRectF(2, 9, 12, 5));
    p.setBrush(kRoof);
    p.drawPolygon(QPolygonF({QPointF(1, 9), QPointF(15, 9), QPointF(15, 3)}));
}

void Tank(QPainter& p)
{
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 4, 4);
    p.drawLine(QPointF(5, 12.5), QPointF(5, 14.5));
    p.drawLine(QPointF(11, 12.5), QPointF(11, 14.5));
}

// The ellipse is centred on the triangle's base at y 12.5 and drawn second, so it covers that
// straight edge and rounds the foot.
void Cone(QPainter& p)
{
    p.drawPolygon(QPolygonF({QPointF(2.5, 12.5), QPointF(8, 2), QPointF(13.5, 12.5)}));
    p.drawEllipse(QRectF(2.5, 10.5, 11, 4));
}

void Dimensioning(QPainter& p)
{
    p.drawLine(QPointF(2, 4), QPointF(2, 12));
    p.drawLine(QPointF(14, 4), QPointF(14, 12));
    p.drawLine(QPointF(2, 8), QPointF(14, 8));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(5, 6.5), QPointF(5, 9.5)}));
    p.drawPolygon(QPolygonF({QPointF(14, 8), QPointF(11, 6.5), QPointF(11, 9.5)}));
}

// The shaft stops at (12, 4), short of the tip at (14, 2), so its round cap stays hidden under the
// filled head.
void Arrow(QPainter& p)
{
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 14), QPointF(12, 4));
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(14, 2), QPointF(8, 4), QPointF(12, 8)}));
}

void Text(QPainter& p)
{
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
}

void Image(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setBrush(QColor(0x3C, 0x9A, 0x4A));
    p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6, 7), QPointF(9, 10), QPointF(11, 8), QPointF(14, 13)}));
    p.setBrush(QColor(0xF2, 0xB1, 0x1B));
    p.drawEllipse(QRectF(10, 4, 3, 3));
}

void Line(QPainter& p)
{
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 14), QPointF(14, 2));
}

// The shape of each kind, by type number.
const std::pair<int, Shape> kShapes[] = {
    {otLine2D, Line},
    {otPolygone, [](QPainter& p) { p.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(5, 3), QPointF(10, 10), QPointF(14, 4)})); }},
    {otClosedPolygone, [](QPainter& p) {
         p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(5, 3), QPointF(10, 8), QPointF(14, 4), QPointF(13, 14)}));
     }},
    {otRectangle, [](QPainter& p) { p.drawRect(QRectF(2.5, 4.5, 11, 8)); }},
    {otEllipse, [](QPainter& p) { p.drawEllipse(QRectF(1.5, 3.5, 13, 9)); }},
    {otTriangle, [](QPainter& p) { p.drawPolygon(QPolygonF({QPointF(2, 13.5), QPointF(14, 13.5), QPointF(8, 2.5)})); }},
    {otText, Text},
    {otCuboid, Box},
    {otPyramid, Pyramid},
    {otCylinder, Cylinder},
    {otSphere, Sphere},
    {otLine3D, Line3D},
    {otDimensioning, Dimensioning},
    {otSaddleRoof, SaddleRoof},
    {otTank, Tank},
    {otArrow2D, Arrow},
    {otCone, Cone},
    {otPentRoof, PentRoof},
    {otImage, Image},
};

} // namespace

const TImageList& DrawObjectPictures()
{
    // Built once, by the first call. Pixmaps need a running QGuiApplication, so that call must not
    // come from static initialisation.
    static const TImageList list = [] {
        TImageList pictures(QSize(16, 16));
        for (const auto& [type, shape] : kShapes) {
            // The kind is read straight away, so a type added to kShapes must also be one that
            // FindKind knows.
            const ObjectKind* kind = FindKind(type);
            pictures.Set(kind->ImageIndex, Picture(shape));
            if (kind->StartImageIndex < 0)
                continue;  // a flat kind: no point pictures
            pictures.Set(kind->StartImageIndex, Picture(shape, Corner::Start));
            pictures.Set(kind->EndImageIndex, Picture(shape, Corner::End));
        }
        return pictures;
    }();
    return list;
}

} // namespace velmarond
