#pragma once
// The load-chart table as texts in rows and columns, addressed like the
// grid that shows it: (column, row), column 0 the radius column, row 0 the
// boom-length header. The chart fills it; the plan's chart-table drawing
// and the plan window's grids read it.
#include <QString>

#include <vector>

namespace velmarond {

class ChartCellTable
{
public:
    ChartCellTable() = default;
    ChartCellTable(int columns, int rows);

    int ColCount() const { return m_columns; }
    int RowCount() const { return m_rows; }
    // Every cell empty, the table `columns` wide and `rows` high.
    void Reset(int columns, int rows);
    // At least `columns` wide and `rows` high; the texts stay.
    void Grow(int columns, int rows);

    // "" outside the table.
    const QString& Cell(int column, int row) const;
    // Ignored outside the table.
    void SetCell(int column, int row, const QString& text);

private:
    bool Inside(int column, int row) const;

    int m_columns = 0;
    int m_rows = 0;
    // One vector of rows per column: growing by rows, as the chart points
    // come, leaves the columns in place.
    std::vector<std::vector<QString>> m_cells;
};

} // namespace velmarond
