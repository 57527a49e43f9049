#include "ui/assistant/LoadTypeDelegate.h"

#include "platform/ListControls.h"
#include "platform/TColor.h"
#include "platform/TImageList.h"

#include <QPainter>

namespace {

constexpr int kItemHeight = 16;

} // namespace

LoadTypeDelegate::LoadTypeDelegate(const TImageList& pictures, QObject* parent)
    : QStyledItemDelegate(parent), m_pictures(pictures)
{
}

void LoadTypeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    const velmarond::TComboItemColors colors =
        velmarond::ComboItemColors(selected, index.model() ? index.model()->rowCount() : 0);
    painter->fillRect(option.rect, velmarond::ToQColor(colors.Brush));
    painter->drawPixmap(option.rect.topLeft(), m_pictures.Pixmap(index.row()));
}

QSize LoadTypeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight);
}
