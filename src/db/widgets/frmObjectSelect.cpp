/*
 * Lets the user pick a crane, either through the tree and list of a CraneBrowser or by a search
 * for load and radius. One shared dialog is kept and reused: Execute resets it through FormShow,
 * runs it modally or asks an installed handler instead, and returns Tag. Tag and FleetID are the
 * result; they start at -1 and are filled by actSelectExecute. The tree view and the search panel
 * take turns on the same crane list, and lvCranesChange keeps the folder action and the pictures
 * in step with the selected row.
 */
#include "db/widgets/frmObjectSelect.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/cSupporter.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CranePictureStrip.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "db/widgets/CraneBrowser.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace velmarond;

namespace {

// One entry per list column, in column order. The first and last have width 0 and are hidden, yet
// their cells can still be read; the two without a header text are narrow columns, 40 and 25
// pixels wide.
const CraneListHeaders kHeaders = {{{"CraneID", true, 0},
                                    {"word.manufacturer", false, 100},
                                    {nullptr, false, 40},
                                    {"word.title", false, 100},
                                    {"word.liftingcapacity", false, 80},
                                    {"word.maxboomlength", false, 80},
                                    {nullptr, false, 25},
                                    {"word.sourcereference", false, 100},
                                    {"word.serialnumber", false, 80},
                                    {"word.registrationnumber", false, 80},
                                    {"FleetID", true, 0}}};

// The application object has to exist before the dialog is built, since the constructor already
// reads its language and skin.
cApp& App() { return *cApp::GetInstance(); }

// The QPointer turns null when the dialog is deleted, for example together with its owner window,
// so Instance then builds a new one instead of returning a dangling reference.
QPointer<TFormObjectSelect>& TheInstance()
{
    static QPointer<TFormObjectSelect> instance;
    return instance;
}

// Kept apart from the dialog, so a handler can be set before the first dialog exists and outlasts
// its deletion.
TFormObjectSelect::Handler& SelectHandler()
{
    static TFormObjectSelect::Handler handler;
    return handler;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* key)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Labels without a key are the unit labels, whose texts Initialize sets from the application's
    // units.
    if (key)
        SetLanguageKey(label, QString::fromLatin1(key));
    return label;
}

} // namespace

// The order matters: the browser's widgets are taken over first, the actions exist before the
// layout places them, and Connect and Initialize need the finished widgets. ApplyColors comes last
// because it colours the toolbar that BuildLayout passes to ToolRow.
TFormObjectSelect::TFormObjectSelect(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("FormObjectSelect"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(900, 560);
    // A dialog constructed directly becomes the shared one if there is none yet; a further one
    // leaves the first registered.
    if (!TheInstance())
        TheInstance() = this;
    m_browser = new CraneBrowser(this, kHeaders);
    tvOverview = m_browser->tvOverview;
    lvCranes = m_browser->lvCranes;
    lblSearch2 = m_browser->lblSearch;
    lblSearch2->setObjectName(QStringLiteral("lblSearch2"));
    bedtSearch = m_browser->bedtSearch;
    ivImages = m_browser->ivImages;
    tvOverview->setSelectionBehavior(QAbstractItemView::SelectRows);

    BuildActions();
    BuildSearchPanel();
    BuildLayout();
    Connect();
    Initialize();
    ApplyColors();
}

TFormObjectSelect::~TFormObjectSelect() = default;

TFormObjectSelect& TFormObjectSelect::Instance(QWidget* fallbackOwner)
{
    // The owner counts at creation alone. Later calls return the existing dialog with the owner it
    // was given first.
    if (!TheInstance())
        TheInstance() = new TFormObjectSelect(fallbackOwner ? fallbackOwner->window() : nullptr);
    return *TheInstance();
}

TFormObjectSelect* TFormObjectSelect::Current()
{
    return TheInstance();
}

TFormObjectSelect::Handler TFormObjectSelect::SetHandler(Handler handler)
{
    // The previous handler goes back to the caller, who can restore it with another call.
    Handler old = std::move(SelectHandler());
    SelectHandler() = std::move(handler);
    return old;
}

// A handler replaces the modal loop: true acts like the select command, false like cancel.
// Selecting without a usable crane leaves Tag at the -1 set by FormShow, and so does closing the
// window by its frame, because no other path than actSelectExecute stores an id.
int TFormObjectSelect::Execute()
{
    FormShow();
    if (SelectHandler()) {
        if (SelectHandler()(*this))
            actSelectExecute();
        else
            actCancelExecute();
    } else {
        exec();
    }
    return Tag;
}

void TFormObjectSelect::BuildActions()
{
    actSelect = CraneBrowser::MakeAction(this, "actSelect", "objectselect.select", ImgOK);
    actCancel = CraneBrowser::MakeAction(this, "actCancel", "objectselect.cancel", ImgCancel);
    actRefresh = CraneBrowser::MakeAction(this, "actRefresh", "objectselect.refresh", ImgDefault);
    actRefresh->setVisible(false);
    actSearch = CraneBrowser::MakeAction(this, "actSearch", "objectselect.searchopen", ImgSearch);
    actSearch->setCheckable(true);
    actHelp = CraneBrowser::MakeAction(this, "actHelp", "word.help", ImgHelp);
    actOpenPictureFolder =
        CraneBrowser::MakeAction(this, "actOpenPictureFolder", "word.openpicturefolder", ImgFolderOpen);
    // Stays off until lvCranesChange finds a selected row.
    actOpenPictureFolder->setEnabled(false);
}

void TFormObjectSelect::BuildSearchPanel()
{
    pnlSearch = new QWidget(this);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    auto* panel = new QVBoxLayout(pnlSearch);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    pnlSearchTitle = new QWidget(pnlSearch);
    pnlSearchTitle->setObjectName(QStringLiteral("pnlSearchTitle"));
    auto* title = new QHBoxLayout(pnlSearchTitle);
    title->setContentsMargins(4, 1, 4, 1);
    lblSerach = NewLabel(pnlSearchTitle, "lblSerach", "word.search");
    QFont bold = lblSerach->font();
    bold.setBold(true);
    lblSerach->setFont(bold);
    title->addWidget(lblSerach);
    title->addStretch(1);
    panel->addWidget(pnlSearchTitle);

    auto* fields = new QHBoxLayout;
    fields->setContentsMargins(6, 0, 6, 2);
    lblWeight = NewLabel(pnlSearch, "lblWeight", "word.weight");
    edtWeight = new QLineEdit(pnlSearch);
    edtWeight->setObjectName(QStringLiteral("edtWeight"));
    lbl_t = NewLabel(pnlSearch, "lbl_t", nullptr);
    lblRadius = NewLabel(pnlSearch, "lblRadius", "word.boomradius");
    edtRadius = new QLineEdit(pnlSearch);
    edtRadius->setObjectName(QStringLiteral("edtRadius"));
    lbl_m = NewLabel(pnlSearch, "lbl_m", nullptr);
    for (QLineEdit* edit : {edtWeight, edtRadius}) {
        edit->setMaximumWidth(90);
        NumericKeyEventFilter::Install(edit, false);
    }
    // The two radio buttons exclude each other because they share the parent pnlSearch.
    rbAll = new QRadioButton(pnlSearch);
    rbAll->setObjectName(QStringLiteral("rbAll"));
    SetLanguageKey(rbAll, QStringLiteral("word.all"));
    rbAll->setChecked(true);
    rbOnlyFavorites = new QRadioButton(pnlSearch);
    rbOnlyFavorites->setObjectName(QStringLiteral("rbOnlyFavorites"));
    SetLanguageKey(rbOnlyFavorites, QStringLiteral("word.favorite"));
    btnSearch = new QPushButton(pnlSearch);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    SetLanguageKey(btnSearch, QStringLiteral("objectselect.search"));
    btnSearch->setDefault(true);
    btnSearch->setAutoDefault(true);
    pb1 = new QProgressBar(pnlSearch);
    pb1->setObjectName(QStringLiteral("pb1"));
    // FillCraneListByLoad shows the bar for the length of a search and hides it afterwards.
    pb1->hide();
    for (QWidget* widget : std::initializer_list<QWidget*>{lblWeight, edtWeight, lbl_t, lblRadius, edtRadius, lbl_m})
        fields->addWidget(widget);
    fields->addSpacing(16);
    fields->addWidget(rbAll);
    fields->addWidget(rbOnlyFavorites);
    fields->addSpacing(16);
    fields->addWidget(btnSearch);
    fields->addWidget(pb1, 1);
    fields->addStretch(0);
    panel->addLayout(fields);
    // The panel starts closed; ShowSearchPanel gives it its height.
    pnlSearch->setFixedHeight(0);
}

void TFormObjectSelect::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(
        m_browser->ToolRow(this, {actSelect, actCancel, actRefresh, actSearch, actHelp}, ToolBarMain));
    layout->addWidget(pnlSearch);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tvOverview);
    splitter->addWidget(lvCranes);
    // The stretch goes to the crane list, so widening the dialog widens the list while the tree
    // keeps its width. The sizes below add up to the 900 pixels the dialog starts with.
    splitter->setStretchFactor(1, 4);
    splitter->setSizes({200, 700});
    layout->addWidget(splitter, 1);

    layout->addLayout(m_browser->PictureRow(this, actOpenPictureFolder, ToolBar1));
    // The context menu is made from the list's own actions, so its entry shares the enabled state
    // of the picture row's action.
    lvCranes->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvCranes->addAction(actOpenPictureFolder);
}

void TFormObjectSelect::Connect()
{
    connect(actSelect, &QAction::triggered, this, &TFormObjectSelect::actSelectExecute);
    connect(actCancel, &QAction::triggered, this, &TFormObjectSelect::actCancelExecute);
    connect(actRefresh, &QAction::triggered, this, &TFormObjectSelect::actRefreshExecute);
    connect(actSearch, &QAction::triggered, this, &TFormObjectSelect::actSearchExecute);
    connect(actHelp, &QAction::triggered, this, &TFormObjectSelect::actHelpExecute);
    connect(actOpenPictureFolder, &QAction::triggered, this, &TFormObjectSelect::actOpenPictureFolderExecute);
    connect(btnSearch, &QPushButton::clicked, this, &TFormObjectSelect::btnSearchClick);
    // Both fields share one slot, since a change to either makes the rows found so far outdated.
    connect(edtWeight, &QLineEdit::textChanged, this, &TFormObjectSelect::edtWeightChange);
    connect(edtRadius, &QLineEdit::textChanged, this, &TFormObjectSelect::edtWeightChange);
    connect(lvCranes, &QTreeWidget::itemSelectionChanged, this, &TFormObjectSelect::lvCranesChange);
    connect(lvCranes, &QTreeWidget::itemDoubleClicked, this, &TFormObjectSelect::actSelectExecute);
    m_browser->nodeClicked = [this] { tvOverviewClick(); };
    m_browser->searchKeyReleased = [this] { m_browser->FilterList(); };
    m_browser->searchCleared = [this] { FillList(m_browser->SelectedNode()); };
}

// Runs at construction, at a language change and at each FormShow, so the texts and the units are
// current whenever the dialog opens.
void TFormObjectSelect::Initialize()
{
    const cLanguage& language = *App().Language;
    TranslateTree(language, this);
    setWindowTitle(language.GetText(QStringLiteral("objectselect")));
    setProperty(kHelpContextProperty, language.GetHelpContext(QStringLiteral("objectselect")));
    velmarond::SetPlainText(lbl_t, App().GetWeightUnitText());
    velmarond::SetPlainText(lbl_m, App().GetLengthUnitText());
    m_browser->Translate();
}

void TFormObjectSelect::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    SetBackgroundColor(this, skin.background);
    // The cast gives both list elements the same type, which the braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(ToolBarMain), pnlSearchTitle}) {
        SetBackgroundColor(widget, skin.background);
        SetTextColor(widget, skin.font);
    }
}

void TFormObjectSelect::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Initialize();
    QDialog::changeEvent(event);
}

void TFormObjectSelect::FillList(const CraneNodeData& node)
{
    m_browser->FillList(node);
    // Called directly because a refill that changes no selection sends no selection signal, and
    // the folder action must still match the new rows.
    lvCranesChange();
}

void TFormObjectSelect::FormShow()
{
    // The shared dialog may have been left in search mode, so the panel, the result fields and the
    // search action are all put back before anything is filled.
    ShowSearchPanel(false);
    Tag = -1;
    FleetID = -1;
    // setChecked does not emit triggered, so actSearchExecute does not run here; the panel was
    // already closed above.
    actSearch->setChecked(false);
    // Initialize fills the tree, keeping the node chosen at the last show
    // while it still lists a crane.
    Initialize();
    QTreeWidgetItem* kept = tvOverview->currentItem();
    // A current item that is no longer selected does not count as the user's choice and is passed
    // as null.
    m_browser->SelectOpeningNode(kept && kept->isSelected() ? kept : nullptr);
    FillList(m_browser->SelectedNode());
    m_browser->ShowDataPictures();
    KeepOnScreen();
    DockHelp();
}

void TFormObjectSelect::KeepOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The virtual geometry spans all screens of the desktop. With an area 1920 wide starting at 0,
    // a dialog 2000 wide at x = -50 becomes 1920 wide at x = 0.
    const QRect area = screen->virtualGeometry();
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    move(std::max(x(), area.left()), std::max(y(), area.top()));
}

void TFormObjectSelect::DockHelp()
{
    cSupporter* supporter = App().Supporter;
    if (!supporter)
        return;
    // Set before the calls that show the page. The pane is docked here if it is already visible,
    // while the page for this dialog is requested in either case.
    supporter->Reload = true;
    if (supporter->GetVisible())
        supporter->Dock(this);
    supporter->ShowByComponent(this);
}

// accept and reject both end here, so selecting, cancelling and closing by the frame all release
// the help pane. A pane docked to another window is left where it is.
void TFormObjectSelect::done(int result)
{
    // The dialog lives on: the help pane leaves it as it goes, and gives
    // back the room it took, so that the next show has the size the user
    // left it at.
    if (cSupporter* supporter = App().Supporter; supporter && supporter->DockHost() == this)
        supporter->Float();
    QDialog::done(result);
}

void TFormObjectSelect::tvOverviewClick()
{
    FillList(m_browser->SelectedNode());
    // Comes after FillList, whose call of lvCranesChange sets the same state, so a click in the
    // tree ends with the action off.
    actOpenPictureFolder->setEnabled(false);
}

void TFormObjectSelect::lvCranesChange()
{
    const bool row = m_browser->SelectedRow() != nullptr;
    actOpenPictureFolder->setEnabled(row);
    // Without a selected row the pictures are not touched here.
    if (row)
        m_browser->ShowRowPictures();
}

void TFormObjectSelect::actSelectExecute()
{
    const int craneId = m_browser->CraneIdForCommand();
    // No usable crane id: the dialog stays open and Tag keeps its value.
    if (craneId < 0)
        return;
    Tag = craneId;
    // Read while the row is still selected, before accept closes the dialog.
    FleetID = m_browser->SelectedInteger(ColFleetId);
    accept();
}

void TFormObjectSelect::actCancelExecute()
{
    Tag = -1;
    FleetID = -1;
    reject();
}

void TFormObjectSelect::actRefreshExecute()
{
    m_browser->FillTree();
    tvOverviewClick();
}

// The tree with its text filter and the search panel are alternatives. Refresh is off during a
// search because it would replace the found cranes with the rows of a tree node.
void TFormObjectSelect::ShowSearchPanel(bool shown)
{
    pnlSearch->setFixedHeight(shown ? kSearchPanelHeight : 0);
    pnlSearch->setVisible(shown);
    tvOverview->setVisible(!shown);
    bedtSearch->setVisible(!shown);
    lblSearch2->setVisible(!shown);
    actRefresh->setEnabled(!shown);
}

void TFormObjectSelect::actSearchExecute()
{
    // The action is checkable and has already switched when triggered arrives, so this is the new
    // state.
    const bool on = actSearch->isChecked();
    ShowSearchPanel(on);
    cSupporter* supporter = App().Supporter;
    if (on) {
        // Empties the rows of the tree node, which have nothing to do with the search about to be
        // entered.
        ShowCraneRows(lvCranes, {});
        lvCranesChange();
        if (supporter)
            supporter->ShowPage(QStringLiteral("objectselect.search"));
        edtWeight->setFocus();
        return;
    }
    if (tvOverview->topLevelItemCount() > 0) {
        // Moving to the first root must not set off handlers of the tree's signals; the FillList
        // call below loads the rows once.
        const QSignalBlocker quiet(tvOverview);
        tvOverview->setCurrentItem(tvOverview->topLevelItem(0));
    }
    FillList(CraneNodeData{});
    if (supporter)
        supporter->ShowByComponent(this);
}

void TFormObjectSelect::btnSearchClick()
{
    // With the panel closed the list belongs to the tree, so the button does nothing.
    if (!actSearch->isChecked())
        return;
    if (edtWeight->text().trimmed().isEmpty() || edtRadius->text().trimmed().isEmpty()) {
        Beep();
        return;
    }
    // The fleet option lists the entries lying in the fleet root itself.
    const CraneNodeData node{rbAll->isChecked() ? 0 : 1, -1};
    // A refused second search leaves the list alone, which is why the result needs no handling.
    FillCraneListByLoad(lvCranes, *App().Database, node, edtWeight->text(), edtRadius->text(), pb1);
    lvCranesChange();
}

void TFormObjectSelect::edtWeightChange()
{
    // Old results no longer fit the changed values. Emptying the list also raises its fill
    // counter, which ends a search still running.
    ShowCraneRows(lvCranes, {});
    lvCranesChange();
}

void TFormObjectSelect::actHelpExecute()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

void TFormObjectSelect::actOpenPictureFolderExecute()
{
    // Reached from the picture row and from the list's context menu; the selected row is checked
    // again inside the call.
    OpenCranePictureFolder(lvCranes, App().DatabaseFolder, *App().Language);
}
