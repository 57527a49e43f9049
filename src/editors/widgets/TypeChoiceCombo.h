#pragma once
// A type or style choice of the crane record editor whose items, open and
// closed, are the drawn sketches of their codes (TypeChoiceItems).
#include "editors/TypeChoiceItems.h"

#include <QComboBox>
#include <QImage>
#include <QStyledItemDelegate>

#include <vector>

namespace velmarond {

class TypeChoiceCombo : public QComboBox
{
public:
    // `pictures`: the crane types' pictures by code (crane types only).
    TypeChoiceCombo(TypeChoice choice, int items, std::vector<QImage> pictures = {}, QWidget* parent = nullptr);

    TypeChoice Choice() const { return m_choice; }
    // Draws item `code` into `rect` of the painter.
    void DrawItem(QPainter* painter, int code, const QRect& rect, bool selected) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TypeChoice m_choice;
    std::vector<QImage> m_pictures;
};

class TypeChoiceDelegate : public QStyledItemDelegate
{
public:
    explicit TypeChoiceDelegate(TypeChoiceCombo* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TypeChoiceCombo* m_combo;
};

} // namespace velmarond
