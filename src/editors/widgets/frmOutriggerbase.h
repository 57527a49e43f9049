#pragma once
// The list of a crane record's outrigger base values: values added in
// "0.00" and each once, removed by picking them. Tag 0 is OK, -1 not
// confirmed; the crane record editor hands the list in and takes it back
// through the lines of "lbOutriggerbase".
#include "editors/widgets/TPartDialog.h"

class QListWidget;

class TFormOutriggerbase : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormOutriggerbase(QWidget* owner = nullptr);

    void Translate();
    void lbOutriggerbaseClick();
    void btnAddClick();
    void btnDeleteClick();

    QListWidget* lbOutriggerbase;
    QLineEdit* edtText;
    QPushButton* btnAdd;
    QPushButton* btnDelete;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    QLabel* lblm;
};
