/*
 * Runs the main window: its menus, toolbar, tab strip and the MDI area that holds plan windows and
 * side pages. A tag number stored on the child form, its subwindow and its tab ties the three
 * together, and lookups go through that number. Menus are built first, then the actions from one
 * table, then separators and submenus, because each step uses pointers filled by the one before.
 * When another child comes to the front, SubWindowActivated leads to ActiveChildChanged, which
 * renews title, merged menu, save actions and shortcuts. Plan files from dialogs, the recent list
 * and other callers meet in OpenPlanFile, which holds them back while the start screen waits.
 */
#include "ui/frmMain.h"

#include "app/ErrorLog.h"
#include "app/ProjectFolderFiles.h"
#include "app/WebAddresses.h"
#include "app/cAction.h"
#include "app/cApp.h"
#include "app/cIdleHook.h"
#include "app/cLastOpenFiles.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/cColor.h"
#include "db/DatabaseInfo.h"
#include "db/cSqliteDB.h"
#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "planner/OpenPlanRules.h"
#include "planner/PlanFolders.h"
#include "planner/PlanWindowRules.h"
#include "planner/cPlaner.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/OpenUrl.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/WidgetColor.h"
#include "scene/cOpenGL.h"
#include "ui/CraneExchangeDialogs.h"
#include "ui/assistant/frmAssistant.h"
#include "ui/extras/frmWebbrowser.h"
#include "platform/widgets/MainPictures.h"
#include "ui/MenuBarIconTextStyle.h"
#include "ui/SidePageForms.h"
#include "ui/SidePages.h"
#include "ui/StartUp.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmDBInfo.h"
#include "ui/frmInfo.h"
#include "ui/frmOptions.h"
#include "ui/frmSplat.h"
#include "ui/pictures/PictureEditorFactories.h"
#include "ui/welcome/ProjectFolderTab.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <algorithm>
#include <utility>

// The newest main window. The constructor overwrites it and the destructor clears it only if it
// still points to the window being destroyed, so an older window that goes late does not wipe out
// its successor.
TVLMMain* VLMMain = nullptr;

namespace {

// AddChildForm sets this property on both the child form and its QMdiSubWindow, so TagOf gives the
// same number for either.
constexpr char kTagProperty[] = "formTag";

cApp& App() { return *cApp::GetInstance(); }

QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

QString PlanFilter()
{
    return Text("word.planner.file") + QStringLiteral(" (*.plan)");
}

// Tells language entries from the other actions in the language menu by comparing texts. Empty
// display names are skipped, because a separator has an empty text as well and would otherwise
// count as a language.
bool IsLanguageEntry(const QAction* action, const cLanguage& language)
{
    for (const TLanguage& entry : language.GetLanguages()) {
        if (!entry.DisplayName.isEmpty() && entry.DisplayName == action->text())
            return true;
    }
    return false;
}

// A function-local static, built at first use and shared by all main windows. While it is empty,
// CheckDatabaseFiles ends the program through Qt's event loop instead.
TVLMMain::TerminateHandler& Terminate()
{
    static TVLMMain::TerminateHandler handler;
    return handler;
}

// A null object and an object without the property both give 0, the number AddChildForm treats as
// "no tag given".
int TagOf(const QObject* object)
{
    return object ? object->property(kTagProperty).toInt() : 0;
}

// The skin type each type action stands for.
struct SkinAction
{
    QAction* TVLMMain::*action;
    int type;
};
// The action that opens each side page, by the page's link target.
struct PageOpener
{
    QAction* TVLMMain::*action;
    const char* target;
};
// The targets must be the same strings the Execute handlers pass to OpenSidePageOf.
// HideMissingPageOpeners looks them up to decide which actions stay visible.
constexpr PageOpener kPageOpeners[] = {
    {&TVLMMain::actFileWelcome, "welcome."},     {&TVLMMain::actOptionsObjectOverview, "objectoverview."},
    {&TVLMMain::actExtras, "extras."},           {&TVLMMain::actCompareCranes, "compare."},
    {&TVLMMain::actWebbrowser, "webbrowser."},   {&TVLMMain::actLanguageEdit, "language."},
};

// The numbers are the values cSkin::GetType and SetType work with. The planner-coloured action is
// missing on purpose: it is a switch of its own beside the type.
constexpr SkinAction kSkinActions[] = {
    {&TVLMMain::actSkinDefault, -1},
    {&TVLMMain::actSkinSilver, 0},
    {&TVLMMain::actSkinSkyBlue, 1},
    {&TVLMMain::actSkinWhite, 2},
};

} // namespace

// One row per action, and the row order is the order inside each menu, because BuildActions
// appends them one by one. An image of -1 means no icon and a null key means no translation. The
// table holds member pointers, not objects, so the single static copy serves any main window. Its
// shortcuts are also the reference from which YieldShortcutsToChild gives keys back.
const std::vector<TVLMMain::ActionEntry>& TVLMMain::Actions()
{
    using namespace velmarond;
    static const std::vector<ActionEntry> table = {
        {&TVLMMain::actFileNew, "actFileNew", "main.file.new", ImgNew, QKeySequence(Qt::CTRL | Qt::Key_N),
         &TVLMMain::actFileNewExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileOpen, "actFileOpen", "main.file.open", ImgFolderOpen, QKeySequence(Qt::CTRL | Qt::Key_O),
         &TVLMMain::actFileOpenExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileSave, "actFileSave", "main.file.save", ImgSave, QKeySequence(Qt::CTRL | Qt::Key_S),
         &TVLMMain::actFileSaveExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileSaveAs, "actFileSaveAs", "main.file.saveas", ImgSave, QKeySequence(),
         &TVLMMain::actFileSaveAsExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileAssistant, "actFileAssistant", "main.file.assistant", ImgForward, QKeySequence(Qt::Key_F5),
         &TVLMMain::actFileAssistantExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actOpenProjectFolder, "actOpenProjectFolder", "welcome.projectfolder.open", ImgFolder,
         QKeySequence(), &TVLMMain::actOpenProjectFolderExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileCraneImport, "actFileCraneImport", "main.file.craneimport", ImgFolder, QKeySequence(),
         &TVLMMain::actFileCraneImportExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileWelcome, "actFileWelcome", "welcome", ImgWelcome, QKeySequence(Qt::Key_F2),
         &TVLMMain::actFileWelcomeExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileClose, "actFileClose", "main.file.exit", ImgClose, QKeySequence(QKeySequence::Quit),
         &TVLMMain::actFileCloseExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actOptionsObjectOverview, "actOptionsObjectOverview", "objectoverview", ImgObjectOverview,
         QKeySequence(Qt::Key_F4), &TVLMMain::actOptionsObjectOverviewExecute, &TVLMMain::mnuOptions},
        {&TVLMMain::actDatabaseCompact, "actDatabaseCompact", "main.options.database.vacuum", -1, QKeySequence(),
         &TVLMMain::actDatabaseCompactExecute, &TVLMMain::mnuDatabase},
        {&TVLMMain::actDatabaseInfo, "actDatabaseInfo", "main.options.database.info", -1, QKeySequence(),
         &TVLMMain::actDatabaseInfoExecute, &TVLMMain::mnuDatabase},
        {&TVLMMain::actSkinDefault, "actSkinDefault", "main.skin.default", -1, QKeySequence(),
         &TVLMMain::actSkinSilverExecute, &TVLMMain::mnuSkin},
        {&TVLMMain::actSkinSilver, "actSkinSilver", "main.skin.silver", -1, QKeySequence(),
         &TVLMMain::actSkinSilverExecute, &TVLMMain::mnuSkin},
        {&TVLMMain::actSkinSkyBlue, "actSkinSkyBlue", "main.skin.skyblue", -1, QKeySequence(),
         &TVLMMain::actSkinSilverExecute, &TVLMMain::mnuSkin},
        {&TVLMMain::actSkinWhite, "actSkinWhite", "main.skin.white", -1, QKeySequence(),
         &TVLMMain::actSkinSilverExecute, &TVLMMain::mnuSkin},
        {&TVLMMain::actSkinPlannerColored, "actSkinPlannerColored", "main.skin.plannercolored", -1, QKeySequence(),
         &TVLMMain::actSkinSilverExecute, &TVLMMain::mnuSkin},
        {&TVLMMain::actShowMainMenuToolbar, "actShowMainMenuToolbar", "main.skin.showmainmenutoolbar", -1,
         QKeySequence(), &TVLMMain::actShowMainMenuToolbarExecute, &TVLMMain::mnuSkin},
        {&TVLMMain::actOptionsProgramm, "actOptionsProgramm", "main.options.settings", ImgOptions, QKeySequence(),
         &TVLMMain::actOptionsProgrammExecute, &TVLMMain::mnuOptions},
        {&TVLMMain::actLanguageEdit, "actLanguageEdit", "language", ImgLanguage, QKeySequence(),
         &TVLMMain::actLanguageEditExecute, &TVLMMain::mnuLanguage},
        {&TVLMMain::actExtras, "actExtras", "extras", ImgExtras, QKeySequence(), &TVLMMain::actExtrasExecute,
         &TVLMMain::mnuTools},
        {&TVLMMain::actCompareCranes, "actCompareCranes", "compare", ImgCompare, QKeySequence(),
         &TVLMMain::actCompareCranesExecute, &TVLMMain::mnuTools},
        {&TVLMMain::actWebbrowser, "actWebbrowser", "webbrowser", ImgWebbrowser, QKeySequence(Qt::CTRL | Qt::Key_W),
         &TVLMMain::actWebbrowserExecute, &TVLMMain::mnuTools},
        {&TVLMMain::actOpenDocumentFolder, "actOpenDocumentFolder", "main.mydocumentfolder", ImgFolder,
         QKeySequence(), &TVLMMain::actOpenDocumentFolderExecute, &TVLMMain::mnuTools},
        {&TVLMMain::actHelpSupporter, "actHelpSupporter", "word.interactivehelp", ImgHelp, QKeySequence(Qt::Key_F1),
         &TVLMMain::actHelpSupporterExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpContent, "actHelpContent", "main.help.content", ImgHelp, QKeySequence(),
         &TVLMMain::actHelpContentExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpFAQ, "actHelpFAQ", "main.help.faq", ImgHelp, QKeySequence(),
         &TVLMMain::actHelpFAQExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actTutorials, "actTutorials", "main.help.tutorials", -1, QKeySequence(),
         &TVLMMain::actTutorialsExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpVersionHistory, "actHelpVersionHistory", "main.help.versionhistory", -1, QKeySequence(),
         &TVLMMain::actHelpVersionHistoryExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpBlog, "actHelpBlog", nullptr, -1, QKeySequence(), &TVLMMain::actHelpBlogExecute,
         &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpUserGroup, "actHelpUserGroup", "main.help.usergroup", -1, QKeySequence(),
         &TVLMMain::actHelpUserGroupExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpVelmarondInternet, "actHelpVelmarondInternet", "main.help.velmarondinternet", -1,
         QKeySequence(), &TVLMMain::actHelpVelmarondInternetExecute, &TVLMMain::mnuHelp},
        {&TVLMMain::actHelpInfo, "actHelpInfo", "main.help.info", -1, QKeySequence(), &TVLMMain::actHelpInfoExecute,
         &TVLMMain::mnuHelp},
    };
    return table;
}

// Returns the handler that was set before, so the caller can put it back later. An empty handler
// restores the normal way of quitting.
TVLMMain::TerminateHandler TVLMMain::SetTerminateHandler(TerminateHandler handler)
{
    return std::exchange(Terminate(), std::move(handler));
}

TVLMMain::TVLMMain(TFormSplat* splat, QWidget* parent)
    : QMainWindow(parent), m_splat(splat)
{
    VLMMain = this;
    setObjectName(QStringLiteral("VLMMain"));
    velmarond::InstallPictureEditors();
    setWindowTitle(cApp::Title());
    setMinimumSize(600, 400);
    // The lists are filled before anything is built below, because menus, actions and tabs take
    // their icons from them. They are shared by address, so the destructor withdraws them if they
    // are still the ones of this window.
    velmarond::FillMainImages(ImageList16x16Main);
    velmarond::FillCraneTypeImages(ImageList32x16);
    velmarond::FillSourceTypeImages(ImageList16x16Source);
    velmarond::ShareMainImageLists({&ImageList16x16Main, &ImageList32x16, &ImageList16x16Source});
    setWindowIcon(QIcon(velmarond::ProductSymbol(32)));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlDBReadOnly = new QWidget(central);
    pnlDBReadOnly->setObjectName(QStringLiteral("pnlDBReadOnly"));
    pnlDBReadOnly->setAutoFillBackground(true);
    QPalette red = pnlDBReadOnly->palette();
    red.setColor(QPalette::Window, QColor(0xC0, 0x20, 0x20));
    red.setColor(QPalette::WindowText, Qt::white);
    pnlDBReadOnly->setPalette(red);
    auto* notice = new QHBoxLayout(pnlDBReadOnly);
    notice->setContentsMargins(6, 2, 6, 2);
    lblDBReadOnly = new QLabel(pnlDBReadOnly);
    lblDBReadOnly->setObjectName(QStringLiteral("lblDBReadOnly"));
    QFont bold = lblDBReadOnly->font();
    bold.setBold(true);
    lblDBReadOnly->setFont(bold);
    velmarond::SetLanguageKey(lblDBReadOnly, QStringLiteral("msg.database.readonly"));
    notice->addWidget(lblDBReadOnly);
    pnlDBReadOnly->hide();
    layout->addWidget(pnlDBReadOnly);
    BuildTabs(central);
    layout->addWidget(Panel1);
    layout->addWidget(MDIArea, 1);
    setCentralWidget(central);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(velmarond::ProductLogo(QSize(160, 40)));
    ImageLogo->hide();
    lblDatabase = new QLabel(this);
    lblDatabase->setObjectName(QStringLiteral("lblDatabase"));
    statusBar()->addWidget(lblDatabase, 1);
    BuildPlannerCoord();

    // The order matters up to FillStartScreen. BuildActions adds to the menus made by BuildMenus,
    // LayOutMenus inserts before those actions, and BuildToolBar reuses them. Translate then fills
    // the language menu, from which FillStartScreen makes its buttons.
    BuildMenus();
    BuildActions();
    HideMissingPageOpeners();
    LayOutMenus();
    BuildToolBar();
    Translate();
    ShowDatabase();
    if (m_splat) {
        FillStartScreen();
        setEnabled(false);
        // From here until the start screen is accepted, OpenPlanFile only collects paths.
        // OpenPendingFiles lifts the flag and opens them.
        m_waitForStart = true;
        connect(m_splat, &QDialog::accepted, this, [this] { OpenPendingFiles(); });
    }
    CheckDatabaseFiles();
    UpdateFileActions();
    // cAction reaches this window through the host pointer, so the destructor has to reset it if
    // it still names this window.
    if (cAction* action = App().Action) {
        action->SetHost(this);
        if (cSupporter* supporter = App().Supporter)
            supporter->SetCommandDispatcher(action);
    }
    // The help pane sits beside the child windows, not over the menu bar.
    if (cSupporter* supporter = App().Supporter)
        supporter->SetHome(this);
    // The callback captures this window, so it must be cleared before the window goes. It only
    // reports later changes, which is why UpdateMenu is also called once directly.
    App().LastOpenFiles->OnChanged = [this]() { UpdateMenu(); };
    UpdateMenu();
    RestoreSkinChoices();
    ApplyColors();
    resize(1024, 700);
    m_idle = new cIdleHook([this]() { ApplicationEvents1Idle(); }, this);
}

TVLMMain::~TVLMMain()
{
    // The child windows go first, while this window is whole: their going
    // activates no other child and no other tab, and takes their own tabs
    // from a strip that is still there.
    if (MDIArea) {
        // Deleting the front child would otherwise report the next one to SubWindowActivated, and
        // each tab removed would reach pcWindowChange. The link from a subwindow's destroyed
        // signal to the tab strip is a different connection and stays, so the tabs still go with
        // their windows.
        MDIArea->disconnect(this);
        pcWindow->disconnect(this);
        // A copy of the list, since deleting a subwindow also takes it out of the MDI area's own
        // list.
        const QList<QMdiSubWindow*> children = MDIArea->subWindowList();
        qDeleteAll(children);
    }
    // App() dereferences the instance without a check, so the window first asks whether the
    // application object still exists.
    if (cApp::HasInstance()) {
        cApp& app = App();
        if (app.Action && app.Action->Host() == this)
            app.Action->SetHost(nullptr);
        // A newer main window has taken the list over.
        if (app.LastOpenFiles && VLMMain == this)
            app.LastOpenFiles->OnChanged = {};
    }
    if (VLMMain == this)
        VLMMain = nullptr;
    if (velmarond::SharedMainImageLists().Main == &ImageList16x16Main)
        velmarond::ShareMainImageLists({});
}

void TVLMMain::BuildTabs(QWidget* central)
{
    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(26);
    auto* strip = new QHBoxLayout(Panel1);
    strip->setContentsMargins(2, 2, 2, 0);
    pcWindow = new QTabBar(Panel1);
    pcWindow->setObjectName(QStringLiteral("pcWindow"));
    pcWindow->setTabsClosable(false);
    pcWindow->setMovable(false);
    pcWindow->setExpanding(false);
    pcWindow->setDocumentMode(true);
    pcWindow->setDrawBase(false);
    pcWindow->setIconSize(QSize(16, 16));
    strip->addWidget(pcWindow);
    strip->addStretch(1);
    connect(pcWindow, &QTabBar::currentChanged, this, &TVLMMain::pcWindowChange);

    MDIArea = new QMdiArea(central);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    MDIArea->setViewMode(QMdiArea::SubWindowView);
    MDIArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(MDIArea, &QMdiArea::subWindowActivated, this, &TVLMMain::SubWindowActivated);
}

void TVLMMain::BuildMenus()
{
    struct MenuEntry { QMenu* TVLMMain::*field; const char* name; const char* key; QMenu* TVLMMain::*parent; };
    // A parent must stand above its submenus, because the loop reads the parent's pointer, which
    // is filled when its own row is reached. mnuOptions therefore comes before mnuDatabase and
    // mnuSkin.
    static const MenuEntry menus[] = {
        {&TVLMMain::mnuFile, "mnuFile", "main.file", nullptr},
        {&TVLMMain::mnuOptions, "mnuOptions", "main.options", nullptr},
        {&TVLMMain::mnuDatabase, "mnuDatabase", "main.options.database", &TVLMMain::mnuOptions},
        {&TVLMMain::mnuSkin, "mnuSkin", "word.skin", &TVLMMain::mnuOptions},
        {&TVLMMain::mnuLanguage, "mnuLanguage", "main.language", nullptr},
        {&TVLMMain::mnuTools, "mnuTools", "main.tools", nullptr},
        {&TVLMMain::mnuHelp, "mnuHelp", "word.help", nullptr},
        {&TVLMMain::mnuLastOpenFiles, "mnuLastOpenFiles", "main.file.lastopenfiles", &TVLMMain::mnuFile},
    };
    for (const MenuEntry& entry : menus) {
        // A submenu only gets its owner here. It becomes visible in the parent menu when
        // LayOutMenus inserts it, while a top-level menu is in the menu bar at once.
        QMenu* menu = entry.parent ? new QMenu(this->*entry.parent) : menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(entry.name));
        velmarond::SetLanguageKey(menu, QString::fromLatin1(entry.key));
        this->*entry.field = menu;
    }
    mnuLastOpenFiles->setIcon(ImageList16x16Main.Icon(velmarond::ImgRecentFile));
    // A language saved in the language editor is offered the next time the
    // menu opens; the entries stay as they are while nothing changed.
    connect(mnuLanguage, &QMenu::aboutToShow, this, [this]() {
        FillLanguageMenu();
        ShowHelpPage(QStringLiteral("mainmenu.language"));
    });
    connect(mnuFile, &QMenu::aboutToShow, this, &TVLMMain::mnuFileClick);
    const std::pair<QMenu* TVLMMain::*, const char*> pages[] = {
        {&TVLMMain::mnuOptions, "mainmenu.options"},
        {&TVLMMain::mnuTools, "mainmenu.tools"},
        {&TVLMMain::mnuHelp, "mainmenu.help"},
    };
    for (const auto& [menu, page] : pages) {
        const QString name = QString::fromLatin1(page);
        // The page name is captured by value because the connection outlives this loop and its
        // variables.
        connect(this->*menu, &QMenu::aboutToShow, this, [this, name]() { ShowHelpPage(name); });
    }
    // The menu shows the current language's flag beside its title.
    MenuBarIconTextStyle::Apply(menuBar());
}

void TVLMMain::BuildActions()
{
    for (const ActionEntry& entry : Actions()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.key)
            velmarond::SetLanguageKey(action, QString::fromLatin1(entry.key));
        if (entry.image >= 0)
            action->setIcon(ImageList16x16Main.Icon(entry.image));
        action->setShortcut(entry.shortcut);
        // The member function pointer is copied into the lambda, so the connection needs nothing
        // from the loop variable.
        const auto handler = entry.handler;
        connect(action, &QAction::triggered, this, [this, handler]() { (this->*handler)(); });
        (this->*entry.menu)->addAction(action);
        this->*entry.field = action;
    }
    // The blog has the same name in every language.
    actHelpBlog->setText(QStringLiteral("Velmarond Blog"));
    // A QActionGroup is exclusive by default: checking one skin type unchecks the others, so
    // actSkinSilverExecute finds a single checked type.
    auto* skinTypes = new QActionGroup(this);
    for (const SkinAction& skin : kSkinActions) {
        (this->*skin.action)->setCheckable(true);
        skinTypes->addAction(this->*skin.action);
    }
    // These switch on their own, outside the group. Qt flips the check mark before it emits
    // triggered, so their handlers read the new state.
    for (QAction* toggle : {actSkinPlannerColored, actShowMainMenuToolbar, actHelpSupporter})
        toggle->setCheckable(true);
}

// Separators and submenus between the actions the table put into the menus.
void TVLMMain::LayOutMenus()
{
    // Each insert lands directly before the named action and after whatever was inserted there
    // earlier. Before actOpenProjectFolder this gives first the separator, then the recent files
    // menu, then the action itself.
    mnuFile->insertSeparator(actFileAssistant);
    mnuFile->insertSeparator(actOpenProjectFolder);
    mnuFile->insertMenu(actOpenProjectFolder, mnuLastOpenFiles);
    mnuFile->insertSeparator(actFileCraneImport);
    mnuFile->insertSeparator(actFileWelcome);
    mnuFile->insertSeparator(actFileClose);
    // All five inserts name the same action, so they appear in the order written: separator,
    // database, separator, skin, separator, then actOptionsProgramm.
    mnuOptions->insertSeparator(actOptionsProgramm);
    mnuOptions->insertMenu(actOptionsProgramm, mnuDatabase);
    mnuOptions->insertSeparator(actOptionsProgramm);
    mnuOptions->insertMenu(actOptionsProgramm, mnuSkin);
    mnuOptions->insertSeparator(actOptionsProgramm);
    mnuSkin->insertSeparator(actSkinPlannerColored);
    mnuSkin->insertSeparator(actShowMainMenuToolbar);
    mnuLanguage->insertSeparator(actLanguageEdit)->setObjectName(QStringLiteral("N6"));
    mnuTools->insertSeparator(actOpenDocumentFolder);
    for (QAction* before : {actTutorials, actHelpVersionHistory, actHelpBlog, actHelpInfo})
        mnuHelp->insertSeparator(before);
}

void TVLMMain::BuildToolBar()
{
    ToolBarMain = addToolBar(QString());
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setMovable(false);
    ToolBarMain->setFloatable(false);
    ToolBarMain->setIconSize(QSize(16, 16));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Qt lists a toolbar's toggle action in the main window's context menu. Hidden there, the
    // toolbar can only be switched by actShowMainMenuToolbar, whose handler also stores the choice
    // in the skin.
    ToolBarMain->toggleViewAction()->setVisible(false);
    ToolBarMain->addAction(actFileNew);
    ToolBarMain->addAction(actFileOpen);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actFileAssistant);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actWebbrowser);
    ToolBarMain->addAction(actExtras);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actHelpSupporter);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actHelpInfo);
}

void TVLMMain::BuildPlannerCoord()
{
    pnlPlannerCoord = new QWidget(this);
    pnlPlannerCoord->setObjectName(QStringLiteral("pnlPlannerCoord"));
    auto* layout = new QHBoxLayout(pnlPlannerCoord);
    layout->setContentsMargins(2, 0, 2, 0);
    lblKoord = new QLabel(pnlPlannerCoord);
    lblKoord->setObjectName(QStringLiteral("lblKoord"));
    layout->addWidget(lblKoord);
    // The loop runs over the addresses of the two member pointers, so that each new label can be
    // stored in its own field at the end of the pass.
    for (QLabel** field : {&pnlPosX, &pnlPosY}) {
        auto* value = new QLabel(pnlPlannerCoord);
        value->setObjectName(field == &pnlPosX ? QStringLiteral("pnlPosX") : QStringLiteral("pnlPosY"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setAutoFillBackground(true);
        QPalette white = value->palette();
        white.setColor(QPalette::Window, Qt::white);
        value->setPalette(white);
        value->setMinimumWidth(90);
        layout->addWidget(value);
        *field = value;
    }
    statusBar()->addPermanentWidget(pnlPlannerCoord);
    // The coordinates belong to plans. ActiveChildChanged shows the panel while a plan is in front
    // and hides it for a side page or an empty frame.
    pnlPlannerCoord->hide();
}

void TVLMMain::FillLanguageMenu()
{
    velmarond::FillLanguageMenu(*App().Language, mnuLanguage,
                                [this](const QString& name) { mnuLanguageDummyClick(name); });
}

// Makes one start screen button for each language entry found in mnuLanguage, so that menu must
// have been filled before. The unit choice is preset from the application: 1 checks imperial, any
// other value metric.
void TVLMMain::FillStartScreen()
{
    const cLanguage& language = *App().Language;
    for (QAction* entry : mnuLanguage->actions()) {
        if (!IsLanguageEntry(entry, language))
            continue;
        auto* button = new QToolButton(m_splat->ToolBarMain);
        button->setText(entry->text());
        button->setIcon(entry->icon());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFixedSize(80, 30);
        button->setToolTip(velmarond::PlainToolTip(entry->text()));
        // The button keeps the name, not the menu entry, so it does not depend on that entry still
        // existing when it is clicked.
        const QString name = entry->text();
        connect(button, &QToolButton::clicked, this, [this, name]() { mnuLanguageDummyClick(name); });
        m_splat->ToolBarMain->addWidget(button);
    }
    m_splat->SetMainWindow(this);
    m_splat->Translate();
    if (App().GetUnit() == 1)
        m_splat->rbImperial->setChecked(true);
    else
        m_splat->rbMetric->setChecked(true);
}

// Both crane database files must be there; a missing one is reported and
// logged, and the program ends as soon as its message loop runs.
void TVLMMain::CheckDatabaseFiles()
{
    cApp& app = App();
    bool missing = false;
    // The loop goes on after a missing file, so two missing files give two log entries and two
    // messages but only one request to quit.
    for (int unit : {0, 1}) {
        const QString file = TFormSplat::DatabaseFileFor(unit);
        if (app.HasDatabaseFile(file))
            continue;
        const QString path = app.DatabaseFilePath(file);
        missing = true;
        // Logged before the message box, so the entry is already written while the box waits for
        // the user.
        WriteErrorLog(QStringLiteral("Crane database file not found: ") + path);
        MsgErrorFmt(Text("msg.databasenotfound"), QDir::toNativeSeparators(path));
    }
    if (!missing)
        return;
    // The check runs inside the constructor, possibly before the event loop has started, and exit
    // has no effect without a running loop. The queued call waits until the loop runs.
    if (Terminate())
        Terminate()(velmarond::kExitStartFailed);
    else
        QMetaObject::invokeMethod(qApp, []() { QCoreApplication::exit(velmarond::kExitStartFailed); },
                                  Qt::QueuedConnection);
}

// Renews the keyed texts first, then the ones put together at run time: window title, coordinate
// label with its unit, and database line. The constructor and changeEvent both come here. Child
// windows are handled separately by TranslateChildren.
void TVLMMain::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::TranslateTree(language, this);
    ShowWindowTitle();
    if (m_splat)
        m_splat->Translate();
    velmarond::SetPlainText(lblKoord, Text("word.coordinates") + u'(' + App().GetLengthUnitText() + u')');
    FillLanguageMenu();
    ShowDatabase();
}

void TVLMMain::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    const TColor background = cColor::ResolveColor(skin.background);
    const TColor font = cColor::ResolveColor(skin.font);
    velmarond::SetBackgroundColor(this, background);
    for (QWidget* panel : {Panel1, static_cast<QWidget*>(ToolBarMain)}) {
        velmarond::SetBackgroundColor(panel, background);
        velmarond::SetTextColor(panel, font);
    }
    pcWindow->update();
}

// Brings the menu marks and the toolbar in line with the stored skin. setChecked emits toggled but
// not triggered, so no handler runs and nothing is written back. A skin of type 1, for example,
// leaves only actSkinSkyBlue checked among the types.
void TVLMMain::RestoreSkinChoices()
{
    const cSkin& skin = *App().Skin;
    actShowMainMenuToolbar->setChecked(skin.GetShowMainToolbar());
    ToolBarMain->setVisible(actShowMainMenuToolbar->isChecked());
    actSkinPlannerColored->setChecked(skin.GetColored());
    for (const SkinAction& entry : kSkinActions)
        (this->*entry.action)->setChecked(entry.type == skin.GetType());
}

void TVLMMain::mnuLanguageDummyClick(const QString& displayName)
{
    if (displayName.isEmpty())
        return;
    const velmarond::ScopedWaitCursor wait;
    cLanguage& language = *App().Language;
    // Kept so that a failed change can go back to the language that was in use.
    const QString previous = language.GetCurrentLanguage().DisplayName;
    if (!language.SetLanguage(displayName)) {
        // The error text is read before the old language is set again, because that second
        // SetLanguage call could replace it.
        const QString error = language.GetErrorText();
        language.SetLanguage(previous);
        MsgError(error);
        return;
    }
    // Windows of their own (this one, the start screen, the help pane,
    // dialogs) follow the event; the child windows are walked below.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    // sendEvent delivers at once, so each of these windows has handled the change before the help
    // pane reloads and the child windows are translated.
    for (QWidget* window : windows) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
    if (cSupporter* supporter = App().Supporter) {
        supporter->Reload = true;
        supporter->Refresh();
    }
    TranslateChildren();
}

// Side pages get new texts and a new tab caption from their language key. A plan without a file is
// captioned with the word for "planner" and its tag, so the one with tag 3 ends in 3, the same
// number it got when it was made.
void TVLMMain::TranslateChildren()
{
    for (QWidget* form : ChildForms()) {
        const int tag = TagOf(form);
        if (const SidePage* page = SidePageOf(form)) {
            page->translate(form);
            SetPageCaption(tag, Text(page->captionKey));
        } else if (auto* plan = qobject_cast<TFormPlaner*>(form)) {
            plan->SetLanguage();
            // A saved plan keeps its file name; a new one is numbered.
            if (plan->GetFileName().isEmpty())
                SetPageCaption(tag, Text("planner") + QString::number(tag));
        }
    }
}

void TVLMMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QMainWindow::changeEvent(event);
}

void TVLMMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again after being hidden. The flag keeps
    // the welcome page and the start screen's buttons to the first time.
    if (m_shown)
        return;
    m_shown = true;
    // The action is invisible when the program has no welcome page, and then nothing is opened.
    if (actFileWelcome->isVisible())
        actFileWelcome->trigger();
    if (m_splat) {
        // The start screen can be answered only from now on, after the main window has been shown
        // and the welcome page had its chance to open.
        m_splat->btnAccept->setEnabled(true);
        m_splat->btnDecline->setEnabled(true);
    }
}

void TVLMMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Brings back a window whose top edge lies above the screen, keeping its horizontal place. A y
    // of -25 becomes 0, while -8 is within the tolerance and stays.
    if (y() < -10)
        move(x(), 0);
}

void TVLMMain::ApplicationEvents1Idle()
{
    // No 3D drawing while another program is in front. Otherwise only the plan in front is drawn,
    // not the ones behind it.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (TFormPlaner* plan = ActivePlanWindow())
        plan->Render3DIfVisible();
}

// Quitting has two steps: first the plans are asked, and only if they all agree are the child
// windows closed one after the other. Either step can stop the program from ending.
void TVLMMain::closeEvent(QCloseEvent* event)
{
    if (!EveryPlanAgreesToQuit()) {
        event->ignore();
        return;
    }
    // ChildForms returns a list of its own, so closing windows does not disturb the loop. Each
    // subwindow is looked up again by its tag and may be gone already.
    for (QWidget* form : ChildForms()) {
        if (QMdiSubWindow* window = SubWindowOf(TagOf(form)))
            window->close();
    }
    // A child that refused its close event is still visible, and then the main window stays open
    // too.
    for (QMdiSubWindow* window : MDIArea->subWindowList()) {
        if (window->isVisible()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

// Every plan is asked, the newest first, before any window closes: one
// "cancel" keeps the program and all plans open as they were.
bool TVLMMain::EveryPlanAgreesToQuit()
{
    QList<TFormPlaner*> asked;
    for (QWidget* form : ChildForms()) {
        auto* plan = qobject_cast<TFormPlaner*>(form);
        if (!plan)
            continue;
        // Added before it is asked, so the plan that refuses also gets QuitCalledOff, along with
        // those that had agreed.
        asked << plan;
        if (!plan->AgreeToQuit()) {
            for (TFormPlaner* agreed : asked)
                agreed->QuitCalledOff();
            return false;
        }
    }
    return true;
}

// Opens one plan file, or brings its window forward if the file is open already. The waiting check
// comes first, so whether a file exists is tested when it is really opened, not when it is put in
// the queue.
void TVLMMain::OpenPlanFile(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (m_waitForStart) {
        // Paths are made absolute above, so the same file given twice in different spellings of a
        // relative path is queued once.
        if (!m_pendingFiles.contains(file))
            m_pendingFiles << file;
        return;
    }
    if (velmarond::IsPlaceholderPlan(file))
        return;
    if (!QFileInfo(file).isFile()) {
        MsgErrorFmt(Text("msg.file.notfound"), QDir::toNativeSeparators(path));
        return;
    }
    const QList<TFormPlaner*> windows = PlanWindows();
    QStringList fileNames;
    // One name per window in the same order, with an empty one for a plan never saved. Leaving
    // those out would shift the index that FindPlanWindow returns against the window list.
    for (const TFormPlaner* window : windows)
        fileNames << window->GetFileName();
    const int open = velmarond::FindPlanWindow(fileNames, file);
    if (open >= 0) {
        const int tag = TagOf(windows[open]);
        // The window must be activated before its tab, because ActivatePageOfForm does nothing for
        // a tag whose window is not in front.
        MDIArea->setActiveSubWindow(SubWindowOf(tag));
        ActivatePageOfForm(tag);
        pnlPlannerCoord->setVisible(true);
        return;
    }
    // NewPlanWindow uses the counter as the new window's tag, so it has to be raised first.
    // Otherwise two plans would share one tag and one lookup result.
    ++PageCounter;
    const velmarond::ScopedWaitCursor wait;
    TFormPlaner* form = NewPlanWindow(velmarond::PlanFileCaption(file));
    // The two -1 values stand where actFileNewExecute passes the object and fleet the user
    // selected. A plan loaded from a file has no such selection.
    form->OpenFile(file, -1, -1);
    ShowPlanWindow(form);
}

void TVLMMain::OpenPendingFiles()
{
    // The flag must fall before the loop, or OpenPlanFile would put every path back into the
    // queue. The list is moved out first, so the loop does not run over a member that OpenPlanFile
    // can change.
    m_waitForStart = false;
    const QStringList files = std::exchange(m_pendingFiles, {});
    for (const QString& file : files)
        OpenPlanFile(file);
}

// Expects PageCounter to be raised already. The title is set before AddChildForm, which copies it
// to the tab. The window is not shown yet: the caller loads the plan first and then calls
// ShowPlanWindow.
TFormPlaner* TVLMMain::NewPlanWindow(const QString& caption)
{
    auto* form = new TFormPlaner(this, this);
    form->setWindowTitle(caption);
    AddChildForm(form, PageCounter, false);
    return form;
}

// The second half of opening a plan, called once its content is loaded. It activates the subwindow
// before the tab, as ActivatePageOfForm requires.
void TVLMMain::ShowPlanWindow(TFormPlaner* form)
{
    const int tag = TagOf(form);
    if (QMdiSubWindow* window = SubWindowOf(tag)) {
        window->showMaximized();
        MDIArea->setActiveSubWindow(window);
    }
    ActivatePageOfForm(tag);
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowByComponent(form);
    pnlPlannerCoord->setVisible(true);
}

void TVLMMain::WMCopyData(const QString& text)
{
    // The pair of carriage return and line feed comes first in the pattern, so a Windows line end
    // is one break and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString& path : text.split(lineBreak)) {
        const QFileInfo info(path);
        // Empty lines and paths that are not files are passed over without a message. The
        // extension is compared in lower case, so "Hall.PLAN" opens like "hall.plan".
        if (!info.isFile())
            continue;
        const QString extension = info.suffix().toLower();
        if (extension == QLatin1String("plan"))
            OpenPlanFile(info.absoluteFilePath());
        else if (extension == QLatin1String("kran") || extension == QLatin1String("velmo"))
            CraneExchangeDialogs::ImportFromFile(info.absoluteFilePath());
    }
}

void TVLMMain::actFileCraneImportExecute()
{
    CraneExchangeDialogs::ImportFromFile(QString());
}

void TVLMMain::BringToFront()
{
    // A minimised window comes back maximised, whatever size it had before. In any other state its
    // size is left alone.
    if (isMinimized())
        showMaximized();
    raise();
    // While the start screen waits for the user, it keeps the front.
    QWidget* front = m_splat && m_splat->isVisible() ? static_cast<QWidget*>(m_splat) : this;
    front->raise();
    front->activateWindow();
}

// Puts a form into the MDI area, gives it a tab and returns the tag used. A side page passed with
// tag 0 takes the fixed tag of its page; a plan brings its own number. With show off, the caller
// has to show and activate the window itself.
int TVLMMain::AddChildForm(QWidget* form, int tag, bool show)
{
    const SidePage* page = SidePageOf(form);
    if (tag == 0 && page)
        tag = page->tag;
    form->setProperty(kTagProperty, tag);
    QMdiSubWindow* window = MDIArea->addSubWindow(form, Qt::FramelessWindowHint);
    // A frameless child has no title bar to open a menu of the frame from.
    window->setSystemMenu(nullptr);
    window->setProperty(kTagProperty, tag);
    // A closed child is deleted, not just hidden. Its destroyed signal then removes the tab,
    // through the connection made below.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(form->windowTitle());
    const int image = page ? page->image : velmarond::ImgNew;
    const QString caption = page ? Text(page->captionKey) : form->windowTitle();
    {
        // A new tab becomes current by itself: that is no pick of the user.
        const QSignalBlocker quiet(pcWindow);
        const int index = pcWindow->addTab(ImageList16x16Main.Icon(image), caption);
        pcWindow->setTabData(index, tag);
        pcWindow->setCurrentIndex(index);
    }
    // The plan writer gives a saved plan its file name as caption: the tab follows.
    connect(form, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    // Only plans pass their title on to the tab. A side page's caption comes from its language key
    // and is renewed by TranslateChildren.
    if (!page) {
        connect(form, &QWidget::windowTitleChanged, this, [this, tag](const QString& title) {
            SetPageCaption(tag, title);
            ShowWindowTitle();
        });
    }
    // However the child goes, its tab goes with it (while the strip is there).
    connect(window, &QObject::destroyed, pcWindow, [this, tag]() {
        // Indexes move up after each removal, so the tab is looked up afresh until -1 says that
        // none is left.
        for (int index = TabOf(tag); index >= 0; index = TabOf(tag))
            pcWindow->removeTab(index);
    });
    if (show) {
        window->showMaximized();
        MDIArea->setActiveSubWindow(window);
    }
    return tag;
}

// The forms inside the subwindows, newest first, the reverse of PlanWindows. The result is a
// separate list, so callers may close windows while they walk it. Subwindows without a widget are
// left out.
QList<QWidget*> TVLMMain::ChildForms() const
{
    QList<QWidget*> forms;
    const QList<QMdiSubWindow*> windows = MDIArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->widget())
            forms << (*it)->widget();
    }
    return forms;
}

QMdiSubWindow* TVLMMain::SubWindowOf(int tag) const
{
    for (QMdiSubWindow* window : MDIArea->subWindowList()) {
        if (TagOf(window) == tag)
            return window;
    }
    return nullptr;
}

// Gives -1 when no tab has the tag, which ends the removal loops and makes ActivatePageOfForm
// leave the strip alone.
int TVLMMain::TabOf(int tag) const
{
    for (int index = 0; index < pcWindow->count(); ++index) {
        if (pcWindow->tabData(index).toInt() == tag)
            return index;
    }
    return -1;
}

QWidget* TVLMMain::ChildFormOf(int tag) const
{
    QMdiSubWindow* window = SubWindowOf(tag);
    return window ? window->widget() : nullptr;
}

void TVLMMain::ActivatePageOfForm(int tag)
{
    // The tab strip follows the window in front: a child behind it, told of
    // the main window's activation (after a dialog closed), keeps its tab.
    if (const QMdiSubWindow* front = MDIArea->currentSubWindow(); front && TagOf(front) != tag)
        return;
    const int index = TabOf(tag);
    if (index >= 0 && index != pcWindow->currentIndex()) {
        // Without the blocker, the change would arrive in pcWindowChange as if the user had picked
        // the tab, and activate the window a second time.
        const QSignalBlocker quiet(pcWindow);
        pcWindow->setCurrentIndex(index);
    }
    if (cSupporter* supporter = App().Supporter; supporter && ChildFormOf(tag))
        supporter->ShowForm(ChildFormOf(tag));
}

// Takes a child away without sending it a close event, so the form is not asked anything. Callers
// have to settle unsaved work before.
void TVLMMain::ClosePageOfForm(int tag)
{
    for (int index = TabOf(tag); index >= 0; index = TabOf(tag))
        pcWindow->removeTab(index);
    while (QMdiSubWindow* window = SubWindowOf(tag)) {
        // removeSubWindow takes the window off the area's list at once, while deleteLater waits
        // for the event loop. Without the first call SubWindowOf would keep finding the same
        // window and the loop would not end.
        MDIArea->removeSubWindow(window);
        window->deleteLater();
    }
}

void TVLMMain::SetPageCaption(int tag, const QString& caption)
{
    for (int index = 0; index < pcWindow->count(); ++index) {
        if (pcWindow->tabData(index).toInt() == tag)
            pcWindow->setTabText(index, caption);
    }
}

// The user picked a tab: its child window, found by the Tag both share,
// comes to the front.
void TVLMMain::pcWindowChange(int index)
{
    // QTabBar reports -1 when the last tab has gone.
    if (index < 0)
        return;
    QMdiSubWindow* window = SubWindowOf(pcWindow->tabData(index).toInt());
    if (!window)
        return;
    window->showMaximized();
    MDIArea->setActiveSubWindow(window);
    // Needed here as well, because Qt does not emit subWindowActivated for a window that was
    // active already.
    ActiveChildChanged();
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowByComponent(window->widget());
}

// Called by the MDI area, also with null when no child is active any more. The tab strip is then
// left as it is, but title, menus and shortcuts are still brought up to date.
void TVLMMain::SubWindowActivated(QMdiSubWindow* window)
{
    if (window) {
        // Every child fills the frame, also the one left when another closed.
        if (!window->isMaximized())
            window->showMaximized();
        ActivatePageOfForm(TagOf(window));
    }
    ActiveChildChanged();
}

// Shows the open database as its file name followed by its unit system in brackets, or a plain
// notice when none is open. Translate calls this again, since the words depend on the language.
void TVLMMain::ShowDatabase()
{
    cApp& app = App();
    if (!app.Database->IsOpen()) {
        velmarond::SetPlainText(lblDatabase, app.Language->GetText(QStringLiteral("main.nodatabase")));
        return;
    }
    velmarond::SetPlainText(lblDatabase, app.Language->GetText(QStringLiteral("main.database")) + QLatin1Char(' ')
                         + TFormSplat::DatabaseFileFor(app.GetUnit()) + QStringLiteral(" (")
                         + app.GetUnitSystemName(app.GetDatabaseUnit()) + QLatin1Char(')'));
}

// Set whenever the window in front or its caption changes, so the title
// never keeps the caption of a window closed or left behind.
void TVLMMain::ShowWindowTitle()
{
    // With a plan titled "Hall" in front, the program title is followed by " - [Hall]". A side
    // page or an empty caption leaves the program title alone.
    const TFormPlaner* plan = ActivePlanWindow();
    const QString caption = plan ? plan->windowTitle() : QString();
    setWindowTitle(caption.isEmpty() ? cApp::Title() : cApp::Title() + QStringLiteral(" - [") + caption + u']');
}

// Asks for the current subwindow, not the active one: the current one stays set while a dialog or
// another program has the focus. Null when a side page or nothing is in front.
TFormPlaner* TVLMMain::ActivePlanWindow() const
{
    QMdiSubWindow* window = MDIArea->currentSubWindow();
    return window ? qobject_cast<TFormPlaner*>(window->widget()) : nullptr;
}

// Oldest first. OpenPlanFile relies on this order staying the same between the window list and the
// names it builds from it.
QList<TFormPlaner*> TVLMMain::PlanWindows() const
{
    QList<TFormPlaner*> windows;
    for (QMdiSubWindow* window : MDIArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* form = qobject_cast<TFormPlaner*>(window->widget()))
            windows << form;
    }
    return windows;
}

// Everything that depends on the child in front is renewed here. Each step reads the current state
// anew, so a tab click that leads here twice does no harm.
void TVLMMain::ActiveChildChanged()
{
    pnlPlannerCoord->setVisible(ActivePlanWindow() != nullptr);
    ShowWindowTitle();
    MergePlanMenu();
    UpdateFileActions();
    YieldShortcutsToChild();
}

// The front child window's own actions come before the main window's: a key
// the child binds (F1 for its help) is left to it, and the main window's
// action takes the key back once another child is in front.
void TVLMMain::YieldShortcutsToChild()
{
    QList<QKeySequence> childKeys;
    if (QMdiSubWindow* window = MDIArea->currentSubWindow(); window && window->widget()) {
        // Searches the whole widget tree of the form in front, so actions of nested widgets count
        // too.
        for (const QAction* action : window->widget()->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty())
                childKeys << action->shortcut();
        }
    }
    // The table's shortcut is compared, not the action's present one, which may have been cleared
    // for the last child. If the child binds F1, actHelpSupporter loses it, since Qt runs neither
    // of two enabled actions with the same key in reach. With a child that does not bind F1, it
    // comes back.
    for (const ActionEntry& entry : Actions()) {
        if (!entry.shortcut.isEmpty())
            (this->*entry.field)->setShortcut(childKeys.contains(entry.shortcut) ? QKeySequence() : entry.shortcut);
    }
}

void TVLMMain::MergePlanMenu()
{
    // At most one child menu stands in the menu bar, placed before the language menu: that of the
    // plan in front, or the one a side page offers. wanted stays null when there is neither.
    QAction* wanted = nullptr;
    if (TFormPlaner* form = ActivePlanWindow()) {
        wanted = form->mnuPlanerMain->menuAction();
    } else if (QMdiSubWindow* window = MDIArea->currentSubWindow()) {
        const SidePage* page = SidePageOf(window->widget());
        QMenu* menu = page ? page->mergedMenu(window->widget()) : nullptr;
        wanted = menu ? menu->menuAction() : nullptr;
    }
    // Nothing is removed and inserted again while the same menu stays, for example when only a
    // title changed.
    if (m_planMenu == wanted)
        return;
    if (m_planMenu)
        menuBar()->removeAction(m_planMenu);
    m_planMenu = wanted;
    if (wanted)
        menuBar()->insertAction(mnuLanguage->menuAction(), wanted);
}

void TVLMMain::UpdateFileActions()
{
    const bool plan = ActivePlanWindow() != nullptr;
    actFileSave->setEnabled(plan);
    actFileSaveAs->setEnabled(plan);
}

// Rebuilds the recent files menu from the stored list. It runs once in the constructor and then
// whenever the list reports a change, which opening a plan from this very menu may cause.
void TVLMMain::UpdateMenu()
{
    // An entry may be the one whose click led here: it goes once that is over.
    for (QAction*& item : RecentFileItems) {
        if (item) {
            mnuLastOpenFiles->removeAction(item);
            item->deleteLater();
        }
        // Slots past the new count must stay null, or the next call would touch an action already
        // given up for deletion.
        item = nullptr;
    }
    const cLastOpenFiles& files = *App().LastOpenFiles;
    // The stored list may be longer than the menu. Only the first kRecentFileItems entries are
    // shown.
    const int count = std::min(files.Count(), kRecentFileItems);
    for (int i = 0; i < count; ++i) {
        const QString path = cLastOpenFiles::SplitFields(files.GetLine(i))[cLastOpenFiles::Path];
        auto* item = new QAction(ImageList16x16Main.Icon(velmarond::ImgRecentFile), path, mnuLastOpenFiles);
        // The path is kept as data as well, because Qt reads an "&" in a menu text as the mark of
        // an access key. mnuLastFileOpenDummyClick prefers the data.
        item->setData(path);
        // The captured item is also the sender, so the lambda can only run while the item exists.
        connect(item, &QAction::triggered, this, [this, item]() { mnuLastFileOpenDummyClick(item); });
        mnuLastOpenFiles->addAction(item);
        RecentFileItems[static_cast<size_t>(i)] = item;
    }
    mnuLastOpenFiles->setEnabled(count > 0);
}

void TVLMMain::actFileNewExecute()
{
    TFormObjectSelect& select = TFormObjectSelect::Instance(this);
    // A result of -1 ends here, before PageCounter is raised, so a cancelled selection uses up no
    // plan number.
    if (select.Execute() == -1)
        return;
    const velmarond::ScopedWaitCursor wait;
    ++PageCounter;
    TFormPlaner* form =
        NewPlanWindow(velmarond::PlanWindowCaption(QString(), QString(), Text("planner"), PageCounter));
    // An empty file name starts a new plan from the selected object and fleet. The window is shown
    // only after that.
    form->OpenFile(QString(), select.Tag, select.FleetID);
    ShowPlanWindow(form);
}

void TVLMMain::actFileAssistantExecute()
{
    const auto assistant = std::make_unique<TFormAssistant>(this);
    assistant->exec();
    // Only a Tag of 0 goes on to make a plan. This is the reverse of TFormLanguageNew, where 1
    // means created.
    if (assistant->Tag != 0)
        return;
    const velmarond::ScopedWaitCursor wait;
    ++PageCounter;
    TFormPlaner* form =
        NewPlanWindow(velmarond::PlanWindowCaption(QString(), QString(), Text("planner"), PageCounter));
    // The assistant must still exist here, because its result is read after its window has closed.
    // It is deleted when this method returns.
    form->GetPlaner()->NewFromAssistant(assistant->Result());
    ShowPlanWindow(form);
}

void TVLMMain::actFileOpenExecute()
{
    // A folder, so the dialog starts there with no file name.
    QStringList files{velmarond::PlanFolders(App().Options.get(), App().CommonDataFolder).StartFolder()};
    // The list serves both ways: it carries the start folder in and the chosen files out. Each
    // file then goes through OpenPlanFile, so one already open is only brought forward.
    if (!velmarond::SelectOpenFiles(this, Text("word.planner.open"), PlanFilter(), files))
        return;
    for (const QString& file : files) {
        if (QFileInfo(file).isFile())
            OpenPlanFile(file);
    }
}

void TVLMMain::actFileSaveExecute()
{
    if (TFormPlaner* form = ActivePlanWindow())
        form->Save();
}

void TVLMMain::actFileSaveAsExecute()
{
    if (TFormPlaner* form = ActivePlanWindow())
        form->SaveAs();
}

void TVLMMain::mnuFileClick()
{
    ShowHelpPage(QStringLiteral("mainmenu.file"));
    // The save actions are checked again as the menu opens, and the crane import is switched off
    // when the database is read-only.
    UpdateFileActions();
    if (App().Database->ReadOnly())
        actFileCraneImport->setEnabled(false);
}

void TVLMMain::mnuLastFileOpenDummyClick(const QAction* item)
{
    const QString path = item->data().isValid() ? item->data().toString() : item->text();
    if (QFileInfo(path).isFile())
        OpenPlanFile(path);
    else
        MsgErrorFmt(Text("msg.file.notfound"), QDir::toNativeSeparators(path));
}

// The plan folder the welcome page lists: where plans were last saved to or
// opened from, else the saving path.
void TVLMMain::actOpenProjectFolderExecute()
{
    const cOptions& options = *App().Options;
    velmarond::OpenExistingFolder(ProjectFolderFiles::FolderToShow(options.GetLastPlanFolder(), options.GetSavePath()));
}

void TVLMMain::actFileCloseExecute()
{
    // Goes through closeEvent like the window's own close button, so the plans are asked here too.
    close();
}

void TVLMMain::actDatabaseCompactExecute()
{
    const velmarond::ScopedWaitCursor wait;
    velmarond::CompactDatabase(*App().Database);
}

void TVLMMain::actDatabaseInfoExecute()
{
    TFormDBInfo dialog(this);
    {
        // The inner block ends the wait cursor before exec, so it shows while the lines are
        // gathered but not while the user reads them.
        const velmarond::ScopedWaitCursor wait;
        dialog.memoInfo->clear();
        for (const QString& line : velmarond::DatabaseInfoLines(*App().Database, *App().Language))
            dialog.memoInfo->appendPlainText(line);
    }
    dialog.exec();
}

// Shared by the four skin types and the planner-coloured switch. It reads the check marks instead
// of being told which action was clicked. After SkyBlue is picked on a default skin, the loop
// finds it checked with type 1 against -1 and calls SetType(1).
void TVLMMain::actSkinSilverExecute()
{
    cSkin& skin = *App().Skin;
    // The type action checked now; the planner-coloured switch leaves it.
    for (const SkinAction& entry : kSkinActions) {
        if ((this->*entry.action)->isChecked() && entry.type != skin.GetType())
            skin.SetType(entry.type);
    }
    skin.SetColored(actSkinPlannerColored->isChecked());
    // The new colours go to this window first, then to dialogs kept outside the MDI area, then to
    // each child form.
    ApplyColors();
    ApplyDialogColors();
    ApplyChildColors();
    update();
}

// These forms are not in the MDI area, so ChildForms does not find them. Each is recoloured only
// if it has been created.
void TVLMMain::ApplyDialogColors()
{
    if (TFormObjectSelect* select = TFormObjectSelect::Current())
        select->ApplyColors();
    if (FormLoadData)
        FormLoadData->ApplyColors();
    if (FormLoadDataNew)
        FormLoadDataNew->ApplyColors();
}

void TVLMMain::ApplyChildColors()
{
    for (QWidget* form : ChildForms()) {
        if (const SidePage* page = SidePageOf(form))
            page->applyColors(form);
        else if (auto* plan = qobject_cast<TFormPlaner*>(form))
            plan->ApplyColors();
    }
}

void TVLMMain::actShowMainMenuToolbarExecute()
{
    ToolBarMain->setVisible(actShowMainMenuToolbar->isChecked());
    App().Skin->SetShowMainToolbar(actShowMainMenuToolbar->isChecked());
}

void TVLMMain::actOptionsProgrammExecute()
{
    ShowOptions(0);
}

void TVLMMain::ShowOptions(int page)
{
    // A false result leaves the open windows untouched. Otherwise plans are refreshed, and the 3D
    // geometry is rebuilt where a plan has a 3D view.
    if (!TFormOptions::Execute(*App().Options, page))
        return;
    for (QWidget* form : ChildForms()) {
        if (auto* plan = qobject_cast<TFormPlaner*>(form)) {
            plan->RefreshAll();
            if (cPlaner* planer = plan->GetPlaner(); planer && planer->OpenGL)
                planer->OpenGL->BuildGeometry();
        }
        // The project folder may have changed.
        for (ProjectFolderTab* folder : form->findChildren<ProjectFolderTab*>())
            folder->tbRefreshProjectListClick();
    }
}

// Keeps one window per side page: an open one is brought forward, and only when none is found is a
// new one created. The help pane is then pointed at the menu action that opens the page.
void TVLMMain::OpenSidePage(const SidePage& page)
{
    bool open = false;
    for (QWidget* form : ChildForms()) {
        if (page.is(form)) {
            open = true;
            MDIArea->setActiveSubWindow(SubWindowOf(TagOf(form)));
            ActivatePageOfForm(page.tag);
        }
    }
    if (!open)
        AddChildForm(page.create(*this), page.tag);
    if (cSupporter* supporter = App().Supporter) {
        // The main window's actions are its direct children. Searching deeper could find an action
        // of the same name inside a child form.
        if (QAction* opener = findChild<QAction*>(QLatin1String(page.actionName), Qt::FindDirectChildrenOnly))
            supporter->ShowByComponent(opener);
    }
}

void TVLMMain::OpenSidePageOf(const char* target)
{
    if (const SidePage* page = SidePageByTarget(QLatin1String(target)))
        OpenSidePage(*page);
}

void TVLMMain::actFileWelcomeExecute()
{
    OpenSidePageOf("welcome.");
}

void TVLMMain::actOptionsObjectOverviewExecute()
{
    OpenSidePageOf("objectoverview.");
}

void TVLMMain::actExtrasExecute()
{
    OpenSidePageOf("extras.");
}

void TVLMMain::actCompareCranesExecute()
{
    OpenSidePageOf("compare.");
}

void TVLMMain::actWebbrowserExecute()
{
    OpenSidePageOf("webbrowser.");
}

void TVLMMain::actLanguageEditExecute()
{
    OpenSidePageOf("language.");
}

// An opener whose page the program does not have is not offered.
void TVLMMain::HideMissingPageOpeners()
{
    for (const PageOpener& opener : kPageOpeners)
        (this->*opener.action)->setVisible(SidePageByTarget(QLatin1String(opener.target)) != nullptr);
}

void TVLMMain::actOpenDocumentFolderExecute()
{
    velmarond::OpenExistingFolder(App().Options->GetDocumentFolder());
}

void TVLMMain::ShowHelpPage(const QString& page)
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowPage(page);
}

void TVLMMain::actHelpSupporterExecute()
{
    cSupporter* supporter = App().Supporter;
    if (!supporter)
        return;
    supporter->SetVisible(!supporter->GetVisible());
    // The mark is set from the pane itself, because Qt has already flipped it on the click and the
    // pane may not have followed.
    actHelpSupporter->setChecked(supporter->GetVisible());
}

// The help pane, shown when it was off, on that page.
void TVLMMain::ShowHelpPaneAt(const QString& page)
{
    velmarond::ShowHelpPane(page);
}

void TVLMMain::actHelpContentExecute()
{
    ShowHelpPaneAt(QStringLiteral("content"));
}

void TVLMMain::actHelpFAQExecute()
{
    ShowHelpPaneAt(QStringLiteral("faq"));
}

// The web browser page opens (or comes forward) and takes the address.
void TVLMMain::ShowWebPage(const QUrl& url)
{
    actWebbrowserExecute();
    // The browser page should be in front now. The cast tests this, so if another child or none is
    // there the address is dropped.
    QMdiSubWindow* window = MDIArea->currentSubWindow();
    if (auto* browser = window ? qobject_cast<TFormWebbrowser*>(window->widget()) : nullptr)
        browser->Navigate(url.toString());
}

void TVLMMain::ShowMakerPage(const QString& path)
{
    // The language code is passed along with the web server and path. An empty path is allowed and
    // used by actHelpVelmarondInternetExecute.
    ShowWebPage(velmarond::MakerPageUrl(App().Options->GetWebServer(), path,
                                        App().Language->GetCurrentLanguage().Code));
}

void TVLMMain::actTutorialsExecute()
{
    ShowMakerPage(QStringLiteral("tutorial.php"));
}

void TVLMMain::actHelpVersionHistoryExecute()
{
    ShowMakerPage(QStringLiteral("versionhistory.php"));
}

void TVLMMain::actHelpVelmarondInternetExecute()
{
    ShowMakerPage(QString());
}

void TVLMMain::actHelpBlogExecute()
{
    ShowWebPage(QUrl(App().Options->GetWebBlog()));
}

void TVLMMain::actHelpUserGroupExecute()
{
    ShowWebPage(QUrl(App().Options->GetWebUserGroup()));
}

void TVLMMain::actHelpInfoExecute()
{
    TFormInfo dialog(this);
    dialog.exec();
}

// Runs a main window action by its object name, such as "actFileNew", just as a menu click would.
// A command that cannot be read or names no action gives a message; one that reads to an empty
// action is ignored.
void TVLMMain::ExecuteAction(const QString& command)
{
    const cAction::ApplicationCommand read = cAction::ReadApplicationCommand(command);
    if (!read.error.isEmpty()) {
        MsgError(read.error);
        return;
    }
    if (read.action.isEmpty())
        return;
    // trigger does nothing on a disabled action, so a link cannot save while no plan is in front.
    if (QAction* action = findChild<QAction*>(read.action, Qt::FindDirectChildrenOnly))
        action->trigger();
    else
        MsgError(cAction::ApplicationMethodError(read.method));
}

void TVLMMain::ShowInformation(const QString& text)
{
    MsgInformation(text);
}

void TVLMMain::ShowError(const QString& text)
{
    MsgError(text);
}

void TVLMMain::ExecuteApplicationCommand(const QString& body)
{
    ExecuteAction(body);
}

// Plan windows answer no link commands of their own: a "planner." link has
// no receiver.
bool TVLMMain::ExecutePlannerCommand(const QString&)
{
    return false;
}

// False means that no side page has this target, so the caller can tell it from a command that was
// passed on.
bool TVLMMain::ExecutePageCommand(const QString& target, const QString& body)
{
    const SidePage* page = SidePageByTarget(target);
    if (!page)
        return false;
    // The page is opened first, since the command goes to an existing form. The loop then finds
    // that form, whether it is new or was open before.
    OpenSidePage(*page);
    for (QWidget* form : ChildForms()) {
        if (page->is(form))
            page->executeAction(form, body);
    }
    return true;
}
