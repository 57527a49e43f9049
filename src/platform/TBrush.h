#pragma once
// The brush state of a canvas: the fill of shapes and the background of text.
// A clear brush leaves shapes unfilled and text transparent.
#include "platform/TColor.h"

enum class TBrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

class TBrush
{
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { m_style = style; }

    bool operator==(const TBrush&) const = default;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = TBrushStyle::Solid;
};
