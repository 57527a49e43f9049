#pragma once
// The main window: an MDI frame whose child windows are reached through a
// tab strip, with the menus built from one table of actions, the language
// menu, the notice shown while the crane database is read-only, and the
// receiving side of the hand-over from a second program instance, and the
// plan windows: opened from files, created new, saved. Plan files it is
// asked to open while the start screen shows wait in PendingFiles() until
// the user accepted.
#include "platform/TImageList.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <vector>

class QAction;
class QLabel;
class TFormPlaner;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class TFormSplat;

class TVLMMain : public QMainWindow
{
    Q_OBJECT
public:
    // splat: the start screen that this window completes (fills its language
    // buttons, translates it, enables it when shown); none after start-up.
    explicit TVLMMain(TFormSplat* splat = nullptr, QWidget* parent = nullptr);
    ~TVLMMain() override;

    // One entry of the action table: the field it fills, its object name,
    // language key, icon of ImageList16x16Main (-1 none), shortcut, handler
    // and menu.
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

    // Child windows and their tab pages share a tag: plan windows the
    // number they were given, other pages the next negative one (tag 0).
    // The page is shown at once unless show is false.
    int AddChildForm(QWidget* form, int tag = 0, bool show = true);
    void ActivatePageOfForm(int tag);
    void ClosePageOfForm(int tag);
    QWidget* ChildFormOf(int tag) const;
    // The crane database line of the status bar, after it was (re)opened.
    void ShowDatabase();

    // The plan window of the active tab; null when another page is active.
    TFormPlaner* ActivePlanWindow() const;
    // Every plan window, in the order they were opened.
    QList<TFormPlaner*> PlanWindows() const;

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
    void actFileCloseExecute();
    // Imports the crane exchange files the user chooses.
    void actFileCraneImportExecute();
    void actOptionsExecute();
    void actLanguageEditExecute();
    void actHelpPaneExecute();

    QMenu* mnuFile;
    QMenu* mnuLanguage;
    QMenu* mnuExtras;
    QMenu* mnuHelp;
    QAction* actFileNew;
    QAction* actFileAssistant;
    QAction* actFileOpen;
    QAction* actFileSave;
    QAction* actFileSaveAs;
    QAction* actFileClose;
    QAction* actFileCraneImport;
    QAction* actOptions;
    QAction* actLanguageEdit;
    QAction* actHelpPane;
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
    QLabel* ImageLogo;
    TImageList ImageList16x16Main{QSize(16, 16)};
    TImageList ImageList32x16{QSize(32, 16)};
    TImageList ImageList16x16Source{QSize(16, 16)};

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The child windows are asked first; one that stays open keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildActions();
    void FillLanguageMenu();
    void FillStartScreen();
    QMdiSubWindow* SubWindowOf(int tag) const;
    void BuildPlannerCoord();
    void OpenPendingFiles();
    // A plan window numbered PageCounter with that caption, not shown yet.
    TFormPlaner* NewPlanWindow(const QString& caption);
    void ShowPlanWindow(TFormPlaner* form);
    void ActiveChildChanged();
    // The active plan window's own menu in the menu bar, after File; none
    // while no plan window is active.
    void MergePlanMenu();
    void UpdateFileActions();

    TFormSplat* m_splat;
    bool m_shown = false;
    // While the start screen waits for the user's answer.
    bool m_waitForStart = false;
    int m_nextSideTag = -1;
    QStringList m_pendingFiles;
    // The plan window menu now in the menu bar; gone with its window.
    QPointer<QAction> m_planMenu;
};

// The main window while it exists.
extern TVLMMain* VLMMain;
