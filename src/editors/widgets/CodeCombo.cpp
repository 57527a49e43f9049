/*
 * Paints the closed combo box like an item of its open list: the style draws frame and arrow, then
 * the field is filled and the current code's display text written on it.
 */
#include "editors/widgets/CodeCombo.h"

#include "platform/ListControls.h"
#include "platform/TCanvas.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace velmarond {

CodeCombo::CodeCombo(CodeItemDelegate::TextOf text, bool greenWithAngle, QWidget* parent)
    : QComboBox(parent), m_text(text)
{
    setItemDelegate(new CodeItemDelegate(std::move(text), greenWithAngle, this));
}

void CodeCombo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With the text cleared, the style cannot draw the raw code under the display text.
    option.currentText.clear();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect box = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TCanvas canvas(&painter);
    SetGridCellColors(canvas, false, count());
    canvas.FillRect(TRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1));
    // Without a selection the index is -1 and the field stays filled but blank.
    if (currentIndex() >= 0)
        canvas.TextOut(box.left() + 2, box.top() + 1, m_text(currentText()));
}

} // namespace velmarond
