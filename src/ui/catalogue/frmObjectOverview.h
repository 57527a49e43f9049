#pragma once
// The crane catalogue: a side page of the main window with the crane tree
// (all cranes, the fleet with its folders, the manufacturers), the list of
// the selected node's cranes with its search field, the picture strip of the
// selected crane and the crane commands - new, edit, delete, export, import.
// Its menu joins the main window's menu bar while the page is in front.
#include "db/CraneList.h"
#include "ui/catalogue/ICatalogueFleetHost.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmarond {
class CatalogueFleetCommands;
class CraneBrowser;
class CranePictureStrip;
class ICraneRecordOpener;
}

class TFormObjectOverview : public QWidget, public velmarond::ICatalogueFleetHost
{
    Q_OBJECT
public:
    explicit TFormObjectOverview(QWidget* owner = nullptr);
    ~TFormObjectOverview() override;

    // Where New and Edit lead; the program's own editors unless a test gives
    // others. The opener is not owned; null goes back to the own editors.
    void SetRecordOpener(velmarond::ICraneRecordOpener* opener);

    void Translate();
    void ApplyColors();
    // Commands of "action::" links that begin with "objectoverview.".
    void ExecuteAction(const QString& command);
    // The page's menu, which the main window shows in its menu bar.
    QMenu* MergedMenu() const { return mnuCraneOverview; }

    // The list of that node filtered by the search text, and its count.
    void FillList(const velmarond::CraneNodeData& node);
    void FillListAll();

    void tvOverviewClick();
    void lvCranesChange();
    void lvCranesDblClick();
    void bedtSearchKeyUp();
    void actCloseExecute();
    void actNewExecute();
    void actEditExecute();
    void actDeleteExecute();
    void actExportExecute();
    void actImportExecute();
    void actRefreshExecute();
    void actHelpExecute();
    void actOpenPictureFolderExecute();

    // ICatalogueFleetHost
    QWidget* PageWidget() override { return this; }
    QTreeWidget* CraneTree() override { return tvOverview; }
    QTreeWidget* CraneList() override { return lvCranes; }
    cSqliteDB& Database() override;
    QString SearchText() const override;
    void RefillTree() override;
    void RefillList() override;
    void ShowPageHelp() override;

    QMenu* mnuCraneOverview;
    QToolBar* ToolBarMain;
    QToolBar* ToolBar1;
    QAction* actClose;
    QAction* actNew;
    QAction* actEdit;
    QAction* actDelete;
    QAction* actExport;
    QAction* actImport;
    QAction* actHelp;
    QAction* actRefresh;
    QAction* actOpenPictureFolder;
    QTreeWidget* tvOverview;
    QTreeWidget* lvCranes;
    QLabel* lblSearch;
    QLineEdit* bedtSearch;
    velmarond::CranePictureStrip* ivImages;
    QLabel* lblObjectsCount;
    // The fleet commands: their actions sit in this page's menu and tool bar.
    velmarond::CatalogueFleetCommands* FleetCommands;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    void BuildMenu();
    void BuildLayout();
    void Connect();
    void ApplyReadOnly();
    void ShowCount();
    void SelectRow(const QString& craneId, const QString& fleetId);

    velmarond::CraneBrowser* m_browser;  // a child of the form
    std::unique_ptr<velmarond::ICraneRecordOpener> m_ownOpener;
    velmarond::ICraneRecordOpener* m_opener = nullptr;
};
