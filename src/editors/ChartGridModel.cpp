#include "editors/ChartGridModel.h"

namespace velmarond {

ChartGridModel::ChartGridModel(int columns, int rows)
    : m_columns(columns), m_rows(rows), m_cells(std::size_t(columns) * std::size_t(rows))
{
}

int ChartGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ChartGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ChartGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return Text(index.column(), index.row());
}

bool ChartGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    SetText(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags ChartGridModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void ChartGridModel::Resize(int columns, int rows)
{
    if (columns == m_columns && rows == m_rows)
        return;
    std::vector<QString> cells(std::size_t(columns) * std::size_t(rows));
    for (int row = 0; row < std::min(rows, m_rows); ++row) {
        for (int column = 0; column < std::min(columns, m_columns); ++column)
            cells[std::size_t(row) * columns + column] = std::move(m_cells[std::size_t(row) * m_columns + column]);
    }
    beginResetModel();
    m_cells = std::move(cells);
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}

void ChartGridModel::Clear()
{
    for (QString& cell : m_cells)
        cell.clear();
    Invalidate();
}

QString ChartGridModel::Text(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return {};
    return m_cells[std::size_t(row) * m_columns + column];
}

void ChartGridModel::SetText(int column, int row, const QString& text)
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return;
    m_cells[std::size_t(row) * m_columns + column] = text;
}

void ChartGridModel::Invalidate()
{
    if (m_columns > 0 && m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

} // namespace velmarond
