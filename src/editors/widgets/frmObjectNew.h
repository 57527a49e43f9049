#pragma once
// A new crane record from manufacturer, title, maximum load capacity and
// maximum main boom length. Tag is 0 only after OK wrote the row, whose id
// NewCraneId gives; -1 after any other close. The manufacturer dialog is
// reached from here to keep the manufacturer list; the choice keeps its
// name when it is still there.
#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormObjectNew : public QDialog
{
    Q_OBJECT
public:
    explicit TFormObjectNew(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();
    void btnOKClick();
    void btnCancelClick();
    void spEditManufacturerClick();

    int Tag = -1;
    qint64 NewCraneId() const { return m_newId; }

    QComboBox* cboManufacturer;
    QToolButton* spEditManufacturer;
    QLineEdit* edtTitle;
    QLineEdit* edtLoadCapacity;
    QLineEdit* edtMaxBoomlength;
    QWidget* Panel17;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void FillManufacturers();

    std::vector<std::pair<QLabel*, QString>> m_captions;
    QLabel* Label2;
    qint64 m_newId = -1;
};
