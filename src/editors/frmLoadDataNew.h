#pragma once
// Creates a new load chart of a crane from the header values chosen here.
// The check and the written row are NewChartRecord's; Tag() is 0 only after
// a row was written, and NewChartId() is that row's id.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TFormLoadDataNew : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLoadDataNew(QWidget* owner = nullptr);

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

private:
    QList<QPair<QLabel*, QString>> m_labels;
    QLabel* m_rearLabel = nullptr;
    QLabel* m_frontLabel = nullptr;
    int m_tag = -1;
    qint64 m_newId = -1;
};
