#pragma once
// Our property inspector on screen: a tree of the inspector model's rows,
// caption beside value, headings across both columns, hidden rows left
// out, values edited in place. The model keeps the state; the view shows
// it and hands on what the user does (edits, choices, checks, toolbar
// clicks, key presses). The window that holds the view gives it the image
// list of the rows' pictures, its colours and the texts of its language.
//
// A view that fits its rows asks for exactly the height of the rows it
// shows (hidden rows and rows of closed groups left out) and its frame, up
// to a limit beyond which it scrolls; below the limit it shows no scroll
// bar, whatever height a layout gives it for a moment. The caption and
// value columns share the view's width, which never scrolls. A group the
// user closed stays closed when the rows are built again.
#include "platform/TColor.h"

#include <QSet>
#include <QTreeView>

#include <functional>
#include <memory>

class TImageList;

namespace velmarond {
class InspectorDelegate;
class InspectorItemModel;
class InspectorModel;

class InspectorView : public QTreeView
{
    Q_OBJECT
public:
    // The model outlives the view.
    explicit InspectorView(InspectorModel& model, QWidget* parent = nullptr);
    ~InspectorView() override;

    InspectorModel& Inspector() const { return m_model; }
    // The rows shown: not hidden, every group above them open.
    int ShownRowCount() const;
    // The height of the rows shown and of the frame.
    int ShownRowsHeight() const;
    // Asks for the height of its rows (ShownRowsHeight), at most `limit`
    // pixels (none for 0 or less), and keeps to it.
    void SetFitToRows(bool fit);
    bool FitsToRows() const { return m_fitToRows; }
    void SetHeightLimit(int limit);
    int HeightLimit() const { return m_heightLimit; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The texts of the user's language (colour names, the picker's
    // entries); none: colours show as "#RRGGBB".
    void SetTexts(std::function<QString(const QString& key)> text);

    // The pictures of the rows (their image index) come from this list,
    // which outlives the view; none: no row shows a picture.
    void SetImages(const TImageList* images);
    const TImageList* Images() const;
    // The colour of the grid lines, and of the category rows and the
    // margin beside the rows.
    void SetColors(TColor grid, TColor categories);
    TColor GridColor() const;
    TColor CategoryColor() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void changeEvent(QEvent* event) override;
    // The columns follow the viewport's width.
    bool viewportEvent(QEvent* event) override;

private:
    void Observe(const QString& row);
    void ShowRows();
    void ShowRow(const QString& row);
    int CountShown(const QModelIndex& parent) const;
    void Opened(const QModelIndex& index, bool open);
    void RowsChanged();
    void FitColumns();

    InspectorModel& m_model;
    InspectorItemModel* m_items;
    InspectorDelegate* m_delegate;
    bool m_fitToRows = false;
    int m_heightLimit = 0;
    // The groups the user closed, by row name.
    QSet<QString> m_closed;
    bool m_showingRows = false;
};

} // namespace velmarond
