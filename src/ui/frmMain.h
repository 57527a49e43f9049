#pragma once
// The main window: an MDI frame whose child windows are reached through a
// tab strip, with the menus built from one table of actions, the language
// menu, the notice shown while the crane database is read-only, and the
// receiving side of the hand-over from a second program instance.
// Plan windows do not exist yet: the plan files it is asked to open wait in
// PendingFiles() until they do.
#include "platform/TImageList.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QStringList>

#include <vector>

class QAction;
class QLabel;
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

    void OpenPlanFile(const QString& path);
    // A path handed over by a second instance: an existing ".plan" file
    // waits for its window, an existing ".kran" file is imported; anything
    // else is ignored.
    void WMCopyData(const QString& path);
    // What a second instance started without files asks for.
    void BringToFront();
    QStringList PendingFiles() const { return m_pendingFiles; }

    // Child windows and their tab pages share a tag.
    int AddChildForm(QWidget* form);
    void ActivatePageOfForm(int tag);
    void ClosePageOfForm(int tag);
    QWidget* ChildFormOf(int tag) const;
    // The crane database line of the status bar, after it was (re)opened.
    void ShowDatabase();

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
    QAction* actFileClose;
    QAction* actFileCraneImport;
    QAction* actOptions;
    QAction* actLanguageEdit;
    QAction* actHelpPane;
    QMdiArea* MDIArea;
    QWidget* pnlDBReadOnly;
    QLabel* lblDBReadOnly;
    QLabel* lblDatabase;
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

    TFormSplat* m_splat;
    bool m_shown = false;
    int m_nextTag = 1;
    QStringList m_pendingFiles;
};

// The main window while it exists.
extern TVLMMain* VLMMain;
