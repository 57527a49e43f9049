#pragma once
// The manufacturers of the crane database: a list page to add, rename and
// delete them, and a name page. A name another manufacturer has is
// refused; one that crane records refer to cannot be deleted. The dialog
// gives no result: its opener refills its own manufacturer choice.
#include "editors/widgets/TPartDialog.h"

class QStackedWidget;
class QTreeWidget;

class TFormManufacturer : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormManufacturer(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();

    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnOKClick() override;
    void btnCancelClick() override;
    void btnCloseClick();

    QStackedWidget* Notebook1;
    QTreeWidget* lvManufacturer;
    QPushButton* btnNew;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* btnClose;
    QLineEdit* edtManufacturer;
    QWidget* Panel6;

    // 1 while a new manufacturer is entered, 2 while one is renamed.
    int EditMode = 0;
    // The manufacturer being renamed.
    int EditId = -1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    // The selected row's id and name; false without one.
    bool Selected(int& id, QString& name) const;

    QLabel* lblManufacturer;
};
