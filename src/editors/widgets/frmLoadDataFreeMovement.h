#pragma once
// A free-movement range of a boom: boom length and angle from and to, the
// range's colour and display width. The boom fills and reads it; Tag 1 is
// OK.
#include "editors/widgets/TPartDialog.h"

class TColorPanel;

class TFormLoadDataFreeMovement : public TPartDialog
{
    Q_OBJECT
public:
    explicit TFormLoadDataFreeMovement(QWidget* owner = nullptr);

    void Translate();
    // The colour dialog starts from the panel's colour; the panel takes a
    // confirmed choice.
    void pnlColorClick(TColorPanel* panel);

    TColorPanel* pnlColor;

private:
    std::vector<QLabel*> m_lengthUnits;
};
