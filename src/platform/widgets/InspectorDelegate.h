#pragma once
// Paints and edits the cells of an inspector view: custom-drawn rows
// through the inspector's draw handler on a TCanvas, check rows as a check
// box the user toggles, toolbar rows as their buttons, category rows in the
// category colour, a row's picture left of its caption, grid lines below
// every cell and right of the captions, colour rows as a swatch and the
// colour's name. Editors follow what the code writes (their signals blocked
// meanwhile) and hand the inspector only what the user did; spin rows get a
// spin editor that steps inside their range, colour rows a colour list.
#include "platform/TColor.h"

#include <QStyledItemDelegate>

#include <functional>

class TImageList;

namespace velmarond {
class InspectorItemModel;

class InspectorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The button face colour of the system, the look of an inspector that
    // was given no colours.
    static constexpr TColor kButtonFace = static_cast<TColor>(0xFF00000Fu);

    // The image list of the rows' pictures (none: rows show no picture),
    // the colour of the grid lines and of category rows and the margin, the
    // texts of the user's language (none: colours show as "#RRGGBB").
    struct Look
    {
        const TImageList* images = nullptr;
        TColor grid = kButtonFace;
        TColor categories = kButtonFace;
        std::function<QString(const QString& key)> text;
    };

    InspectorDelegate(InspectorItemModel& items, QObject* parent);

    const Look& GetLook() const { return m_look; }
    void SetLook(const Look& look) { m_look = look; }
    // Where a row's picture lies in its caption cell; empty without one.
    QRect PictureRect(const QRect& cell, const QString& row) const;
    // Where a colour row's swatch lies in its value cell.
    static QRect SwatchRect(const QRect& cell);
    // What a colour row shows beside its swatch; false for a value that is
    // no colour (it shows as it is written).
    bool ColorName(const QString& row, QString& name, TColor& color) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The button of a toolbar row under x in its cell; -1 for none.
    static int ButtonAt(const QRect& cell, int buttons, int x);

private:
    void PaintButtons(QPainter* painter, const QRect& cell, const QString& row) const;
    void PaintHeading(QPainter* painter, const QStyleOptionViewItem& option, const QString& row) const;
    // Draws the row's picture into the cell; the cell's part right of it.
    QRect PaintPicture(QPainter* painter, const QRect& cell, const QString& row) const;
    void PaintGridLines(QPainter* painter, const QRect& cell, bool caption) const;
    void PaintColor(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    const QString& name, TColor color) const;

    InspectorItemModel& m_items;
    Look m_look;
};

} // namespace velmarond
