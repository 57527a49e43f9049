#pragma once
// Paints and edits the value cells of an inspector view: custom-drawn rows
// through the inspector's draw handler on a TCanvas, check rows as a check
// box the user toggles, toolbar rows as their buttons, headings shaded.
// Editors follow what the code writes (their signals blocked meanwhile) and
// hand the inspector only what the user did.
#include <QStyledItemDelegate>

namespace velmarond {
class InspectorItemModel;

class InspectorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    InspectorDelegate(InspectorItemModel& items, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The button of a toolbar row under x in its cell; -1 for none.
    static int ButtonAt(const QRect& cell, int buttons, int x);

private:
    void PaintButtons(QPainter* painter, const QRect& cell, const QString& row) const;

    InspectorItemModel& m_items;
};

} // namespace velmarond
