#pragma once
// A counterweight of a building-set superstructure: its weight, drawing
// style with the style's measures, position and heights, and the stacked
// blocks. The superstructure fills and reads it; Tag 1 is OK.
#include "editors/widgets/TPartDialog.h"

class QCheckBox;
class QStackedWidget;
namespace velmarond {
class TypeChoiceCombo;
}

class TFormCounterweight : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormCounterweight(QWidget* owner = nullptr);

    void Translate();
    void cboStyleChange();
    void cbStackedClick();

    QLineEdit* edtCounterweight;
    velmarond::TypeChoiceCombo* cboStyle;
    QStackedWidget* nbStyles;
    QStackedWidget* nbPosition;
    QCheckBox* cbStacked;
    QWidget* pnlStacked;

private:
    QLabel* lblWeightType;
    QLabel* pnlTitleType;
    QLabel* pnlTitlePosition;
};
