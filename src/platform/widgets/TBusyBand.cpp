/*
 * Paints a grey gradient that a timer moves to the right. Showing the widget starts the timer and
 * hiding it stops it, so a hidden band causes no repaints; the offset is kept and the movement
 * resumes there.
 */
#include "platform/widgets/TBusyBand.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kStepPixels = 6;
constexpr int kStepMs = 30;

} // namespace

TBusyBand::TBusyBand(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedHeight(5);
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &TBusyBand::Step);
}

bool TBusyBand::IsRunning() const
{
    return m_timer->isActive();
}

// With width 200 the cycle is 500 pixels, so offset 498 wraps to 4. The gradient width keeps the
// divisor above 0 even at width 0.
void TBusyBand::Step()
{
    // The gradient enters at the left and leaves at the right, then again.
    m_offset = (m_offset + kStepPixels) % (width() + kGradientWidth);
    update();
}

void TBusyBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QLinearGradient gradient(m_offset - kGradientWidth, 0, m_offset, 0);
    gradient.setColorAt(0, palette().color(QPalette::Window));
    gradient.setColorAt(1, Qt::gray);
    painter.fillRect(QRect(m_offset - kGradientWidth, 0, kGradientWidth, height()), gradient);
}

void TBusyBand::showEvent(QShowEvent* event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void TBusyBand::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}
