#pragma once
// The welcome page: the start page of the program, a child window of the
// main window with its own tab. It offers the first steps (new plan, open
// plan, project assistant), the recently saved plans to search, sort and
// open, a news strip from the maker's server and, when the update check
// that each page starts finds a newer version, the notice with the button
// that starts the updater. Its menu joins the main window's menu bar while
// it is the active page.
#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class RecentFileList;
class TNewsBrowser;
class cCheckUpdateThread;
class ProjectFolderTab;
class cNewsLoader;

class TFormWelcome : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTag = -4;

    explicit TFormWelcome(QWidget* owner = nullptr);
    // Stores the view settings and lets a running update check go on without the page.
    ~TFormWelcome() override;

    void Translate();
    void ApplyColors();
    // Fetches the news page into the strip.
    void LoadNews();
    // Commands of "action::" links that begin with "welcome.".
    void ExecuteAction(const QString& command);
    // What joins the main window's menu bar while the page is active.
    QMenu* MergedMenu() const { return mnuWelcome; }

    // The recent plans again from the list, with the search text; shown in
    // the list's own order.
    void FillRecentList();
    void lvLastOpenFilesDblClick();
    void lvLastOpenFilesColumnClick(int column);
    void sbCancelSearchClick();
    void edtSearchChange();
    void popOpenFileExplorerClick();
    // The project folder tab shown: it reads its folder when its list is empty.
    void pcWelcomeChange();
    void PopupMenuLastOpenFilesPopup();
    void popDeleteNotExistsFilesClick();
    void popLastFilesAutomaticColumnSizeClick();
    // The widths of the eight columns from the list's width, while automatic.
    void FormResize();
    // A link clicked in the news strip.
    void WebBrowserInfoBeforeNavigate2(const QUrl& url);
    void WebBrowserInfoDocumentComplete(const QByteArray& html);
    void WebBrowserInfoNavigateError();
    void UpdateThreadTerminate(bool found, const QString& version, bool beta);
    void btnStartUpdateClick();
    void actCloseExecute();
    void actHelpExecute();
    void actOpenAssistantExecute();
    void mnuWelcomeClick();

    int SortColumn = 1;
    bool SortAscending = true;
    // The running update check; null when none is pending.
    QPointer<cCheckUpdateThread> UpdateThread;

    QWidget* pnlMain;
    QLabel* lblWelcome;
    QLabel* lblWhatTo;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* sbAssistant;
    QToolBar* ToolBarMain;
    QTabWidget* pcWelcome;
    QWidget* tsLastEditPlannerFiles;
    QWidget* pnlSearch;
    QLabel* lblSearch;
    QLineEdit* edtSearch;
    QToolButton* sbCancelSearch;
    QTreeWidget* lvLastOpenFiles;
    ProjectFolderTab* tsProjectFolder;
    QWidget* pnlWebInfo;
    TNewsBrowser* WebBrowserInfo;
    QFrame* pnlUpdate;
    QLabel* lblVersionText;
    QLabel* lblVersion;
    QLabel* lblBeta;
    QPushButton* btnStartUpdate;
    QMenu* PopupMenuLastOpenFiles;
    QAction* popOpenLast;
    QAction* popOpenFileExplorer;
    QAction* popLastFilesAutomaticColumnSize;
    QAction* popDeleteNotExistsFiles;
    QAction* actClose;
    QAction* actHelp;
    QAction* actOpenAssistant;
    QMenu* mnuWelcome;
    cNewsLoader* NewsLoader;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildHeading();
    void BuildRecentTab();
    void BuildNewsStrip();
    void BuildMenus();
    void RestoreColumns();
    void StoreColumns() const;
    void StartUpdateCheck();
    void SortRecentList();
    QString SelectedPath() const;

    RecentFileList* m_recentList = nullptr;  // owned by lvLastOpenFiles
    bool m_shown = false;
};
