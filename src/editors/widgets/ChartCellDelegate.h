#pragma once
// Draws and edits the cells of one load chart grid: the painting the chart
// model gives each cell (yellow headers, unreachable cells in the
// button-face colour, light blue counterweights of an existing load), the
// chart-number and wind rows of the telescope grid in small text, and the
// number key filter on the in-place editor of the numeric grids.
#include "editors/ChartEditorModel.h"

#include <QStyledItemDelegate>

namespace velmarond {

class ChartCellDelegate : public QStyledItemDelegate
{
public:
    ChartCellDelegate(const ChartEditorModel& model, const ChartGridModel& grid, bool numeric, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const ChartEditorModel& m_model;
    const ChartGridModel& m_grid;
    bool m_numeric;
};

} // namespace velmarond
