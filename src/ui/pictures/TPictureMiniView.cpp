#include "ui/pictures/TPictureMiniView.h"

#include "platform/TCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TPictureMiniView::TPictureMiniView(const cPictureEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    setFixedSize(velmarond::kMiniViewSize, velmarond::kMiniViewSize);
    // It fills all of itself: what lies beneath is not painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureMiniView::SetThumbnail(const QImage& thumbnail)
{
    m_thumbnail = thumbnail;
    update();
}

void TPictureMiniView::SetParts(const cPictureEditor::MiniViewParts& parts)
{
    m_parts = parts;
    update();
}

void TPictureMiniView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas canvas(&painter);
    m_editor.DrawMiniView(canvas, m_thumbnail, m_parts);
}

void TPictureMiniView::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void TPictureMiniView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit ScrollRequested(event->position().toPoint());
}
