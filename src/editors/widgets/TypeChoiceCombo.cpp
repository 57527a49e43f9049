/*
 * Shows a choice as drawings by sending both the closed box and the rows of the open list through
 * DrawItem. The row number is the code throughout, so items must stay in code order. The delegate
 * keeps no data of its own and asks its combo for the choice and the pictures.
 */
#include "editors/widgets/TypeChoiceCombo.h"

#include "app/cApp.h"
#include "language/cLanguage.h"
#include "platform/TCanvas.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace velmarond {

TypeChoiceCombo::TypeChoiceCombo(TypeChoice choice, int items, std::vector<QImage> pictures, QWidget* parent)
    : QComboBox(parent), m_choice(choice), m_pictures(std::move(pictures))
{
    for (int i = 0; i < items; ++i)
        addItem(QString::number(i));
    setItemDelegate(new TypeChoiceDelegate(this));
    setMinimumHeight(TypeChoiceItemHeight(choice) + 6);
    setMinimumWidth(choice == TypeChoice::CounterweightStyle ? 120 : choice == TypeChoice::CraneType ? 320 : 240);
}

void TypeChoiceCombo::DrawItem(QPainter* painter, int code, const QRect& rect, bool selected) const
{
    TCanvas canvas(painter);
    // With nothing selected the code is -1; that and a code beyond the pictures pass a null
    // picture.
    const QImage* picture = code >= 0 && code < int(m_pictures.size()) ? &m_pictures[size_t(code)] : nullptr;
    // QRect::right() is left + width - 1, so the added 1 gives the edge past the last pixel: left
    // 0 and width 240 give 240.
    DrawTypeChoiceItem(canvas, m_choice, code, TRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1),
                       selected, count(), *cApp::GetInstance()->Language, picture);
}

void TypeChoiceCombo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect box = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(box);
    DrawItem(&painter, currentIndex(), box, hasFocus());
}

TypeChoiceDelegate::TypeChoiceDelegate(TypeChoiceCombo* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

void TypeChoiceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view paints its rows with one painter, so the clip of this row must not reach the next.
    painter->save();
    painter->setClipRect(option.rect);
    m_combo->DrawItem(painter, index.row(), option.rect, option.state & QStyle::State_Selected);
    painter->restore();
}

QSize TypeChoiceDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), TypeChoiceItemHeight(m_combo->Choice()));
}

} // namespace velmarond
