/*
 * Draws a crane part at a fixed pixel size with live edits sitting on the drawing. Place picks the
 * measure by index, while painting finds the edit by the measure's name, so an edit must be placed
 * at the index of the measure it is named after.
 */
#include "editors/widgets/TSketchPanel.h"

#include <QLineEdit>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int kEditWidth = 46;
constexpr int kEditHeight = 20;

void Arrow(QPainter& painter, QPointF tip, QPointF towards)
{
    const QPointF d = towards - tip;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0)
        return;
    // The head is 6 pixels long and 6 wide: tip (0,0) towards (10,0) gives u (6,0), n (0,3) and
    // the corners (6,3) and (6,-3).
    const QPointF u = d / length * 6.0;
    const QPointF n(-u.y() * 0.5, u.x() * 0.5);
    painter.drawPolygon(QPolygonF{tip, tip + u + n, tip + u - n});
}

} // namespace

TSketchPanel::TSketchPanel(const SketchLayout& sketch, QWidget* parent) : QWidget(parent), m_sketch(sketch)
{
    setFixedSize(sketch.size);
}

void TSketchPanel::Place(QLineEdit* edit, int index)
{
    const SketchMeasure& m = m_sketch.measures.at(index);
    // The edit is centred on this point: a line from (20,40) to (120,40) gives (70,40), so the
    // edit moves to (47,30).
    const QPoint at = m.angle ? m.from + QPoint(24, -24) : (m.from + m.to) / 2;
    edit->setParent(this);
    edit->setFixedSize(kEditWidth, kEditHeight);
    edit->move(at.x() - kEditWidth / 2, at.y() - kEditHeight / 2);
}

void TSketchPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    painter.setBrush(QColor(215, 222, 230));
    for (const QPolygon& outline : m_sketch.outlines)
        painter.drawPolygon(outline);
    const QColor blue(30, 80, 200);
    painter.setPen(QPen(blue, 1));
    painter.setBrush(blue);
    for (const SketchMeasure& m : m_sketch.measures) {
        // A measure that is not asked for shows no line.
        const auto* edit = findChild<QLineEdit*>(QString::fromLatin1(m.edit), Qt::FindDirectChildrenOnly);
        if (edit && edit->isHidden())
            continue;
        if (m.angle) {
            painter.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, so this spans 60 degrees
            // counterclockwise from three o'clock.
            painter.drawArc(QRect(m.from - QPoint(20, 20), QSize(40, 40)), 0, 60 * 16);
            painter.setBrush(blue);
            continue;
        }
        painter.drawLine(m.from, m.to);
        Arrow(painter, m.from, m.to);
        Arrow(painter, m.to, m.from);
    }
}
