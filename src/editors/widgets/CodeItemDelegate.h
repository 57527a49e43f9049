#pragma once
// Draws the items of a chart form's code choice (boom type, add-on, working
// area, outrigger base) as the display texts of their codes, in the
// choice-list colours; codes below -1, the ones that take an angle, on green.
#include <QStyledItemDelegate>

#include <functional>

namespace velmarond {

class CodeItemDelegate : public QStyledItemDelegate
{
public:
    using TextOf = std::function<QString(const QString& code)>;
    CodeItemDelegate(TextOf text, bool greenWithAngle, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TextOf m_text;
    bool m_greenWithAngle;
};

} // namespace velmarond
