#pragma once
// A new crane record from manufacturer, title, maximum load capacity and
// maximum main boom length. Tag is 0 only after OK wrote the row, whose id
// NewCraneId gives; -1 after any other close. The manufacturer dialog is
// reached from here to keep the manufacturer list.
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velmarond {
class IFormDialog;
}

class TFormObjectNew : public QDialog
{
    Q_OBJECT
public:
    using ManufacturerDialogFactory = std::function<std::unique_ptr<velmarond::IFormDialog>()>;

    explicit TFormObjectNew(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();
    // The manufacturer dialog spEditManufacturer opens; none opens nothing.
    void SetManufacturerDialogs(ManufacturerDialogFactory open) { m_manufacturerDialogs = std::move(open); }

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
    ManufacturerDialogFactory m_manufacturerDialogs;
    qint64 m_newId = -1;
};
