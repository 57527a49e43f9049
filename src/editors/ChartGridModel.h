#pragma once
// One grid of the load chart editor as a table of cell texts: column 0 and
// row 0 hold the headers (radii, boom lengths), the other cells the values.
// A view shows it; loading and saving read and write the texts.
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmarond {

class ChartGridModel : public QAbstractTableModel
{
public:
    ChartGridModel(int columns, int rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A user's edit: the text goes to the cell, then to the edit handler
    // (the editor's growth of the grids and copies of the headers); a text
    // the cell does not take (Takes) is refused and the cell keeps its own.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    using EditHandler = std::function<void(int column, int row, const QString& text)>;
    void SetEditHandler(EditHandler handler) { m_onEdit = std::move(handler); }

    // What a cell may hold, for a cell whose text the save joins with its
    // neighbours' (a telescope section, a wind speed, a counterweight):
    // true when the cell takes `text`. Without a rule every cell takes any.
    using CellRule = std::function<bool(int column, int row, const QString& text)>;
    void SetCellRule(CellRule rule) { m_takes = std::move(rule); }
    // Outside the grid, where nothing is written, every text is taken.
    bool Takes(int column, int row, const QString& text) const;

    // Keeps the texts that still fit; new cells are empty.
    void Resize(int columns, int rows);
    void SetColumnCount(int columns) { Resize(columns, m_rows); }
    void SetRowCount(int rows) { Resize(m_columns, rows); }
    // Every cell empty; the size stays.
    void Clear();
    // Empty outside the grid; writing outside it does nothing.
    QString Text(int column, int row) const;
    void SetText(int column, int row, const QString& text);
    // The rows below move up and the grid loses a row; false for a row
    // outside the grid.
    bool DeleteRow(int row);
    // Every cell of the row empty.
    void ClearRow(int row);
    // Every cell of column `to` takes the text of column `from`, rows from
    // `firstRow` to `lastRow` (both within the grid).
    void CopyColumn(int from, int to, int firstRow, int lastRow);
    // Repaints every cell (the colours follow the header values).
    void Invalidate();

private:
    int m_columns;
    int m_rows;
    QList<QStringList> m_cells;  // one list of cell texts per row
    EditHandler m_onEdit;
    CellRule m_takes;
};

} // namespace velmarond
