#pragma once
// The in-place editor of an inspector's spin row: the value as text with
// up and down buttons. The buttons, the wheel and the arrow keys step the
// value by the row's step inside its range; a typed value goes to the
// inspector when the edit ends, which keeps its value when the text is no
// number or lies outside the range. Only what the user does goes to the
// inspector.
#include <QAbstractSpinBox>
#include <QString>

namespace velmarond {
class InspectorModel;

class InspectorSpinEditor : public QAbstractSpinBox
{
    Q_OBJECT
public:
    InspectorSpinEditor(InspectorModel& model, const QString& row, QWidget* parent);

    // The row's value, taken without telling the inspector.
    void FollowModel();

    void stepBy(int steps) override;
    // Up while below the maximum, down while above the minimum.
    StepEnabled stepEnabled() const override;

private:
    InspectorModel& m_model;
    QString m_row;
    bool m_typed = false;
};

} // namespace velmarond
