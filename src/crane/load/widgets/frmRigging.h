#pragma once
// The load and rigging dialog: load type, weight and size, the hook's place
// over the load, the rigging type with its dimensions on a picture per type,
// the rope table, and the front and top sketches. Every value stays text in
// the dialog until the load's EditRigging reads it back after OK; Tag() is
// 1 after OK, 0 after Cancel.
#include "crane/load/IRiggingDialog.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

class TFormRigging : public QDialog, public velmarond::IRiggingDialog
{
    Q_OBJECT
public:
    explicit TFormRigging(QWidget* owner = nullptr);
    // Lets the help pane float again.
    ~TFormRigging() override;

    // The opener the load's EditRigging takes.
    static velmarond::RiggingDialogFactory Factory();

    void Translate();
    void ApplyColors();
    int Tag() const { return m_tag; }
    QLabel* CurrentLabel() const { return m_currentLabel; }

    double GetLabelValue(const QLabel* label) const;
    double GetEditValue(const QLineEdit* edit) const;
    QLabel* Label(const QString& name) const;

    // velmarond::IRiggingFields and IRiggingDialog
    QString FieldText(const QString& name) const override;
    void SetFieldText(const QString& name, const QString& text) override;
    int FieldItemIndex(const QString& name) const override;
    void SetFieldItemIndex(const QString& name, int index) override;
    void LoadTypeChanged() override { cboLoadTypeChange(); }
    void RiggingTypeChanged() override { cboRiggingTypeChange(); }
    void HideValueEditor() override;
    void CalculateRopes() override;
    bool ShowModal() override;

    void UpdateSketches();

    void cboRiggingTypeChange();
    void cboLoadTypeChange();
    void sbCenterHookClick();
    void spCenterRigging1Click();
    void spCenterRigging2Click();
    void lbl1_x1Click(QLabel* label);
    void edtValueKeyUp(int key);
    void Image1Click();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

    QWidget* Panel1 = nullptr;
    QComboBox* cboRiggingType = nullptr;
    QComboBox* cboLoadType = nullptr;
    QLabel* lblUnit = nullptr;
    QLabel* lbl_m4 = nullptr;
    QLabel* lblLoadTitle = nullptr;
    QLabel* lblLoadWeight = nullptr;
    QLineEdit* edtLoadWeight = nullptr;
    QLabel* lblLastto = nullptr;
    QLabel* lblLoadLength = nullptr;
    QLineEdit* edtLoadLength = nullptr;
    QLabel* lblLoadWidth = nullptr;
    QLineEdit* edtLoadWidth = nullptr;
    QLabel* lblLoadHeight = nullptr;
    QLineEdit* edtLoadHeight = nullptr;
    QLabel* lbl_m1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* pnlTitlePosition = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtPosX = nullptr;
    QLabel* lbl_m2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtPosZ = nullptr;
    QLabel* lbl_m3 = nullptr;
    QToolButton* sbCenterHook = nullptr;
    QWidget* Panel6 = nullptr;
    QLabel* pnlRiggingTitle = nullptr;
    QLabel* pnlFirstTraverse = nullptr;
    QStackedWidget* nb = nullptr;
    QToolButton* spCenterRigging1 = nullptr;
    QToolButton* spCenterRigging2 = nullptr;
    QWidget* pnlRopes = nullptr;
    QLabel* lblRopeLength = nullptr;
    QLabel* lblRopeAngle = nullptr;
    QLineEdit* edtValue = nullptr;
    QLabel* pnlFrontView = nullptr;
    QLabel* imgFrontView = nullptr;
    QLabel* pnlTopView = nullptr;
    QLabel* imgTopView = nullptr;
    QWidget* pnl1 = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void BuildLoadRow();
    void BuildHookPanel();
    void BuildRiggingPanel();
    void BuildRiggingPage(int type);
    void BuildRopeTable();
    void BuildSketchPanels();
    void BuildButtons();
    QLabel* MakeDimensionLabel(QWidget* parent, const QString& name, QPoint position, bool pale);
    void ShowRopeRows(int count);
    // The traverse check of types 5 and 6: true when the click went to the
    // traverse length instead.
    bool RedirectToTraverse(QLabel* clicked);
    void SetCentre(const QStringList& names, double value);

    int m_tag = 0;
    QLabel* m_currentLabel = nullptr;
    QHash<QString, QWidget*> m_fields;
    QList<QLabel*> m_clickable;
    QList<QWidget*> m_ropeRows[6];
};
