#include "platform/widgets/InspectorView.h"

#include "core/cColor.h"
#include "platform/InspectorModel.h"
#include "platform/widgets/InspectorDelegate.h"
#include "platform/widgets/InspectorItemModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace velmarond {

InspectorView::InspectorView(InspectorModel& model, QWidget* parent)
    : QTreeView(parent), m_model(model), m_items(new InspectorItemModel(model, this)),
      m_delegate(new InspectorDelegate(*m_items, this))
{
    setObjectName(model.Name());
    setModel(m_items);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIndentation(10);
    setUniformRowHeights(true);
    setAlternatingRowColors(false);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::DoubleClicked);
    header()->setStretchLastSection(true);
    header()->resizeSection(0, 150);
    m_model.SetViewObserver([this](const QString& row) { Observe(row); });
    ShowRows();
}

InspectorView::~InspectorView()
{
    m_model.SetViewObserver({});
}

void InspectorView::Observe(const QString& row)
{
    if (row == InspectorModel::kStructure) {
        m_items->Rebuild();
        ShowRows();
        return;
    }
    if (row == InspectorModel::kEndEditing) {
        QWidget* editor = focusWidget();
        if (state() == EditingState && editor != nullptr && isAncestorOf(editor))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        return;
    }
    m_items->RowUpdated(row);
    ShowRow(row);
}

void InspectorView::ShowRows()
{
    for (const QString& row : m_model.Rows())
        ShowRow(row);
    expandAll();
}

void InspectorView::ShowRow(const QString& row)
{
    const QModelIndex index = m_items->IndexOf(row, 0);
    if (!index.isValid())
        return;
    setRowHidden(index.row(), index.parent(), !m_model.Visible(row));
    setFirstColumnSpanned(index.row(), index.parent(), m_model.IsCategory(row));
}

int InspectorView::ContentHeight() const
{
    const int rowHeight = m_model.Rows().isEmpty() ? 0 : sizeHintForRow(0);
    return m_model.VisibleRowCount() * rowHeight;
}

void InspectorView::SetImages(const TImageList* images)
{
    InspectorDelegate::Look look = m_delegate->GetLook();
    look.images = images;
    m_delegate->SetLook(look);
    // Rows grow to hold a picture.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

const TImageList* InspectorView::Images() const
{
    return m_delegate->GetLook().images;
}

void InspectorView::SetColors(TColor grid, TColor categories)
{
    InspectorDelegate::Look look = m_delegate->GetLook();
    look.grid = grid;
    look.categories = categories;
    m_delegate->SetLook(look);
    viewport()->update();
}

TColor InspectorView::GridColor() const
{
    return m_delegate->GetLook().grid;
}

TColor InspectorView::CategoryColor() const
{
    return m_delegate->GetLook().categories;
}

// The margin left of the rows, where a group opens and closes, is in the
// category colour.
void InspectorView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    painter->fillRect(rect, ToQColor(cColor::ResolveColor(CategoryColor())));
    QTreeView::drawBranches(painter, rect, index);
}

void InspectorView::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        m_model.UserKeyPress(m_items->RowName(currentIndex()), event->text().at(0));
    QTreeView::keyPressEvent(event);
}

} // namespace velmarond
