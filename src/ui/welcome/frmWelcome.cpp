/*
 * Builds and runs the start page: a heading with step buttons, a tab with the recently opened
 * plans, the project folder tab, and a strip at the bottom with news and an update notice. The
 * constructor creates the widgets, then translates them, restores the list layout from the
 * configuration and prepares the update check. The recent list is filled on the first show, and
 * news and update answers arrive later through signals. Plans are created and opened by the main
 * window's own actions, reached through VLMMain. The destructor writes the layout back and winds
 * up a check that is still pending.
 */
#include "ui/welcome/frmWelcome.h"

#include "app/NewsRequest.h"
#include "app/RecentFileOrder.h"
#include "app/TVerInfo.h"
#include "app/Updater.h"
#include "app/WelcomeLinks.h"
#include "app/cAction.h"
#include "app/cApp.h"
#include "app/cCheckUpdateThread.h"
#include "app/cLastOpenFiles.h"
#include "app/cNewsLoader.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/cPropertyList.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/OpenUrl.h"
#include "platform/widgets/AfterFirstPaint.h"
#include "platform/widgets/SearchField.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/RecentFileList.h"
#include "ui/SidePageForms.h"
#include "ui/frmMain.h"
#include "ui/welcome/ProjectFolderTab.h"
#include "ui/welcome/TNewsBrowser.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Heights and widths are in pixels. The heading height also limits the product logo, which gets 85
// - 16 = 69 pixels.
constexpr int kHeadingHeight = 85;
constexpr int kNewsHeight = 73;
constexpr int kUpdateWidth = 185;
// Upper limit for how long the destructor blocks while a running update check ends.
constexpr unsigned long kUpdateStopWaitMs = 2000;
constexpr TColor kUpdateFrame = clRed;
constexpr TColor kBetaColor = clBlue;
// The columns' widths until the user or the automatic sizing sets others.
constexpr std::array<int, velmarond::kRecentListColumns> kDesignWidths = {300, 90, 150, 110, 120, 110, 120, 100};

const QString kViewStyleKey = QStringLiteral("welcome.project.view.style");
// The view style used while the configuration holds none; 2 is the list in
// ProjectFolderTab::SetViewStyle.
constexpr int kListStyle = 2;
const QString kAutomaticKey = QStringLiteral("welcome.lastfiles.automaticcolumnsize");

// Dereferences the instance without a check, so code that may run while the program shuts down has
// to ask cApp::HasInstance first, as StoreColumns does.
cApp& App() { return *cApp::GetInstance(); }
QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

// Builds the configuration key of one column's width, for example
// "welcome.lastfiles.column.3.width" for column 3. RestoreColumns and StoreColumns both go through
// it, so a change here loses the widths already saved.
QString ColumnWidthKey(int column)
{
    return QStringLiteral("welcome.lastfiles.column.%1.width").arg(column);
}

// The action starts with an empty text; the language key attached here is what gives it one when
// Translate runs. The owner becomes its Qt parent and deletes it. A null key leaves the action
// without a language key.
QAction* MakeAction(QObject* owner, const char* name, const char* key, int image)
{
    auto* action = new QAction(velmarond::MainIcon(image), QString(), owner);
    action->setObjectName(QString::fromLatin1(name));
    if (key)
        velmarond::SetLanguageKey(action, QString::fromLatin1(key));
    return action;
}

// A main window action: the welcome page offers it, the main window runs it.
void Trigger(QAction* TVLMMain::*action)
{
    // Both the main window and the action in it may be null; then the click does nothing.
    if (VLMMain && VLMMain->*action)
        (VLMMain->*action)->trigger();
}

// Makes one of the large heading buttons. It has neither text nor icon yet, because Translate
// copies both from the action the button stands for.
QToolButton* MakeStepButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setMinimumWidth(120);
    return button;
}

// Copies the texts of all columns of a row, since CompareRecentRows compares lists of texts and
// not tree items.
QStringList RowTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int column = 0; column < velmarond::kRecentListColumns; ++column)
        texts << item->text(column);
    return texts;
}

// The folder a plan's path names.
QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

// The order of the steps matters. The actions come first because the heading and the menus add
// them, and BuildMenus connects to the list that BuildRecentTab made. Translate, RestoreColumns
// and ApplyColors touch widgets from all the build steps, so they run after them.
TFormWelcome::TFormWelcome(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FormWelcome"));
    actClose = MakeAction(this, "actClose", "welcome.close", velmarond::ImgClose);
    actHelp = MakeAction(this, "actHelp", "word.help", velmarond::ImgHelp);
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 reaches this action only while the focus is in the page or one of its children, so other
    // windows can keep their own F1. The shortcut needs the action to be added to the page itself,
    // which addAction below does.
    actHelp->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actOpenAssistant = MakeAction(this, "actOpenAssistant", "main.file.assistant", velmarond::ImgCreate);
    addAction(actHelp);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildHeading();
    layout->addWidget(ToolBarMain);
    layout->addWidget(pnlMain);
    BuildRecentTab();
    layout->addWidget(pcWelcome, 1);
    BuildNewsStrip();
    layout->addWidget(pnlWebInfo);
    BuildMenus();

    connect(actClose, &QAction::triggered, this, &TFormWelcome::actCloseExecute);
    connect(actHelp, &QAction::triggered, this, &TFormWelcome::actHelpExecute);
    connect(actOpenAssistant, &QAction::triggered, this, &TFormWelcome::actOpenAssistantExecute);

    pcWelcome->setCurrentIndex(0);
    Translate();
    // The state the first header click starts from. Nothing is sorted here; SortRecentList runs
    // only on a click.
    SortColumn = 1;
    SortAscending = true;
    RestoreColumns();
    ApplyColors();
    StartUpdateCheck();
}

TFormWelcome::~TFormWelcome()
{
    // Has to run while the list and the tab still exist: the child widgets are deleted later, in
    // the QWidget destructor.
    StoreColumns();
    // A check still running gives up; it frees itself when it ends, and its
    // answer no longer reaches the page. It is given a moment to end, so
    // that a program closing at once leaves no worker behind.
    if (cCheckUpdateThread* thread = UpdateThread.data()) {
        // Cuts the connection before waiting, so that UpdateThreadTerminate cannot be called on a
        // page that is being destroyed.
        thread->disconnect(this);
        thread->Terminate();
        if (!thread->isRunning() && !thread->isFinished())
            delete thread;  // never set going: nothing will free it
        else
            thread->wait(kUpdateStopWaitMs);
    }
    UpdateThread = nullptr;
}

// Creates the tool bar and the heading panel but adds neither to the page's layout; the
// constructor does that right after the call.
void TFormWelcome::BuildHeading()
{
    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setIconSize(QSize(16, 16));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->addAction(actClose);
    // The tool bar makes a button of its own for the action. The button gets a separate object
    // name so that it can be found apart from the action.
    ToolBarMain->widgetForAction(actClose)->setObjectName(QStringLiteral("tbClose"));
    ToolBarMain->addAction(actHelp);
    ToolBarMain->widgetForAction(actHelp)->setObjectName(QStringLiteral("tbHelp"));

    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setFixedHeight(kHeadingHeight);
    auto* row = new QHBoxLayout(pnlMain);
    row->setContentsMargins(12, 4, 12, 4);
    auto* logo = new QLabel(pnlMain);
    logo->setObjectName(QStringLiteral("Image5"));
    logo->setPixmap(velmarond::ProductSymbol(64));
    row->addWidget(logo);
    auto* texts = new QVBoxLayout;
    lblWelcome = new QLabel(pnlMain);
    lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
    QFont big = lblWelcome->font();
    // Scales the default font instead of setting a fixed size, so the title follows the system
    // font: 10 points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblWelcome->setFont(big);
    lblWhatTo = new QLabel(pnlMain);
    lblWhatTo->setObjectName(QStringLiteral("lblWhatTo"));
    texts->addStretch();
    texts->addWidget(lblWelcome);
    texts->addWidget(lblWhatTo);
    texts->addStretch();
    row->addLayout(texts);
    row->addSpacing(24);
    SpeedButton1 = MakeStepButton(pnlMain, "SpeedButton1");
    SpeedButton2 = MakeStepButton(pnlMain, "SpeedButton2");
    sbAssistant = MakeStepButton(pnlMain, "sbAssistant");
    // The lambdas capture nothing and look up the main window at the click, so the buttons do not
    // depend on VLMMain being set while the page is built.
    connect(SpeedButton1, &QToolButton::clicked, this, []() { Trigger(&TVLMMain::actFileNew); });
    connect(SpeedButton2, &QToolButton::clicked, this, []() { Trigger(&TVLMMain::actFileOpen); });
    connect(sbAssistant, &QToolButton::clicked, actOpenAssistant, &QAction::trigger);
    for (QToolButton* button : {SpeedButton1, SpeedButton2, sbAssistant})
        row->addWidget(button);
    row->addStretch(1);
    auto* product = new QLabel(pnlMain);
    product->setObjectName(QStringLiteral("Image2"));
    product->setPixmap(velmarond::ProductLogo(QSize(220, kHeadingHeight - 16)));
    row->addWidget(product);
}

// Fills the tab widget with its two pages. The search field is made before the RecentFileList
// because that object reads the filter text through a callback on edtSearch.
void TFormWelcome::BuildRecentTab()
{
    pcWelcome = new QTabWidget(this);
    pcWelcome->setObjectName(QStringLiteral("pcWelcome"));
    tsLastEditPlannerFiles = new QWidget(pcWelcome);
    tsLastEditPlannerFiles->setObjectName(QStringLiteral("tsLastEditPlannerFiles"));
    pcWelcome->addTab(tsLastEditPlannerFiles, velmarond::MainIcon(velmarond::ImgFolderOpen), QString());
    auto* layout = new QVBoxLayout(tsLastEditPlannerFiles);
    layout->setContentsMargins(4, 4, 4, 4);

    pnlSearch = new QWidget(tsLastEditPlannerFiles);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    auto* search = new QHBoxLayout(pnlSearch);
    search->setContentsMargins(0, 0, 0, 0);
    search->addStretch(1);
    lblSearch = new QLabel(pnlSearch);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    edtSearch = new QLineEdit(pnlSearch);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setFixedWidth(200);
    // The key is ignored: whatever key the watcher reports, the list is filled again with the
    // current text.
    velmarond::WatchSearchField(edtSearch, [this](int) { FillRecentList(); });
    sbCancelSearch = new QToolButton(pnlSearch);
    sbCancelSearch->setObjectName(QStringLiteral("sbCancelSearch"));
    sbCancelSearch->setIcon(velmarond::MainIcon(velmarond::ImgCancel));
    sbCancelSearch->setAutoRaise(true);
    search->addWidget(lblSearch);
    search->addWidget(edtSearch);
    search->addWidget(sbCancelSearch);
    layout->addWidget(pnlSearch);
    connect(sbCancelSearch, &QToolButton::clicked, this, &TFormWelcome::sbCancelSearchClick);
    // A text change only recolours the field. The list is refilled through the watcher above or by
    // sbCancelSearchClick.
    connect(edtSearch, &QLineEdit::textChanged, this, &TFormWelcome::edtSearchChange);

    lvLastOpenFiles = new QTreeWidget(tsLastEditPlannerFiles);
    lvLastOpenFiles->setObjectName(QStringLiteral("lvLastOpenFiles"));
    lvLastOpenFiles->setColumnCount(velmarond::kRecentListColumns);
    lvLastOpenFiles->setRootIsDecorated(false);
    // Every row is one line with the plan picture: one row's height is all rows'.
    lvLastOpenFiles->setUniformRowHeights(true);
    lvLastOpenFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With at most one row selected, SelectedPath can simply take the first selected item.
    lvLastOpenFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLastOpenFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLastOpenFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    lvLastOpenFiles->header()->setSectionsClickable(true);
    // A stretched last section would override the width set for the last column, both the
    // automatic and the stored one.
    lvLastOpenFiles->header()->setStretchLastSection(false);
    for (int column = 0; column < velmarond::kRecentListColumns; ++column)
        lvLastOpenFiles->setColumnWidth(column, kDesignWidths[static_cast<size_t>(column)]);
    layout->addWidget(lvLastOpenFiles, 1);
    // The widths follow the list's own width, which the page's layout gives it.
    lvLastOpenFiles->viewport()->installEventFilter(this);
    // The filter is handed over as a function, so a refill can read what the field holds at that
    // moment and not a copy from now.
    m_recentList = new RecentFileList(*App().LastOpenFiles, lvLastOpenFiles, [this]() { return edtSearch->text(); });
    connect(lvLastOpenFiles, &QTreeWidget::itemDoubleClicked, this, &TFormWelcome::lvLastOpenFilesDblClick);
    connect(lvLastOpenFiles->header(), &QHeaderView::sectionClicked, this, &TFormWelcome::lvLastOpenFilesColumnClick);

    tsProjectFolder = new ProjectFolderTab(pcWelcome);
    tsProjectFolder->setObjectName(QStringLiteral("tsProjectFolder"));
    pcWelcome->addTab(tsProjectFolder, velmarond::MainIcon(velmarond::ImgFolder), QString());
    // Connected after both tabs have been added, so that adding them does not reach
    // pcWelcomeChange while the page is still being built.
    connect(pcWelcome, &QTabWidget::currentChanged, this, &TFormWelcome::pcWelcomeChange);
}

// Only the project folder tab needs to hear that it became active, since it scans its folder when
// shown with an empty list. The recent list is filled by showEvent.
void TFormWelcome::pcWelcomeChange()
{
    if (pcWelcome->currentWidget() == tsProjectFolder)
        tsProjectFolder->ShownAsTab();
}

// Builds the bottom strip with the update notice on the left and the news browser taking the rest.
// Both sit in pnlWebInfo, so the notice can be seen only while the strip itself is shown.
void TFormWelcome::BuildNewsStrip()
{
    pnlWebInfo = new QWidget(this);
    pnlWebInfo->setObjectName(QStringLiteral("pnlWebInfo"));
    pnlWebInfo->setFixedHeight(kNewsHeight);
    auto* row = new QHBoxLayout(pnlWebInfo);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    pnlUpdate = new QFrame(pnlWebInfo);
    pnlUpdate->setObjectName(QStringLiteral("pnlUpdate"));
    pnlUpdate->setFixedWidth(kUpdateWidth);
    // Shape1: the red frame around the notice.
    pnlUpdate->setStyleSheet(QStringLiteral("QFrame#pnlUpdate { background: white; border: 4px solid %1; }")
                                 .arg(velmarond::ToQColor(kUpdateFrame).name()));
    auto* notice = new QVBoxLayout(pnlUpdate);
    notice->setContentsMargins(8, 4, 8, 4);
    notice->setSpacing(1);
    lblVersionText = new QLabel(pnlUpdate);
    lblVersionText->setObjectName(QStringLiteral("lblVersionText"));
    auto* versionRow = new QHBoxLayout;
    lblVersion = new QLabel(pnlUpdate);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // The version text comes from the answer of the update check; as plain text, any markup in it
    // is shown literally and not rendered.
    lblVersion->setTextFormat(Qt::PlainText);
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblBeta = new QLabel(QStringLiteral("BETA"), pnlUpdate);
    lblBeta->setObjectName(QStringLiteral("lblBeta"));
    lblBeta->setFont(bold);
    velmarond::SetTextColor(lblBeta, kBetaColor);
    // Hidden explicitly, because btnStartUpdateClick reads this state to tell whether the offered
    // version is a beta.
    lblBeta->hide();
    versionRow->addWidget(lblVersion);
    versionRow->addWidget(lblBeta);
    versionRow->addStretch(1);
    btnStartUpdate = new QPushButton(pnlUpdate);
    btnStartUpdate->setObjectName(QStringLiteral("btnStartUpdate"));
    notice->addWidget(lblVersionText);
    notice->addLayout(versionRow);
    notice->addWidget(btnStartUpdate);
    // Stays hidden until UpdateThreadTerminate learns of a newer version.
    pnlUpdate->hide();
    row->addWidget(pnlUpdate);
    connect(btnStartUpdate, &QPushButton::clicked, this, &TFormWelcome::btnStartUpdateClick);

    WebBrowserInfo = new TNewsBrowser(pnlWebInfo);
    WebBrowserInfo->setObjectName(QStringLiteral("WebBrowserInfo"));
    WebBrowserInfo->setFrameShape(QFrame::NoFrame);
    row->addWidget(WebBrowserInfo, 1);
    // The browser does not follow links itself, so this connection is the only thing that makes a
    // click on one do something.
    connect(WebBrowserInfo, &QTextBrowser::anchorClicked, this, &TFormWelcome::WebBrowserInfoBeforeNavigate2);

    // The loader is only made here; the request goes out in LoadNews, which the constructor does
    // not call. Its answer ends in one of the two handlers connected below.
    NewsLoader = new cNewsLoader(this, velmarond::NewsLimits());
    connect(NewsLoader, &cNewsLoader::Loaded, this, &TFormWelcome::WebBrowserInfoDocumentComplete);
    connect(NewsLoader, &cNewsLoader::Failed, this, &TFormWelcome::WebBrowserInfoNavigateError);
}

// Builds the context menu of the recent list and the page's menu for the main window. It needs
// lvLastOpenFiles, so it has to run after BuildRecentTab.
void TFormWelcome::BuildMenus()
{
    PopupMenuLastOpenFiles = new QMenu(this);
    PopupMenuLastOpenFiles->setObjectName(QStringLiteral("PopupMenuLastOpenFiles"));
    popOpenLast = MakeAction(this, "popOpenLast", "main.file.open", velmarond::ImgFolderOpen);
    popOpenFileExplorer = MakeAction(this, "popOpenFileExplorer", "welcome.openfileexplorer", velmarond::ImgFolder);
    popLastFilesAutomaticColumnSize = MakeAction(this, "popLastFilesAutomaticColumnSize", "welcome.automaticcolumnsize", -1);
    popLastFilesAutomaticColumnSize->setCheckable(true);
    // Automatic sizing is the default; RestoreColumns changes it only if the configuration holds a
    // value.
    popLastFilesAutomaticColumnSize->setChecked(true);
    popDeleteNotExistsFiles = MakeAction(this, "popDeleteNotExistsFiles", "welcome.deletenotexistsfiles", velmarond::ImgDelete);
    PopupMenuLastOpenFiles->addAction(popOpenLast);
    PopupMenuLastOpenFiles->setDefaultAction(popOpenLast);
    PopupMenuLastOpenFiles->addAction(popOpenFileExplorer);
    PopupMenuLastOpenFiles->addSeparator();
    PopupMenuLastOpenFiles->addAction(popLastFilesAutomaticColumnSize);
    PopupMenuLastOpenFiles->addSeparator();
    PopupMenuLastOpenFiles->addAction(popDeleteNotExistsFiles);
    // Shares the handler of the double click, so both ways of opening treat a missing file alike.
    connect(popOpenLast, &QAction::triggered, this, &TFormWelcome::lvLastOpenFilesDblClick);
    connect(popOpenFileExplorer, &QAction::triggered, this, &TFormWelcome::popOpenFileExplorerClick);
    connect(popLastFilesAutomaticColumnSize, &QAction::triggered, this,
            &TFormWelcome::popLastFilesAutomaticColumnSizeClick);
    connect(popDeleteNotExistsFiles, &QAction::triggered, this, &TFormWelcome::popDeleteNotExistsFilesClick);
    // The list is a scroll area and reports the position in viewport coordinates, so the viewport
    // has to map it to the screen; mapping by the list itself would put the menu off by the
    // header's height. The entries are enabled or disabled before the menu opens.
    connect(lvLastOpenFiles, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenuLastOpenFilesPopup();
        PopupMenuLastOpenFiles->popup(lvLastOpenFiles->viewport()->mapToGlobal(at));
    });

    mnuWelcome = new QMenu(this);
    mnuWelcome->setObjectName(QStringLiteral("mnuWelcome"));
    // Without a main window the menu is built with the page's own actions alone.
    if (VLMMain) {
        mnuWelcome->addAction(VLMMain->actFileNew);
        mnuWelcome->addAction(VLMMain->actFileOpen);
    }
    mnuWelcome->addAction(actOpenAssistant);
    mnuWelcome->addSeparator();
    if (VLMMain)
        mnuWelcome->addAction(VLMMain->actOpenProjectFolder);
    mnuWelcome->addSeparator();
    mnuWelcome->addAction(actHelp);
    mnuWelcome->addSeparator();
    mnuWelcome->addAction(actClose);
    // The signal comes each time the menu is about to open, so the help page changes with every
    // opening and not just with the first.
    connect(mnuWelcome, &QMenu::aboutToShow, this, &TFormWelcome::mnuWelcomeClick);
}

// Applies the saved view style and column widths; a value that was never saved leaves the default
// in place. It needs the context menu's check item, so BuildMenus has to come first.
void TFormWelcome::RestoreColumns()
{
    const cPropertyList& config = *App().Config;
    tsProjectFolder->SetViewStyle(config.Has(kViewStyleKey) ? config.GetInteger(kViewStyleKey) : kListStyle);
    if (config.Has(kAutomaticKey))
        popLastFilesAutomaticColumnSize->setChecked(config.GetInteger(kAutomaticKey) != 0);
    // In automatic mode the saved widths are not used, because the next resize of the list would
    // replace them through FormResize.
    if (popLastFilesAutomaticColumnSize->isChecked())
        return;
    for (int column = 0; column < velmarond::kRecentListColumns; ++column) {
        if (config.Has(ColumnWidthKey(column)))
            lvLastOpenFiles->setColumnWidth(column, config.GetInteger(ColumnWidthKey(column)));
    }
}

// Writes the current layout into the configuration. The widths are stored in automatic mode too,
// so if that mode is switched off the last widths are still there to be used.
void TFormWelcome::StoreColumns() const
{
    // The page can outlive the application object or its configuration at program end; then there
    // is nowhere to store to.
    if (!cApp::HasInstance() || !App().Config)
        return;
    cPropertyList& config = *App().Config;
    config.SetInteger(kViewStyleKey, tsProjectFolder->ViewStyle());
    config.SetInteger(kAutomaticKey, popLastFilesAutomaticColumnSize->isChecked() ? 1 : 0);
    for (int column = 0; column < velmarond::kRecentListColumns; ++column)
        config.SetInteger(ColumnWidthKey(column), lvLastOpenFiles->columnWidth(column));
}

// The check is made with the page and set going once the page has been
// painted: its download has no part in the page's first picture.
void TFormWelcome::StartUpdateCheck()
{
    const cOptions& options = *App().Options;
    auto* thread = new cCheckUpdateThread(true, options.GetUpdateIncludeBeta(), options.GetUpdateServer());
    // The page is the context: a page that went first hears nothing.
    connect(thread, &cCheckUpdateThread::CheckFinished, this, &TFormWelcome::UpdateThreadTerminate);
    // UpdateThread marks the check as pending. The delayed start below, the answer's handler and
    // the destructor all test it before they touch the thread.
    UpdateThread = thread;
    velmarond::AfterFirstPaint(this, [this] {
        if (UpdateThread)
            UpdateThread->start();
    });
}

// Runs once from the constructor and again on each LanguageChange event, so it may only set texts
// and must not add widgets or connections. TranslateTree comes first; what follows sets the texts
// that the page looks up by hand.
void TFormWelcome::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::TranslateTree(language, this);
    // A child window is no window of its own: its caption and help context by hand.
    const QString caption = language.GetText(QStringLiteral("welcome"));
    setWindowTitle(caption);
    setProperty(velmarond::kHelpContextProperty, language.GetHelpContext(QStringLiteral("welcome")));
    mnuWelcome->setTitle(caption);
    velmarond::KeepTextToolTipPlain(mnuWelcome->menuAction());
    velmarond::SetPlainText(lblWelcome, language.GetText(QStringLiteral("welcome.welcometo")));
    velmarond::SetPlainText(lblWhatTo, language.GetText(QStringLiteral("welcome.whattodo")));
    pcWelcome->setTabText(pcWelcome->indexOf(tsLastEditPlannerFiles), language.GetText(QStringLiteral("welcome.lastfiles")));
    pcWelcome->setTabText(pcWelcome->indexOf(tsProjectFolder), language.GetText(QStringLiteral("welcome.projectfolder")));
    pcWelcome->setTabToolTip(pcWelcome->indexOf(tsProjectFolder), velmarond::PlainToolTip(language.GetText(QStringLiteral("welcome.projectfolder.hint"))));
    pcWelcome->setTabToolTip(pcWelcome->indexOf(tsLastEditPlannerFiles), velmarond::PlainToolTip(language.GetText(QStringLiteral("welcome.lastfiles.hint"))));
    tsProjectFolder->Translate();
    velmarond::Translate(language, btnStartUpdate, QStringLiteral("welcome.startupdate"));
    velmarond::SetPlainText(lblVersionText, language.GetText(QStringLiteral("welcome.newversion")));
    // The order is the order of the columns. Column 0 must stay the file name, because
    // SelectedPath reads the plan's path from it.
    static const char* const headers[] = {"word.filename", "word.projectnumber", "word.project",
                                          "word.service",  "word.customer",      "word.contactpartner",
                                          "word.street",   "word.town"};
    QStringList labels;
    for (const char* key : headers)
        labels << language.GetText(QString::fromLatin1(key));
    lvLastOpenFiles->setHeaderLabels(labels);
    velmarond::SetPlainText(lblSearch, language.GetText(QStringLiteral("word.search")));
    velmarond::Translate(language, sbCancelSearch, QStringLiteral("welcome.cancelsearch"));
    // Each heading button takes the look of the action it triggers. Without a main window the
    // first two have no action and are passed over below.
    const struct { QToolButton* button; QAction* action; } steps[] = {
        {SpeedButton1, VLMMain ? VLMMain->actFileNew : nullptr},
        {SpeedButton2, VLMMain ? VLMMain->actFileOpen : nullptr},
        {sbAssistant, actOpenAssistant}};
    for (const auto& step : steps) {
        if (!step.action)
            continue;
        // Menu marks do not belong on a button: a text such as "&Open..." becomes "Open". The copy
        // keeps the action's own text unchanged.
        step.button->setText(QString(step.action->text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        step.button->setToolTip(step.action->toolTip());
        step.button->setIcon(step.action->icon());
    }
}

void TFormWelcome::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    // The casts give all entries the same type, QWidget*, without which the braced list does not
    // compile.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(ToolBarMain), pnlMain})
        velmarond::SetBackgroundColor(widget, skin.background);
    velmarond::SetTextColor(ToolBarMain, skin.font);
    velmarond::SetTextColor(pnlMain, skin.font);
    tsProjectFolder->ApplyColors();
}

// Qt sends LanguageChange to the widgets when a translator is installed or removed, and the page
// renews its texts in place.
void TFormWelcome::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Fills the list on the first show only, so that building the page does not pay for it. Later
// shows keep the rows as they are.
void TFormWelcome::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FillRecentList();
}

void TFormWelcome::FillRecentList()
{
    m_recentList->Refill();
}

// Every click turns the direction round, whichever column is clicked. From the initial ascending
// state, the first click therefore sorts descending and the second ascending, even on another
// column.
void TFormWelcome::lvLastOpenFilesColumnClick(int column)
{
    SortColumn = column;
    SortAscending = !SortAscending;
    SortRecentList();
}

// Takes all rows out of the tree, sorts them and puts them back. Between the two loops the items
// belong to this method alone, so it must not return before addTopLevelItems hands them back.
void TFormWelcome::SortRecentList()
{
    QList<QTreeWidgetItem*> items;
    while (lvLastOpenFiles->topLevelItemCount() > 0)
        items << lvLastOpenFiles->takeTopLevelItem(0);
    // Only a negative result puts a before b. Equal rows give 0 and so false, as the sort requires
    // of its comparison, and being stable it leaves them in their previous order.
    std::stable_sort(items.begin(), items.end(), [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return velmarond::CompareRecentRows(RowTexts(a), RowTexts(b), SortColumn, SortAscending) < 0;
    });
    lvLastOpenFiles->addTopLevelItems(items);
}

// Gives the path in column 0 of the selected row, or an empty string when no row is selected; the
// callers take empty as nothing to do.
QString TFormWelcome::SelectedPath() const
{
    const QList<QTreeWidgetItem*> selected = lvLastOpenFiles->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void TFormWelcome::lvLastOpenFilesDblClick()
{
    const QString path = SelectedPath();
    if (path.isEmpty())
        return;
    // A folder of that name does not count as a file and is handled as missing.
    if (QFileInfo(path).isFile()) {
        if (VLMMain)
            VLMMain->OpenPlanFile(path);
        return;
    }
    // The user is told first, and then the entry leaves the list, so the same missing plan is not
    // offered again.
    MsgErrorFmt(Text("msg.file.notfound"), QDir::toNativeSeparators(path));
    App().LastOpenFiles->Remove(path);
}

void TFormWelcome::popOpenFileExplorerClick()
{
    const QString path = SelectedPath();
    if (path.isEmpty())
        return;
    // Only a folder that is there opens; nothing else of the path is handed on.
    const QString folder = FolderOf(path);
    if (QFileInfo(folder).isDir())
        velmarond::OpenUrl(QUrl::fromLocalFile(folder));
}

// Opening and showing the folder need a selected row. The other two entries concern the whole list
// and stay enabled.
void TFormWelcome::PopupMenuLastOpenFilesPopup()
{
    const bool selected = !SelectedPath().isEmpty();
    popOpenLast->setEnabled(selected);
    popOpenFileExplorer->setEnabled(selected);
}

void TFormWelcome::popDeleteNotExistsFilesClick()
{
    App().LastOpenFiles->DeleteNotExistsFiles();
}

// The check mark has already changed when this runs. Switching it on sizes the columns at once;
// switching it off makes FormResize return early, and the present widths stay.
void TFormWelcome::popLastFilesAutomaticColumnSizeClick()
{
    FormResize();
}

// Shares out the width of the viewport, not of the whole list, so frame and scroll bar are left
// out. Without automatic sizing it changes nothing, which keeps the user's own widths.
void TFormWelcome::FormResize()
{
    if (!popLastFilesAutomaticColumnSize->isChecked())
        return;
    // Painting is held back while the columns change one by one, so that the user sees only the
    // final widths.
    lvLastOpenFiles->setUpdatesEnabled(false);
    const auto widths = velmarond::AutomaticColumnWidths(lvLastOpenFiles->viewport()->width());
    for (int column = 0; column < velmarond::kRecentListColumns; ++column)
        lvLastOpenFiles->setColumnWidth(column, widths[static_cast<size_t>(column)]);
    lvLastOpenFiles->setUpdatesEnabled(true);
}

// Sees the viewport's resize events through the filter set in BuildRecentTab. It only listens: the
// event goes on to the base class, so the list still handles its own resize.
bool TFormWelcome::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvLastOpenFiles->viewport() && event->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(watched, event);
}

// The refill is explicit because clearing the field leads only to edtSearchChange, which sets
// colours.
void TFormWelcome::sbCancelSearchClick()
{
    edtSearch->clear();
    FillRecentList();
}

void TFormWelcome::edtSearchChange()
{
    velmarond::ColorSearchField(edtSearch);
}

// Starts loading the news page for the current language, edition and data version. A database that
// is null or closed gives an empty data version, and the news is requested all the same.
void TFormWelcome::LoadNews()
{
    cApp& app = App();
    const QString dataVersion = app.Database && app.Database->IsOpen() ? GetDatabaseDataVersion(*app.Database) : QString();
    NewsLoader->Load(velmarond::NewsPageUrl(app.Options->GetWebServer(), app.Language->GetCurrentLanguage().Code,
                                            velmarond::ProgramEdition(), dataVersion));
}

void TFormWelcome::WebBrowserInfoBeforeNavigate2(const QUrl& url)
{
    // The strip runs no program command and opens nothing on this computer:
    // news comes from outside.
    if (velmarond::IsNewsLinkToOpen(url))
        velmarond::OpenUrl(url);
}

// Shows the page that was loaded, read as UTF-8. An empty page hides the whole strip, so no blank
// band is left at the bottom.
void TFormWelcome::WebBrowserInfoDocumentComplete(const QByteArray& html)
{
    if (velmarond::IsEmptyNewsPage(html)) {
        pnlWebInfo->hide();
        return;
    }
    WebBrowserInfo->setHtml(QString::fromUtf8(html));
    pnlWebInfo->show();
}

void TFormWelcome::WebBrowserInfoNavigateError()
{
    pnlWebInfo->hide();
}

// Takes the answer of the update check. A null UpdateThread means the check is already settled,
// and the answer is ignored.
void TFormWelcome::UpdateThreadTerminate(bool found, const QString& version, bool beta)
{
    if (!UpdateThread)
        return;
    if (found && App().VersionInfo->IsNewerVersion(version) == 3) {
        pnlUpdate->show();
        lblVersion->setText(version);
        lblBeta->setVisible(beta);
    }
    // Clearing the pointer ends the page's interest in the thread: a second answer is dropped, and
    // the destructor has nothing to wait for.
    UpdateThread->Terminate();
    UpdateThread = nullptr;
}

// Uses isHidden because it reflects only the label's own state; isVisible would also be false
// whenever a parent is not shown.
void TFormWelcome::btnStartUpdateClick()
{
    velmarond::StartUpdater(App().ProgramFolder, !lblBeta->isHidden());
}

// Runs a command given as a welcome link by triggering the same actions as the buttons and menus.
// Each known method returns from its case, so only Unknown reaches the error message at the end. A
// new enum value without a case would end there too.
void TFormWelcome::ExecuteAction(const QString& command)
{
    const velmarond::WelcomeLink link = velmarond::ReadWelcomeLink(command);
    switch (link.method) {
    case velmarond::WelcomeMethod::NotForPage:
    case velmarond::WelcomeMethod::Show:
        return;
    case velmarond::WelcomeMethod::Close:
        actClose->trigger();
        return;
    case velmarond::WelcomeMethod::NewPlanner:
        Trigger(&TVLMMain::actFileNew);
        return;
    case velmarond::WelcomeMethod::OpenPlanner:
        Trigger(&TVLMMain::actFileOpen);
        return;
    case velmarond::WelcomeMethod::Assistant:
        actOpenAssistant->trigger();
        return;
    case velmarond::WelcomeMethod::OpenProjectFolder:
        tsProjectFolder->actOpenProjectFolderExecute();
        return;
    case velmarond::WelcomeMethod::SetupProjectFolder:
        tsProjectFolder->actSetupProjectFolderExecute();
        return;
    case velmarond::WelcomeMethod::Unknown:
        break;
    }
    MsgError(velmarond::UnknownWelcomeMethodText(link.name));
}

void TFormWelcome::actCloseExecute()
{
    // The child window around the form closes with it, and its tab goes.
    if (parentWidget())
        parentWidget()->close();
    else
        close();
}

void TFormWelcome::actHelpExecute()
{
    // Names the same topic, "welcome", that Translate uses for the page's help context.
    velmarond::ShowHelpPane(QStringLiteral("welcome"));
}

void TFormWelcome::mnuWelcomeClick()
{
    velmarond::ShowHelpPage(QStringLiteral("mainmenu.welcome"));
}

// The heading button, the menu entry and the Assistant command all come through actOpenAssistant
// to this point, and the main window does the work.
void TFormWelcome::actOpenAssistantExecute()
{
    Trigger(&TVLMMain::actFileAssistant);
}
