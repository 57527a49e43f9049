#pragma once
// The crane selection dialog: one crane model or fleet entry picked from the
// crane tree and list (with the search field and the picture strip of the
// catalogue), or found by the load search - the cranes whose load charts
// lift a weight at a radius. One instance serves the whole run: the main
// window makes it, the start-up initialises it again once the crane database
// is open, and every caller shows it and reads Tag and FleetID afterwards.
#include "db/CraneList.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class QTreeWidget;
class QWidget;

namespace velmarond {
class CraneBrowser;
class CranePictureStrip;
}

class TFormObjectSelect : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kSearchPanelHeight = 70;

    explicit TFormObjectSelect(QWidget* owner = nullptr);
    ~TFormObjectSelect() override;

    // The dialog of the run; without one (no main window) one is made as a
    // child of fallbackOwner's window.
    static TFormObjectSelect& Instance(QWidget* fallbackOwner);
    // The dialog of the run; null when none was made yet.
    static TFormObjectSelect* Current();

    // Shows the dialog modally; Tag afterwards (-1: nothing chosen).
    int Execute();
    // In place of the user: gets the dialog as shown and returns whether the
    // selected row is chosen (else the dialog is cancelled). An empty handler
    // goes back to the user. Returns the old one.
    using Handler = std::function<bool(TFormObjectSelect& dialog)>;
    static Handler SetHandler(Handler handler);

    // Texts, column headers and the crane tree anew.
    void Initialize();
    void ApplyColors();
    void FillList(const velmarond::CraneNodeData& node);

    void FormShow();
    void tvOverviewClick();
    void lvCranesChange();
    void actSelectExecute();
    void actCancelExecute();
    void actRefreshExecute();
    void actSearchExecute();
    void btnSearchClick();
    void actHelpExecute();
    void actOpenPictureFolderExecute();
    void edtWeightChange();

    // The chosen crane (kran.id) and fleet entry (fuhrpark.id); -1 for none.
    int Tag = -1;
    int FleetID = -1;

    QToolBar* ToolBarMain;
    QToolBar* ToolBar1;
    QAction* actSelect;
    QAction* actCancel;
    QAction* actRefresh;
    QAction* actSearch;
    QAction* actHelp;
    QAction* actOpenPictureFolder;
    QTreeWidget* tvOverview;
    QTreeWidget* lvCranes;
    QLabel* lblSearch2;
    QLineEdit* bedtSearch;
    QWidget* pnlSearch;
    QWidget* pnlSearchTitle;
    QLabel* lblSerach;
    QLabel* lblWeight;
    QLineEdit* edtWeight;
    QLabel* lbl_t;
    QLabel* lblRadius;
    QLineEdit* edtRadius;
    QLabel* lbl_m;
    QRadioButton* rbAll;
    QRadioButton* rbOnlyFavorites;
    QPushButton* btnSearch;
    QProgressBar* pb1;
    velmarond::CranePictureStrip* ivImages;

protected:
    void done(int result) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    void BuildSearchPanel();
    void BuildLayout();
    void Connect();
    void ShowSearchPanel(bool shown);
    void KeepOnScreen();
    void DockHelp();

    velmarond::CraneBrowser* m_browser;  // a child of the dialog
};
