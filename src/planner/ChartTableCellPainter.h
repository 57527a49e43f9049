#pragma once
// How a cell of the load-chart table is painted (the table page and its
// small copy on the four-view page): headers and shaded rows in the grid's
// fixed colour, the chart row the load information names (ChartRowMark.h)
// and the column of the current telescoping state in pale yellow, their
// crossing in yellow, the reach row ("1000") as a thick line in the radius
// column, the last two rows small. The headers carry their units: the
// boom lengths and radii the length unit, the corner cell the unit of the
// values the table shows.
#include "platform/TColor.h"
#include "platform/TRect.h"

#include <QString>

class TCanvas;
class TFont;

namespace velmarond {
class ChartCellTable;

// What the window tells the painter of the active crane.
struct ChartTableCellState
{
    QString chartRadiusText;  // the load information's radius of the chart row
    bool hasActiveCrane = false;
    int telescopeCellX = -1;    // the chart's current column; -1 none
    double telescopeBoomLength = 0.0;
    TColor fixedColor = 0;      // the grid's header colour, resolved
    QString lengthUnit;         // behind the boom lengths and the radii
    QString valueUnit;          // in the corner: the unit of the values
};

// The text cell (column, row) shows: a boom length of the header rows and
// a radius of the radius column with the length unit behind, the value
// unit in the corner, any other cell as it is.
QString ChartTableCellText(const ChartCellTable& cells, int column, int row, const ChartTableCellState& state);
// The brush of cell (column, row).
TColor ChartTableCellBrush(const ChartCellTable& cells, int column, int row, const ChartTableCellState& state);
// Paints cell (column, row) into `rect` with the grid's font.
void DrawChartTableCell(TCanvas& canvas, const ChartCellTable& cells, int column, int row, const TRect& rect,
                        const ChartTableCellState& state, const TFont& gridFont);

} // namespace velmarond
