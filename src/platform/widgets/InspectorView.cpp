#include "platform/widgets/InspectorView.h"

#include "core/cColor.h"
#include "platform/InspectorModel.h"
#include "platform/widgets/InspectorDelegate.h"
#include "platform/widgets/InspectorItemModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace velmarond {

namespace {

// The caption column: at least this wide, else this share of the view.
constexpr int kCaptionWidth = 150;
constexpr double kCaptionShare = 0.55;
// The value column is never narrower than this while the view is wider.
constexpr int kValueWidth = 60;

} // namespace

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
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { Opened(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { Opened(index, false); });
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
    m_showingRows = true;
    for (const QString& row : m_model.Rows())
        ShowRow(row);
    expandAll();
    for (const QString& row : m_closed)
        collapse(m_items->IndexOf(row, 0));
    m_showingRows = false;
    // Rows built again come with columns of the default width.
    FitColumns();
    RowsChanged();
}

void InspectorView::ShowRow(const QString& row)
{
    const QModelIndex index = m_items->IndexOf(row, 0);
    if (!index.isValid())
        return;
    const bool hidden = !m_model.Visible(row);
    if (isRowHidden(index.row(), index.parent()) != hidden) {
        setRowHidden(index.row(), index.parent(), hidden);
        RowsChanged();
    }
    setFirstColumnSpanned(index.row(), index.parent(), m_model.IsCategory(row));
}

void InspectorView::Opened(const QModelIndex& index, bool open)
{
    if (!m_showingRows) {
        const QString row = m_items->RowName(index);
        if (open)
            m_closed.remove(row);
        else
            m_closed.insert(row);
    }
    RowsChanged();
}

// A view that fits its rows asks for another height, and the widgets
// around it up to the scroll area that holds them hear of it at once: a
// layout that still knew the old height would squeeze the view for a
// moment. Its own scroll bar shows only where the rows pass the limit.
void InspectorView::RowsChanged()
{
    // Rows shown all at once are fitted once, when all are in.
    if (!m_fitToRows || m_showingRows)
        return;
    const Qt::ScrollBarPolicy scrolls =
        m_heightLimit > 0 && ShownRowsHeight() > m_heightLimit ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != scrolls)
        setVerticalScrollBarPolicy(scrolls);
    updateGeometry();
    for (QWidget* around = parentWidget();
         around != nullptr && !around->isWindow() && qobject_cast<QAbstractScrollArea*>(around->parentWidget()) == nullptr;
         around = around->parentWidget())
        around->updateGeometry();
}

int InspectorView::CountShown(const QModelIndex& parent) const
{
    int count = 0;
    for (int row = 0; row < m_items->rowCount(parent); ++row) {
        if (isRowHidden(row, parent))
            continue;
        ++count;
        const QModelIndex index = m_items->index(row, 0, parent);
        if (isExpanded(index))
            count += CountShown(index);
    }
    return count;
}

int InspectorView::ShownRowCount() const
{
    return CountShown(QModelIndex());
}

int InspectorView::ShownRowsHeight() const
{
    // Every row is as high as the first (the rows are of one height).
    const int rowHeight = m_items->rowCount() == 0 ? 0 : sizeHintForRow(0);
    return ShownRowCount() * rowHeight + 2 * frameWidth();
}

void InspectorView::SetFitToRows(bool fit)
{
    m_fitToRows = fit;
    setSizePolicy(sizePolicy().horizontalPolicy(), fit ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    if (fit) {
        RowsChanged();
        return;
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateGeometry();
}

void InspectorView::SetHeightLimit(int limit)
{
    if (m_heightLimit == limit)
        return;
    m_heightLimit = limit;
    RowsChanged();
}

QSize InspectorView::sizeHint() const
{
    QSize size = QTreeView::sizeHint();
    if (m_fitToRows) {
        const int rows = ShownRowsHeight();
        size.setHeight(m_heightLimit > 0 ? std::min(rows, m_heightLimit) : rows);
    }
    return size;
}

QSize InspectorView::minimumSizeHint() const
{
    QSize size = QTreeView::minimumSizeHint();
    if (m_fitToRows)
        size.setHeight(sizeHint().height());
    return size;
}

// The captions take their share of the width and the values the rest, down
// to a narrow value column: the two columns always fill the view's width,
// which never scrolls.
void InspectorView::FitColumns()
{
    const int width = viewport()->width();
    const int captions = std::max(kCaptionWidth, int(width * kCaptionShare));
    const int captionWidth = std::max(std::min(captions, width - kValueWidth), 0);
    header()->resizeSection(0, captionWidth);
    header()->resizeSection(1, std::max(width - captionWidth, 0));
}

bool InspectorView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        FitColumns();
    return QTreeView::viewportEvent(event);
}

void InspectorView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        RowsChanged();
}

void InspectorView::SetTexts(std::function<QString(const QString& key)> text)
{
    InspectorDelegate::Look look = m_delegate->GetLook();
    look.text = std::move(text);
    m_delegate->SetLook(look);
    viewport()->update();
}

void InspectorView::SetImages(const TImageList* images)
{
    InspectorDelegate::Look look = m_delegate->GetLook();
    look.images = images;
    m_delegate->SetLook(look);
    // Rows grow to hold a picture.
    scheduleDelayedItemsLayout();
    viewport()->update();
    RowsChanged();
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
