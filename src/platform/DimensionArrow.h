#pragma once
// Dimension lines: a measured distance between two canvas points with end
// ticks, filled arrowheads and the measurement text along the line.
#include <QString>

class TCanvas;
class cVector2D;

// p1 and p2 in canvas pixels (y downwards); the text is the finished
// measurement. Nothing is drawn for points closer than 0.05 pixels. The text
// is drawn in black and never upside down; the canvas is left with a solid
// pen and a clear brush.
void DrawDimensionArrow(TCanvas& canvas, const QString& text, const cVector2D& p1, const cVector2D& p2);
