/*
 * Stores a grid of texts as a Qt table model, with m_cells always holding m_rows rows of m_columns
 * strings. An edit from a view enters through setData, which checks, stores, signals and then
 * calls m_onEdit. Code uses SetText instead, which does none of this beyond a bounds check, and
 * calls Invalidate once its batch is done.
 */
#include "editors/ChartGridModel.h"

#include "platform/ListControls.h"

namespace velmarond {

namespace {

QStringList EmptyRow(int columns)
{
    QStringList row;
    row.resize(columns);
    return row;
}

} // namespace

ChartGridModel::ChartGridModel(int columns, int rows) : m_columns(columns), m_rows(rows)
{
    for (int row = 0; row < rows; ++row)
        m_cells << EmptyRow(columns);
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
    const QString text = value.toString();
    // An editor closed on the cell's own text (a refused key, no typing)
    // changes nothing.
    if (text == Text(index.column(), index.row()))
        return true;
    // Asked before storing, so a refused text leaves the cell as it was.
    if (!Takes(index.column(), index.row(), text))
        return false;
    SetText(index.column(), index.row(), text);
    emit dataChanged(index, index);
    // Called last, so the handler finds the new text already in the grid. SetText does not call
    // it, so a handler can write cells without triggering itself.
    if (m_onEdit)
        m_onEdit(index.column(), index.row(), text);
    return true;
}

Qt::ItemFlags ChartGridModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// Cells inside both the old and the new size keep their text. Equal sizes return early, because a
// model reset makes attached views drop their selection and current cell.
void ChartGridModel::Resize(int columns, int rows)
{
    if (columns == m_columns && rows == m_rows)
        return;
    beginResetModel();
    for (QStringList& row : m_cells)
        row.resize(columns);
    while (m_cells.size() > rows)
        m_cells.removeLast();
    while (m_cells.size() < rows)
        m_cells << EmptyRow(columns);
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}

void ChartGridModel::Clear()
{
    for (QStringList& row : m_cells)
        row.fill(QString());
    Invalidate();
}

// Empty text for a cell outside lets callers walk grids of unequal size with one set of indexes.
QString ChartGridModel::Text(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return {};
    return m_cells[row][column];
}

// Without a rule every text is accepted, and so is one for a cell outside the grid, where SetText
// would drop it anyway.
bool ChartGridModel::Takes(int column, int row, const QString& text) const
{
    if (!m_takes || column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return true;
    return m_takes(column, row, text);
}

void ChartGridModel::SetText(int column, int row, const QString& text)
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return;
    m_cells[row][column] = text;
}

bool ChartGridModel::DeleteRow(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    // Rows and m_rows change inside one reset, so no view sees a count that differs from the
    // stored rows.
    beginResetModel();
    DeleteGridRow(m_cells, row);
    --m_rows;
    endResetModel();
    return true;
}

void ChartGridModel::ClearRow(int row)
{
    if (row >= 0 && row < m_rows)
        m_cells[row].fill(QString());
}

// Copies cell by cell through Text and SetText, so a source column outside the grid empties the
// target and a target outside is ignored.
void ChartGridModel::CopyColumn(int from, int to, int firstRow, int lastRow)
{
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, m_rows - 1); ++row)
        SetText(to, row, Text(from, row));
}

void ChartGridModel::Invalidate()
{
    // A grid without cells has no valid corner indexes to signal.
    if (m_columns > 0 && m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

} // namespace velmarond
