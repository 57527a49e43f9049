#pragma once
// One hook block of a crane: designation, rope falls, maximum load, weight
// and height. OK writes the row itself (a new one for Tag -1, else the row
// of that id); nothing goes back to the opener.
#include "crane/load/IHookDialog.h"
#include "editors/HookRecord.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormHookEdit : public QDialog, public velmarond::IHookDialog
{
    Q_OBJECT
public:
    explicit TFormHookEdit(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();
    // Tag becomes the id; -1 empties the edits for a new row.
    void LoadHook(int hookId) override;
    void SetCraneID(int craneId) override { CraneId = craneId; }
    // True when the user closed it with OK.
    bool ShowModal() override;

    void btnOKClick();
    void btnCancelClick();

    int Tag = -1;
    int CraneId = 0;

    QLineEdit* edtHookTitle;
    QLineEdit* edtRopeCount;
    QLineEdit* edtMaxLoad;
    QLineEdit* edtWeight;
    QLineEdit* edtHeight;
    QWidget* Panel17;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    velmarond::HookFields Fields() const;
    void ShowFields(const velmarond::HookFields& fields);

    std::vector<std::pair<QLabel*, QString>> m_captions;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    bool m_confirmed = false;
};
