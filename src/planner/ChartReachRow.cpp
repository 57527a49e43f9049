/*
 * Recognises the reach row by its header and draws its mark.
 */
#include "planner/ChartReachRow.h"

#include "platform/TCanvas.h"

namespace velmarond {

bool IsReachRow(const QString& header)
{
    // The text must match exactly, so pass the raw cell, without a unit.
    return header == QLatin1String("1000");
}

void DrawReachRowMark(TCanvas& canvas, const TRect& cell, int width)
{
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Pen().SetWidth(width);
    const int middle = (cell.Top + cell.Bottom) / 2;
    canvas.MoveTo(cell.Left, middle);
    canvas.LineTo(cell.Right, middle);
}

} // namespace velmarond
