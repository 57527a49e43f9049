/*
 * Paints a set of small pictures in code when the object is built, and afterwards only hands them
 * out or stretches them onto a canvas. Make prepares a transparent image and a painter, and a
 * lambda for each picture draws on it, with helpers for the parts that several share. The indices
 * are sparse: a slot that is not assigned keeps a null image, and Draw tests for that to skip it.
 */
#include "planner/PrintSymbols.h"

#include "platform/TCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace velmarond {

namespace {

const QColor kInk(0x30, 0x36, 0x3E);
const QColor kBoom(0xE0, 0x9A, 0x10);
const QColor kWeight(0x5A, 0x64, 0x70);
const QColor kGood(0x2E, 0x9E, 0x44);
const QColor kBad(0xD2, 0x2B, 0x2B);

using Painter = std::function<void(QPainter&)>;

QImage Make(const Painter& paint)
{
    QImage image(PrintSymbols::kSide, PrintSymbols::kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting; transparent lets
    // the page show through around the symbol.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen every picture starts with. Boom and Weight change it between save and restore, so
    // lines drawn after them use this one again.
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint(p);
    return image;
}

void Boom(QPainter& p, QPointF foot, QPointF tip, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, tip);
    p.restore();
}

void AngleArc(QPainter& p, QPointF centre, int degrees)
{
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 42
    // degrees become 672. The arc thus opens upwards from the level line drawn next, which runs 8
    // pixels past the radius of 22.
    p.drawArc(QRectF(centre.x() - 22, centre.y() - 22, 44, 44), 0, degrees * 16);
    p.drawLine(centre, centre + QPointF(30, 0));
}

void Weight(QPainter& p, const QRectF& box, const QString& letter)
{
    p.save();
    p.setBrush(kWeight);
    p.drawRoundedRect(box, 4, 4);
    QFont font;
    // The letter follows the box: a height of 40 gives 24 pixels, 36 gives 21.
    font.setPixelSize(int(box.height() * 0.6));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, letter);
    p.restore();
}

void Hook(QPainter& p, const QColor& mark)
{
    p.drawLine(QPointF(32, 4), QPointF(32, 22));
    p.save();
    p.setBrush(mark);
    p.drawRect(QRectF(14, 30, 36, 28));
    p.restore();
}

} // namespace

PrintSymbols::PrintSymbols() : m_pictures(kCount)
{
    m_pictures[2] = Make([](QPainter& p) { Boom(p, {8, 56}, {56, 12}, kBoom); p.drawLine(QPointF(8, 60), QPointF(56, 60)); });
    m_pictures[3] = Make([](QPainter& p) { Boom(p, {10, 54}, {54, 14}, kBoom); AngleArc(p, {10, 54}, 42); });
    m_pictures[4] = Make([](QPainter& p) {
        p.drawLine(QPointF(6, 40), QPointF(58, 40));
        p.drawLine(QPointF(6, 30), QPointF(6, 50));
        p.drawLine(QPointF(58, 30), QPointF(58, 50));
        p.drawText(QRectF(0, 4, 64, 24), Qt::AlignCenter, QStringLiteral("R"));
    });
    m_pictures[5] = Make([](QPainter& p) {
        p.drawLine(QPointF(32, 6), QPointF(32, 58));
        p.drawLine(QPointF(22, 6), QPointF(42, 6));
        p.drawLine(QPointF(22, 58), QPointF(42, 58));
    });
    m_pictures[7] = Make([](QPainter& p) { Boom(p, {6, 58}, {36, 20}, kBoom); Boom(p, {36, 20}, {60, 14}, kInk); });
    m_pictures[8] = Make([](QPainter& p) { Boom(p, {14, 40}, {56, 18}, kInk); AngleArc(p, {14, 40}, 28); });
    m_pictures[9] = Make([](QPainter& p) {
        // Starts at 30 degrees and spans 120, ending at 150, so the sector is symmetric about the
        // vertical and points up.
        p.drawPie(QRectF(6, 6, 52, 52), 30 * 16, 120 * 16);
        p.drawEllipse(QPointF(32, 32), 4, 4);
    });
    m_pictures[11] = Make([](QPainter& p) { p.drawLine(QPointF(32, 4), QPointF(32, 28)); Weight(p, {14, 28, 36, 30}, QStringLiteral("S")); });
    m_pictures[13] = Make([](QPainter& p) {
        p.drawRect(QRectF(14, 22, 36, 20));
        for (const QPointF& pad : {QPointF(8, 14), QPointF(56, 14), QPointF(8, 50), QPointF(56, 50)})
            p.drawEllipse(pad, 5, 5);
    });
    m_pictures[14] = Make([](QPainter& p) { Hook(p, kGood); });
    // The text rectangle repeats the block drawn in Hook; the two must change together or the word
    // leaves the middle.
    m_pictures[15] = Make([](QPainter& p) { Hook(p, kWeight); p.drawText(QRectF(14, 30, 36, 28), Qt::AlignCenter, QStringLiteral("max")); });
    m_pictures[17] = Make([](QPainter& p) { Weight(p, {8, 20, 48, 36}, QStringLiteral("C")); });
    m_pictures[18] = Make([](QPainter& p) { Weight(p, {16, 16, 32, 40}, QStringLiteral("Z")); });
    m_pictures[20] = Make([](QPainter& p) {
        Hook(p, kBad);
        // Needs no save: Make ends this painter right after the lambda, so the white pen reaches
        // no other picture. The round cap turns the point below into a dot.
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 34), QPointF(32, 46));
        p.drawPoint(QPointF(32, 53));
    });
}

const QImage& PrintSymbols::Picture(int index) const
{
    // The method returns a reference, so the fallback has to outlive the call.
    static const QImage none;
    return index >= 0 && index < m_pictures.size() ? m_pictures.at(index) : none;
}

void PrintSymbols::Draw(TCanvas& canvas, int index, const TRect& rect) const
{
    const QImage& picture = Picture(index);
    if (!picture.isNull())
        canvas.StretchDraw(rect, picture);
}

} // namespace velmarond
