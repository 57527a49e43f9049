/*
 * Passes mouse input on the full-size picture to the shared cPictureEditor and paints what the
 * editor then holds. A left press, its drags and the release go to Press, Drag and Release, and
 * signals tell the owner so it can refresh what lies beside the view. Painting and thumbnails read
 * the cached images, so PictureChanged has to run after the editor's picture changes.
 */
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

void TPictureEditView::Paint(QPainter& painter, const QRegion& part) const
{
    m_editor.DrawView(painter, m_cache, part, m_arrowOn, m_arrowColour);
}

QImage TPictureEditView::Rendered(const QRect& part) const
{
    QImage image(part.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Shifts view coordinates so that the part's corner lands on pixel (0, 0): a part at (40, 60)
    // is drawn moved by (-40, -60).
    painter.translate(-part.topLeft());
    Paint(painter, part);
    return image;
}

QImage TPictureEditView::Thumbnail() const
{
    return m_editor.Thumbnail(m_cache, m_arrowOn, m_arrowColour);
}

void TPictureEditView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Paint(painter, event->region());
}

void TPictureEditView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_editor.Press(event->position().toPoint(), m_arrowOn);
    // The arrow's label is not shown while a press is in progress.
    update();
    emit Pressed();
}

void TPictureEditView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    setCursor(static_cast<Qt::CursorShape>(m_editor.CursorAt(point, m_arrowOn)));
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Read before Drag moves the overlay, because MoveRegion needs the old place to work out what
    // to repaint.
    const cPictureEditor::OverlayPlace before = m_editor.Place();
    const auto result = m_editor.Drag(point);
    if (result == cPictureEditor::MoveResult::Nothing)
        return;
    update(m_editor.MoveRegion(before, m_arrowOn));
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
    // The last mouse move chose the cursor by what lies beneath it; over a spot with the plain
    // arrow, no DoubleClicked is sent.
    if (cursor().shape() != Qt::ArrowCursor)
        emit DoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
