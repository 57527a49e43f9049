#pragma once
// A lattice record of a boom: the operating mode it stands for and the
// drawing styles of the main boom and the jib with their values. OK needs
// a name; the boom fills and reads it; Tag 1 is OK.
#include "editors/widgets/TPartDialog.h"

class TFormCraneLattice : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormCraneLattice(QWidget* owner = nullptr);

    void Translate();
    void cbbMainBoomStyleChange();
    void cbbJibStyleChange();
    // Refuses a name of blanks with the missing-entry message; the dialog
    // stays open.
    void btnOKClick() override;

    QLineEdit* edtOperationMode;
    QComboBox* cbbMainBoomStyle;
    QComboBox* cbbJibStyle;
    QStackedWidget* nbMainBoom;
    QStackedWidget* nbJib;
};
