/*
 * Opens the fleet entry dialog for the selected list row, deletes entries and files rows dropped
 * onto fleet folders, while changes to the folders themselves go through a FleetFolderTree built
 * here. The host supplies tree, list and database, and the selection is read afresh when a command
 * runs. Whether the current tree node is a fleet node decides how a list row is read: as a fleet
 * entry below it, as a plain crane otherwise. The add, edit and remove commands end by having the
 * host refill its views.
 */
#include "ui/catalogue/CatalogueFleetCommands.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "db/CraneList.h"
#include "db/FleetEntryRecord.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/catalogue/FleetFolderTree.h"
#include "ui/catalogue/ICatalogueFleetHost.h"
#include "ui/catalogue/frmFavorite.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

namespace velmarond {

namespace {

constexpr int kFleetKind = 1;

const cLanguage& Language()
{
    return *cApp::GetInstance()->Language;
}

QAction* EntryAction(QObject* parent, const char* name, int picture)
{
    auto* action = new QAction(MainIcon(picture), QString(), parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(false);
    return action;
}

} // namespace

CatalogueFleetCommands::CatalogueFleetCommands(ICatalogueFleetHost& host, QObject* parent)
    : QObject(parent), m_host(host)
{
    actAddFavorite = EntryAction(this, "actAddFavorite", ImgFleet);
    actEditFavorite = EntryAction(this, "actEditFavorite", ImgEdit);
    actRemoveFavorite = EntryAction(this, "actRemoveFavorite", ImgDelete);
    // The first hook stays empty, as nothing has to happen here before a folder goes. The second
    // refills the tree before the list, because the list follows the tree's selected node.
    m_folders = new FleetFolderTree(
        host.CraneTree(), [this]() -> cSqliteDB& { return m_host.Database(); },
        {{},
         [this] {
             m_host.RefillTree();
             m_host.RefillList();
         }},
        this);
    actFavoriteFolderAdd = m_folders->actFavoriteFolderAdd;
    actFavoriteFolderRename = m_folders->actFavoriteFolderRename;
    actFavoriteFolderDelete = m_folders->actFavoriteFolderDelete;
    PopupMenuFavoriteTree = m_folders->PopupMenu;
    PopupMenuFavoriteTree->setObjectName(QStringLiteral("PopupMenuFavoriteTree"));
    m_folders->AcceptListDrags(host.CraneList(), [this](QTreeWidgetItem* target) { DropListRow(target); });

    connect(actAddFavorite, &QAction::triggered, this, [this] { actAddFavoriteExecute(); });
    connect(actEditFavorite, &QAction::triggered, this, [this] { actEditFavoriteExecute(); });
    connect(actRemoveFavorite, &QAction::triggered, this, [this] { actRemoveFavoriteExecute(); });
    connect(host.CraneTree(), &QTreeWidget::currentItemChanged, this, [this] { tvOverviewChange(); });
    Translate();
    // currentItemChanged reports later changes only, so the node already selected is applied once
    // here.
    tvOverviewChange();
}

CatalogueFleetCommands::~CatalogueFleetCommands() = default;

void CatalogueFleetCommands::Translate()
{
    const cLanguage& language = Language();
    velmarond::Translate(language, actAddFavorite, QStringLiteral("favorite.add"));
    velmarond::Translate(language, actEditFavorite, QStringLiteral("favorite.edit"));
    velmarond::Translate(language, actRemoveFavorite, QStringLiteral("favorite.remove"));
    m_folders->Translate(language);
}

// True for the fleet root as well as for the folders below it, since only the kind is compared.
bool CatalogueFleetCommands::FleetNodeSelected() const
{
    const QTreeWidgetItem* node = m_host.CraneTree()->currentItem();
    return node && NodeDataOf(node).kind == kFleetKind;
}

bool CatalogueFleetCommands::SelectedRowId(int column, int& id) const
{
    const QTreeWidgetItem* row = m_host.CraneList()->currentItem();
    // A tree widget can keep a current row that is not selected; such a row does not count. A cell
    // without a number still returns true, with id -1, so callers test both.
    if (!row || !row->isSelected())
        return false;
    id = StrToIntDef(row->text(column), -1);
    return true;
}

void CatalogueFleetCommands::actAddFavoriteExecute()
{
    int craneId = -1;
    if (FleetNodeSelected() || !SelectedRowId(ColCraneId, craneId)) {
        Beep();
        return;
    }
    if (craneId == -1)
        return;
    {
        // CraneID must be set before LoadFleetEntry, which loads the crane model only for an id
        // other than -1. The block ends the dialog before the host refreshes: its destructor
        // floats the help window, and ShowPageHelp then brings back the page's help.
        TFormFavorite form(m_host.PageWidget());
        form.CraneID = craneId;
        form.LoadFleetEntry(-1);
        form.ShowModal();
    }
    m_host.RefillList();
    m_host.ShowPageHelp();
}

void CatalogueFleetCommands::actEditFavoriteExecute()
{
    // The method can also be called without going through the action, so the disabled state is
    // checked here.
    if (!actEditFavorite->isEnabled())
        return;
    int fleetId = -1;
    if (!FleetNodeSelected() || !SelectedRowId(ColFleetId, fleetId)) {
        Beep();
        return;
    }
    if (fleetId < 0)
        return;
    {
        TFormFavorite form(m_host.PageWidget());
        form.FleetTreeID = NodeDataOf(m_host.CraneTree()->currentItem()).id;
        form.LoadFleetEntry(fleetId);
        form.ShowModal();
    }
    // The dialog writes folder changes at once, even when it is cancelled afterwards, so the tree
    // is refilled along with the list.
    m_host.RefillTree();
    m_host.RefillList();
    m_host.ShowPageHelp();
}

void CatalogueFleetCommands::actRemoveFavoriteExecute()
{
    int fleetId = -1;
    if (!FleetNodeSelected() || !SelectedRowId(ColFleetId, fleetId)) {
        Beep();
        return;
    }
    // Only the answer 6 leads to the deletion.
    if (fleetId < 0
        || MsgConfirm(Language().GetText(QStringLiteral("objectoverview.msg.favoritedelete"))) != 6)
        return;
    ScopedWaitCursor wait;
    if (!DeleteFleetEntry(m_host.Database(), fleetId))
        MsgError(Language().GetText(QStringLiteral("msg.favorite.removefail")));
    m_host.RefillList();
}

void CatalogueFleetCommands::actFavoriteFolderAddExecute()
{
    m_folders->AddFolder();
}

void CatalogueFleetCommands::actFavoriteFolderRenameExecute()
{
    m_folders->RenameFolder();
}

void CatalogueFleetCommands::actFavoriteFolderDeleteExecute()
{
    m_folders->DeleteFolder();
}

void CatalogueFleetCommands::tvOverviewChange()
{
    m_folders->SelectionChanged();
}

void CatalogueFleetCommands::tvOverviewEdited(QTreeWidgetItem* item)
{
    m_folders->Edited(item);
}

void CatalogueFleetCommands::DropListRow(QTreeWidgetItem* target)
{
    const int folderId = NodeDataOf(target).id;
    // The drop carries no row of its own; the list's current row is taken as the one dragged.
    QTreeWidgetItem* row = m_host.CraneList()->currentItem();
    if (!row)
        return;
    if (FleetNodeSelected()) {
        // A fleet entry of the folder shown goes into the target folder.
        const int fleetId = StrToIntDef(row->text(ColFleetId), -1);
        if (fleetId == -1)
            return;
        if (!MoveFleetEntry(m_host.Database(), fleetId, folderId)) {
            MsgError(Language().GetText(QStringLiteral("msg.favorite.folderfail")));
            return;
        }
        delete row;
        return;
    }
    const int craneId = StrToIntDef(row->text(ColCraneId), -1);
    // The editor opens once the drag has ended.
    if (craneId != -1)
        QTimer::singleShot(0, this, [this, craneId, folderId] { NewEntryInFolder(craneId, folderId); });
}

void CatalogueFleetCommands::NewEntryInFolder(int craneId, int folderId)
{
    {
        TFormFavorite form(m_host.PageWidget());
        form.CraneID = craneId;
        form.LoadFleetEntry(-1);
        form.FleetTreeID = folderId;
        // LoadFleetEntry has put the default colours from the options into the panels, so the
        // model's colours must follow it. FleetTreeID is read when the dialog is shown and can be
        // set at any point before that.
        form.UseCraneModelColors();
        form.ShowModal();
    }
    m_host.ShowPageHelp();
}

} // namespace velmarond
