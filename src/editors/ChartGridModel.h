#pragma once
// One grid of the load chart editor as a table of cell texts: column 0 and
// row 0 hold the headers (radii, boom lengths), the other cells the values.
// A view shows it; loading and saving read and write the texts.
#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace velmarond {

class ChartGridModel : public QAbstractTableModel
{
public:
    ChartGridModel(int columns, int rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Keeps the texts that still fit; new cells are empty.
    void Resize(int columns, int rows);
    void SetColumnCount(int columns) { Resize(columns, m_rows); }
    void SetRowCount(int rows) { Resize(m_columns, rows); }
    // Every cell empty; the size stays.
    void Clear();
    // Empty outside the grid; writing outside it does nothing.
    QString Text(int column, int row) const;
    void SetText(int column, int row, const QString& text);
    // Repaints every cell (the colours follow the header values).
    void Invalidate();

private:
    int m_columns;
    int m_rows;
    std::vector<QString> m_cells;  // row after row
};

} // namespace velmarond
