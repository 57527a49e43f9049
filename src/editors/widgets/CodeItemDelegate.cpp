/*
 * Paints one list item by filling its cell in the list colours and writing the display text that
 * the given function makes of the stored code.
 */
#include "editors/widgets/CodeItemDelegate.h"

#include "core/NumberText.h"
#include "platform/ListControls.h"
#include "platform/TCanvas.h"

namespace velmarond {

namespace {

constexpr TColor kGreen = 0x00FF00;

} // namespace

CodeItemDelegate::CodeItemDelegate(TextOf text, bool greenWithAngle, QObject* parent)
    : QStyledItemDelegate(parent), m_text(std::move(text)), m_greenWithAngle(greenWithAngle)
{
}

void CodeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TCanvas canvas(painter);
    const QRect r = option.rect;
    // QRect::right() is left + width - 1, so 1 is added to reach the exclusive edge TRect takes.
    const TRect cell(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    SetGridCellColors(canvas, option.state & QStyle::State_Selected, index.model()->rowCount());
    canvas.FillRect(cell);
    const QString code = index.data().toString();
    // Text that is no number counts as 0 and stays off green: "-2" is painted green, "-1" and
    // "abc" are not.
    if (m_greenWithAngle && StrToIntDef(code, 0) < -1) {
        canvas.Brush().SetColor(kGreen);
        canvas.FillRect(cell);
    }
    canvas.TextOut(r.left() + 2, r.top(), m_text(code));
}

QSize CodeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 16);
}

} // namespace velmarond
