/*
 * Edits a row through a combo box that mirrors the model's lines and chosen index. The user's
 * choice goes to the model by index, and FollowModel brings the model's state back. Rows with
 * custom drawing are painted by the model, the closed box in paintEvent and the open list through
 * EntryDelegate.
 */
#include "platform/widgets/InspectorComboEditor.h"

#include "platform/InspectorModel.h"
#include "platform/TCanvas.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace velmarond {

namespace {

// Paints the entries of the open list through the row's draw handler.
class EntryDelegate : public QStyledItemDelegate
{
public:
    EntryDelegate(InspectorModel& model, QString row, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_row(std::move(row))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        TCanvas canvas(painter);
        // QRect's right and bottom are the last pixels inside, TRect's edges lie one past them: a
        // 20-wide entry at 0 has right() 19 and passes 20. Lines the model does not draw get the
        // standard look.
        if (!m_model.DrawLine(m_row, canvas, option.state & QStyle::State_Selected,
                              TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), index.row()))
            QStyledItemDelegate::paint(painter, option, index);
    }

private:
    InspectorModel& m_model;
    QString m_row;
};

} // namespace

InspectorComboEditor::InspectorComboEditor(InspectorModel& model, const QString& row, QWidget* parent)
    : QComboBox(parent), m_model(model), m_row(row)
{
    // The first five characters of the row's name are dropped: "abcdeFoo" gives "MyNxCBOFoo".
    setObjectName(QStringLiteral("MyNxCBO") + row.mid(5));
    // The view does not take ownership of a delegate, so the editor is its parent.
    view()->setItemDelegate(new EntryDelegate(model, row, this));
    FollowModel();
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) { m_model.UserChose(m_row, index); });
}

void InspectorComboEditor::FollowModel()
{
    const QSignalBlocker blocker(this);
    const QStringList lines = m_model.Lines(m_row);
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << itemText(i);
    // The list is rebuilt only when its texts differ, so an unchanged one keeps its entries.
    if (shown != lines) {
        clear();
        addItems(lines);
    }
    setCurrentIndex(m_model.ItemIndex(m_row));
    // A custom-drawn value may look different even when lines and index are unchanged.
    update();
}

void InspectorComboEditor::paintEvent(QPaintEvent* event)
{
    if (!m_model.CustomDraw(m_row)) {
        QComboBox::paintEvent(event);
        return;
    }
    // The value as the row paints it, the drop-down arrow beside it.
    QPainter painter(this);
    // The arrow gets a square at the right: a box of 120 by 20 leaves 0 to 100 for the value.
    const int arrow = height();
    {
        // The inner scope ends the canvas before the painter is used directly again.
        TCanvas canvas(&painter);
        m_model.DrawEditor(m_row, canvas, TRect(0, 0, width() - arrow, height()));
    }
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(width() - arrow, 0, arrow, height());
    // The editor covers the row's cell: nothing of it shows beside the arrow.
    painter.fillRect(option.rect, palette().base());
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

} // namespace velmarond
