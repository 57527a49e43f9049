#pragma once
// The extras page: the program's own HTML pages of the extras folder, one
// folder per language, shown in a child window of the main window with a
// tab of its own. Web links open in the user's browser; links to pages of
// the folder are shown here; the pages run no program commands.
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QUrl;
class TPageBrowser;

class TFormExtras : public QWidget
{
    Q_OBJECT
public:
    explicit TFormExtras(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();
    // Commands of "action::" links that begin with "extras.".
    void ExecuteAction(const QString& command);
    // The page's menu, shown in the main window's menu bar.
    QMenu* MergedMenu() const { return mnuExtras; }

    // The extras folder of the current language, ending with "/".
    QString PageFolder() const;
    // Shows a page of that folder by its file name; a name that is no plain
    // file name of the folder (a separator, "..", an absolute path) shows
    // nothing, beeps and returns false.
    bool OpenPage(const QString& page);
    // What a click on the link does (also for tests).
    void FollowLink(const QUrl& link);

    void actCloseExecute();
    void actHelpExecute();

    QMenuBar* MainMenu1;
    QMenu* mnuExtras;
    QToolBar* ToolBarMain;
    QAction* actClose;
    QAction* actHelp;
    TPageBrowser* WebBrowser;

protected:
    void changeEvent(QEvent* event) override;
};
