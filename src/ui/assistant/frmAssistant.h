#pragma once
// The project assistant: a modal wizard that prepares a new plan in four
// steps (load, borderlines, crane, project data) beside a side-view sketch
// that follows every input. When the user finishes it, Tag is 0 and
// Result() holds what the new plan is built from; cancelled or closed, Tag
// stays -1. The wizard writes nothing into a plan or the crane database;
// its one setting is the dimension-line option in the configuration.
#include "planner/AssistantCraneList.h"
#include "planner/AssistantResult.h"
#include "platform/InspectorModel.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKranView;

namespace velmarond {
class AssistantSketch;
struct AssistantSketchInput;
class InspectorView;
} // namespace velmarond

class TFormAssistant : public QDialog
{
public:
    using TListViewData = velmarond::AssistantCraneList::TListViewData;

    explicit TFormAssistant(QWidget* parent = nullptr);
    ~TFormAssistant() override;

    // The finished wizard's choices, read from its controls.
    AssistantResult Result() const;

    void ShowStep();
    void Translate();
    void ApplyColors();
    void ResetCraneSelection();
    void FillCraneList();
    void DrawSketch();

    void btnNextClick();
    void btnPreviusClick();
    void btnCancelClick();
    void lblTitleLoadClick(int index);
    void btnHelpClick();
    void cboLoadTypeChange();
    void rbFleetClick();
    void btnSearchAllCranesClick();
    void lvCranesChange();
    void lvCranesColumnClick(int column);
    void tbBorderlineNewClick(QObject* sender);
    void tbEditBorderlineOKClick();
    void tbEditBorderlineCancelClick();
    void tbBorderlineDeleteClick();
    void btnRotateChassisClick();
    void chkAddDimensioningLinesToPlannerClick();

    // 0 load, 1 borderline, 2 crane, 3 project, 4 finish.
    int StepIndex = 0;
    int SelectedCraneId = -1;
    int SelectedFleetId = -1;
    int SelectedChartId = -1;
    double SelectedBoomLength = -1.0;
    // 0 once the wizard was finished.
    int Tag = -1;

    QLabel* lblTitle;
    QLabel* lblTitleLoad;
    QLabel* lblTitleBorderline;
    QLabel* lblTitleCrane;
    QLabel* lblTitleProject;
    QLabel* lmgStepSign;
    QLabel* imgWizard;
    TKranView* kvFront;
    QLabel* lblSelectCrane;
    QLabel* lblBoomType;
    QStackedWidget* pcAssistant;
    QWidget* tsLoad;
    QWidget* tsBorderline;
    QWidget* tsCrane;
    QWidget* tsProject;
    QWidget* tsEditBorderline;
    QLabel* lblLoadWeight;
    QLabel* lblRadius;
    QLabel* lblLoadType;
    QLabel* lblLoadLength;
    QLabel* lblLoadWidth;
    QLabel* lblLoadHeight;
    QLineEdit* edtLoadWeight;
    QLineEdit* edtRadius;
    QComboBox* cboLoadType;
    QLineEdit* edtLoadLength;
    QLineEdit* edtLoadWidth;
    QLineEdit* edtLoadHeight;
    QLabel* lblWeightToken;
    QLabel* lbl_m;
    QLabel* lbl_m2;
    QLabel* lbl_m3;
    QLabel* lbl_m4;
    QLabel* imgLoad;
    QLabel* imgRadius;
    QTreeWidget* lvBorderline;
    QToolButton* tbBorderlineNew;
    QToolButton* tbBorderlineEdit;
    QToolButton* tbBorderlineDelete;
    QCheckBox* chkAddDimensioningLinesToPlanner;
    // The box's text, wrapped beside it; a click on it clicks the box.
    QLabel* lblAddDimensioningLinesToPlanner;
    QLabel* lblSelectCranesFrom;
    QRadioButton* rbFleet;
    QRadioButton* rbAll;
    QTreeWidget* lvCranes;
    // Over an empty list: why it is empty, and from the fleet the offer to
    // search all cranes.
    QLabel* lblNoCrane;
    QPushButton* btnSearchAllCranes;
    QLabel* lblCraneAttention;
    QLabel* lblCraneFilter;
    QLabel* lblWeightBiggerCaption;
    QLabel* lblCraneLoadWeight;
    QLabel* lblRadiusBiggerCaption;
    QLabel* lblCraneRadius;
    velmarond::InspectorView* NextInspectorProject;
    QLineEdit* edtBorderlineLength2;
    QLineEdit* edtBorderlineLength;
    QLineEdit* edtBorderlineHeight;
    QToolButton* tbEditBorderlineOK;
    QToolButton* tbEditBorderlineCancel;
    QLabel* lblCraneRotationAxleHint;
    QLabel* lblToken;
    QPushButton* btnRotateChassis;
    QProgressBar* ProgressBarCrane;
    QWidget* pnl1;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QPushButton* btnPrevius;
    QPushButton* btnNext;

    // The chassis orientation: the rotate button's picture, 0 or 1.
    int RotateImageIndex() const { return m_rotateImage; }
    // The edit page's row: -1 while a new borderline is entered.
    int EditBorderlineTag() const { return m_editTag; }
    velmarond::InspectorModel& ProjectInspector() { return m_project; }
    const velmarond::AssistantCraneList& CraneList() const { return *m_cranes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLeftColumn();
    void BuildSketchPanel();
    void BuildLoadPage();
    void BuildBorderlinePage();
    void BuildCranePage();
    void BuildProjectPage();
    void BuildEditBorderlinePage();
    void BuildButtonBar();
    void SetDefaults();
    QLineEdit* NumberEdit(QWidget* page, int x, int y, int width = 70);
    QLabel* StepLabel(int top);
    QLabel* StepLabelOf(int step) const;
    QWidget* StepPage(int step) const;
    void ShowHelpPage(const QString& page);
    void ShowCraneRows();
    void ShowNoCraneNotice();
    std::vector<velmarond::AssistantBorderline> Borderlines() const;
    velmarond::AssistantBorderline EditedBorderline() const;
    velmarond::AssistantSketchInput SketchInput() const;
    void ShowRotatePicture();

    std::unique_ptr<velmarond::AssistantCraneList> m_cranes;
    std::unique_ptr<velmarond::AssistantSketch> m_sketch;
    velmarond::InspectorModel m_project{QStringLiteral("NextInspectorProject")};
    QList<QLineEdit*> m_numberEdits;
    int m_rotateImage = 0;
    int m_editTag = -1;
    int m_selectedBoomType = -1;
};
