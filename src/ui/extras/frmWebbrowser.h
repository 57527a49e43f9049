#pragma once
// The web browser page: a child window of the main window with a tab of its
// own. It shows the program's own pages; a web address typed, chosen from
// the address list or followed on a page opens in the user's web browser
// and stays in the address list. "action::" links run only while the page
// shows a local file of the program's data folder. Back and forward go
// through the pages shown here; an address typed replaces the page in that
// history instead of adding to it. Pages load at once, so there is never
// anything to stop.
#include "app/cBrowserHistory.h"
#include "app/cLogoAnimation.h"
#include "platform/TImageList.h"

#include <QWidget>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QPrinter;
class QTimer;
class QToolBar;
class QToolButton;
class QUrl;
class TPageBrowser;

class TFormWebbrowser : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* kClipboardError = "Failed to copy image to clipboard!";

    explicit TFormWebbrowser(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();
    // Commands of "action::" links that begin with "webbrowser.".
    void ExecuteAction(const QString& command);
    // The page's menu, shown in the main window's menu bar.
    QMenu* MergedMenu() const { return mnuBrowser; }
    // The address goes into the address list's field and is opened.
    void Navigate(const QString& address);
    // The page this browser starts at: browser.htm of the extras folder of
    // the current language.
    QString HomePage() const;
    // What a click on a link of the shown page does (also for tests).
    void FollowLink(const QUrl& link);
    // Prints the shown page (what the print preview shows).
    void PrintPage(QPrinter* printer);
    bool LogoRising() const { return m_logo.Rising(); }
    int LogoFrame() const { return m_logo.Frame(); }

    void actCloseExecute();
    void actPrintExecute();
    void actHomeExecute();
    void actOpenExecute();
    void actRefreshExecute();
    void actVelmarondExecute();
    void actHelpExecute();
    void actBackExecute();
    void actForwardExecute();
    void actScreenshotExecute();
    void Timer1Timer();

    QWidget* Panel10;
    QComboBox* cboWeb;
    QToolBar* ToolBarMain;
    QToolBar* ToolBar20;
    QToolBar* ToolBar10;
    QToolBar* ToolBar2;
    QToolButton* tbAniLogo;
    TPageBrowser* WebBrowser1;
    QTimer* Timer1;
    QMenuBar* MainMenu1;
    QMenu* mnuBrowser;
    QAction* actClose;
    QAction* actPrint;
    QAction* actHome;
    QAction* actOpen;
    QAction* actRefresh;
    QAction* actStop;
    QAction* actVelmarond;
    QAction* actHelp;
    QAction* actBack;
    QAction* actForward;
    QAction* actScreenshot;
    // The logo's frames, 70 x 20.
    TImageList ImageList70x20{QSize(70, 20)};

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void BuildMenu();
    void BuildToolBars();
    void FollowAddress(const QString& link);
    // Shows the history's current page and lets the address list and the
    // back and forward commands follow.
    void ShowCurrent();
    bool CopyScreenshot();

    cBrowserHistory m_history;
    cLogoAnimation m_logo;
};
