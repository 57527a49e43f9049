/*
 * Paints two small icons with QPainter onto transparent images, without any image files. Each
 * accessor builds its image on the first call and then returns a reference to the same static
 * object, so callers need not keep a copy.
 */
#include "site/DrawingIcons.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace velmarond {

namespace {

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

QImage MakePadlock()
{
    QImage image = Blank(10);
    QPainter p(&image);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.setBrush(Qt::NoBrush);
    // Shackle above, body below with a key hole.
    p.drawArc(QRect(2, 0, 5, 7), 0, 180 * 16);
    // The legs join the arc to the body. A one-pixel outline reaches one pixel past its
    // rectangle's width, so the arc from x = 2 with width 5 ends at x = 7, where the right leg
    // stands.
    p.drawLine(2, 3, 2, 4);
    p.drawLine(7, 3, 7, 4);
    p.drawRect(QRect(1, 4, 7, 5));
    p.drawPoint(4, 6);
    p.drawPoint(5, 6);
    p.drawPoint(4, 7);
    return image;
}

QImage MakeDimensionedPicture()
{
    QImage image = Blank(16);
    QPainter p(&image);
    // The landscape: sky, a hill, the ground.
    p.fillRect(QRect(1, 6, 14, 9), QColor(170, 210, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 160, 70));
    p.drawPolygon(QPolygon({QPoint(1, 15), QPoint(1, 12), QPoint(6, 8), QPoint(10, 11),
                            QPoint(15, 9), QPoint(15, 15)}));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    // Drawn after the hill so that the frame stays on top. Width 13 puts its right edge on x = 14,
    // the last column of the sky.
    p.drawRect(QRect(1, 6, 13, 9));
    // The red double-headed arrow above it.
    p.setPen(QPen(QColor(220, 0, 0), 1));
    // The barbs reach two pixels up and down, rows 0 to 4, leaving row 5 free above the landscape.
    p.drawLine(1, 2, 14, 2);
    p.drawLine(1, 2, 3, 0);
    p.drawLine(1, 2, 3, 4);
    p.drawLine(14, 2, 12, 0);
    p.drawLine(14, 2, 12, 4);
    return image;
}

} // namespace

const QImage& PadlockIcon()
{
    static const QImage image = MakePadlock();
    return image;
}

const QImage& DimensionedPictureIcon()
{
    static const QImage image = MakeDimensionedPicture();
    return image;
}

} // namespace velmarond
