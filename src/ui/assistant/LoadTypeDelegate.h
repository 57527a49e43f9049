#pragma once
// The drawn entries of a load-type choice list: each entry's cell in the
// choice-list colours of its state, with the picture of its load type.
#include <QStyledItemDelegate>

class TImageList;

class LoadTypeDelegate : public QStyledItemDelegate
{
public:
    // The pictures outlive the delegate.
    LoadTypeDelegate(const TImageList& pictures, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TImageList& m_pictures;
};
