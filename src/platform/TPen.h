#pragma once
// The pen state of a canvas: colour, width in pixels, style and mix mode.
// Dash styles apply to one-pixel pens only; wider pens always draw solid.
#include "platform/TColor.h"

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// NotXor inverts what it draws over, so drawing twice restores the picture; it
// works on raster targets and falls back to Copy elsewhere (PDF, printers).
enum class TPenMode { Copy, NotXor };

class TPen
{
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle style) { m_style = style; }
    TPenMode Mode() const { return m_mode; }
    void SetMode(TPenMode mode) { m_mode = mode; }

    bool operator==(const TPen&) const = default;

private:
    TColor m_color = clBlack;
    int m_width = 1;
    TPenStyle m_style = TPenStyle::Solid;
    TPenMode m_mode = TPenMode::Copy;
};
