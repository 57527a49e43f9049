#pragma once
// An item delegate for lists whose cells are one line of text beside an
// optional picture, in rows selected whole: the style draws the cell
// without its text and focus frame, the text is laid out once and drawn with
// the same pen, position and elision the style gives it, and the frame goes
// over it as the style puts it. The style's own drawing measures and lays
// out each text several times a paint; the pixels are the same. Cells it is
// not made for (wrapped text, several lines, a text rect that follows the
// text's size, right to left) are drawn by the style.
#include <QStyledItemDelegate>

class SingleLineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static bool IsSingleLine(const QStyleOptionViewItem& option);
    static void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                         const QRect& textRect);
    static void DrawFocus(QPainter* painter, const QStyleOptionViewItem& option);
};
