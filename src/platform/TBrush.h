#pragma once
// The brush state of a canvas: the fill of shapes and the background of text.
// A clear brush leaves shapes unfilled and text transparent. The opacity (0
// to 1, 1 opaque) lets what lies below show through a fill where the target
// cannot mix by not-xor (printers, PDF).
#include "platform/TColor.h"

enum class TBrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

class TBrush
{
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { m_style = style; }
    double Opacity() const { return m_opacity; }
    void SetOpacity(double opacity) { m_opacity = opacity; }

    bool operator==(const TBrush&) const = default;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = TBrushStyle::Solid;
    double m_opacity = 1.0;
};
