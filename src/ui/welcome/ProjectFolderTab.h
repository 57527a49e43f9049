#pragma once
// The project folder tab of the welcome page: the plans of the folder plans
// were last saved to or opened from (else the folder where plans are saved
// by default), to filter by name, to show as large icons, a
// list or a report, with the project data of the selected plan in the info
// panel below, to open, to delete after asking, and the folder itself to
// open in the file manager or to set in the options.
//
// The folder is scanned only when the user refreshes, when the tab is shown
// while its list is empty, after a deletion and after the folder changed;
// the search field only picks among the plans scanned. A folder that is not
// there is said so in place of the list.
#include "app/ProjectFolderFiles.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class ProjectFolderListView;

class ProjectFolderTab : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectFolderTab(QWidget* parent);

    void Translate();
    void ApplyColors();
    // 0 large icons, 2 list, 3 report; any other value gives the list.
    int ViewStyle() const;
    void SetViewStyle(int style);
    // The tab became the active page: a refresh when its list is empty.
    void ShownAsTab();

    // Lists the folder of the options again into ProjectFiles.
    void ScanProjectFolder();
    // The scanned plans whose name holds the filter, into the list.
    void FillProjectList(const QString& filter);

    // Handlers.
    void tbRefreshProjectListClick();
    void tbReportClick(QAction* sender);
    void lvProjectFolderChange();
    void lvProjectFolderDblClick();
    void tbDeletePlannerFileClick();
    void lvProjectFolderKeyUp(int key);
    void PopupMenuProjectFolderPopup();
    void sbCancelSearch2Click();
    void edtSearch2KeyUp(int key);
    void edtSearch2Change();
    void lblFolderClick();
    void lblFolderMouseEnter();
    void lblFolderMouseLeave();
    void actOpenProjectFolderExecute();
    void actSetupProjectFolderExecute();

    // The folder now shown, as the options give it.
    QString Folder() const { return m_folder; }
    const ProjectFolderFiles& ProjectFiles() const { return m_files; }

    QLabel* lblFolderCaption;
    QLabel* lblFolder;
    QToolBar* ToolBar10;
    QAction* tbOpenPlanner;
    QAction* tbDeletePlannerFile;
    QAction* tbRefreshProjectList;
    QAction* tbSetProjectFolder;
    QAction* tbList;
    QAction* tbBigIcons;
    QAction* tbReport;
    ProjectFolderListView* lvProjectFolder;
    QLabel* lblFolderMissing;
    QWidget* Panel1;
    QLabel* lblSearch2;
    QLineEdit* edtSearch2;
    QToolButton* sbCancelSearch2;
    QWidget* Panel3;
    QLabel* Image1;
    QLabel* pnlFileInfo;
    QLabel* lblInfoProjectNumber;
    QLabel* lblProjectNumber;
    QLabel* lblInfoProject;
    QLabel* lblProject;
    QLabel* lblInfoOrderer;
    QLabel* lblOrderer;
    QLabel* lblInfoContactPerson;
    QLabel* lblContactPerson;
    QLabel* lblInfoStreet;
    QLabel* lblStreet;
    QLabel* lblInfoTown;
    QLabel* lblTown;
    QLabel* lblInfoTelephone;
    QLabel* lblTelephone;
    QMenu* PopupMenuProjectFolder;
    QAction* popOpen;
    QAction* popDelete;
    QAction* popRefreshlist;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar();
    void BuildSearch();
    void BuildInfoPanel();
    void BuildPopup();
    void ShowFolder(const QString& folder);
    void ShowFolderFound();
    void ClearInfo();
    QString PathOf(const QString& fileName) const;
    QString SelectedPath() const;

    ProjectFolderFiles m_files;
    QString m_folder;
};
