/*
 * Fills a sunken frame with one colour through its palette and turns left mouse releases into
 * clicks.
 */
#include "platform/widgets/TColorPanel.h"

#include <QMouseEvent>

TColorPanel::TColorPanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // Without this the frame would not paint the Window colour that SetColor sets.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    SetColor(m_color);
}

void TColorPanel::SetColor(TColor color)
{
    m_color = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, velmarond::ToQColor(color));
    setPalette(palette);
}

void TColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the panel cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
