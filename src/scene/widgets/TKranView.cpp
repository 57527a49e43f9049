/*
 * Backs the control with two images of its size: the paint buffer, which is shown, and the view
 * buffer, a saved copy. The owner draws through Canvas and calls Paint, which closes the canvas,
 * adds the focus frame and schedules the copy to the screen in paintEvent. BufferView saves the
 * picture and BufferPaint brings it back. The canvas points at the paint buffer, so it is closed
 * before that image is replaced or copied.
 */
#include "scene/widgets/TKranView.h"

#include "platform/TCanvas.h"

#include <QPainter>

namespace {

// A buffer of the new size holding the old picture unscaled at the top left.
QImage Resized(const QImage& old, const QSize& size)
{
    // Negative sizes become 0, and a size without area gives a null image, which must not be
    // painted on.
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // A new QImage has uninitialised pixels; white fills the area gained when the view grows.
    image.fill(Qt::white);
    if (!old.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, old);
    }
    return image;
}

} // namespace

TKranView::TKranView(QWidget* parent) : ViewControl(parent)
{
}

TKranView::~TKranView()
{
    EndCanvas();
}

void TKranView::FitBuffers()
{
    // A hidden control gets its resize event only when shown; drawing into
    // it before that still needs buffers of its size.
    if (m_paintBuffer.size() == size() && m_viewBuffer.size() == size())
        return;
    EndCanvas();
    m_paintBuffer = Resized(m_paintBuffer, size());
    m_viewBuffer = Resized(m_viewBuffer, size());
}

TCanvas* TKranView::Canvas()
{
    // Comes first because it may close the current canvas. The result is null while the control
    // has no area, so callers must check it.
    FitBuffers();
    if (!m_canvas && !m_paintBuffer.isNull())
        m_canvas = std::make_unique<TCanvas>(&m_paintBuffer);
    return m_canvas.get();
}

void TKranView::EndCanvas()
{
    m_canvas.reset();
}

const QImage& TKranView::PaintBuffer() const
{
    return m_paintBuffer;
}

const QImage& TKranView::ViewBuffer() const
{
    return m_viewBuffer;
}

void TKranView::DrawFocusFrame()
{
    TCanvas canvas(&m_paintBuffer);
    if (!canvas.IsActive())
        return;
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Pen().SetMode(TPenMode::Copy);
    // The last pixel is at size minus one: a buffer 100 wide has its right edge at 99.
    const int right = m_paintBuffer.width() - 1;
    const int bottom = m_paintBuffer.height() - 1;
    canvas.MoveTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.LineTo(right, bottom);
    canvas.LineTo(0, bottom);
    canvas.LineTo(0, 0);
}

void TKranView::Paint()
{
    // Closed first, so the focus frame's own canvas is the only one open on the image.
    EndCanvas();
    FitBuffers();
    if (IsFocused() && m_canMouseFocus && !m_paintBuffer.isNull())
        DrawFocusFrame();
    // Only schedules a paintEvent; Qt may merge several calls into one.
    update();
}

void TKranView::Refresh()
{
    Paint();
}

void TKranView::Repaint()
{
    Paint();
}

bool TKranView::IsFocused() const
{
    return hasFocus();
}

void TKranView::BufferView()
{
    EndCanvas();
    m_viewBuffer = m_paintBuffer.copy();
}

void TKranView::BufferPaint()
{
    EndCanvas();
    // The view buffer keeps its picture, so previews can be taken back repeatedly. The screen
    // follows only after Paint.
    m_paintBuffer = m_viewBuffer.copy();
}

bool TKranView::GetCanMouseFocus() const
{
    return m_canMouseFocus;
}

void TKranView::SetCanMouseFocus(bool on)
{
    m_canMouseFocus = on;
    // The application focuses on a press by the policy, before the event.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::TabFocus);
}

void TKranView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_paintBuffer.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, m_paintBuffer);
}

void TKranView::resizeEvent(QResizeEvent* event)
{
    ViewControl::resizeEvent(event);
    FitBuffers();
    Paint();
    // Emitted last, when the buffers already have the new size, so a listener can redraw into
    // them.
    emit resized();
}

void TKranView::focusInEvent(QFocusEvent* event)
{
    ViewControl::focusInEvent(event);
    Paint();
}

void TKranView::focusOutEvent(QFocusEvent* event)
{
    ViewControl::focusOutEvent(event);
    Paint();
}

void TKranView::mousePressEvent(QMouseEvent* event)
{
    if (m_canMouseFocus)
        setFocus(Qt::MouseFocusReason);
    ViewControl::mousePressEvent(event);
}
