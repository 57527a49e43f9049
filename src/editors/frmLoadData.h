#pragma once
// The load chart editor window: the chart header, the page of the boom
// kind and the six grids of one chart. ChartEditorModel loads the chart and
// holds the grids as tables of cell texts; the window shows them.
#include "editors/ChartEditorModel.h"
#include "editors/ChartGridCommands.h"
#include "editors/ChartSaver.h"
#include "editors/IObjectEditDialogs.h"
#include "editors/widgets/WidgetFormFields.h"

#include <QDialog>
#include <QMap>
#include <QPoint>

#include <memory>

class QAction;
class QGridLayout;
class QPushButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableView;
class QToolBar;
class QTreeWidget;
class QWidget;

class TFormLoadData : public QDialog, public velmarond::WidgetFormFields<velmarond::IChartEditor>
{
    Q_OBJECT
public:
    explicit TFormLoadData(QWidget* owner = nullptr);
    ~TFormLoadData() override;

    // IChartEditor: the crane record editor opens charts through it.
    Role FormRole() const override { return Role::ChartEditor; }
    // The setters also hand the values to the chart model: the outrigger
    // bases and operation modes the opener offers, its chart position.
    void SetFieldText(const QString& name, const QString& text) override;
    void SetFieldItemIndex(const QString& name, int index) override;
    void SetFieldItems(const QString& name, const QStringList& items) override;
    int ShowModal() override;
    void SetBoomSlewingPoint(double rotationCenterToBoomSlewingPoint, double heightBoomSlewingPoint) override;
    void SetObjectEdit(velmarond::IEditableFormFields* objectEdit, cKran* crane) override;
    // The range dialog of the free-movement commands.
    void SetFreeMovementDialogs(velmarond::FormDialogFactory dialogs) { m_freeMovementDialogs = std::move(dialogs); }

    // Before the chart goes (closing, stepping): with unsaved changes asks
    // whether to save them (Yes, No, Cancel) and saves on Yes. True when the
    // chart may go: nothing unsaved, saved, or No.
    bool AskSaveChanges();
    // Saves after listing what is missing; a failed write is reported and
    // the chart stays changed.
    void tbSaveClick();
    // Lists loads that rise with the radius (after dropping empty rows), or
    // says that there is none.
    void btnCheckClick();
    void tbHelpClick();
    // The previous or next chart of the opener's list.
    void StepChart(int step);
    // The grid commands of the pop-up menus; the pastes take the clipboard.
    void popSpalteeinfuegenClick();
    void Spaltelschen1Click();
    void Zeileeinfgem1Click();
    void Zeilelschen1Click();
    void popDeleteEmptyRowsClick();
    void popInsertToChartClick();
    void popInsertToPressureClick();
    void popMenuTeleAddClick();
    void PopMenuBoomLengthInsertClick();
    void btnClearCharInImportClick();
    // The angle lists of the pages: add or delete through the list's name.
    void AddAngleListEntry(const QString& list);
    void DeleteAngleListEntry(const QString& list);
    void FreeMovementCommand(velmarond::ChartEditorModel::FreeMovementCommand command);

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
    QLabel* lblTablePos;
    QLabel* lblTableMax;
    QAction* tbSave;
    QAction* btnCheck;
    QAction* tbHelp;
    QAction* btTablePreviews;
    QAction* tbTableNext;
    QWidget* pnlAdminDelete;
    QLineEdit* edtClearChar;
    QTreeWidget* lvBoomFreeMovement = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch translates the dialog again.
    void changeEvent(QEvent* event) override;
    QWidget* FieldForm() const override { return const_cast<TFormLoadData*>(this); }

private:
    void BuildToolBar();
    void BuildGridCommands();
    void BuildFreeMovementPage(QWidget* page, QGridLayout* grid);
    void BuildAngleList(QWidget* page, QGridLayout* grid, const QString& name, int column);
    void done(int result) override;
    void ConnectGrids();
    void ConnectKeyFilters();
    void SyncSelection(QTableView* source, int column, int row);
    void ShowGrids();
    void RefillFreeMovementList();
    // The top left cell of the grid's selection (or its current cell);
    // -1 where there is none. The pastes start at 0 then.
    QPoint Anchor(const QTableView* grid) const;
    QPoint PasteAnchor(const QTableView* grid) const;
    static QString ClipboardText();
    void Changed();
    void BuildHeader(QWidget* panel);
    void BuildPages();
    void BuildGrids();
    void ShowModel();
    void ReadForm();
    QLabel* Label(QWidget* parent, const char* name, const QString& key, bool colon);

    std::unique_ptr<velmarond::ChartEditorModel> m_model;
    velmarond::ChartGridCommands m_commands;
    velmarond::ChartSaver m_saver;
    velmarond::IEditableFormFields* m_objectEdit = nullptr;
    velmarond::FormDialogFactory m_freeMovementDialogs;
    QWidget* pnlVarCW = nullptr;
    QWidget* pnlVarSCW = nullptr;
    QMap<QString, QLineEdit*> m_pageEdits;
    QMap<QString, QListWidget*> m_pageLists;
    QList<QPair<QLabel*, QString>> m_fieldLabels;
    QList<QPair<QWidget*, QString>> m_titles;
    QList<QPair<QPushButton*, QString>> m_buttonTexts;
    QList<QPair<QAction*, QString>> m_menuTexts;
};

// The program's one chart editor, made at start-up with the main window.
extern TFormLoadData* FormLoadData;
