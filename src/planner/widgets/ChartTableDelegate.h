#pragma once
// Paints the cells of a load-chart table grid (the table page's sgTable and
// the four-view page's sgTableSmal) from its cell table, with the state the
// window gives for the active crane.
#include "planner/ChartTableCellPainter.h"

#include <QStyledItemDelegate>

#include <functional>

class ChartTableDelegate : public QStyledItemDelegate
{
public:
    // `cells` and `state` are asked at every paint; a null table paints as
    // the grid would.
    ChartTableDelegate(std::function<const velmarond::ChartCellTable*()> cells,
                       std::function<velmarond::ChartTableCellState()> state, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<const velmarond::ChartCellTable*()> m_cells;
    std::function<velmarond::ChartTableCellState()> m_state;
};
