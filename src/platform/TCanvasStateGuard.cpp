/*
 * Copies the pen, brush and font at construction and assigns them back at destruction, so the
 * canvas must outlive the guard.
 */
#include "platform/TCanvasStateGuard.h"

#include "platform/TCanvas.h"

TCanvasStateGuard::TCanvasStateGuard(TCanvas* canvas)
    : m_canvas(canvas), m_pen(canvas->Pen()), m_brush(canvas->Brush()), m_font(canvas->Font())
{
}

TCanvasStateGuard::~TCanvasStateGuard()
{
    m_canvas->Pen() = m_pen;
    m_canvas->Brush() = m_brush;
    m_canvas->Font() = m_font;
}
