/*
 * Draws a plan's load-chart table onto a canvas, either at a given font height or stretched over a
 * rectangle. DrawPlanTable gathers the table, the units and the current position from the plan's
 * window and active crane and hands them to a drawing object, whose constructor settles which rows
 * are shown. Both ways then find the widest texts, set the font height, measure a layout and paint
 * backgrounds before texts and lines. The order matters, since measuring uses the font the canvas
 * has at that moment and later painting covers earlier.
 */
#include "planner/ChartTableDrawing.h"

#include "core/DegreeMath.h"
#include "crane/boom/ChartCellTable.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/ChartReachRow.h"
#include "planner/ChartRowMark.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "platform/TCanvas.h"

#include <algorithm>

namespace velmarond {

namespace {

constexpr TColor kHeaderGrey = 0xF0F0F0;
constexpr TColor kCurrentLine = 0xAFFEFF;
constexpr TColor kCurrentCell = 0x00FFFF;
const QString kSeparator = QStringLiteral("gray");
// The table page draws the reach row's line 3 pixels wide in rows of 14:
// the printed line is as thick for its row.
constexpr double kReachLinePerRowHeight = 3.0 / 14.0;

// Not empty once blanks and control characters are cut from both ends.
bool HasText(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0x20)
            return true;
    return false;
}

void Fill(TCanvas& canvas, TColor color, double left, double top, double right, double bottom)
{
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(color);
    // Each edge is truncated by itself and not the height, so fractions do not add up: rows 14.6
    // high start at 0, 14, 29 and 43.
    canvas.FillRect(TRect(TruncToInt(left), TruncToInt(top), TruncToInt(right), TruncToInt(bottom)));
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace

// m_rows keeps the table's own row numbers, so a position in m_rows gives the place on paper and
// its value the row to read. Rows left out take up no height.
ChartTableDrawing::ChartTableDrawing(const ChartCellTable& table, const Mark& mark, const ChartTableCellState& units)
    : m_table(table), m_mark(mark), m_units(units)
{
    for (int row = 0; row < m_table.RowCount(); ++row)
        if (IsShown(row))
            m_rows.push_back(row);
}

void ChartTableDrawing::DrawPlanTable(const cPlaner& plan, TCanvas* canvas, const TRect& rect,
                                      const cPrintPage* page, Fit fit)
{
    if (!plan.OwnerForm || !canvas || !page)
        return;
    const ChartCellTable* table = plan.OwnerForm->ChartTable();
    if (!table)
        return;
    const ChartTableCellState state = plan.OwnerForm->ChartTableState();
    Mark mark;
    const cKran* crane = plan.Cranes ? plan.Cranes->GetActiveCrane() : nullptr;
    // Unless all of these hold, the mark keeps its default values. The chart is tested here
    // because the column is read from it below.
    if (page->Details && page->ChartMarkCurrentPosition && crane && crane->GetChart()) {
        mark.shown = true;
        mark.row = MarkedChartRow(*table, state.chartRadiusText);
        mark.column = crane->GetChart()->GetTelescopeCellX();
    }
    const ChartTableDrawing drawing(*table, mark, state);
    if (fit == Fit::NaturalSize)
        drawing.DrawNaturalSize(*canvas, rect, TruncToInt(page->CustomChartFontSize * page->Scale));
    else
        drawing.DrawScaled(*canvas, rect);
}

bool ChartTableDrawing::IsShown(int row) const
{
    // Counting starts at column 1, so a row with nothing but a radius header is not shown.
    for (int column = 1; column < m_table.ColCount(); ++column)
        if (HasText(m_table.Cell(column, row)))
            return true;
    return false;
}

QString ChartTableDrawing::Shown(int column, int row) const
{
    return ChartTableCellText(m_table, column, row, m_units);
}

bool ChartTableDrawing::ValidColumn(int column) const
{
    // Column 0 holds the radii and -1 stands for no current column; neither can be marked.
    return column >= 1 && column < m_table.ColCount();
}

// Returns the texts and not their widths, because the font height changes afterwards and Measure
// has to measure them again. The comparison uses the font the canvas has on entry.
ChartTableDrawing::Widest ChartTableDrawing::FindWidestTexts(const TCanvas& canvas) const
{
    Widest widest;
    int headerWidth = 0;
    int cellWidth = 0;
    const int lastRows = m_table.RowCount() - 2;
    for (int row : m_rows) {
        const QString header = Shown(0, row);
        if (!header.isEmpty() && (widest.header.isEmpty() || canvas.TextWidth(header) > headerWidth)) {
            widest.header = header;
            headerWidth = canvas.TextWidth(header);
        }
        // The last two rows count for the header column but not for the body columns. A longer
        // text there does not widen the table; DrawCellText shrinks it to fit.
        if (row >= lastRows)
            continue;
        for (int column = 1; column < m_table.ColCount(); ++column) {
            const QString cell = Shown(column, row);
            if (!cell.isEmpty() && (widest.cell.isEmpty() || canvas.TextWidth(cell) > cellWidth)) {
                widest.cell = cell;
                cellWidth = canvas.TextWidth(cell);
            }
        }
    }
    return widest;
}

ChartTableDrawing::Layout ChartTableDrawing::Measure(const TCanvas& canvas, double rowHeight, const Widest& widest,
                                                     const TRect& rect, Fit fit) const
{
    Layout layout;
    layout.rowHeight = rowHeight;
    // The padding follows the current font, so a layout is valid only for the font height it was
    // measured at.
    layout.pad = canvas.TextWidth(QStringLiteral("W")) / 2;
    layout.headerWidth = canvas.TextWidth(widest.header) + 2 * layout.pad;
    // When scaled, the body columns share what the header column leaves: a width of 500 with a
    // header of 50 and 10 columns gives 450 / 9 = 50. The caller must rule out a table with a
    // single column, which would divide by zero.
    layout.columnWidth = fit == Fit::NaturalSize
                             ? canvas.TextWidth(widest.cell) + 2 * layout.pad
                             : (rect.Width() - layout.headerWidth) / (m_table.ColCount() - 1);
    return layout;
}

void ChartTableDrawing::DrawNaturalSize(TCanvas& canvas, const TRect& rect, int fontHeight) const
{
    if (m_rows.empty() || fontHeight < 1)
        return;
    const Widest widest = FindWidestTexts(canvas);
    canvas.Font().SetHeight(fontHeight);
    const Layout layout = Measure(canvas, fontHeight, widest, rect, Fit::NaturalSize);
    DrawBackgrounds(canvas, rect, layout);
    DrawTextsAndLines(canvas, rect, layout);
}

void ChartTableDrawing::DrawScaled(TCanvas& canvas, const TRect& rect) const
{
    // Without a row or a body column there is nothing to share the
    // rectangle among.
    if (m_rows.empty() || m_table.ColCount() < 2)
        return;
    const Widest widest = FindWidestTexts(canvas);
    const double rowHeight = double(rect.Height()) / double(m_rows.size());
    // Rows less than a pixel high cannot hold a font, so nothing is drawn.
    if (TruncToInt(rowHeight) < 1)
        return;
    canvas.Font().SetHeight(TruncToInt(rowHeight));
    Layout layout = Measure(canvas, rowHeight, widest, rect, Fit::ScaledToRect);
    const int needed = canvas.TextWidth(widest.cell) + layout.pad;
    if (needed > layout.columnWidth) {
        // The font shrinks in the ratio of the room to the need: height 20 with columns of 40 and
        // a need of 50 gives 16. Columns without any width give 0, and nothing is drawn.
        const int height = layout.columnWidth > 0 ? TruncToInt(canvas.Font().Height() * layout.columnWidth / needed) : 0;
        if (height < 1)
            return;
        canvas.Font().SetHeight(height);
        // The smaller font narrows the header column and the padding, which leaves more room for
        // the body columns, so the old layout no longer fits.
        layout = Measure(canvas, rowHeight, widest, rect, Fit::ScaledToRect);
    }
    if (!(layout.columnWidth > 0))
        return;
    DrawBackgrounds(canvas, rect, layout);
    DrawTextsAndLines(canvas, rect, layout);
}

void ChartTableDrawing::DrawBackgrounds(TCanvas& canvas, const TRect& rect, const Layout& layout) const
{
    const double rh = layout.rowHeight;
    const double hw = layout.headerWidth;
    const double cw = layout.columnWidth;
    const int n = int(m_rows.size());
    const int x = m_mark.column;
    // Column 1 starts right behind the header column. With a header of 50 and columns of 40,
    // column 3 runs from 130 to 170 from the left edge. For an invalid column the values mean
    // nothing, hence the ValidColumn tests before their use.
    const double cellLeft = rect.Left + hw + (x - 1) * cw;
    const double cellRight = rect.Left + hw + x * cw;
    Fill(canvas, kHeaderGrey, rect.Left, rect.Top, rect.Right, rect.Top + rh);
    Fill(canvas, kHeaderGrey, rect.Left, rect.Top, rect.Left + hw, rect.Top + n * rh);
    for (int i = 0; i < n; ++i) {
        const int row = m_rows[size_t(i)];
        const QString& header = m_table.Cell(0, row);
        const double y0 = rect.Top + i * rh;
        const double y1 = y0 + rh;
        // Within a row the separator's grey comes first, then the marked line, then the crossing
        // cell, each over the one before.
        if (header == kSeparator)
            Fill(canvas, kHeaderGrey, rect.Left, y0, rect.Right, y1);
        if (m_mark.shown && row == m_mark.row) {
            Fill(canvas, kCurrentLine, rect.Left + hw, y0, rect.Right, y1);
            if (ValidColumn(x))
                Fill(canvas, kCurrentCell, cellLeft, y0, cellRight, y1);
        }
        // Row 0 is handled first, so the column's stripe down the whole table lies beneath what
        // later rows paint: separators cover it with grey and the marked row with its line and
        // crossing.
        if (row == 0 && m_mark.shown && ValidColumn(x))
            Fill(canvas, kCurrentLine, cellLeft, rect.Top + rh, cellRight, rect.Top + n * rh);
    }
    Line(canvas, rect.Left, rect.Top, rect.Right, rect.Top);
    // The brush stays clear for the texts that follow, so that they do not bring a background of
    // their own over the fills.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
}

void ChartTableDrawing::DrawTextsAndLines(TCanvas& canvas, const TRect& rect, const Layout& layout) const
{
    const double rh = layout.rowHeight;
    // Centres a line of text in the row at the table's font height. A text that DrawCellText
    // shrinks still starts at this same top.
    const double vo = (rh - canvas.TextHeight(QStringLiteral("WW"))) * 0.5;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int row = m_rows[i];
        const double top = rect.Top + double(i) * rh;
        const int yt = TruncToInt(top);
        const int yb = TruncToInt(top + rh);
        Line(canvas, rect.Left, yb, rect.Right, yb);
        // The columns of the table and not one past them.
        for (int column = 0; column < m_table.ColCount(); ++column) {
            // This is the column's right edge, from which texts are aligned leftwards. With a
            // header of 50 and columns of 40, column 2 ends at 90 + 40 = 130 from the left edge.
            const int x1 = column == 0 ? TruncToInt(rect.Left + layout.headerWidth)
                                       : TruncToInt(TruncToInt(rect.Left + layout.headerWidth +
                                                               (column - 1) * layout.columnWidth) +
                                                    layout.columnWidth);
            const QString& text = m_table.Cell(column, row);
            const QString shown = Shown(column, row);
            // The tags are looked for in the raw cell, while the text drawn is the one with its
            // unit.
            if (column == 0 && IsReachRow(text))
                DrawReachMark(canvas, TRect(rect.Left, yt, x1, yb), rh);
            else if (text != kSeparator && !shown.isEmpty())
                DrawCellText(canvas, shown, x1, TruncToInt(yt + vo), layout, column > 0);
            // The vertical lines span the whole rectangle, so drawing them with the first row is
            // enough.
            if (i > 0)
                continue;
            Line(canvas, x1, rect.Top, x1, rect.Bottom);
            if (column == 0)
                Line(canvas, rect.Left, rect.Top, rect.Left, rect.Bottom);
        }
        if (i == 0)
            Line(canvas, rect.Right, rect.Top, rect.Right, rect.Bottom);
    }
}

void ChartTableDrawing::DrawReachMark(TCanvas& canvas, const TRect& cell, double rowHeight) const
{
    // DrawReachRowMark leaves its own colour and width in the pen, and the grid lines still to
    // come would be drawn with them.
    const TPen pen = canvas.Pen();
    // A row 30 high gives 6.4, so 6 pixels; a row 4 high would give 0 and is raised to 1.
    const int width = std::max(1, TruncToInt(rowHeight * kReachLinePerRowHeight));
    // The line's ends keep half its width inside the cell's edges.
    DrawReachRowMark(canvas, TRect(cell.Left + width / 2, cell.Top, cell.Right - width / 2, cell.Bottom), width);
    canvas.Pen() = pen;
}

void ChartTableDrawing::DrawCellText(TCanvas& canvas, const QString& text, int x1, int y, const Layout& layout,
                                     bool body) const
{
    const int tableHeight = canvas.Font().Height();
    const int needed = canvas.TextWidth(text) + layout.pad;
    // Texts of the header column are not shrunk, as that column is measured from its widest text.
    const bool shrink = body && needed > layout.columnWidth;
    if (shrink)
        canvas.Font().SetHeight(TruncToInt(tableHeight * layout.columnWidth / needed));
    // The width is taken after the shrinking, so the text ends half a padding before the column's
    // right edge in either case.
    canvas.TextOut(TruncToInt(x1 - layout.pad * 0.5 - canvas.TextWidth(text)), y, text);
    // The next cells measure with the table's font height, so a shrunk one must not remain.
    if (shrink)
        canvas.Font().SetHeight(tableHeight);
}

} // namespace velmarond
