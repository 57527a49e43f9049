/*
 * Fills the crane tree, the fleet tree and the crane list, and looks after the list's sorting and
 * drawing. Tree items carry a node's kind and id, which NodeDataOf turns back into the node data
 * that the list's rows are read by. Row fills go through ListFill, which raises a counter kept as
 * a property on the list; a load search compares that counter after processing events and gives
 * way once another fill has taken over. Sorting and picture drawing both work from the cell texts.
 * SetupCraneList prepares a list before its first fill.
 */
#include "db/widgets/CraneListViews.h"

#include "language/cLanguage.h"
#include "db/cSqliteDB.h"
#include "app/widgets/Messages.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"
#include "platform/TImageList.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QProgressBar>
#include <QTreeWidget>
#include <QUrl>

namespace velmarond {

namespace {

// Both values sit in column 0 of an item; NodeDataOf takes a missing kind as an item without node
// data.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
// Every fill counts up, so a load search notices that the list is no longer its own.
constexpr char kFillProperty[] = "craneListFill";
constexpr char kSearchingProperty[] = "craneLoadSearch";
constexpr char kAscendingProperty[] = "craneListAscending";

// The order is the column order, because SetupCraneList hands the texts over as labels by
// position. A column added to the count without a key here would leave a null entry at the end.
const char* const kHeaderKeys[CraneListColumnCount] = {
    "word.id", "word.manufacturer", "word.cranetype", "word.designation", "word.capacity", "word.boomlength",
    "word.sourcetype", "word.source", "word.serialnumber", "word.licenceplate", "word.fleetid"};

QTreeWidgetItem* NewItem(QTreeWidget* tree, QTreeWidgetItem* parent, const CraneTreeNode& node,
                         const cLanguage& language, const TImageList* images)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, node.textKey.isEmpty() ? node.text : language.GetText(node.textKey));
    item->setData(0, kKindRole, node.data.kind);
    item->setData(0, kIdRole, node.data.id);
    if (images) {
        // The view takes the second pixmap while the item is selected, so the picture changes
        // without a handler.
        QIcon icon;
        icon.addPixmap(images->Pixmap(node.image), QIcon::Normal, QIcon::Off);
        icon.addPixmap(images->Pixmap(node.selectedImage), QIcon::Selected, QIcon::Off);
        item->setIcon(0, icon);
    }
    return item;
}

// A root node with its subtree, children in order, without recursion.
void AddNode(QTreeWidget* tree, const CraneTreeNode& root, const cLanguage& language, const TImageList* images)
{
    // Children are pushed in reverse because the back is taken first: with children A and B, and
    // A1 under A, the items are made in the order A, A1, B. The entries point into the caller's
    // nodes, which must stay alive for the whole call.
    std::vector<std::pair<QTreeWidgetItem*, const CraneTreeNode*>> pending{{nullptr, &root}};
    while (!pending.empty()) {
        const auto [parent, node] = pending.back();
        pending.pop_back();
        QTreeWidgetItem* item = NewItem(tree, parent, *node, language, images);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(item, &*child);
    }
}

int NextFill(QTreeWidget* list)
{
    // A list without the property reads as 0, so its first fill gets 1.
    const int fill = list->property(kFillProperty).toInt() + 1;
    list->setProperty(kFillProperty, fill);
    return fill;
}

// Clears the list with its repainting off for the length of the fill.
class ListFill
{
public:
    explicit ListFill(QTreeWidget* list)
        : m_list(list)
    {
        // The count has to change along with the clearing, or a load search in the middle of
        // processing events would go on adding its rows to the new contents.
        NextFill(list);
        list->clear();
        list->setUpdatesEnabled(false);
    }
    ~ListFill() { m_list->setUpdatesEnabled(true); }
    ListFill(const ListFill&) = delete;
    ListFill& operator=(const ListFill&) = delete;

private:
    ScopedWaitCursor m_wait;
    QTreeWidget* m_list;
};

} // namespace

CraneNodeData NodeDataOf(const QTreeWidgetItem* item)
{
    if (!item || !item->data(0, kKindRole).isValid())
        return {};
    return {item->data(0, kKindRole).toInt(), item->data(0, kIdRole).toInt()};
}

void FillCraneTree(QTreeWidget* tree, cSqliteDB& db, const cLanguage& language, const TImageList* images)
{
    QTreeWidgetItem* current = tree->currentItem();
    const bool hadSelection = current != nullptr;
    // Copied out before clear() deletes the item.
    const CraneNodeData selected = NodeDataOf(current);
    tree->setUpdatesEnabled(false);
    tree->clear();
    for (const CraneTreeNode& root : ReadCraneTree(db))
        AddNode(tree, root, language, images);
    tree->expandAll();
    tree->setUpdatesEnabled(true);
    if (!hadSelection)
        return;
    QTreeWidgetItem* match = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (NodeDataOf(*it) == selected)
            match = *it;
    }
    if (match)
        tree->setCurrentItem(match);
}

void FillFleetTree(QTreeWidget* tree, cSqliteDB& db, const cLanguage& language, const TImageList* images)
{
    tree->setUpdatesEnabled(false);
    tree->clear();
    AddNode(tree, ReadFleetRoot(db), language, images);
    tree->expandAll();
    tree->setUpdatesEnabled(true);
}

QTreeWidgetItem* AddCraneTreeItem(QTreeWidget* tree, QTreeWidgetItem* parent, const CraneTreeNode& node,
                                  const cLanguage& language, const TImageList* images)
{
    return NewItem(tree, parent, node, language, images);
}

void SetupCraneList(QTreeWidget* list, const cLanguage& language, const TImageList* craneTypes,
                    const TImageList* sourceTypes)
{
    QStringList headers;
    for (const char* key : kHeaderKeys)
        headers << language.GetText(QString::fromLatin1(key));
    list->setColumnCount(CraneListColumnCount);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows are read-only: a double click or a key is the page's command.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of a delegate; the list is its parent so that it is deleted
    // with the list.
    list->setItemDelegate(new CraneListDelegate(craneTypes, sourceTypes, list));
    // Rows come in query order; a click on a column sorts by it, the direction
    // flipping with every click.
    QHeaderView* header = list->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Meant to be connected once per list: a second connection would flip the direction twice per
    // click. The direction belongs to the list, not to a column. The unset property reads false,
    // so a first click on column 1 sorts ascending and a following click on column 3 descending.
    QObject::connect(header, &QHeaderView::sectionClicked, list, [list](int column) {
        const bool ascending = !list->property(kAscendingProperty).toBool();
        list->setProperty(kAscendingProperty, ascending);
        list->sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
}

void SetCraneListColumns(QTreeWidget* list, const cLanguage& language, const CraneListHeaders& headers)
{
    QTreeWidgetItem* header = list->headerItem();
    for (int column = 0; column < CraneListColumnCount; ++column) {
        const CraneListColumnHeader& wanted = headers[static_cast<size_t>(column)];
        const QString text = !wanted.text         ? QString()
            : wanted.fixedText                    ? QString::fromLatin1(wanted.text)
                                                  : language.GetText(QString::fromLatin1(wanted.text));
        header->setText(column, text);
        // Also shows a column again that an earlier call hid. An entry of {nullptr, false, 40}
        // gives a visible column 40 pixels wide with an empty header.
        list->setColumnHidden(column, wanted.width == 0);
        if (wanted.width > 0)
            list->setColumnWidth(column, wanted.width);
    }
}

void FillCraneList(QTreeWidget* list, cSqliteDB& db, const CraneNodeData& node, const QString& filter)
{
    // Reading and filtering finish before ShowCraneRows clears anything, so the old rows stay
    // until the new ones are complete.
    ShowCraneRows(list, FilterCraneRows(ReadCraneListRows(db, node), filter));
}

void ShowCraneRows(QTreeWidget* list, const std::vector<CraneListRow>& rows)
{
    ListFill fill(list);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const CraneListRow& row : rows)
        items << new CraneListItem(row);
    // One batch instead of an insertion per row; the list owns the items from here on.
    list->addTopLevelItems(items);
}

bool FillCraneListByLoad(QTreeWidget* list, cSqliteDB& db, const CraneNodeData& node, const QString& load,
                         const QString& radius, QProgressBar* progress)
{
    // The event processing below lets the user start a second search from inside the first, which
    // this flag turns away.
    if (list->property(kSearchingProperty).toBool())
        return false;
    list->setProperty(kSearchingProperty, true);
    const std::vector<CraneListRow> rows = ReadCraneListRows(db, node);
    {
        ListFill fill(list);
        // Read after ListFill has raised the counter. If it is 7 here and an edit empties the list
        // through ShowCraneRows during processEvents, it becomes 8 and the callback returns false.
        const int ours = list->property(kFillProperty).toInt();
        if (progress) {
            progress->setRange(0, static_cast<int>(rows.size()));
            progress->setValue(0);
            progress->show();
        }
        SearchCraneRowsByLoad(db, rows, load, radius, [&](int index, const CraneListRow* listed) {
            if (listed)
                list->addTopLevelItem(new CraneListItem(*listed));
            if (progress)
                progress->setValue(index);
            // The row goes in before events run. The other way round, it could land in a list that
            // another fill has just taken over.
            QCoreApplication::processEvents();
            return list->property(kFillProperty).toInt() == ours;
        });
        if (progress)
            progress->hide();
    }
    list->setProperty(kSearchingProperty, false);
    // True says that the search was started, even when a newer fill cut it short.
    return true;
}

int CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, bool ascending, int column)
{
    const int result = CompareCraneListCells(column, item1->text(column), item2->text(column));
    return ascending ? result : -result;
}

void OpenCranePictureFolder(QTreeWidget* list, const QString& databaseFolder, const cLanguage& language)
{
    const QTreeWidgetItem* item = list->currentItem();
    // An item can stay current after losing its selection, so both are checked.
    if (!item || !item->isSelected()) {
        Beep();
        return;
    }
    const QString folder = CranePictureFolder(databaseFolder, item->text(ColManufacturer), item->text(ColDesignation));
    if (folder.isEmpty())
        return;
    if (!QDir(folder).exists()) {
        // Any answer other than 6 ends here with nothing created.
        if (MsgConfirm(language.GetText(QStringLiteral("objectselect.foldernotexists"))) != 6)
            return;
        // Missing parent folders are created too; success is judged by looking for the folder
        // again.
        QDir().mkpath(folder);
        if (!QDir(folder).exists())
            return;
    }
    OpenUrl(QUrl::fromLocalFile(folder));
}

CraneListItem::CraneListItem(const CraneListRow& row)
    : QTreeWidgetItem(row)
{
}

bool CraneListItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* tree = treeWidget();
    // An item outside a tree has no sort column to ask for, so column 0 decides.
    const int column = tree ? tree->sortColumn() : 0;
    // The direction is fixed to ascending because Qt sorts descending by swapping the operands;
    // negating here as well would cancel that out.
    return CompareListItems(this, &other, true, column) < 0;
}

// The image lists are borrowed: the delegate does not delete them, and they must outlive it.
CraneListDelegate::CraneListDelegate(const TImageList* craneTypes, const TImageList* sourceTypes, QObject* parent)
    : QStyledItemDelegate(parent), m_craneTypes(craneTypes), m_sourceTypes(sourceTypes)
{
}

void CraneListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool typeColumn = index.column() == ColCraneType;
    const bool sourceColumn = index.column() == ColSourceType;
    if (!typeColumn && !sourceColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background and selection, without the cell's text.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Cleared in this copy alone, or the style would write the word under the picture. The picture
    // is still chosen by the model's text below.
    background.text.clear();
    QStyle* style = background.widget ? background.widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);
    const QString cell = index.data(Qt::DisplayRole).toString();
    const TImageList* images = typeColumn ? m_craneTypes : m_sourceTypes;
    const int picture = typeColumn ? CraneTypeImageIndex(cell) : SourceTypeImageIndex(cell);
    // Drawn unscaled from the cell's top left corner; without an image list just the background
    // remains.
    if (images)
        painter->drawPixmap(option.rect.topLeft(), images->Pixmap(picture));
}

} // namespace velmarond
