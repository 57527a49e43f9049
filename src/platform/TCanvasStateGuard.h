#pragma once
// Keeps a canvas's pen, brush and font as they were when it was made and
// puts them back when it goes, however the drawing in between ends.
#include "platform/TBrush.h"
#include "platform/TFont.h"
#include "platform/TPen.h"

class TCanvas;

class TCanvasStateGuard
{
public:
    explicit TCanvasStateGuard(TCanvas* canvas);
    ~TCanvasStateGuard();
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
    TCanvas* m_canvas;
    TPen m_pen;
    TBrush m_brush;
    TFont m_font;
};
