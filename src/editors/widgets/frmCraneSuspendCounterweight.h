#pragma once
// The suspended counterweight of a boom: its weight and drawing style with
// the style's three lengths. The boom fills and reads it; Tag 1 is OK.
#include "editors/widgets/TPartDialog.h"

class TFormCraneSuspendCounterweight : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormCraneSuspendCounterweight(QWidget* owner = nullptr);

    void Translate();
    void cbbTypeChange();

    QLineEdit* edtSuspendCounterweight;
    QComboBox* cbbType;
    QStackedWidget* nbSCW;

private:
    QLabel* lblSuspendCounterweight;
};
