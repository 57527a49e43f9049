#pragma once
// The load-chart table as a picture for the printed page, the PDF file and
// the clipboard: the cells of the plan window's table on a canvas, header
// row and column on grey, separator rows ("gray" in column 0) as grey
// bands, the current radius row and boom-length column and their crossing
// cell highlighted, every text right aligned in its cell, the reach row's
// line in place of its radius (ChartReachRow.h), and the grid lines. Rows
// without a text in their body cells are left out. The headers carry their
// units as on the table page (ChartTableCellText): boom lengths and radii
// the length unit, the corner the unit of the values.
//
// At natural size the font height is given and the columns are as wide as
// their widest text; scaled, the rows share the rectangle's height, the
// body columns its width, and the font shrinks until the widest text fits.
#include "planner/ChartTableCellPainter.h"
#include "platform/TRect.h"

#include <QString>

#include <optional>
#include <vector>

class TCanvas;
class cPlaner;
class cPrintPage;

namespace velmarond {

class ChartCellTable;

class ChartTableDrawing
{
public:
    enum class Fit { NaturalSize, ScaledToRect };

    // The highlight of the current position: the table row of the chart
    // row (-1 none) and the table column of the current boom length.
    struct Mark
    {
        bool shown = false;
        int row = -1;
        int column = 0;
    };

    // The cells' texts with the units of `units` (none by default).
    ChartTableDrawing(const ChartCellTable& table, const Mark& mark, const ChartTableCellState& units = {});

    // The plan window's table with the print page's settings, the chart row
    // the window's load information names, the active crane's current
    // column and the window's units; nothing without a window, a table, a
    // page or a canvas.
    static void DrawPlanTable(const cPlaner& plan, TCanvas* canvas, const TRect& rect, const cPrintPage* page,
                              Fit fit);

    // From the top left corner of rect, rows fontHeight pixels high; the
    // lines span the whole rectangle. Nothing for a height below 1.
    void DrawNaturalSize(TCanvas& canvas, const TRect& rect, int fontHeight) const;
    // Fitted into rect. Nothing without a row shown, without a body column
    // or where the header column leaves the body columns no room.
    void DrawScaled(TCanvas& canvas, const TRect& rect) const;

    // The table rows that are shown, top to bottom.
    const std::vector<int>& ShownRows() const { return m_rows; }

private:
    struct Widest
    {
        QString header;
        QString cell;
    };
    struct Layout
    {
        double rowHeight = 0.0;
        double headerWidth = 0.0;
        double columnWidth = 0.0;
        int pad = 0;
    };

    bool IsShown(int row) const;
    // The text cell (column, row) shows, with its unit.
    QString Shown(int column, int row) const;
    // The widest row header and the widest body cell above the last two
    // rows, measured in the canvas font; the first stays on a tie.
    Widest FindWidestTexts(const TCanvas& canvas) const;
    Layout Measure(const TCanvas& canvas, double rowHeight, const Widest& widest, const TRect& rect,
                   Fit fit) const;
    bool ValidColumn(int column) const;
    void DrawBackgrounds(TCanvas& canvas, const TRect& rect, const Layout& layout) const;
    void DrawTextsAndLines(TCanvas& canvas, const TRect& rect, const Layout& layout) const;
    // The reach row's line across its radius cell, as thick for the row as
    // on the table page, its ends within the cell; the pen is set back
    // afterwards.
    void DrawReachMark(TCanvas& canvas, const TRect& cell, double rowHeight) const;
    // Right aligned half a pad from x1; a body text wider than its column
    // in a smaller font, the font's height set back afterwards.
    void DrawCellText(TCanvas& canvas, const QString& text, int x1, int y, const Layout& layout,
                      bool body) const;

    const ChartCellTable& m_table;
    Mark m_mark;
    ChartTableCellState m_units;
    std::vector<int> m_rows;
};

} // namespace velmarond
