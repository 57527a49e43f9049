#pragma once
// The plain dimension line of the crane views: a straight line between two
// pixel positions with a tick across each end, drawn with the caller's pen
// and without a label.
#include <QString>

class TCanvas;

// orientation "h": from x = from to x = to at y = at; "v": from y = from to
// y = to at x = at. The ticks reach 5 pixels to either side of the line. Any
// other orientation draws nothing. The brush is left clear.
void DrawDimensionLine(TCanvas& canvas, const QString& orientation, int from, int to, int at);
