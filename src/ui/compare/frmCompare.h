#pragma once
// The crane comparison page: the compared cranes column by column in a
// grouped list (their records, then the largest load at every radius), one
// line per crane in a chart of load over radius, both filtered by boom
// type, printed and copied. A child window of the main window with a tab of
// its own. The cache and the figures are db/CompareCache.h; this window
// only shows them.
#include "db/CompareCache.h"

#include <QWidget>

#include <functional>

class QAction;
class QChart;
class QChartView;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPrinter;
class QRadioButton;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFormCompare : public QWidget
{
    Q_OBJECT
public:
    using TKranData = CompareCache::TKranData;

    explicit TFormCompare(QWidget* owner = nullptr);
    ~TFormCompare() override;

    void Translate();
    void ApplyColors();
    // Rebuilds list and chart from the compared cranes and the filter.
    void FillResults();
    // Commands of "action::" links that begin with "compare.".
    void ExecuteAction(const QString& command);
    // The page's menu, shown in the main window's menu bar.
    QMenu* MergedMenu() const { return mnuCompare; }

    // The crane database id of the crane to add, -1 for none: asks the
    // user in the crane chooser.
    int ChooseCrane();
    // In place of the chooser (tests, scripted runs); an empty one goes back
    // to the user. Returns the old one.
    using CraneChooser = std::function<int(QWidget* parent)>;
    static CraneChooser SetCraneChooser(CraneChooser chooser);

    const std::vector<TKranData>& KranList() const { return m_cache.KranList(); }
    CompareCache& Cache() { return m_cache; }
    const CompareResults& Results() const { return m_results; }
    bool ChartMaximized() const;
    bool ListMaximized() const;

    void actCloseExecute();
    void actAddExecute();
    void actRemoveExecute();
    void actPrintListExecute();
    void actPrintChartExecute();
    void actChartCopyToClipboardExecute();
    void actHelpExecute();
    void tbChartMinMaxClick();
    void tbListMinMaxClick();
    void rbBoomTypeAllClick();
    void chklBoomTypesClick();

    // The chart drawn into the rectangle of a printer page below its title.
    static QRect ChartPrintRect(QSize picture, QSize page);

    QMenuBar* MainMenu1;
    QMenu* mnuCompare;
    QWidget* pnlToolbarTop;
    QToolBar* ToolBarMain;
    QToolBar* ToolBar4;
    QToolButton* tbListMinMax;
    QWidget* Panel1;
    QLabel* lblTitle;
    QRadioButton* rbBoomTypeAll;
    QRadioButton* rbBoomTypeSelected;
    QListWidget* chklBoomTypes;
    QSplitter* Splitter1;
    QTreeWidget* lv;
    QWidget* pnlChart;
    QWidget* pnlToolChart;
    QToolBar* ToolBar1;
    QToolBar* ToolBar3;
    QToolButton* tbChartMinMax;
    QChartView* Chart;
    QFrame* pnlWait;
    QLabel* pnlPleaseWait;
    QLabel* lblAnalyzing;
    QAction* actClose;
    QAction* actAdd;
    QAction* actRemove;
    QAction* actPrintList;
    QAction* actPrintChart;
    QAction* actHelp;
    QAction* actChartCopyToClipboard;
    QAction* tbClose2;
    QAction* tbAdd2;
    QAction* tbHelp2;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    void BuildMenu();
    QWidget* BuildTopBar();
    QWidget* BuildBoomTypePanel();
    QWidget* BuildChartPanel();
    void BuildWaitPanel();
    void OpenCache();
    void FillBoomTypes();
    CompareFilter Filter() const;
    QTreeWidgetItem* AddGroup(int group, const QString& caption);
    void FillList();
    void FillChart();
    void SetChartMaximized(bool maximized);
    bool PrintChart(QPrinter& printer);
    QString PrintTitle() const;

    CompareCache m_cache;
    CompareResults m_results;
    int ChartPanelHeight = 0;
    bool m_filling = false;
};
