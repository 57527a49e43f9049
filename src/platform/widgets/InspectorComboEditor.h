#pragma once
// The in-place editor of an inspector's combo row: a drop-down list of the
// row's lines. A custom-drawn row paints its closed box and every entry of
// its list through the inspector's draw handler; the closed box shows the
// chosen value alone. Only a choice the user makes goes to the inspector.
#include <QComboBox>
#include <QString>

namespace velmarond {
class InspectorModel;

class InspectorComboEditor : public QComboBox
{
    Q_OBJECT
public:
    InspectorComboEditor(InspectorModel& model, const QString& row, QWidget* parent);

    // The row's lines and chosen line, taken without telling the inspector.
    void FollowModel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InspectorModel& m_model;
    QString m_row;
};

} // namespace velmarond
