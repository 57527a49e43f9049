/*
 * Lets the base class draw a cell and then paints over it where the chart model asks for a colour
 * or the row needs small text. Grids are told apart by address, so the delegate must get the
 * model's own grid objects, not copies, and both must outlive it.
 */
#include "editors/widgets/ChartCellDelegate.h"

#include "core/cColor.h"
#include "platform/TCanvas.h"
#include "platform/widgets/NumericKeyEventFilter.h"

#include <QLineEdit>
#include <QPainter>

namespace velmarond {

namespace {

// The bytes run blue, green, red: 0x00FFFF has no blue and full green and red.
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kLightBlue = 0xF0CAA6;
constexpr TColor kSystemButtonFace = static_cast<TColor>(0xFF00000Fu);
constexpr TColor kSystemHighlight = static_cast<TColor>(0xFF00000Du);

} // namespace

ChartCellDelegate::ChartCellDelegate(const ChartEditorModel& model, const ChartGridModel& grid, bool numeric,
                                     QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_grid(grid), m_numeric(numeric)
{
}

void ChartCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    using Paint = ChartEditorModel::CellPaint;
    const Paint paint = m_model.PaintOf(m_grid, index.column(), index.row());
    // The last two telescope rows: with 20 rows, 18 and 19.
    const bool smallRows = &m_grid == &m_model.telescopes && index.row() >= m_grid.rowCount() - 2;
    if (paint == Paint::Plain && !smallRows)
        return;
    TCanvas canvas(painter);
    const QRect r = option.rect;
    // QRect::right() is the last pixel inside, so left 10 and width 50 give 59, and the edge
    // needed here is 60.
    const TRect cell(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    const bool selected = option.state & QStyle::State_Selected;
    TColor fill = kYellow;
    if (paint == Paint::ButtonFace)
        fill = kSystemButtonFace;
    else if (paint == Paint::LightBlue)
        fill = kLightBlue;
    // Only the boom length grid shows selection over a model colour.
    if (selected && &m_grid == &m_model.boomLengths)
        fill = kSystemHighlight;
    const QString text = index.data().toString();
    if (smallRows) {
        canvas.Font().SetSize(6);
        // Coloured small rows go on below, keeping the font size set here.
        if (paint == Paint::Plain) {
            painter->fillRect(r, option.palette.base());
            canvas.TextOut(r.left(), r.top() + 2, text);
            return;
        }
    }
    canvas.Brush().SetColor(cColor::ResolveColor(fill));
    canvas.FillRect(cell);
    canvas.TextOut(r.left() + 2, r.top() + 2, text);
}

QWidget* ChartCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (m_numeric && qobject_cast<QLineEdit*>(editor))
        NumericKeyEventFilter::Install(editor, false, false);
    return editor;
}

} // namespace velmarond
