#pragma once
// The crane catalogue's fleet commands: a crane of the list added to the
// fleet, a fleet entry edited or removed, the fleet folders of the page's
// tree (add, rename, delete, move) and the drags onto fleet folders: a
// folder of the tree, a fleet entry of the list (moved into the folder) or
// a crane of the list (a new fleet entry in that folder, with the crane
// model's colours). The page places the actions in its menus and tool bars
// and enables the three entry actions by its selection rules; the tree's
// selection, its popup menu, the name editing and the drags are followed
// from construction on.
#include <QObject>

class QAction;
class QMenu;
class QTreeWidgetItem;

namespace velmarond {

class FleetFolderTree;
class ICatalogueFleetHost;

class CatalogueFleetCommands : public QObject
{
    Q_OBJECT
public:
    explicit CatalogueFleetCommands(ICatalogueFleetHost& host, QObject* parent = nullptr);
    ~CatalogueFleetCommands() override;

    // The entry actions start disabled; the folder actions follow the
    // selected tree node.
    QAction* actAddFavorite;
    QAction* actEditFavorite;
    QAction* actRemoveFavorite;
    QAction* actFavoriteFolderAdd;
    QAction* actFavoriteFolderRename;
    QAction* actFavoriteFolderDelete;
    QMenu* PopupMenuFavoriteTree;

    void Translate();

    // Also the link methods "favoriteadd(", "favoriteedit(", "favoriteremove(".
    void actAddFavoriteExecute();
    void actEditFavoriteExecute();
    void actRemoveFavoriteExecute();
    void actFavoriteFolderAddExecute();
    void actFavoriteFolderRenameExecute();
    void actFavoriteFolderDeleteExecute();
    // The folder actions and the tree's editing for the selected node.
    void tvOverviewChange();
    void tvOverviewEdited(QTreeWidgetItem* item);

private:
    // The selected list row's cell, read as an integer (-1 when none), and
    // whether a row is selected at all.
    bool SelectedRowId(int column, int& id) const;
    bool FleetNodeSelected() const;
    void DropListRow(QTreeWidgetItem* target);
    void NewEntryInFolder(int craneId, int folderId);

    ICatalogueFleetHost& m_host;
    FleetFolderTree* m_folders;
};

} // namespace velmarond
