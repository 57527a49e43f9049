#include "ui/pictures/TPictureMiniView.h"

#include "platform/TCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

TPictureMiniView::TPictureMiniView(const cPictureEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    setFixedSize(velmarond::kMiniViewSize, velmarond::kMiniViewSize);
    // It fills all of itself: what lies beneath is not painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureMiniView::Show(const QImage& thumbnail, const cPictureEditor::MiniViewParts& parts)
{
    Shown shown{thumbnail, parts, m_editor.PictureSize(), m_editor.Center, m_editor.ArrowStart, m_editor.ArrowEnd};
    if (shown == m_shown)
        return;
    m_shown = std::move(shown);
    update();
}

void TPictureMiniView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas canvas(&painter);
    m_editor.DrawMiniView(canvas, m_shown.Thumbnail, m_shown.Parts);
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
