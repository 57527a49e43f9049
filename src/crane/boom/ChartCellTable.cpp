/*
 * Keeps the chart texts in a rectangular grid that grows but shrinks only through Reset, which
 * zeroes the sizes before calling Grow.
 */
#include "crane/boom/ChartCellTable.h"

#include <algorithm>

namespace velmarond {

ChartCellTable::ChartCellTable(int columns, int rows)
{
    Reset(columns, rows);
}

void ChartCellTable::Reset(int columns, int rows)
{
    m_cells.clear();
    m_columns = 0;
    m_rows = 0;
    Grow(columns, rows);
}

void ChartCellTable::Grow(int columns, int rows)
{
    if (columns <= m_columns && rows <= m_rows)
        return;
    m_columns = std::max(m_columns, columns);
    // Each dimension keeps its larger value: growing a table of 5 by 4 to 3 by 10 gives 5 by 10.
    m_rows = std::max(m_rows, rows);
    m_cells.resize(static_cast<size_t>(m_columns));
    for (std::vector<QString>& column : m_cells) {
        if (column.size() < static_cast<size_t>(m_rows))
            column.resize(static_cast<size_t>(m_rows));
    }
}

bool ChartCellTable::Inside(int column, int row) const
{
    return column >= 0 && row >= 0 && column < m_columns && row < m_rows;
}

const QString& ChartCellTable::Cell(int column, int row) const
{
    // Static, so the returned reference stays valid after the call.
    static const QString empty;
    return Inside(column, row) ? m_cells[static_cast<size_t>(column)][static_cast<size_t>(row)] : empty;
}

void ChartCellTable::SetCell(int column, int row, const QString& text)
{
    if (Inside(column, row))
        m_cells[static_cast<size_t>(column)][static_cast<size_t>(row)] = text;
}

} // namespace velmarond
