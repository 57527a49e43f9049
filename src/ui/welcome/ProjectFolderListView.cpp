/*
 * Shows one set of file rows through an icon view and a report view stacked on each other, and
 * turns the raw input events of both into signals of its own. Rows, picture and column captions go
 * into the one model, which tells the views what to redraw. The selection is read and changed
 * through the icon view's selection model, whichever view is on top. The constructor ties models,
 * selection and event filters together before it picks the first style.
 */
#include "ui/welcome/ProjectFolderListView.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QListView>
#include <QTreeView>

// The rows as an item model: column 0 the name with the plan picture,
// column 1 the change text.
class ProjectFolderRows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset makes the views drop the selection and current item without a selectionChanged
    // signal, so a caller that shows something about the selected row must bring it up to date
    // itself.
    void SetRows(std::vector<ProjectFolderFiles::mTFiles> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // Gives null for a row outside the list, which includes the -1 of an invalid index or of no
    // selection. The pointer leads into m_rows and holds only until the next SetRows.
    const ProjectFolderFiles::mTFiles* Row(int row) const
    {
        return row >= 0 && row < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<size_t>(row)] : nullptr;
    }
    void SetIcon(const QIcon& icon)
    {
        m_icon = icon;
        // With no rows the last index would be asked for row -1, so there is nothing to announce.
        // Only the picture role is named, since the texts stay as they are.
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
    }
    void SetCaptions(const QString& name, const QString& changed)
    {
        m_captions[0] = name;
        m_captions[1] = changed;
        emit headerDataChanged(Qt::Horizontal, 0, 1);
    }

    // A valid parent is a row, and rows have no children here. Without the 0 the tree view would
    // take each row for the parent of a whole further list.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const ProjectFolderFiles::mTFiles* row = Row(index.row());
        if (!row)
            return {};
        if (role == Qt::DisplayRole)
            return index.column() == 0 ? row->FileName : row->Changed;
        if (role == Qt::DecorationRole && index.column() == 0)
            return m_icon;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
            return m_captions[section];
        return {};
    }

private:
    std::vector<ProjectFolderFiles::mTFiles> m_rows;
    QIcon m_icon;
    QString m_captions[2];
};

// The icon view with a margin above its items.
class ProjectFolderIconView : public QListView
{
public:
    using QListView::QListView;
    // setViewportMargins is protected in Qt, hence this subclass. The strip above the items lies
    // outside the viewport and is painted by the view itself, so it takes the Base colour to match
    // the item area.
    void SetTopMargin(int margin)
    {
        setBackgroundRole(QPalette::Base);
        setViewportMargins(0, margin, 0, 0);
    }
};

ProjectFolderListView::ProjectFolderListView(QWidget* parent)
    : QStackedWidget(parent), m_rows(new ProjectFolderRows(this)), m_icons(new ProjectFolderIconView(this)),
      m_report(new QTreeView(this))
{
    m_icons->setObjectName(QStringLiteral("lvProjectFolderIcons"));
    m_icons->setModel(m_rows);
    m_icons->setUniformItemSizes(true);
    m_icons->setMovement(QListView::Static);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setWrapping(true);

    m_report->setObjectName(QStringLiteral("lvProjectFolderReport"));
    m_report->setModel(m_rows);
    // Must follow both setModel calls: setModel gives a view a new selection model, and a view
    // accepts only a selection model that works on its own model.
    m_report->setSelectionModel(m_icons->selectionModel());
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);
    m_report->setAllColumnsShowFocus(true);
    m_report->setItemsExpandable(false);
    m_report->setSortingEnabled(false);
    m_report->header()->setSectionsClickable(false);
    m_report->header()->setStretchLastSection(false);
    m_report->setColumnWidth(0, kNameColumnWidth);
    m_report->setColumnWidth(1, kChangedColumnWidth);

    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_icons), static_cast<QAbstractItemView*>(m_report)}) {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        // SelectedRow counts a row only when both columns are selected, so a click in the icon
        // view, which shows column 0 alone, must select the whole row.
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setContextMenuPolicy(Qt::DefaultContextMenu);
        // Key events arrive at the view, mouse and context-menu events at its viewport, so both
        // are watched. The eventFilter tells them apart by the watched object.
        Watch(view);
        Watch(view->viewport());
        addWidget(view);
    }
    connect(m_icons->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectFolderListView::SelectionChanged);
    SetViewStyle(List);
}

void ProjectFolderListView::Watch(QWidget* view)
{
    view->installEventFilter(this);
}

void ProjectFolderListView::SetRows(std::vector<ProjectFolderFiles::mTFiles> rows)
{
    m_rows->SetRows(std::move(rows));
}

int ProjectFolderListView::Count() const
{
    return m_rows->rowCount();
}

QString ProjectFolderListView::Caption(int row) const
{
    const ProjectFolderFiles::mTFiles* file = m_rows->Row(row);
    return file ? file->FileName : QString();
}

QString ProjectFolderListView::Changed(int row) const
{
    const ProjectFolderFiles::mTFiles* file = m_rows->Row(row);
    return file ? file->Changed : QString();
}

int ProjectFolderListView::SelectedRow() const
{
    const QModelIndexList rows = m_icons->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ProjectFolderListView::SelectRow(int row)
{
    QItemSelectionModel* selection = m_icons->selectionModel();
    // A row outside the list, such as -1, takes the selection and the current item away.
    if (!m_rows->Row(row)) {
        selection->clear();
        return;
    }
    // Setting the current index and not just the selection lets the arrow keys go on from this
    // row. The Rows flag extends the choice to both columns.
    selection->setCurrentIndex(m_rows->index(row, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ProjectFolderListView::SetViewStyle(int style)
{
    // A value that is not a style falls back to List, so 1 is stored as 2 and ViewStyle then
    // reports 2.
    m_style = style == BigIcons || style == Report ? style : List;
    // The report needs nothing from the settings below. They are all made again when one of the
    // icon styles is next chosen.
    if (m_style == Report) {
        setCurrentWidget(m_report);
        return;
    }
    const bool icons = m_style == BigIcons;
    m_icons->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    m_icons->setFlow(icons ? QListView::LeftToRight : QListView::TopToBottom);
    m_icons->setWrapping(true);
    m_icons->setMovement(QListView::Static);
    m_icons->setIconSize(icons ? QSize(32, 32) : QSize(16, 16));
    const int line = fontMetrics().height();
    // With a line height of 16 an icon cell is 120 by 76, with room for two lines of text, and a
    // list cell is 300 by 20. With a height of 13 the list cell would be 17 high and is raised to
    // 18.
    m_icons->setGridSize(icons ? QSize(120, 44 + 2 * line) : QSize(kListColumnWidth, qMax(18, line + 4)));
    // Large icons keep off the top edge.
    m_icons->SetTopMargin(icons ? 6 : 0);
    m_icons->setWordWrap(icons);
    setCurrentWidget(m_icons);
}

void ProjectFolderListView::SetColumnCaptions(const QString& name, const QString& changed)
{
    m_rows->SetCaptions(name, changed);
}

void ProjectFolderListView::SetIcons(const QPixmap& small, const QPixmap& large)
{
    // One QIcon holds both sizes and hands out the pixmap that suits the view's icon size, so a
    // style change needs no new picture.
    QIcon icon;
    icon.addPixmap(small);
    icon.addPixmap(large);
    m_rows->SetIcon(icon);
}

QListView* ProjectFolderListView::IconView() const
{
    return m_icons;
}

QWidget* ProjectFolderListView::CurrentView() const
{
    return currentWidget();
}

bool ProjectFolderListView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_icons->viewport() || watched == m_report->viewport()) {
            // The press before it has chosen the item under the pointer, or
            // none on the empty area.
            emit DoubleClicked();
            // Taking the event here keeps the view from handling the double click as well. Key
            // releases, by contrast, are reported and then passed on.
            return true;
        }
        break;
    case QEvent::KeyRelease:
        if (watched == m_icons || watched == m_report)
            emit KeyReleased(static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::ContextMenu:
        if (watched == m_icons->viewport() || watched == m_report->viewport()) {
            emit PopupRequested(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    default:
        break;
    }
    return QStackedWidget::eventFilter(watched, event);
}
