#include "planner/widgets/CraneChoicePictures.h"

#include "ui/MainPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace velmarond {

namespace {

const QColor kInk(0x3A, 0x40, 0x48);
const QColor kPad(0xC8, 0x9B, 0x5A);
const QColor kLoad(0x7F, 0xA7, 0xD8);
const QColor kLoadShade(0x56, 0x7F, 0xB5);
const QColor kEye(0x2E, 0x6F, 0xC9);

QPixmap Drawn(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.0));
    paint(p);
    return pixmap;
}

// A pad seen from above under the foot of its outrigger.
QPixmap Pad(bool round)
{
    return Drawn([round](QPainter& p) {
        p.setBrush(kPad);
        const QRectF plate(1.5, 1.5, 13, 13);
        if (round)
            p.drawEllipse(plate);
        else
            p.drawRect(plate);
        p.setBrush(kInk);
        p.drawEllipse(QRectF(6, 6, 4, 4));
    });
}

QPixmap Polygon(std::initializer_list<QPointF> points, const QColor& fill)
{
    return Drawn([points, fill](QPainter& p) {
        p.setBrush(fill);
        p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
    });
}

QPixmap Cuboid()
{
    return Drawn([](QPainter& p) {
        p.setBrush(kLoadShade);
        p.drawPolygon(QPolygonF({{1.5, 5.5}, {5.5, 1.5}, {14.5, 1.5}, {10.5, 5.5}}));
        p.drawPolygon(QPolygonF({{10.5, 5.5}, {14.5, 1.5}, {14.5, 10.5}, {10.5, 14.5}}));
        p.setBrush(kLoad);
        p.drawRect(QRectF(1.5, 5.5, 9, 9));
    });
}

// Standing (cylinder) or lying (tank).
QPixmap Drum(bool lying)
{
    return Drawn([lying](QPainter& p) {
        p.setBrush(kLoad);
        if (lying) {
            p.drawRect(QRectF(3.5, 4.5, 10, 8));
            p.setBrush(kLoadShade);
            p.drawEllipse(QRectF(1.5, 4.5, 4, 8));
        } else {
            p.drawRect(QRectF(3.5, 3.5, 9, 10));
            p.drawEllipse(QRectF(3.5, 11.5, 9, 3));
            p.setBrush(kLoadShade);
            p.drawEllipse(QRectF(3.5, 1.5, 9, 4));
        }
    });
}

QPixmap SaddleRoof()
{
    return Drawn([](QPainter& p) {
        p.setBrush(kLoad);
        p.drawRect(QRectF(2.5, 8.5, 11, 6));
        p.setBrush(kLoadShade);
        p.drawPolygon(QPolygonF({{1.5, 8.5}, {8, 2.5}, {14.5, 8.5}}));
    });
}

// An eye, open or struck through.
QPixmap Eye(bool open)
{
    return Drawn([open](QPainter& p) {
        QPainterPath lid;
        lid.moveTo(1.5, 8);
        lid.quadTo(8, 1, 14.5, 8);
        lid.quadTo(8, 15, 1.5, 8);
        p.setBrush(open ? QColor(Qt::white) : QColor(0xD8, 0xD8, 0xD8));
        p.drawPath(lid);
        p.setBrush(open ? kEye : QColor(0x9A, 0x9A, 0x9A));
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        if (!open) {
            p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        }
    });
}

} // namespace

const TImageList& ImageList16x16OutriggerPads()
{
    static const TImageList list = [] {
        TImageList pictures;
        pictures.Add(Pad(false));
        pictures.Add(Pad(true));
        return pictures;
    }();
    return list;
}

const TImageList& ImageList16x16Load()
{
    static const TImageList list = [] {
        TImageList pictures;
        pictures.Add(Cuboid());
        pictures.Add(Drum(false));
        pictures.Add(Drum(true));
        pictures.Add(Polygon({{1.5, 14.5}, {8, 1.5}, {14.5, 14.5}}, kLoad));
        pictures.Add(SaddleRoof());
        pictures.Add(Drawn([](QPainter& p) {
            p.setBrush(kLoad);
            p.drawPolygon(QPolygonF({{2.5, 12.5}, {8, 1.5}, {13.5, 12.5}}));
            p.drawEllipse(QRectF(2.5, 10.5, 11, 4));
        }));
        return pictures;
    }();
    return list;
}

const TImageList& ImageList16x16Planner()
{
    static const TImageList list = [] {
        TImageList pictures;
        pictures.Set(kCraneListHiddenImage, Eye(false));
        pictures.Set(kCraneListVisibleImage, Eye(true));
        return pictures;
    }();
    return list;
}

const TImageList& ImageList16x16Source()
{
    static const TImageList list = [] {
        TImageList pictures;
        FillSourceTypeImages(pictures);
        return pictures;
    }();
    return list;
}

} // namespace velmarond
