#include "ui/pictures/TPictureEditView.h"

#include "site/cPictureEditor.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TPictureEditView::TPictureEditView(cPictureEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureEditView::PictureChanged()
{
    m_cache = m_editor.ViewCache();
    resize(m_editor.PictureSize());
    setVisible(m_editor.HasPicture());
    update();
}

void TPictureEditView::Paint(QPainter& painter, const QRect& part) const
{
    m_editor.DrawView(painter, m_cache, part, m_arrowOn, m_arrowColour);
}

QImage TPictureEditView::Rendered(const QRect& part) const
{
    QImage image(part.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    Paint(painter, part);
    return image;
}

QImage TPictureEditView::Thumbnail(QSize size) const
{
    const QSize full = m_editor.PictureSize();
    if (size.isEmpty() || full.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(double(size.width()) / full.width(), double(size.height()) / full.height());
    Paint(painter, QRect(QPoint(0, 0), full));
    return image;
}

void TPictureEditView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Paint(painter, event->rect());
}

void TPictureEditView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_editor.Press(event->position().toPoint(), m_arrowOn);
    emit Pressed();
}

void TPictureEditView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    setCursor(static_cast<Qt::CursorShape>(m_editor.CursorAt(point, m_arrowOn)));
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const auto result = m_editor.Drag(point);
    if (result == cPictureEditor::MoveResult::Nothing)
        return;
    update();
    emit Moved(point, static_cast<int>(result));
}

void TPictureEditView::mouseReleaseEvent(QMouseEvent*)
{
    m_editor.Release();
    update();
    emit Released();
}

void TPictureEditView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (cursor().shape() != Qt::ArrowCursor)
        emit DoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
