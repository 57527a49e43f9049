#pragma once
// An outrigger record of a building-set outrigger base: the base value it
// holds for, chosen from the crane's values, its plan measures, heights
// and thickness. The outrigger base fills and reads it; Tag 1 is OK.
#include "editors/widgets/TPartDialog.h"

class TFormOutrigger : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormOutrigger(QWidget* owner = nullptr);

    void Translate();

    QComboBox* cboOutriggerbase;
    QComboBox* cboStyle;
    QComboBox* cboStyle2;
    QLineEdit* edtOutriggerThickness;
};
