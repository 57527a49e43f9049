#include "ui/SingleLineItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

void SingleLineItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!IsSingleLine(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style draws the focus frame over the text: so does this.
    QStyleOptionViewItem bare = cell;
    bare.text.clear();
    bare.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    DrawText(painter, cell, cell.text, style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget));
    if (cell.state & QStyle::State_HasFocus)
        DrawFocus(painter, cell);
}

void SingleLineItemDelegate::DrawFocus(QPainter* painter, const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor =
        option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    painter->save();
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    painter->restore();
}

bool SingleLineItemDelegate::IsSingleLine(const QStyleOptionViewItem& option)
{
    // With the decoration shown selected the text rect is the cell's whole
    // display area, whatever the text; otherwise it follows the text's size.
    // Right-to-left cells are cut off and placed by the style's own rules.
    return !option.text.isEmpty() && option.showDecorationSelected && option.direction == Qt::LeftToRight &&
           !(option.features & QStyleOptionViewItem::WrapText) && !(option.state & QStyle::State_Editing) &&
           !option.text.contains(QChar::LineSeparator) && !option.text.contains(QChar(0x9c)) &&
           option.decorationPosition == QStyleOptionViewItem::Left;
}

void SingleLineItemDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                                      const QRect& textRect)
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);

    QTextOption layoutOption;
    layoutOption.setWrapMode(QTextOption::ManualWrap);
    layoutOption.setTextDirection(option.direction);
    layoutOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(text, option.font);
    layout.setTextOption(layoutOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    const QRect placed =
        QStyle::alignedRect(option.direction, option.displayAlignment, layout.boundingRect().size().toSize(), area);
    const QPointF position = placed.topLeft();

    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    if (line.naturalTextWidth() > area.width()) {
        painter->setFont(option.font);
        painter->drawText(QPointF(position.x() + line.x(), position.y() + line.y() + line.ascent()),
                          QFontMetrics(option.font).elidedText(text, option.textElideMode, area.width()));
    } else {
        line.draw(painter, position);
    }
    painter->restore();
}
