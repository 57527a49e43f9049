#pragma once
// The fleet folders of a crane tree as the fleet entry editor and the crane
// catalogue change them: the folder actions (add, rename, delete) with the
// tree's popup menu, the editing of a folder's name, and drags onto the
// fleet nodes: a folder of the tree itself, or the rows of a crane list
// whose drop the owner handles. Every change is written to the crane
// database at once; a failed write is reported and leaves the tree as the
// database has it.
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QDrag;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class cLanguage;
class cSqliteDB;

namespace velmarond {

class FleetFolderTree : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // After the user confirmed a folder's deletion, before it goes.
        std::function<void()> beforeDelete;
        // After the folder went: the owner refills its tree (and list).
        std::function<void()> afterDelete;
    };
    // What the owner does with a crane list row dropped onto a fleet node.
    using ListDrop = std::function<void(QTreeWidgetItem* target)>;
    // Runs a drag in place of QDrag::exec; tests play the drop with it.
    using DragRunner = std::function<void(QDrag& drag)>;

    FleetFolderTree(QTreeWidget* tree, std::function<cSqliteDB&()> database, Hooks hooks, QObject* parent);
    ~FleetFolderTree() override;

    QAction* actFavoriteFolderAdd;
    QAction* actFavoriteFolderRename;
    QAction* actFavoriteFolderDelete;
    // Add, rename, a separator, delete; offered on the fleet nodes only.
    QMenu* PopupMenu;

    void Translate(const cLanguage& language);

    // After the selection changed: on the fleet root rename and delete are
    // off and the name stays; on a folder both are on and the name can be
    // edited; elsewhere the tree is read-only.
    void SelectionChanged();
    // A new folder below the selected fleet node, its name open for editing.
    void AddFolder();
    // Opens the selected folder's name for editing.
    void RenameFolder();
    // Asks, then deletes the selected folder with its folders and entries.
    void DeleteFolder();
    // The name of a folder as the user left it is stored.
    void Edited(QTreeWidgetItem* item);

    // Rows of `list` dragged onto a fleet node of the tree go to `drop`.
    void AcceptListDrags(QTreeWidget* list, ListDrop drop);

    // An empty runner goes back to QDrag::exec. Returns the old one.
    static DragRunner SetDragRunner(DragRunner runner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Source { None, Tree, List };

    cSqliteDB& Db() const;
    QTreeWidgetItem* SelectedFleetNode() const;
    QTreeWidgetItem* SelectedFolder() const;
    bool StartsDrag(QObject* watched, QEvent* event, Source& source) const;
    void RunDrag(Source source, QObject* from);
    bool DragEvent(QEvent* event);
    bool CanDrop(const QTreeWidgetItem* target) const;
    void Drop(QTreeWidgetItem* target);
    void MoveFolder(QTreeWidgetItem* folder, QTreeWidgetItem* target);

    QTreeWidget* m_tree;
    // The viewports watched, kept apart from their views: a view being
    // destroyed still sends its viewport's last events, and the filter
    // tells them apart without calling the view.
    QPointer<QWidget> m_treeViewport;
    QPointer<QWidget> m_listViewport;
    std::function<cSqliteDB&()> m_database;
    Hooks m_hooks;
    QTreeWidget* m_list = nullptr;
    ListDrop m_listDrop;
    Source m_dragging = Source::None;
};

} // namespace velmarond
