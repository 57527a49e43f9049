#pragma once
// Creates a new load chart of a crane from the header values chosen here.
// The check and the written row are NewChartRecord's; Tag() is 0 only after
// a row was written, and NewChartId() is that row's id.
#include "editors/IObjectEditDialogs.h"
#include "editors/widgets/WidgetFormFields.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TFormLoadDataNew : public QDialog, public velmarond::WidgetFormFields<velmarond::INewChartDialog>
{
    Q_OBJECT
public:
    explicit TFormLoadDataNew(QWidget* owner = nullptr);

    // INewChartDialog: the crane record editor refills the outrigger bases
    // and operation modes, shows the dialog and reads its Tag.
    Role FormRole() const override { return Role::NewChartDialog; }
    // Tag: 0 after a written chart, -1 otherwise.
    int ShowModal() override;
    void SetCraneID(int craneId) override { SetCraneId(craneId); }

    void Translate();
    void ApplyColors();
    int Tag() const { return m_tag; }
    qint64 NewChartId() const { return m_newId; }
    void SetCraneId(int craneId) { CraneId = craneId; }

    void btnOKClick();
    void btnCancelClick();
    void cbWorkingareaChange();
    void cbAddOnChange();

    int CraneId = -1;

    QComboBox* cbBoomType;
    QComboBox* cbAddOn;
    QLineEdit* edtAddOnAngle;
    QComboBox* cbOperationmode;
    QComboBox* cbCounterweight;
    QComboBox* cbCentralCounterweight;
    QComboBox* cbSuspendCounterweight;
    QComboBox* cbWorkingarea;
    QLineEdit* edtWorkingAngleRear;
    QLineEdit* edtWorkingAngleFront;
    QComboBox* cbOutriggerbase;
    QComboBox* cbTippingload;
    QWidget* Panel17;
    QPushButton* btnCancel;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch translates the dialog again.
    void changeEvent(QEvent* event) override;
    QWidget* FieldForm() const override { return const_cast<TFormLoadDataNew*>(this); }

private:
    QList<QPair<QLabel*, QString>> m_labels;
    QLabel* m_rearLabel = nullptr;
    QLabel* m_frontLabel = nullptr;
    int m_tag = -1;
    qint64 m_newId = -1;
};

// The program's one new-chart dialog, made at start-up with the main window.
extern TFormLoadDataNew* FormLoadDataNew;
