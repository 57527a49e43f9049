#pragma once
// The crane record editor: one record of the crane database's "kran" table
// with its geometry on the measurement pages, drawn in three views, and the
// lists of its load charts and hook blocks. The crane's parts fill and read
// the pages through the form's fields by control name; chart and hook
// commands write the database at once, the record itself waits for Save.
// The controls keep the record as last edited after the window closed: the
// opener reads them.
#include "crane/core/IFormDialog.h"
#include "crane/load/IHookDialog.h"
#include "editors/CraneRecordLists.h"
#include "editors/widgets/ObjectEditCaptions.h"
#include "platform/TColor.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TColorPanel;
class TKranView;
class cKran;

namespace velmarond {
class IObjectEditDialogs;
}

class TFormObjectEdit : public QDialog, public velmarond::IEditableFormFields
{
    Q_OBJECT
public:
    explicit TFormObjectEdit(QWidget* owner = nullptr);
    ~TFormObjectEdit() override;

    void Translate();
    void ApplyColors();

    // Every edit "0", no type chosen, then the record: false when there is
    // no "kran" row with that id.
    bool LoadCrane(int craneId);
    // The three views from the fields; selector -1 draws no dimension lines,
    // 0 none stressed, any other the Tag of the field being edited.
    void RefreshViews(int selector);
    // Whether the form holds a change of the record the database lacks: it
    // was marked changed and the record it would write differs from the one
    // it held after loading or saving. A key that changed nothing, and the
    // charts and hooks (written at once), are no such change.
    bool HasUnsavedChanges();
    // Before the editor closes: with unsaved changes asks whether to save
    // them (Yes, No, Cancel) and saves on Yes. True when it may close:
    // nothing unsaved, saved, or No.
    bool AskSaveChanges();
    void FillLoadChartList();
    void FillHookList();

    // IEditableFormFields: controls by name. A label gives its caption, a
    // combo box its shown text.
    Role FormRole() const override;
    QString FieldText(const QString& name) const override;
    int FieldItemIndex(const QString& name) const override;
    void SetFieldText(const QString& name, const QString& text) override;
    void SetFieldItemIndex(const QString& name, int index) override;
    QStringList FieldItems(const QString& name) const override;
    TColor FieldColor(const QString& name) const override;
    bool FieldChecked(const QString& name) const override;
    QList<QStringList> FieldRows(const QString& name) const override;
    QList<int> FieldSelectedRows(const QString& name) const override;
    void SetFieldItems(const QString& name, const QStringList& items) override;
    void SetFieldColor(const QString& name, TColor color) override;
    void SetFieldChecked(const QString& name, bool checked) override;
    void SetFieldRows(const QString& name, const QList<QStringList>& rows) override;
    void RunChangeHandler(const QString& name) override;

    // The dialogs the editor and its parts open: the program's own windows
    // unless others are set; null opens none. Others are not owned.
    void SetDialogs(velmarond::IObjectEditDialogs* dialogs) { m_dialogs = dialogs; }

    void tbCloseClick();
    void tbSaveClick();
    void cboManufacturerChange();
    void btnManufacturerEditClick();
    void btnCreateNewUUIDClick();
    void edtAxlesChange();
    void pnlChassisColorClick(TColorPanel* panel);
    void btnEditOutriggerbaseClick();
    void cboChassisTypeChange(QComboBox* sender);
    void cboBuildingSetCabStyleChange(QComboBox* sender);
    void cbbLuffingJibTypeChange();
    void cbbSelferectingMobileCranesChange();
    void sbUseCabTemplateClick();
    void edt0ChassisLengthChange();

    // The four part lists and their tool bars; a list without a selected
    // row only beeps at Edit, Delete and Copy.
    enum class PartList { Counterweight, Outrigger, Lattice, SuspendCounterweight };
    void PartListNew(PartList list);
    void PartListEdit(PartList list);
    void PartListDelete(PartList list);
    void PartListCopy(PartList list);
    void tbCounterweightNewClick() { PartListNew(PartList::Counterweight); }
    void tbCounterweightEditClick() { PartListEdit(PartList::Counterweight); }
    void tbCounterweightDeleteClick() { PartListDelete(PartList::Counterweight); }
    void tbCounterweightCopyClick() { PartListCopy(PartList::Counterweight); }
    void tbOutriggerNewClick() { PartListNew(PartList::Outrigger); }
    void tbOutriggerEditClick() { PartListEdit(PartList::Outrigger); }
    void tbOutriggerDeleteClick() { PartListDelete(PartList::Outrigger); }
    void tbOutriggerCopyClick() { PartListCopy(PartList::Outrigger); }
    void btnLCNewClick() { PartListNew(PartList::Lattice); }
    void btnLCEditClick() { PartListEdit(PartList::Lattice); }
    void btnLCDeleteClick() { PartListDelete(PartList::Lattice); }
    void btnLCCopyClick() { PartListCopy(PartList::Lattice); }
    void btnSCWNewClick() { PartListNew(PartList::SuspendCounterweight); }
    void btnSCWEditClick() { PartListEdit(PartList::SuspendCounterweight); }
    void btnSCWDeleteClick() { PartListDelete(PartList::SuspendCounterweight); }
    void btnSCWCopyClick() { PartListCopy(PartList::SuspendCounterweight); }
    void lvCounterweightClick();
    void lvOutriggerClick();
    static int lvCounterweightCompare(const QStringList& a, const QStringList& b);

    void SpinChassisTopClick() { StepAngle(lblAngleChassis, true); }
    void SpinChassisBottomClick() { StepAngle(lblAngleChassis, false); }
    void SpinSuperstructureTopClick() { StepAngle(lblAngleSuperstructure, true); }
    void SpinSuperstructureBottomClick() { StepAngle(lblAngleSuperstructure, false); }
    void lblAngleChassisClick() { ResetAngle(lblAngleChassis); }
    void lblAngleSuperstructureClick() { ResetAngle(lblAngleSuperstructure); }
    void kvFrontViewMouseWheel(int delta);
    void chkChainUseOutriggerbaseClick();
    void tbNewLoadDataClick();
    void tbEditLoadDataClick();
    void tbDeleteLoadDataClick();
    void lvLoadColumnClick(int column);
    void tbNewHookClick();
    void tbEditHookClick();
    void tbDeleteHookClick();
    void tbHookCopyClick();
    void lvHookColumnClick(int column);

    std::unique_ptr<cKran> Crane;
    bool DataChanged = false;
    bool Loading = false;
    velmarond::ListSort LoadSort;
    velmarond::ListSort HookSort;
    int ViewMargin = 60;

    QToolBar* ToolBarMain;
    QToolButton* tbClose;
    QToolButton* tbSave;

    QWidget* Panel6;
    QComboBox* cboManufacturer;
    QToolButton* btnManufacturerEdit;
    QLineEdit* edtTitle;
    QLabel* lblKranID;
    QPushButton* btnCreateNewUUID;
    QLineEdit* edtSerialNo;
    QComboBox* cboSourceType;
    QLineEdit* edtSource;
    QLineEdit* edtUUID;
    QLineEdit* edtLoadCapacity;
    QLineEdit* edtMaxMainBoomLength;
    QLineEdit* edtDataVersion;

    QTabWidget* pgKrandaten;
    QWidget* TabSheetView;
    QWidget* TabSheetMeasurements;
    QWidget* TabSheetCraneLoadData;
    QWidget* TabSheetHook;

    QComboBox* cboCraneType;
    QComboBox* cboChassisType;
    QComboBox* cboSuperstructureType;
    QComboBox* cboOutriggerBaseType;

    QLineEdit* edtRotationCenterFromBack;
    QLineEdit* edtHeightBoomSlewingPoint;
    QLineEdit* edtRotationCenterToBoomSlewingPoint;
    TColorPanel* pnlChassisColor;
    TColorPanel* pnlSuperstructureColor;
    QLabel* lblAngleChassis;
    QLabel* lblAngleSuperstructure;
    QWidget* SpinChassis;
    QWidget* SpinSuperstructure;
    TKranView* kvFrontView;
    TKranView* kvSideView;
    TKranView* kvTopView;

    QTabWidget* pcAbmessungen;
    QWidget* tsChassis;
    QWidget* tsSuperstructure;
    QWidget* tsOutrigger;
    QWidget* tsBoom;
    QStackedWidget* nbChassis;
    QStackedWidget* nbWheel;
    QStackedWidget* nbSuperstructure;
    QStackedWidget* nbOutrigger;
    QTabWidget* pgSuperstructureSet;
    QTabWidget* pgcBoom;
    QStackedWidget* nbLuffingJib;
    QStackedWidget* nbcbbSelferectingMobileCranes;
    QStackedWidget* nbBuildingSetBase;
    QStackedWidget* nbBuildingSetCab;
    QStackedWidget* nbBuildingSetSuspension;

    QLineEdit* edtOutriggerBase;
    QToolButton* btnEditOutriggerbase;
    QLineEdit* edtAxles;
    QTableWidget* stgAxles;
    QCheckBox* chkChainUseOutriggerbase;
    QComboBox* cboBuildingSetBaseStyle;
    QComboBox* cboBuildingSetCabStyle;
    QComboBox* cboSuspensionStyle;
    QComboBox* cboCapTemplate;
    QToolButton* sbUseCabTemplate;
    QWidget* pnlBasePos;
    QWidget* pnlCapPos;
    QWidget* pnlSuspensionPos;
    QComboBox* cbbLuffingJibType;
    QComboBox* cbbSelferectingMobileCranes;

    QToolBar* ToolBarCounterweight;
    QToolBar* ToolBarOutrigger;
    QToolBar* tlbLatticeCrane;
    QToolBar* tlbSuspendCW;
    QToolBar* ToolBarCraneLoadData;
    QToolBar* ToolBarHook;
    QToolButton* tbNewLoadData;
    QToolButton* tbEditLoadData;
    QToolButton* tbDeleteLoadData;
    QToolButton* tbNewHook;
    QToolButton* tbEditHook;
    QToolButton* tbDeleteHook;
    QToolButton* tbHookCopy;
    QTreeWidget* lvLoad;
    QTreeWidget* lvHook;
    QTreeWidget* lvCounterweight;
    QTreeWidget* lvOutrigger;
    QTreeWidget* lvOperatingmode;
    QTreeWidget* lvSuspendCounterweight;
    QLabel* lblBoomTypeCount;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch translates the editor again.
    void changeEvent(QEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildRecordPanel();
    QWidget* BuildViewPage();
    QWidget* BuildMeasurementsPage();
    QWidget* BuildListPage(QToolBar*& bar, QTreeWidget*& list, const char* listName);
    QLineEdit* AddRecordEdit(const char* name, int maxLength);
    void BuildTables();
    void FillSourceTypes();
    void FillManufacturers();
    QWidget* Field(const QString& name) const;
    int CraneId() const;
    void TranslateChartList();
    void ShowRows(QTreeWidget* list, const velmarond::ListRows& rows);
    // The id in the caption of the first selected row, -1 when it is no
    // integer; kNoSelection without a selected row.
    int SelectedRowId(const QTreeWidget* list) const;
    // The id of the selected row to act on, -1 for none; beeps without a
    // selected row.
    int ChosenRowId(const QTreeWidget* list) const;
    void SortList(QTreeWidget* list, velmarond::ListSort& sort, int column);
    void ShowChartCount();
    void ResetEdits();
    bool MeasurementsShown() const;
    QTreeWidget* PartListView(PartList list) const;
    // What a part list's commands do to the crane's records, and the refill.
    struct PartListOps
    {
        std::function<void(const velmarond::FormDialogFactory&)> add;
        std::function<void(unsigned, const velmarond::FormDialogFactory&)> edit;
        std::function<void(unsigned)> copy;
        std::function<void(unsigned)> remove;
        std::function<void()> refill;
        bool newChanges;  // whether New alone marks the record changed
    };
    PartListOps OpsOf(PartList list);
    // The record position of the selected row (-1 when its caption is no
    // number); false, after a beep, without a selected row.
    bool SelectedPosition(PartList list, unsigned& position) const;
    velmarond::FormDialogFactory PartDialogs() const;
    void StepAngle(QLabel* label, bool up);
    void ResetAngle(QLabel* label);
    // The label's angle to the chassis or the superstructure, then a redraw.
    void ApplyAngle(QLabel* label);
    void ListClicked(QTreeWidget* list, const std::function<void(double)>& show);

    void OpenChartEditor(int chartId);
    QStringList OperationModes() const;
    // What a save writes to the "kran" row, read from the form.
    QStringList RecordValues();
    void KeepAsSaved();
    velmarond::HookDialogFactory HookDialogs() const;

    QStringList m_savedRecord;
    std::vector<ObjectEditCaption> m_captions;
    std::unique_ptr<velmarond::IObjectEditDialogs> m_ownDialogs;
    velmarond::IObjectEditDialogs* m_dialogs = nullptr;
};
