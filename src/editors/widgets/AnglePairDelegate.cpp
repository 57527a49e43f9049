/*
 * Paints list entries without the base delegate, filling the background first and then writing the
 * text with each ";" replaced, so "10;45" reads "10 >> 45".
 */
#include "editors/widgets/AnglePairDelegate.h"

#include <QPainter>

namespace velmarond {

void AnglePairDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QString text = index.data().toString().replace(QLatin1Char(';'), QStringLiteral(" >> "));
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}

// The height is 13 pixels whatever the font, and the width follows the option's rectangle.
QSize AnglePairDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 13);
}

} // namespace velmarond
