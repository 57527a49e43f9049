#pragma once
// Draws an item "length;angle" of a page's pair list as "length >> angle",
// on the highlight colour when selected, else on the window colour.
#include <QStyledItemDelegate>

namespace velmarond {

class AnglePairDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace velmarond
