#pragma once
// A fixed choice of stored codes that shows, open and closed, the display
// text of each code in the choice-list colours (CodeItemDelegate).
#include "editors/widgets/CodeItemDelegate.h"

#include <QComboBox>

namespace velmarond {

class CodeCombo : public QComboBox
{
public:
    CodeCombo(CodeItemDelegate::TextOf text, bool greenWithAngle, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CodeItemDelegate::TextOf m_text;
};

} // namespace velmarond
