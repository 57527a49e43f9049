/*
 * The catalogue page: a tree of nodes on the left, the cranes of the selected node in a list on
 * the right, pictures below, and the commands that act on them. CraneBrowser supplies the tree,
 * list, search field and picture strip, while this class joins them to its own actions and to
 * those of CatalogueFleetCommands. Control runs from the selected node through FillList into the
 * rows, and from the selected row through lvCranesChange into the command states and pictures.
 * Commands that change data reload the list from the database afterwards, with the tree first
 * where it may have changed too.
 */
#include "ui/catalogue/frmObjectOverview.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "app/cSkin.h"
#include "db/CraneCatalogue.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CranePictureStrip.h"
#include "editors/widgets/CraneRecordOpener.h"
#include "files/CraneRecordDeletion.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/widgets/WidgetColor.h"
#include "ui/CraneExchangeDialogs.h"
#include "platform/widgets/MainPictures.h"
#include "ui/catalogue/CatalogueFleetCommands.h"
#include "db/widgets/CraneBrowser.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace velmarond;

namespace {

// Column 0 holds the crane id, column 10 the fleet entry id; both hidden.
const CraneListHeaders kHeaders = {{{nullptr, false, 0},
                                    {"word.manufacturer", false, 110},
                                    {nullptr, false, 40},
                                    {"word.title", false, 120},
                                    {"word.liftingcapacity", false, 100},
                                    {"word.maxboomlength", false, 100},
                                    {nullptr, false, 25},
                                    {"word.sourcereference", false, 150},
                                    {"word.serialnumber", false, 87},
                                    {"word.registrationnumber", false, 87},
                                    {"FleetID", true, 0}}};

cApp& App() { return *cApp::GetInstance(); }
// Looks the key up at each call, so a text fetched again after a language change comes in the new
// language.
QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

} // namespace

// The order of the steps matters. The browser comes first because its widgets are used throughout;
// BuildMenu and BuildLayout need the actions of both command sets; Translate writes to the menu
// and the count label; ApplyColors needs the tool bars from BuildLayout. The first list is filled
// only when all of these exist.
TFormObjectOverview::TFormObjectOverview(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FormObjectOverview"));
    m_browser = new CraneBrowser(this, kHeaders);
    tvOverview = m_browser->tvOverview;
    lvCranes = m_browser->lvCranes;
    lblSearch = m_browser->lblSearch;
    bedtSearch = m_browser->bedtSearch;
    ivImages = m_browser->ivImages;
    // The catalogue's tree is in the order of its texts.
    tvOverview->setSortingEnabled(true);
    tvOverview->sortByColumn(0, Qt::AscendingOrder);

    BuildActions();
    FleetCommands = new CatalogueFleetCommands(*this, this);
    BuildMenu();
    BuildLayout();
    Connect();
    // Installs the page's own opener, so that the new and edit commands have one before a caller
    // sets another.
    SetRecordOpener(nullptr);

    ApplyReadOnly();
    Translate();
    // The first node, unless it lists nothing.
    m_browser->SelectOpeningNode(tvOverview->topLevelItem(0));
    // The list is filled explicitly for the opening node, and lvCranesChange then gives the
    // commands their first states.
    FillList(m_browser->SelectedNode());
    lvCranesChange();
    ApplyColors();
}

TFormObjectOverview::~TFormObjectOverview() = default;

// Null selects the page's own opener, which is created at the first such call and kept for later
// ones. An opener passed in is held only as a plain pointer, so its owner must keep it alive for
// as long as the page may use it.
void TFormObjectOverview::SetRecordOpener(ICraneRecordOpener* opener)
{
    if (!opener) {
        if (!m_ownOpener)
            m_ownOpener = std::make_unique<TCraneRecordOpener>(this);
        opener = m_ownOpener.get();
    }
    m_opener = opener;
}

void TFormObjectOverview::BuildActions()
{
    actClose = CraneBrowser::MakeAction(this, "actClose", "objectoverview.close", ImgClose);
    actNew = CraneBrowser::MakeAction(this, "actNew", "objectoverview.new", ImgNew);
    actEdit = CraneBrowser::MakeAction(this, "actEdit", "objectoverview.edit", ImgEdit);
    actDelete = CraneBrowser::MakeAction(this, "actDelete", "objectoverview.delete", ImgDelete);
    actExport = CraneBrowser::MakeAction(this, "actExport", "objectoverview.export", ImgForward);
    actImport = CraneBrowser::MakeAction(this, "actImport", "objectoverview.import", ImgBack);
    actHelp = CraneBrowser::MakeAction(this, "actHelp", "word.help", ImgHelp);
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 counts for this page only while the focus is on it or on one of its children, which
    // leaves the key free for other windows.
    actHelp->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actRefresh = CraneBrowser::MakeAction(this, "actRefresh", "objectoverview.refresh", ImgDefault);
    actOpenPictureFolder =
        CraneBrowser::MakeAction(this, "actOpenPictureFolder", "word.openpicturefolder", ImgFolderOpen);
    // A shortcut with widget context works from the widgets that hold the action. Without this
    // call, F1 would not answer to the focus being in the list or the tree.
    addActions({actHelp});
}

void TFormObjectOverview::BuildMenu()
{
    mnuCraneOverview = new QMenu(this);
    mnuCraneOverview->setObjectName(QStringLiteral("mnuCraneOverview"));
    mnuCraneOverview->addActions({actNew, actEdit, actDelete});
    mnuCraneOverview->addSeparator();
    // These are the same action objects as in the tool bar and the context menu, so enabling one
    // in lvCranesChange shows in all three places.
    mnuCraneOverview->addActions(
        {FleetCommands->actAddFavorite, FleetCommands->actEditFavorite, FleetCommands->actRemoveFavorite});
    mnuCraneOverview->addSeparator();
    mnuCraneOverview->addAction(actRefresh);
    mnuCraneOverview->addSeparator();
    mnuCraneOverview->addActions({actExport, actImport});
    mnuCraneOverview->addSeparator();
    mnuCraneOverview->addAction(actHelp);
    mnuCraneOverview->addSeparator();
    mnuCraneOverview->addAction(actClose);
}

void TFormObjectOverview::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    layout->addLayout(m_browser->ToolRow(this,
                                         {actClose, actNew, actEdit, actDelete, actExport, actImport,
                                          FleetCommands->actAddFavorite, FleetCommands->actRemoveFavorite,
                                          FleetCommands->actEditFavorite, actHelp},
                                         ToolBarMain));

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(tvOverview);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(2);
    rightLayout->addWidget(lvCranes, 1);
    lblObjectsCount = new QLabel(right);
    lblObjectsCount->setObjectName(QStringLiteral("lblObjectsCount"));
    rightLayout->addWidget(lblObjectsCount);
    splitter->addWidget(right);
    // The list takes the extra width when the page grows. The starting widths of 220 and 880 give
    // it four fifths of the row.
    splitter->setStretchFactor(1, 4);
    splitter->setSizes({220, 880});
    layout->addWidget(splitter, 1);

    layout->addLayout(m_browser->PictureRow(this, actOpenPictureFolder, ToolBar1));

    // The list's context menu holds the menu's own crane commands, so menu,
    // tool bar and context menu show one state.
    const auto separator = [this] {
        // Each call makes a new separator owned by the list. A widget holds an action only once,
        // so adding one separator twice would merely move it.
        auto* line = new QAction(lvCranes);
        line->setSeparator(true);
        return line;
    };
    // With this policy Qt builds the context menu from the list's own actions, in the order in
    // which they are added below.
    lvCranes->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvCranes->addActions({actNew, actEdit, actDelete, separator(), FleetCommands->actAddFavorite,
                          FleetCommands->actEditFavorite, FleetCommands->actRemoveFavorite, separator(), actExport,
                          actOpenPictureFolder});
}

void TFormObjectOverview::Connect()
{
    connect(actClose, &QAction::triggered, this, &TFormObjectOverview::actCloseExecute);
    connect(actNew, &QAction::triggered, this, &TFormObjectOverview::actNewExecute);
    connect(actEdit, &QAction::triggered, this, &TFormObjectOverview::actEditExecute);
    connect(actDelete, &QAction::triggered, this, &TFormObjectOverview::actDeleteExecute);
    connect(actExport, &QAction::triggered, this, &TFormObjectOverview::actExportExecute);
    connect(actImport, &QAction::triggered, this, &TFormObjectOverview::actImportExecute);
    connect(actRefresh, &QAction::triggered, this, &TFormObjectOverview::actRefreshExecute);
    connect(actHelp, &QAction::triggered, this, &TFormObjectOverview::actHelpExecute);
    connect(actOpenPictureFolder, &QAction::triggered, this, &TFormObjectOverview::actOpenPictureFolderExecute);
    connect(mnuCraneOverview, &QMenu::aboutToShow, this, [] {
        if (cSupporter* supporter = App().Supporter)
            supporter->ShowPage(QStringLiteral("mainmenu.objectoverview"));
    });
    connect(lvCranes, &QTreeWidget::itemSelectionChanged, this, &TFormObjectOverview::lvCranesChange);
    connect(lvCranes, &QTreeWidget::itemDoubleClicked, this, &TFormObjectOverview::lvCranesDblClick);
    // The browser reports through callbacks instead of signals. Clearing the search goes through
    // actRefresh, so it reloads tree and list just as the command does.
    m_browser->nodeClicked = [this] { tvOverviewClick(); };
    m_browser->searchKeyReleased = [this] { bedtSearchKeyUp(); };
    m_browser->searchCleared = [this] { actRefresh->trigger(); };
}

// On a read-only database new, edit and export disappear, while import stays visible but disabled.
// The states that also depend on the selected row are set in lvCranesChange, which takes the
// read-only flag into account as well.
void TFormObjectOverview::ApplyReadOnly()
{
    const bool readOnly = App().Database->ReadOnly();
    for (QAction* action : {actNew, actEdit, actExport})
        action->setVisible(!readOnly);
    actNew->setEnabled(!readOnly);
    actImport->setEnabled(!readOnly);
}

// Runs once during construction and again at each language change. The texts that TranslateTree
// cannot take from a fixed key are set afterwards, among them the count line, which is put
// together from a number and a word.
void TFormObjectOverview::Translate()
{
    const cLanguage& language = *App().Language;
    TranslateTree(language, this);
    const QString caption = language.GetText(QStringLiteral("objectoverview"));
    setWindowTitle(caption);
    setProperty(kHelpContextProperty, language.GetHelpContext(QStringLiteral("objectoverview")));
    mnuCraneOverview->setTitle(caption);
    KeepTextToolTipPlain(mnuCraneOverview->menuAction());
    FleetCommands->Translate();
    m_browser->Translate();
    // Brings the fleet commands back in line with the selected node after their texts were
    // replaced.
    FleetCommands->tvOverviewChange();
    ShowCount();
}

void TFormObjectOverview::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    SetBackgroundColor(this, skin.background);
    for (QToolBar* bar : {ToolBarMain, ToolBar1}) {
        SetBackgroundColor(bar, skin.background);
        SetTextColor(bar, skin.font);
    }
}

void TFormObjectOverview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// lvCranesChange shows pictures only for a selected row, so a page that opens without one gets its
// pictures here.
void TFormObjectOverview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_browser->SelectedRow())
        m_browser->ShowDataPictures();
}

// Runs a command given as text. An unknown method is reported with its name; other outcomes that
// are not Run end silently. The action is looked up by object name and triggered only if enabled,
// so a link can do no more than the matching button at that moment.
void TFormObjectOverview::ExecuteAction(const QString& command)
{
    const CatalogueLink link = CatalogueLinkMethod(command);
    if (link.outcome == CatalogueLink::Outcome::Unknown) {
        MsgError(CatalogueUnknownMethodText(link.method));
        return;
    }
    if (link.outcome != CatalogueLink::Outcome::Run)
        return;
    // The fleet commands' actions are the page's children too.
    if (auto* action = findChild<QAction*>(link.action); action && action->isEnabled())
        action->trigger();
}

// Keeps the count in step with the rows. It leaves the command states alone, so callers whose
// commands depend on the selection call lvCranesChange afterwards.
void TFormObjectOverview::FillList(const CraneNodeData& node)
{
    m_browser->FillList(node);
    ShowCount();
}

void TFormObjectOverview::FillListAll()
{
    FillList(CraneNodeData{});
}

void TFormObjectOverview::ShowCount()
{
    // With 12 rows the label reads "12 " followed by the translated word.
    velmarond::SetPlainText(lblObjectsCount, QString::number(lvCranes->topLevelItemCount()) + QLatin1Char(' ') + Text("word.objects"));
}

void TFormObjectOverview::tvOverviewClick()
{
    // These commands are switched off before the rows are replaced, so none stays enabled for a
    // row of the previous node. lvCranesChange then sets the states for the new list.
    for (QAction* action : {actEdit, actDelete, actExport, FleetCommands->actAddFavorite})
        action->setEnabled(false);
    FillList(m_browser->SelectedNode());
    lvCranesChange();
}

// The central place for the states of the row commands. They follow from whether a row is
// selected, whether the node is of kind 1, the row's source type and the read-only flag. It has to
// run after each refill, because the former row is gone by then.
void TFormObjectOverview::lvCranesChange()
{
    const QTreeWidgetItem* row = m_browser->SelectedRow();
    const CatalogueCommandStates states = CatalogueSelectionStates(
        row != nullptr, m_browser->SelectedNode().kind == 1, row ? row->text(ColSourceType) : QString(),
        App().Database->ReadOnly());
    actOpenPictureFolder->setEnabled(states.pictureFolder);
    actEdit->setEnabled(states.edit);
    actDelete->setEnabled(states.deleteCrane);
    actExport->setEnabled(states.exportCrane);
    FleetCommands->actAddFavorite->setEnabled(states.addFavorite);
    FleetCommands->actEditFavorite->setEnabled(states.editFavorite);
    FleetCommands->actRemoveFavorite->setEnabled(states.removeFavorite);
    // Without a row the picture strip keeps what it shows.
    if (row)
        m_browser->ShowRowPictures();
}

// Under a node of kind 1 a double click opens the fleet entry if that command is enabled. If the
// fleet command is disabled, the crane itself is opened, provided that actEdit is both visible and
// enabled; visibility counts because ApplyReadOnly hides it.
void TFormObjectOverview::lvCranesDblClick()
{
    if (FleetCommands->actEditFavorite->isEnabled()) {
        if (m_browser->SelectedNode().kind == 1)
            FleetCommands->actEditFavorite->trigger();
    } else if (actEdit->isVisible() && actEdit->isEnabled()) {
        actEdit->trigger();
    } else {
        // A crane that cannot be edited here: the click is refused aloud.
        Beep();
    }
}

// Filtering can change which row is selected, so the count and the command states are renewed
// after each key.
void TFormObjectOverview::bedtSearchKeyUp()
{
    m_browser->FilterList();
    ShowCount();
    lvCranesChange();
}

void TFormObjectOverview::actCloseExecute()
{
    // The child window around the form closes with it, and its tab goes.
    if (parentWidget())
        parentWidget()->close();
    else
        close();
}

void TFormObjectOverview::actNewExecute()
{
    const CraneNodeData node = m_browser->SelectedNode();
    // The new crane starts with a manufacturer only under a node of kind 0 with a real id. Kind 0
    // with id 7 passes the name of manufacturer 7; kind 0 with id -1, or any node of kind 1,
    // passes an empty name.
    const QString manufacturer = node.kind == 0 && node.id >= 0 ? GetManufacturerName(Database(), node.id) : QString();
    m_opener->NewCrane(manufacturer);
    // Reloads whatever the outcome, since NewCrane's result is not looked at. The tree goes first
    // because RefillList reads the node selected in it.
    RefillTree();
    RefillList();
}

void TFormObjectOverview::actEditExecute()
{
    const int craneId = m_browser->CraneIdForCommand();
    if (craneId < 0)
        return;
    const QTreeWidgetItem* row = m_browser->SelectedRow();
    // Copied before the editor opens, because the refill replaces the rows and the row pointer
    // must not be used after it.
    const QString fleetId = row->text(ColFleetId);
    if (!m_opener->EditCrane(craneId))
        return;
    // The row shows what the database holds now, not what the editor was
    // left with: an edit that was not saved changes nothing.
    RefillTree();
    RefillList();
    SelectRow(QString::number(craneId), fleetId);
}

// Compares both ids because one crane can stand in several rows: crane 12 with fleet entries 3 and
// 5 gives two, and the crane id alone would find only the first. If no row matches, the selection
// stays as it is.
void TFormObjectOverview::SelectRow(const QString& craneId, const QString& fleetId)
{
    for (int i = 0; i < lvCranes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvCranes->topLevelItem(i);
        if (item->text(ColCraneId) == craneId && item->text(ColFleetId) == fleetId) {
            lvCranes->setCurrentItem(item);
            return;
        }
    }
}

// A crane still in use is refused before the user is asked anything. Deletion then needs the
// answer 6; any other answer leaves the record untouched. Only the list is reloaded, not the tree.
void TFormObjectOverview::actDeleteExecute()
{
    const int craneId = m_browser->CraneIdForCommand();
    if (craneId < 0)
        return;
    const QTreeWidgetItem* row = m_browser->SelectedRow();
    if (!CraneMayBeDeleted(Database(), craneId)) {
        MsgError(Text("objectoverview.msg.isfavorite"));
        return;
    }
    if (MsgConfirmFmt(Text("objectoverview.msg.objectdelete"), row->text(ColDesignation)) != 6)
        return;
    CraneRecordDeletion::DeleteFromDB(Database(), craneId);
    RefillList();
}

void TFormObjectOverview::actExportExecute()
{
    const int craneId = m_browser->CraneIdForCommand();
    if (craneId < 0)
        return;
    const QTreeWidgetItem* row = m_browser->SelectedRow();
    CraneListRow cells;
    // Collects the cells in column order, hidden ids included, so that index and column number
    // agree when CraneExportName reads them.
    for (int column = 0; column < CraneListColumnCount; ++column)
        cells << row->text(column);
    CraneExchangeDialogs::ExportToFile(craneId, CraneExportName(cells, App().GetLengthUnitText()));
}

void TFormObjectOverview::actImportExecute()
{
    CraneExchangeDialogs::ImportFromFile(QString());
    // The tree is reloaded before the list, as an import may add cranes under nodes that were not
    // there before.
    RefillTree();
    RefillList();
}

// Takes the same path as a click on the node, so the list and all row commands are renewed along
// with the tree.
void TFormObjectOverview::actRefreshExecute()
{
    RefillTree();
    tvOverviewClick();
}

void TFormObjectOverview::actHelpExecute()
{
    cSupporter* supporter = App().Supporter;
    if (!supporter)
        return;
    // The help window is made visible before the page is chosen; if it is already open, only the
    // page changes.
    if (!supporter->GetVisible())
        supporter->SetVisible(true);
    supporter->ShowPage(QStringLiteral("objectoverview"));
}

void TFormObjectOverview::actOpenPictureFolderExecute()
{
    OpenCranePictureFolder(lvCranes, App().DatabaseFolder, *App().Language);
}

cSqliteDB& TFormObjectOverview::Database()
{
    return *App().Database;
}

QString TFormObjectOverview::SearchText() const
{
    return bedtSearch->text();
}

// Renews the tree alone. The list still holds the old rows until the caller refills it, which
// RefillList or tvOverviewClick does.
void TFormObjectOverview::RefillTree()
{
    m_browser->FillTree();
    // The refill does not tell the tree's watchers; the folder commands
    // follow the node selected again.
    FleetCommands->tvOverviewChange();
}

// Uses the node selected at the time of the call, so after a change to the tree it must follow
// RefillTree.
void TFormObjectOverview::RefillList()
{
    FillList(m_browser->SelectedNode());
    lvCranesChange();
}

// Unlike actHelpExecute, this does not itself make the help window visible, and it passes the page
// widget instead of a fixed page name.
void TFormObjectOverview::ShowPageHelp()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowByComponent(this);
}
