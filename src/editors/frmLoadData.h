#pragma once
// The load chart editor window: the chart header, the page of the boom
// kind and the six grids of one chart. ChartEditorModel loads the chart and
// holds the grids as tables of cell texts; the window shows them.
#include "editors/ChartEditorModel.h"

#include <QDialog>
#include <QMap>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableView;
class QToolBar;
class QWidget;

class TFormLoadData : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLoadData(QWidget* owner = nullptr);
    ~TFormLoadData() override;

    void ApplyColors();
    void Translate();
    void ClearGrids();
    void InvalidateGrids();
    bool IsRadiusReachable(int boomType, double radius, double length) const;
    // Loads the chart and shows it; false when it has no row. Messages of
    // the load are shown as errors.
    bool LoadChart(int id);
    // A new boom type turns the page; a header change shows what the
    // value needs (angle edits, variable counterweight grids). Both mark
    // the chart changed.
    void cbBoomTypeChange();
    void cbWorkingAreaChange(QObject* sender);

    velmarond::ChartEditorModel& Model() { return *m_model; }

    QToolBar* ToolBarMain;
    QLabel* lbID;
    QComboBox* cbBoomType;
    QComboBox* cbAddOn;
    QComboBox* cbOperationMode;
    QComboBox* cbCounterweight;
    QComboBox* cboCentralCounterweight;
    QComboBox* cbSuspendCounterweight;
    QComboBox* cbWorkingArea;
    QComboBox* cbOutriggerbase;
    QComboBox* cbTippingLoad;
    QComboBox* cbbOutriggerLoadUnit;
    QLineEdit* edtAddOnAngle;
    QLineEdit* edtWorkingAngleRear;
    QLineEdit* edtWorkingAngleFront;
    QLabel* lblWorkingAngleRear;
    QLabel* lblWorkingAngleFront;
    QStackedWidget* nbTypen;
    QWidget* pnlChartContent;
    QWidget* pnlCW_SCW;
    QTableView* sgBoomLength;
    QTableView* sgLoadTable;
    QTableView* sgPressureTable;
    QTableView* sgCW;
    QTableView* sgSCW;
    QTableView* sgTelescop;

private:
    void BuildHeader(QWidget* panel);
    void BuildPages();
    void BuildGrids();
    void ShowModel();
    void ReadForm();
    QLabel* Label(QWidget* parent, const char* name, const QString& key, bool colon);

    std::unique_ptr<velmarond::ChartEditorModel> m_model;
    QMap<QString, QLineEdit*> m_pageEdits;
    QMap<QString, QListWidget*> m_pageLists;
    QList<QPair<QLabel*, QString>> m_fieldLabels;
    QList<QPair<QWidget*, QString>> m_titles;
};
