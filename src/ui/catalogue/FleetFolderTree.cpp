/*
 * Changes fleet folders in the database and in a tree widget together, and runs drags onto the
 * tree's fleet nodes. The actions work on the tree's current item; typed names arrive through the
 * item delegate's commitData signal and end in Edited. An event filter on the viewports of the
 * tree and of an optional list starts a drag, and m_dragging then tells the drop side where it
 * came from. The owner must report selection changes through SelectionChanged, as no signal for
 * them is connected here.
 */
#include "ui/catalogue/FleetFolderTree.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "db/CraneList.h"
#include "db/CraneQueries.h"
#include "db/FleetFolders.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

namespace velmarond {

namespace {

constexpr int kFleetKind = 1;
// Marks a drag as this program's own; the format's presence is tested, its data is not read.
const QString kDragFormat = QStringLiteral("application/x-velmarond-fleet-drag");

// One runner for the whole program, shared by the catalogue page's tree and the dialog's. While it
// is empty, RunDrag uses QDrag::exec.
FleetFolderTree::DragRunner& Runner()
{
    static FleetFolderTree::DragRunner runner;
    return runner;
}

QString Text(const char* key)
{
    return cApp::GetInstance()->Language->GetText(QString::fromLatin1(key));
}

bool IsFleetNode(const QTreeWidgetItem* item)
{
    return item && NodeDataOf(item).kind == kFleetKind;
}

// A fleet node with a negative id is the root: it takes new folders and drops but cannot be
// renamed, deleted or dragged.
bool IsFolder(const QTreeWidgetItem* item)
{
    return IsFleetNode(item) && NodeDataOf(item).id >= 0;
}

QAction* NewAction(QObject* parent, const char* name, int picture)
{
    auto* action = new QAction(MainIcon(picture), QString(), parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void ReportFolderFailure()
{
    MsgError(Text("msg.favorite.folderfail"));
}

QPoint EventPosition(const QDropEvent* event)
{
    return event->position().toPoint();
}

} // namespace

FleetFolderTree::FleetFolderTree(QTreeWidget* tree, std::function<cSqliteDB&()> database, Hooks hooks,
                                 QObject* parent)
    : QObject(parent), m_tree(tree), m_database(std::move(database)), m_hooks(std::move(hooks))
{
    actFavoriteFolderAdd = NewAction(this, "actFavoriteFolderAdd", ImgNew);
    actFavoriteFolderRename = NewAction(this, "actFavoriteFolderRename", ImgEdit);
    actFavoriteFolderDelete = NewAction(this, "actFavoriteFolderDelete", ImgDelete);
    PopupMenu = new QMenu(tree);
    PopupMenu->addAction(actFavoriteFolderAdd);
    PopupMenu->addAction(actFavoriteFolderRename);
    PopupMenu->addSeparator();
    PopupMenu->addAction(actFavoriteFolderDelete);

    connect(actFavoriteFolderAdd, &QAction::triggered, this, [this] { AddFolder(); });
    connect(actFavoriteFolderRename, &QAction::triggered, this, [this] { RenameFolder(); });
    connect(actFavoriteFolderDelete, &QAction::triggered, this, [this] { DeleteFolder(); });
    // A name the user typed, not one a fill sets: the item is the one the
    // editor stands on.
    connect(tree->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this](QWidget* editor) {
        if (editor && editor->parentWidget() == m_tree->viewport())
            Edited(m_tree->itemAt(editor->geometry().center()));
    });
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (SelectedFleetNode())
            PopupMenu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAcceptDrops(true);
    m_treeViewport = tree->viewport();
    m_treeViewport->installEventFilter(this);
}

FleetFolderTree::~FleetFolderTree() = default;

void FleetFolderTree::Translate(const cLanguage& language)
{
    velmarond::Translate(language, actFavoriteFolderAdd, QStringLiteral("favorite.folder.add"));
    velmarond::Translate(language, actFavoriteFolderRename, QStringLiteral("favorite.folder.rename"));
    velmarond::Translate(language, actFavoriteFolderDelete, QStringLiteral("favorite.folder.delete"));
}

cSqliteDB& FleetFolderTree::Db() const
{
    return m_database();
}

QTreeWidgetItem* FleetFolderTree::SelectedFleetNode() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    return IsFleetNode(item) ? item : nullptr;
}

QTreeWidgetItem* FleetFolderTree::SelectedFolder() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    return IsFolder(item) ? item : nullptr;
}

// Editing by click or key needs both the item's editable flag and an edit trigger on the tree. The
// flag is given to a folder once it is selected and stays; the triggers are switched off when the
// selection leaves the folders, which keeps the other nodes read-only.
void FleetFolderTree::SelectionChanged()
{
    QTreeWidgetItem* folder = SelectedFolder();
    actFavoriteFolderRename->setEnabled(folder != nullptr);
    actFavoriteFolderDelete->setEnabled(folder != nullptr);
    if (folder)
        folder->setFlags(folder->flags() | Qt::ItemIsEditable);
    m_tree->setEditTriggers(folder ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

void FleetFolderTree::AddFolder()
{
    QTreeWidgetItem* parent = SelectedFleetNode();
    if (!parent)
        return;
    // The folder is stored before the user has named it, because its node needs the new id; the
    // name follows through Edited when the editor commits. On failure the tree is untouched.
    const int id = AddFleetFolder(Db(), NodeDataOf(parent).id);
    if (id == -1) {
        ReportFolderFailure();
        return;
    }
    const TImageList* images = VLMMain ? &VLMMain->ImageList16x16Main : nullptr;
    QTreeWidgetItem* item =
        AddCraneTreeItem(m_tree, parent, FleetFolderNode(id, QString()), *cApp::GetInstance()->Language, images);
    parent->setExpanded(true);
    m_tree->setCurrentItem(item);
    // Called directly so that the new item is editable before editItem, whether or not the owner
    // has connected the tree's selection signal.
    SelectionChanged();
    m_tree->editItem(item);
}

void FleetFolderTree::RenameFolder()
{
    if (QTreeWidgetItem* folder = SelectedFolder()) {
        folder->setFlags(folder->flags() | Qt::ItemIsEditable);
        m_tree->editItem(folder);
    }
}

// The view has already put the typed text into the item, so only the database is left to write.
// Commits on the root or outside the fleet are dropped.
void FleetFolderTree::Edited(QTreeWidgetItem* item)
{
    if (!IsFolder(item))
        return;
    if (!RenameFleetFolder(Db(), NodeDataOf(item).id, item->text(0)))
        ReportFolderFailure();
}

void FleetFolderTree::DeleteFolder()
{
    QTreeWidgetItem* folder = SelectedFolder();
    if (!folder || MsgConfirmFmt(Text("msg.folderdelete"), folder->text(0)) != 6)
        return;
    ScopedWaitCursor wait;
    // The hook runs only after the confirmation and while the folder still exists. It must not
    // rebuild the tree, as the item is still read for its id below.
    if (m_hooks.beforeDelete)
        m_hooks.beforeDelete();
    if (!DeleteFleetFolder(Db(), NodeDataOf(folder).id))
        ReportFolderFailure();
    // Runs after a failed deletion too, so the owner's refill shows what the database holds. That
    // refill may destroy the item, hence folder is not used from here on.
    if (m_hooks.afterDelete)
        m_hooks.afterDelete();
}

void FleetFolderTree::AcceptListDrags(QTreeWidget* list, ListDrop drop)
{
    m_list = list;
    m_listDrop = std::move(drop);
    m_listViewport = list->viewport();
    m_listViewport->installEventFilter(this);
}

FleetFolderTree::DragRunner FleetFolderTree::SetDragRunner(DragRunner runner)
{
    return std::exchange(Runner(), std::move(runner));
}

bool FleetFolderTree::eventFilter(QObject* watched, QEvent* event)
{
    Source source = Source::None;
    if (StartsDrag(watched, event, source)) {
        // The move is swallowed so that the view does not also treat it as a selection by
        // dragging.
        RunDrag(source, watched);
        return true;
    }
    if (watched == m_treeViewport)
        return DragEvent(event);
    return false;
}

// A move with the left button held over the selected folder of the tree or
// the selected row of the list.
bool FleetFolderTree::StartsDrag(QObject* watched, QEvent* event, Source& source) const
{
    // QDrag::exec runs its own event loop, so moves can arrive while a drag is under way; they
    // must not start another.
    if (event->type() != QEvent::MouseMove || m_dragging != Source::None)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;
    const QPoint at = mouse->position().toPoint();
    if (watched == m_treeViewport) {
        const QTreeWidgetItem* item = m_tree->itemAt(at);
        source = Source::Tree;
        return item && item == SelectedFolder();
    }
    if (m_list && watched == m_listViewport) {
        const QTreeWidgetItem* item = m_list->itemAt(at);
        source = Source::List;
        return item && item->isSelected();
    }
    return false;
}

void FleetFolderTree::RunDrag(Source source, QObject* from)
{
    // The drop is handled inside this span: exec returns only after it, and DragEvent, CanDrop and
    // Drop rely on m_dragging until then. The QDrag takes ownership of the mime data.
    m_dragging = source;
    QDrag drag(from);
    auto* mime = new QMimeData;
    mime->setData(kDragFormat, QByteArray());
    drag.setMimeData(mime);
    if (Runner())
        Runner()(drag);
    else
        drag.exec(Qt::MoveAction);
    m_dragging = Source::None;
}

// Only this program's own drag, begun here, reaches the fleet nodes.
bool FleetFolderTree::DragEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // Each FleetFolderTree has its own m_dragging, so a drag begun by another one carries the
    // right format and is still turned away.
    const bool ours = m_dragging != Source::None && drop->mimeData() && drop->mimeData()->hasFormat(kDragFormat);
    if (!ours) {
        drop->ignore();
        return true;
    }
    // Accepted without looking at the target, because Qt sends no move events to a widget that
    // ignored the enter; the nodes are judged from the first move on.
    if (type == QEvent::DragEnter) {
        drop->acceptProposedAction();
        return true;
    }
    QTreeWidgetItem* target = m_tree->itemAt(EventPosition(drop));
    if (!CanDrop(target)) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        Drop(target);
    return true;
}

bool FleetFolderTree::CanDrop(const QTreeWidgetItem* target) const
{
    if (!IsFleetNode(target))
        return false;
    if (m_dragging == Source::Tree)
        return SelectedFleetNode() != nullptr;
    return m_dragging == Source::List && m_list && m_list->currentItem() && m_list->currentItem()->isSelected();
}

void FleetFolderTree::Drop(QTreeWidgetItem* target)
{
    if (m_dragging == Source::List) {
        if (m_listDrop)
            m_listDrop(target);
        return;
    }
    if (QTreeWidgetItem* folder = SelectedFolder())
        MoveFolder(folder, target);
}

void FleetFolderTree::MoveFolder(QTreeWidgetItem* folder, QTreeWidgetItem* target)
{
    // The database decides first; a refused move ends without a message and with the tree
    // unchanged.
    switch (MoveFleetFolder(Db(), NodeDataOf(folder).id, NodeDataOf(target).id)) {
    case FleetFolderMove::Refused:
        return;
    case FleetFolderMove::Failed:
        ReportFolderFailure();
        return;
    case FleetFolderMove::Moved:
        break;
    }
    // The item must leave its old place first, since addChild ignores an item that still belongs
    // to a tree. Its subfolders travel with it. Taking it out loses the selection and the expanded
    // state, so both are set once it is in place.
    if (QTreeWidgetItem* parent = folder->parent())
        parent->takeChild(parent->indexOfChild(folder));
    else
        m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(folder));
    target->addChild(folder);
    target->setExpanded(true);
    folder->setExpanded(true);
    m_tree->setCurrentItem(folder);
}

} // namespace velmarond
