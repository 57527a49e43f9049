/*
 * Paints a grid cell from the chart's cell table, which it asks for anew at each paint, and falls
 * back to the standard painting where that table has no such cell.
 */
#include "planner/widgets/ChartTableDelegate.h"
#include "crane/boom/ChartCellTable.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"

#include <QPainter>

ChartTableDelegate::ChartTableDelegate(std::function<const velmarond::ChartCellTable*()> cells,
                                       std::function<velmarond::ChartTableCellState()> state, QObject* parent)
    : QStyledItemDelegate(parent), m_cells(std::move(cells)), m_state(std::move(state))
{
}

void ChartTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const velmarond::ChartCellTable* cells = m_cells ? m_cells() : nullptr;
    if (!cells || index.column() >= cells->ColCount() || index.row() >= cells->RowCount()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect& r = option.rect;
    TCanvas canvas(painter);
    const TFont gridFont;
    // QRect's right and bottom name the last pixel inside, hence the added one: left 10 and width
    // 50 give right() 59 and an edge of 60. The state function must be callable here, as only the
    // table's is tested.
    velmarond::DrawChartTableCell(canvas, *cells, index.column(), index.row(),
                                  TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), m_state(), gridFont);
}
