#pragma once
// The load charts of one crane for choice, narrowed by nine filter choices
// above the list. The rows, the filter values and the query live in
// ChartSelection; this window shows them and passes the clicks on.
#include "editors/ChartSelection.h"
#include "planner/ILoadChartTableDialog.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

class TFormSelectLoadTable : public QDialog, public velmarond::ILoadChartTableDialog
{
    Q_OBJECT
public:
    explicit TFormSelectLoadTable(QWidget* owner = nullptr);
    // Lets the help pane float again.
    ~TFormSelectLoadTable() override;

    void SetPreselectedId(int chartId) override { m_selection->SetPreselectId(chartId); }
    void SetCraneId(int craneId) override;
    void ShowModal() override { exec(); }
    int GetSelectedId() const override { return m_selectedId; }

    void RefreshLoadList();
    void ResetFilters();
    void ApplyColors();
    void Translate();

    void tbSelectClick();
    void tbCancelClick();
    void tbHelpClick();
    void lvLoadColumnClick(int column);

    const velmarond::ChartSelection& Selection() const { return *m_selection; }

    QToolBar* ToolBarMain;
    QToolButton* tbSelect;
    QToolButton* tbCancel;
    QToolButton* tbHelp;
    QLabel* pnlFilter;
    std::array<QComboBox*, velmarond::ChartSelection::FilterCount> filters{};
    QTreeWidget* lvLoad;
    QStatusBar* StatusBar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillCombos();
    void ShowRows();

    std::unique_ptr<velmarond::ChartSelection> m_selection;
    int m_selectedId = -1;
    bool m_filling = false;
};
