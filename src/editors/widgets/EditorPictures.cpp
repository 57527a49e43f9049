/*
 * Draws the choice pictures with QPainter into images of fixed size. Each public function loops
 * over the type or style numbers, so a picture's position in the returned vector is its number.
 * The drawing helpers use fixed pixel coordinates with y growing downwards and set their own pens
 * and brushes, so they do not depend on the order in which they are called.
 */
#include "editors/widgets/EditorPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velmarond {

namespace {

const QColor kYellow(0xF2, 0xB1, 0x1B);
const QColor kSteel(0x3A, 0x3F, 0x47);

// A lattice between two parallel chords, `bays` diagonals long.
void Lattice(QPainter& p, QPointF from, QPointF to, double depth, int bays)
{
    // The ends must differ and `bays` must not be 0, since both lengths are divided by. For (6,
    // 26) to (54, 4) in 10 bays, one bay is (4.8, -2.2).
    const QPointF along = (to - from) / bays;
    const QPointF normal(-(to - from).y(), (to - from).x());
    const double length = std::hypot(normal.x(), normal.y());
    // The sign of `depth` picks the side of the second chord. The mast goes up from (14, 28) to
    // (14, 5) with depth 4, which puts it at x = 18; the jib goes right along y = 5 with depth -3,
    // which puts it at y = 2.
    const QPointF offset = normal / length * depth;
    p.drawLine(from, to);
    p.drawLine(from + offset, to + offset);
    // Even bays cross from the first chord to the second and odd bays cross back, so a diagonal
    // starts where the last one ended.
    for (int i = 0; i < bays; ++i) {
        const QPointF a = from + along * i;
        p.drawLine(i % 2 ? a + offset : a, i % 2 ? a + along : a + along + offset);
    }
}

void Telescope(QPainter& p)
{
    p.setPen(QPen(kSteel, 1));
    p.setBrush(kYellow);
    // Four sections, each narrower, ending in the boom head.
    const double widths[] = {6, 5, 4, 3};
    QPointF base(8, 25);
    const QPointF step(11, -4.5);
    for (double w : widths) {
        QPainterPath section;
        // (0.38, 0.92) is nearly a unit vector at right angles to `step`, so `w` is the section's
        // width in pixels.
        const QPointF normal(w * 0.38, w * 0.92);
        section.moveTo(base - normal / 2);
        // A section is 1.15 steps long and reaches under the next one, which is painted over it;
        // this leaves no gap at the joints.
        section.lineTo(base + step * 1.15 - normal / 2);
        section.lineTo(base + step * 1.15 + normal / 2);
        section.lineTo(base + normal / 2);
        section.closeSubpath();
        p.drawPath(section);
        base += step;
    }
    // Four steps of (11, -4.5) from (8, 25) have moved `base` to (52, 7), the tip of the boom.
    p.setBrush(kSteel);
    p.drawEllipse(base + QPointF(1, 0), 2.5, 2.5);
    p.drawLine(base + QPointF(1, 0), base + QPointF(1, 9));
}

void LatticeBoom(QPainter& p)
{
    p.setPen(QPen(kYellow.darker(150), 1));
    Lattice(p, QPointF(6, 26), QPointF(54, 4), 3.5, 10);
    p.setPen(QPen(kSteel, 1));
    p.drawLine(QPointF(54, 4), QPointF(54, 15));
}

void MastAndJib(QPainter& p)
{
    p.setPen(QPen(kYellow.darker(150), 1));
    Lattice(p, QPointF(14, 28), QPointF(14, 5), 4, 7);
    Lattice(p, QPointF(12, 5), QPointF(56, 5), -3, 10);
    p.setPen(QPen(kSteel, 1));
    p.drawLine(QPointF(46, 8), QPointF(46, 18));
    p.setBrush(kSteel);
    p.drawRect(QRectF(7, 26, 16, 3));
}

void MiniCrane(QPainter& p)
{
    p.setPen(QPen(kSteel, 1));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(20, 22, 18, 5), 2.5, 2.5);
    p.setBrush(kYellow);
    p.drawRect(QRectF(22, 16, 14, 6));
    p.setPen(QPen(kSteel, 2));
    p.drawLine(QPointF(4, 28), QPointF(21, 19));
    p.drawLine(QPointF(56, 28), QPointF(37, 19));
    p.setPen(QPen(kYellow.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 17), QPointF(50, 4));
}

void Lorry(QPainter& p)
{
    p.setPen(QPen(kSteel, 1));
    p.setBrush(kYellow);
    p.drawRect(QRectF(4, 10, 12, 13));
    p.setBrush(QColor(0xA8, 0xC8, 0xE8));
    p.drawRect(QRectF(6, 12, 7, 5));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(QRectF(18, 6, 38, 17));
    // The wheels come last, as their tops at y = 22 overlap the cab and body, which end at y = 23.
    p.setBrush(kSteel);
    for (double x : {6.0, 13.0, 36.0, 46.0})
        p.drawEllipse(QRectF(x, 22, 6, 6));
}

// The arched edge from `from` to `to`, bulging by `depth` (negative: the
// other way).
void ArchTo(QPainterPath& path, QPointF to, double depth)
{
    const QPointF from = path.currentPosition();
    const QPointF middle = (from + to) / 2;
    const QPointF d = to - from;
    const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    // A quadratic curve passes halfway between the chord's middle and its control point, hence the
    // factor 2. From (8, 12) to (72, 12) with depth -6 the control point is (40, 0) and the arc
    // peaks at y = 6. The two ends must differ.
    path.quadTo(middle + n * depth * 2, to);
}

QPainterPath CounterweightOutline(int style)
{
    QPainterPath path;
    switch (style) {
    case 1:
        path.moveTo(8, 12);
        ArchTo(path, QPointF(72, 12), -6);
        path.lineTo(72, 26);
        // This edge runs from right to left, which turns the normal round, so a positive depth
        // bends it upwards here, to y = 20 in the middle.
        ArchTo(path, QPointF(8, 26), 6);
        break;
    case 2:
        path.moveTo(8, 8);
        path.lineTo(72, 8);
        path.lineTo(72, 26);
        ArchTo(path, QPointF(8, 26), 6);
        break;
    case 3:
    case 5:
        // Bevelled corners and an arched outer edge; style 3 also arches
        // its inner edge.
        path.moveTo(18, 8);
        if (style == 3) {
            path.lineTo(30, 8);
            ArchTo(path, QPointF(50, 8), 4);
        }
        path.lineTo(62, 8);
        path.lineTo(72, 16);
        path.lineTo(72, 26);
        ArchTo(path, QPointF(8, 26), 6);
        path.lineTo(8, 16);
        break;
    case 4:
        path.addRect(QRectF(8, 8, 64, 24));
        return path;
    // Style 0 gets an empty path, so its picture stays transparent but still holds its place in
    // the list.
    default:
        return path;
    }
    path.closeSubpath();
    return path;
}

QImage BlankPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

std::vector<QImage> CounterweightStylePictures()
{
    std::vector<QImage> pictures;
    for (int style = 0; style < 6; ++style) {
        QImage image = BlankPicture(QSize(80, 40));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kSteel, 1.5));
        p.setBrush(QColor(0x9A, 0xA3, 0xAD));
        p.drawPath(CounterweightOutline(style));
        p.end();
        pictures.push_back(image);
    }
    return pictures;
}

std::vector<QImage> CraneTypePictures()
{
    std::vector<QImage> pictures;
    for (int type = 0; type < 5; ++type) {
        QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        QLinearGradient grey(0, 0, 0, 30);
        grey.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
        grey.setColorAt(1, QColor(0xB4, 0xB4, 0xB4));
        // The gradient covers the whole image, which is why this one needs no clearing first.
        p.fillRect(image.rect(), grey);
        p.setRenderHint(QPainter::Antialiasing);
        switch (type) {
        case 0: Telescope(p); break;
        case 1: LatticeBoom(p); break;
        case 2: MastAndJib(p); break;
        case 3: MiniCrane(p); break;
        default: Lorry(p); break;
        }
        p.end();
        pictures.push_back(image);
    }
    return pictures;
}

} // namespace velmarond
