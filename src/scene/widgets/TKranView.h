#pragma once
// The double-buffered bitmap view of the 2D crane and plan views: the owner
// draws a whole view into the paint buffer's canvas and shows it with
// Paint. A saved copy of a finished picture (the view buffer) lets tool
// previews be drawn over it and taken back.
#include "scene/widgets/ViewControl.h"

#include <QImage>
#include <memory>

class TCanvas;

class TKranView : public velmarond::ViewControl
{
    Q_OBJECT
    Q_PROPERTY(bool CanMouseFocus READ GetCanMouseFocus WRITE SetCanMouseFocus)
public:
    explicit TKranView(QWidget* parent = nullptr);
    ~TKranView() override;

    // The canvas on the paint buffer; valid until the next Paint or resize.
    TCanvas* Canvas();
    const QImage& PaintBuffer() const;
    const QImage& ViewBuffer() const;

    // The focus frame (when focused and CanMouseFocus) into the paint
    // buffer, then the buffer onto the screen.
    void Paint();
    void Refresh();
    void Repaint();
    bool IsFocused() const;
    void BufferView();
    void BufferPaint();

    bool GetCanMouseFocus() const;
    void SetCanMouseFocus(bool on);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void EndCanvas();
    void FitBuffers();
    void DrawFocusFrame();

    QImage m_paintBuffer;
    QImage m_viewBuffer;
    std::unique_ptr<TCanvas> m_canvas;
    bool m_canMouseFocus = true;
};
