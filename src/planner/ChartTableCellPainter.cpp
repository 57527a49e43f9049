/*
 * Works out text and brush of a single load-chart cell and paints them. DrawChartTableCell sets
 * the font, fills the cell with the colour from ChartTableCellBrush and then writes the text from
 * ChartTableCellText, except in the radius cells of reach and gray rows.
 */
#include "planner/ChartTableCellPainter.h"

#include "core/NumberText.h"
#include "crane/boom/ChartCellTable.h"
#include "planner/ChartReachRow.h"
#include "planner/ChartRowMark.h"
#include "platform/TCanvas.h"

namespace velmarond {

namespace {

constexpr TColor kCellColor = 0xFFFFFF;
constexpr TColor kHighlight = 0xAFFEFF;
constexpr TColor kCrossing = 0x00FFFF;
constexpr int kSmallFontSize = 6;
constexpr int kReachLineWidth = 3;

const QString kGray = QStringLiteral("gray");

bool TelescopeColumn(const ChartCellTable& cells, int column, int row, const ChartTableCellState& state)
{
    if (!state.hasActiveCrane)
        return false;
    // Without a current column the boom length in row 0 decides, so several columns can match and
    // their header cells match too. With a column known, row 0 is left out.
    if (state.telescopeCellX == -1)
        return IsNumeric(cells.Cell(column, 0))
            && StrToFloatLocale(cells.Cell(column, 0)) == state.telescopeBoomLength;
    return column == state.telescopeCellX && row > 0;
}

QString WithUnit(const QString& number, const QString& unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

} // namespace

QString ChartTableCellText(const ChartCellTable& cells, int column, int row, const ChartTableCellState& state)
{
    const QString& text = cells.Cell(column, row);
    if (column == 0 && row == 0)
        return text.isEmpty() ? state.valueUnit : text;
    const QString& first = cells.Cell(0, row);
    const bool lengthRow = row == 0 || first == kGray;
    // The reach row's 1000 is a tag and not a length, so it gets no unit.
    const bool radius = column == 0 && !IsReachRow(first);
    if ((lengthRow && column > 0) || radius)
        return IsNumeric(text) ? WithUnit(text, state.lengthUnit) : text;
    return text;
}

TColor ChartTableCellBrush(const ChartCellTable& cells, int column, int row, const ChartTableCellState& state)
{
    const bool gray = cells.Cell(0, row) == kGray;
    TColor brush = row == 0 || column == 0 || gray ? state.fixedColor : kCellColor;
    if (!gray && column > 0 && row == MarkedChartRow(cells, state.chartRadiusText))
        brush = kHighlight;
    // This comes after the row's colour because it depends on it: in the marked chart row the
    // brush is already the highlight and becomes the crossing colour, elsewhere the cell turns
    // from white or the fixed colour to the highlight.
    if (TelescopeColumn(cells, column, row, state))
        brush = brush == kHighlight ? kCrossing : kHighlight;
    return brush;
}

void DrawChartTableCell(TCanvas& canvas, const ChartCellTable& cells, int column, int row, const TRect& rect,
                        const ChartTableCellState& state, const TFont& gridFont)
{
    canvas.Font() = gridFont;
    canvas.Font().SetColor(clBlack);
    if (row >= cells.RowCount() - 2)
        canvas.Font().SetSize(kSmallFontSize);
    canvas.Brush().SetColor(ChartTableCellBrush(cells, column, row, state));
    canvas.FillRect(rect);
    const QString& first = cells.Cell(0, row);
    if (column == 0 && IsReachRow(first)) {
        DrawReachRowMark(canvas, rect, kReachLineWidth);
        return;
    }
    // The word gray only tags the row, so its cell keeps the fill and shows no text.
    if (column == 0 && first == kGray)
        return;
    canvas.TextOut(rect.Left, rect.Top, ChartTableCellText(cells, column, row, state));
}

} // namespace velmarond
