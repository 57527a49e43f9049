#pragma once
// The main window: an MDI frame whose child windows - plan windows and side
// pages - are reached through the tab strip above them, each child paired
// with its tab by its Tag. The menus come from one table of actions; the
// window also carries the recent-file menu, the language menu, the skins,
// the notice shown while the crane database is read-only, the receiving
// side of the hand-over from a second program instance, and it is the host
// through which "action::" links reach the windows and through which each
// plan window reaches its tab and the options dialog. Plan files it is asked
// to open while the start screen shows wait in PendingFiles() until the
// user accepted.
#include "app/IActionHost.h"
#include "planner/IPlanWindowHost.h"
#include "platform/TImageList.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QToolBar;
class QUrl;
class TFormPlaner;
class TFormSplat;
class cIdleHook;
struct SidePage;

class TVLMMain : public QMainWindow, public velmarond::IActionHost, public velmarond::IPlanWindowHost
{
    Q_OBJECT
public:
    static constexpr int kRecentFileItems = 6;

    // splat: the start screen that this window completes (fills its language
    // buttons, translates it, enables it when shown); none after start-up.
    explicit TVLMMain(TFormSplat* splat = nullptr, QWidget* parent = nullptr);
    ~TVLMMain() override;

    // What ends the program when a crane database file is missing at
    // start (after the report); by default the message loop ends with the
    // code as soon as it runs.
    using TerminateHandler = std::function<void(int exitCode)>;
    static TerminateHandler SetTerminateHandler(TerminateHandler handler);

    // One entry of the action table: the field it fills, its object name,
    // language key (null: a fixed caption), icon of ImageList16x16Main (-1
    // none), shortcut, handler and menu.
    struct ActionEntry
    {
        QAction* TVLMMain::*field;
        const char* name;
        const char* key;
        int image;
        QKeySequence shortcut;
        void (TVLMMain::*handler)();
        QMenu* TVLMMain::*menu;
    };
    static const std::vector<ActionEntry>& Actions();

    void Translate();
    void ApplyColors();
    // The program's title, with the caption of the plan window in front:
    // "Velmarond - [roof-lift.plan]".
    void ShowWindowTitle();
    // Switches to the language of that display name and has every open
    // window translate itself again.
    void mnuLanguageDummyClick(const QString& displayName);

    // Opens the plan file in a new plan window, or brings forward the window
    // that shows that file already (whatever the path's spelling). A
    // placeholder "dummy.plan" opens nothing; a path naming no file is
    // reported and opens nothing.
    void OpenPlanFile(const QString& path);
    // Paths handed over by a second instance, one a line, in order: an
    // existing ".plan" file is opened, an existing ".kran" or ".velmo" file
    // is imported; anything else is ignored.
    void WMCopyData(const QString& text);
    // What a second instance started without files asks for.
    void BringToFront();
    QStringList PendingFiles() const { return m_pendingFiles; }

    // Adds a child window with its tab. tag: a plan window's number; 0 for
    // a side page, which takes its own fixed number. The page is shown at
    // once unless show is false. Returns the tag.
    int AddChildForm(QWidget* form, int tag = 0, bool show = true);
    // The tab of that Tag becomes the current one (every tab of it).
    void ActivatePageOfForm(int tag) override;
    // The child window of that Tag goes, with its tab.
    void ClosePageOfForm(int tag) override;
    void SetPageCaption(int tag, const QString& caption);
    QWidget* ChildFormOf(int tag) const;
    // The crane database line of the status bar, after it was (re)opened.
    void ShowDatabase();

    // The plan window of the active tab; null when another page is active.
    TFormPlaner* ActivePlanWindow() const;
    // Every plan window, in the order they were opened.
    QList<TFormPlaner*> PlanWindows() const;

    // The main window's own link commands ("application." methods).
    void ExecuteAction(const QString& command);

    // Rebuilds the recent-file entries under mnuLastOpenFiles: the newest
    // six plans of the recent-file list.
    void UpdateMenu();

    // Handlers of the action table.
    // A new plan with the crane the crane chooser gives.
    void actFileNewExecute();
    // A new plan from the project assistant, once the user finished it.
    void actFileAssistantExecute();
    // The plan files chosen in the open dialog.
    void actFileOpenExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    // The file menu opens: its help page, and saving offered only over a
    // plan window.
    void mnuFileClick();
    // A recent-file entry: its text is the plan's path.
    void mnuLastFileOpenDummyClick(const QAction* item);
    void actOpenProjectFolderExecute();
    void actFileCloseExecute();
    // Imports the crane exchange files the user chooses.
    void actFileCraneImportExecute();
    void actDatabaseCompactExecute();
    void actDatabaseInfoExecute();
    // Every skin action: the checked skin type and the planner-coloured
    // switch are stored and every window takes the colours.
    void actSkinSilverExecute();
    void actShowMainMenuToolbarExecute();
    void actOptionsProgrammExecute();
    // The side-page openers: each opens its page or brings it forward.
    void actFileWelcomeExecute();
    void actOptionsObjectOverviewExecute();
    void actExtrasExecute();
    void actCompareCranesExecute();
    void actWebbrowserExecute();
    void actLanguageEditExecute();
    void actOpenDocumentFolderExecute();
    void actHelpSupporterExecute();
    void actHelpContentExecute();
    void actHelpFAQExecute();
    void actTutorialsExecute();
    void actHelpVersionHistoryExecute();
    void actHelpBlogExecute();
    void actHelpUserGroupExecute();
    void actHelpVelmarondInternetExecute();
    void actHelpInfoExecute();
    // The application's idle moment: the active plan window, while the
    // program has the focus, keeps its 3D view rendered.
    void ApplicationEvents1Idle();
    // The long-lived dialogs of the main window take the skin's colours.
    void ApplyDialogColors();

    // The link host (and the plan windows' host for the options).
    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    void ExecuteApplicationCommand(const QString& body) override;
    bool ExecutePlannerCommand(const QString& body) override;
    bool ExecutePageCommand(const QString& target, const QString& body) override;
    void ShowOptions(int page) override;

    QMenu* mnuFile;
    QMenu* mnuLastOpenFiles;
    QMenu* mnuOptions;
    QMenu* mnuDatabase;
    QMenu* mnuSkin;
    QMenu* mnuLanguage;
    QMenu* mnuTools;
    QMenu* mnuHelp;
    QAction* actFileNew;
    QAction* actFileAssistant;
    QAction* actFileOpen;
    QAction* actFileSave;
    QAction* actFileSaveAs;
    QAction* actOpenProjectFolder;
    QAction* actFileCraneImport;
    QAction* actFileWelcome;
    QAction* actOptionsObjectOverview;
    QAction* actFileClose;
    QAction* actDatabaseCompact;
    QAction* actDatabaseInfo;
    QAction* actSkinDefault;
    QAction* actSkinSilver;
    QAction* actSkinSkyBlue;
    QAction* actSkinWhite;
    QAction* actSkinPlannerColored;
    QAction* actShowMainMenuToolbar;
    QAction* actOptionsProgramm;
    QAction* actLanguageEdit;
    QAction* actExtras;
    QAction* actCompareCranes;
    QAction* actWebbrowser;
    QAction* actOpenDocumentFolder;
    QAction* actHelpSupporter;
    QAction* actHelpContent;
    QAction* actHelpFAQ;
    QAction* actTutorials;
    QAction* actHelpVersionHistory;
    QAction* actHelpBlog;
    QAction* actHelpUserGroup;
    QAction* actHelpVelmarondInternet;
    QAction* actHelpInfo;
    QToolBar* ToolBarMain;
    // Hosts the tab strip above the child windows.
    QWidget* Panel1;
    // One tab per child window; a tab's data is its child's Tag.
    QTabBar* pcWindow;
    QMdiArea* MDIArea;
    QWidget* pnlDBReadOnly;
    QLabel* lblDBReadOnly;
    QLabel* lblDatabase;
    // The pointer's coordinates while a plan window is active.
    QWidget* pnlPlannerCoord;
    QLabel* lblKoord;
    QLabel* pnlPosX;
    QLabel* pnlPosY;
    // The number of the last plan window; it only grows.
    int PageCounter = 0;
    // The recent-file entries now under mnuLastOpenFiles, newest first.
    std::array<QAction*, kRecentFileItems> RecentFileItems{};
    QLabel* ImageLogo;
    TImageList ImageList16x16Main{QSize(16, 16)};
    TImageList ImageList32x16{QSize(32, 16)};
    TImageList ImageList16x16Source{QSize(16, 16)};

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The child windows are asked first; one that stays open keeps the program running.
    void closeEvent(QCloseEvent* event) override;
    // A window whose top edge went above the screen comes back down.
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildActions();
    void LayOutMenus();
    void BuildToolBar();
    void BuildTabs(QWidget* central);
    void FillLanguageMenu();
    void FillStartScreen();
    void CheckDatabaseFiles();
    void RestoreSkinChoices();
    QMdiSubWindow* SubWindowOf(int tag) const;
    int TabOf(int tag) const;
    void BuildPlannerCoord();
    void OpenPendingFiles();
    // A plan window numbered PageCounter with that caption, not shown yet.
    TFormPlaner* NewPlanWindow(const QString& caption);
    void ShowPlanWindow(TFormPlaner* form);
    void pcWindowChange(int index);
    void SubWindowActivated(QMdiSubWindow* window);
    void ActiveChildChanged();
    // The active plan window's own menu, or the active side page's, in the
    // menu bar between Options and Language; none for a page without one.
    void MergePlanMenu();
    void YieldShortcutsToChild();
    void UpdateFileActions();
    // Opens the side page or brings it forward.
    void OpenSidePage(const SidePage& page);
    void OpenSidePageOf(const char* target);
    void HideMissingPageOpeners();
    // The child windows, last opened first.
    QList<QWidget*> ChildForms() const;
    // Asks every plan window whether it may go; false calls the quit off.
    bool EveryPlanAgreesToQuit();
    void TranslateChildren();
    void ApplyChildColors();
    void ShowWebPage(const QUrl& url);
    // A page of the maker's web site in the current language.
    void ShowMakerPage(const QString& path);
    void ShowHelpPage(const QString& page);
    void ShowHelpPaneAt(const QString& page);

    TFormSplat* m_splat;
    bool m_shown = false;
    // While the start screen waits for the user's answer.
    bool m_waitForStart = false;
    QStringList m_pendingFiles;
    // The plan window menu now in the menu bar; gone with its window.
    QPointer<QAction> m_planMenu;
    cIdleHook* m_idle = nullptr;
};

// The main window while it exists.
extern TVLMMain* VLMMain;
