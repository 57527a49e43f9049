#include "ui/MenuBarIconTextStyle.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kSpacing = 4;

const QStyleOptionMenuItem* IconAndText(QStyle::ControlElement element, const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != QStyle::CE_MenuBarItem || !item || item->icon.isNull() || item->text.isEmpty())
        return nullptr;
    return item;
}

} // namespace

void MenuBarIconTextStyle::Apply(QMenuBar* bar)
{
    auto* style = new MenuBarIconTextStyle;
    style->setParent(bar);
    bar->setStyle(style);
}

int MenuBarIconTextStyle::IconSize(const QStyleOption* option, const QWidget* widget) const
{
    return pixelMetric(PM_SmallIconSize, option, widget);
}

void MenuBarIconTextStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const QStyleOptionMenuItem* item = IconAndText(element, option);
    if (!item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style draws the entry's background and highlight only.
    QStyleOptionMenuItem frame = *item;
    frame.icon = QIcon();
    frame.text.clear();
    QProxyStyle::drawControl(element, &frame, painter, widget);

    const bool enabled = item->state & State_Enabled;
    const int size = IconSize(option, widget);
    // Flag and title as one block in the middle of the entry.
    const int width = size + kSpacing + item->fontMetrics.size(Qt::TextShowMnemonic, item->text).width();
    QRect content(0, item->rect.top(), width, item->rect.height());
    content.moveLeft(item->rect.left() + (item->rect.width() - width) / 2);
    const QRect iconRect(content.left(), content.center().y() - size / 2 + 1, size, size);
    const QPixmap pixmap = item->icon.pixmap(QSize(size, size), painter->device()->devicePixelRatioF(),
                                             enabled ? QIcon::Normal : QIcon::Disabled);
    drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);

    int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!styleHint(SH_UnderlineShortcut, item, widget))
        alignment |= Qt::TextHideMnemonic;
    const bool pressed = (item->state & State_Selected) && (item->state & State_Sunken);
    const QPalette::ColorRole role = pressed && enabled ? QPalette::HighlightedText : QPalette::ButtonText;
    const QRect textRect = content.adjusted(size + kSpacing, 0, 0, 0);
    drawItemText(painter, textRect, alignment, item->palette, enabled, item->text, role);
}

QSize MenuBarIconTextStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                             const QWidget* widget) const
{
    const QStyleOptionMenuItem* item = type == CT_MenuBarItem ? IconAndText(CE_MenuBarItem, option) : nullptr;
    if (!item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const int iconSize = IconSize(option, widget);
    const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
    const QSize content(iconSize + kSpacing + text.width(), std::max({size.height(), iconSize, text.height()}));
    return QProxyStyle::sizeFromContents(type, option, content, widget);
}
