#pragma once
// Our property inspector on screen: a tree of the inspector model's rows,
// caption beside value, headings across both columns, hidden rows left
// out, values edited in place. The model keeps the state; the view shows
// it and hands on what the user does (edits, choices, checks, toolbar
// clicks, key presses). The window that holds the view gives it the image
// list of the rows' pictures and its colours.
#include "platform/TColor.h"

#include <QTreeView>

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
    // Every visible row's height together.
    int ContentHeight() const;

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

private:
    void Observe(const QString& row);
    void ShowRows();
    void ShowRow(const QString& row);

    InspectorModel& m_model;
    InspectorItemModel* m_items;
    InspectorDelegate* m_delegate;
};

} // namespace velmarond
