/*
 * Supplies the small pictures of the crane choices as image lists, some painted here and some
 * taken from other picture sources. Each list is built at its first request and shared from then
 * on. Since pixmaps need a running GUI application, no list may be requested before there is one.
 */
#include "planner/widgets/CraneChoicePictures.h"

#include "crane/load/widgets/RiggingPictures.h"
#include "platform/widgets/MainPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace velmarond {

namespace {

const QColor kInk(0x3A, 0x40, 0x48);
const QColor kPad(0xC8, 0x9B, 0x5A);
constexpr int kLoadShapes = 6;
const QColor kEye(0x2E, 0x6F, 0xC9);

QPixmap Drawn(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(16, 16);
    // A new pixmap's content is undefined, so it is cleared before anything is painted.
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
        // The half-pixel offset keeps the one-pixel outline on whole pixels: the edges at 1.5 and
        // 14.5 cover 1 to 2 and 14 to 15.
        const QRectF plate(1.5, 1.5, 13, 13);
        if (round)
            p.drawEllipse(plate);
        else
            p.drawRect(plate);
        p.setBrush(kInk);
        p.drawEllipse(QRectF(6, 6, 4, 4));
    });
}

// An eye, open or struck through.
QPixmap Eye(bool open)
{
    return Drawn([open](QPainter& p) {
        // A quadratic curve gets only halfway to its control point, so the lid spans 4.5 to 11.5
        // in height at the middle and the iris, 5.5 to 10.5, fits inside.
        QPainterPath lid;
        lid.moveTo(1.5, 8);
        lid.quadTo(8, 1, 14.5, 8);
        lid.quadTo(8, 15, 1.5, 8);
        p.setBrush(open ? QColor(Qt::white) : QColor(0xD8, 0xD8, 0xD8));
        p.drawPath(lid);
        p.setBrush(open ? kEye : QColor(0x9A, 0x9A, 0x9A));
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        // Drawn last, so that the stroke lies over the eye and its red pen doesn't colour the
        // outlines.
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
        // The order is the index: square first, round second.
        pictures.Add(Pad(false));
        pictures.Add(Pad(true));
        return pictures;
    }();
    return list;
}

const TImageList& ImageList16x16Load()
{
    // The load and rigging dialog's pictures of the load shapes.
    static const TImageList list = [] {
        TImageList pictures;
        // Added in ascending order, so a picture's index is its shape number, 0 to 5.
        for (int shape = 0; shape < kLoadShapes; ++shape)
            pictures.Add(LoadTypePicture(shape));
        return pictures;
    }();
    return list;
}

const TImageList& ImageList16x16Planner()
{
    static const TImageList list = [] {
        TImageList pictures;
        // Placed by index constant rather than by order, so these two lines may be swapped freely.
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
